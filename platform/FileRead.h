// Opening the program's own text files for reading.
#pragma once

#include <fstream>
#include <string>

namespace platform {

// Opens `path` for reading in binary when it names a regular file that may
// be read. A folder, a device, a pipe, a file the user may not read or a
// name that does not exist is a file that cannot be opened: the result is
// false and `file` stays closed. (A folder opens as a stream here, and its
// first read fails; a pipe would wait for a writer; a device may never end.)
bool OpenForReading(const std::string& path, std::ifstream& file);

}  // namespace platform
