#include "panel/DefaultsFile.h"

#include <fstream>

#include "panel/FrmIndstil.h"
#include "platform/Services.h"

std::string DefaultsFileName() {
  return platform::JoinPath(platform::services().appPath(), "cyclodef.txt");
}

void ReadDefaultsFile(FrmIndstil& panel, DefaultsLoadValues& values) {
  std::ifstream file(DefaultsFileName(), std::ios::binary);
  if (!file) return;
  // The lines are applied by the reader that is still to come; until then an
  // existing file leaves every start value as it is.
}
