#include "app/CommandLine.h"

#include "app/Module1.h"
#include "panel/FrmIndstil.h"

namespace Module1 {

void OpenCommandLineParameterFile(const std::string& commandLine) {
  if (commandLine.size() < 4 || commandLine.compare(commandLine.size() - 4, 4, ".par") != 0)
    return;
  FilesAndTools.ParameterFileName = commandLine;
  frmIndstil->HentParameterfil();
  // Drawn whatever the load achieved: a missing file draws the panel as the
  // start-up left it.
  frmIndstil->Command1_Click();
}

}  // namespace Module1
