// Writing a whole file so that a failure never costs the user the earlier
// file of that name.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes `content` as the whole of the file `path`: the new text goes to a
// temporary file in the same folder, which then takes the name in one step.
// An existing file is replaced only when it could be written in place: one
// that is read-only for this user fails with permission denied and stays as
// it is. Where the folder takes no new file but the file itself may be
// written, the file is written in place, its space claimed before its first
// byte is overwritten. A folder, a pipe or a device of that name is never
// replaced. Failures are vb::Error values (path not found, permission
// denied, disk full, path/file access error).
void ReplaceFile(const std::string& path, std::string_view content);

// The failure for a system error number, as the message boxes show it.
[[noreturn]] void RaiseFileError(int errnoValue);

}  // namespace platform
