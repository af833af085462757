// Any failure that a step of the program meets, in the program's own terms:
// an error number and the description that a message box shows. The
// program raises vb::Error itself, but the library and the system can fail
// with any std::exception (a file that breaks off, memory that runs out, a
// file-system call), and each procedure handles those by the same rule as
// its own errors.
#pragma once

#include <exception>
#include <string>

#include "platform/Numeric.h"

namespace vb {

// The program's own errors stay as they are; memory that runs out is "Out of
// memory"; a failure that carries a system error number (a file-system or
// stream failure) is the file error for that number; anything else keeps
// its own text under the number of an internal error.
Error FailureOf(const std::exception& e) noexcept;

// The description of FailureOf(e), for the messages that show only that.
std::string DescriptionOf(const std::exception& e);

// The error number for a system error number (errno), as the file
// operations report it: path not found, permission denied, disk full, ...
int FileErrorNumber(int errnoValue) noexcept;

}  // namespace vb
