/*
 * Turns error numbers into exceptions. Raise throws an Error that holds the number and a text: the
 * caller's own, or the one Description finds for the number. The header's checks end here when
 * they fail, either directly or through Fault::rethrow.
 */
#include "platform/Numeric.h"

#include <utility>

namespace vb {

const char* Description(int number) noexcept {
  switch (number) {
    case ErrInvalidCall: return "Invalid procedure call or argument";
    case ErrOverflow: return "Overflow";
    case ErrOutOfMemory: return "Out of memory";
    case ErrDivisionByZero: return "Division by zero";
    case ErrTypeMismatch: return "Type mismatch";
    case ErrInternal: return "Internal error";
    case ErrBadFileName: return "Bad file name or number";
    case ErrFileNotFound: return "File not found";
    case ErrDeviceIO: return "Device I/O error";
    case ErrDiskFull: return "Disk full";
    case ErrInputPastEnd: return "Input past end of file";
    case ErrPermissionDenied: return "Permission denied";
    case ErrPathFileAccess: return "Path/File access error";
    case ErrPathNotFound: return "Path not found";
    case ErrPrinterError: return "Printer error";
    case ErrInvalidProperty: return "Invalid property value";
    case ErrInvalidPicture: return "Invalid picture";
    case ErrCancel: return "Cancel was selected.";
    // A number without a case still gets a text, so Description(9) returns this line and an Error
    // built from a number alone has something to show.
    default: return "Application-defined or object-defined error";
  }
}

Error::Error(int number) : number_(number), description_(Description(number)) {}
Error::Error(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

void Raise(int number) { throw Error(number); }
void Raise(int number, std::string description) { throw Error(number, std::move(description)); }

}  // namespace vb
