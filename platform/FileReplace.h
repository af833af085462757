// Writing a whole file so that a failure never costs the user the earlier
// file of that name.
#pragma once

#include <string>

namespace platform {

// Writes `content` as the whole of the file `path`: the new text goes to a
// temporary file in the same folder, which then takes the name in one step.
// Failures are vb::Error values (path not found, permission denied, disk
// full, path/file access error).
void ReplaceFile(const std::string& path, const std::string& content);

// The failure for a system error number, as the message boxes show it.
[[noreturn]] void RaiseFileError(int errnoValue);

}  // namespace platform
