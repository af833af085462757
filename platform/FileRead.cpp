#include "platform/FileRead.h"

#include <sys/stat.h>

namespace platform {

bool OpenForReading(const std::string& path, std::ifstream& file) {
  struct stat info {};
  // Through a link: what it names decides.
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  file.open(path, std::ios::binary);
  return file.is_open();
}

}  // namespace platform
