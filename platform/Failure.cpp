#include "platform/Failure.h"

#include <cerrno>
#include <new>
#include <system_error>

namespace vb {

int FileErrorNumber(int code) noexcept {
  switch (code) {
    case ENOENT:
    case ENOTDIR:
      return ErrPathNotFound;
    case ENAMETOOLONG:
      return ErrBadFileName;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
      return ErrPermissionDenied;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return ErrDiskFull;
    case EIO:
      return ErrDeviceIO;
    case ENOMEM:
      return ErrOutOfMemory;
    default:
      return ErrPathFileAccess;
  }
}

Error FailureOf(const std::exception& e) noexcept {
  try {
    if (const auto* own = dynamic_cast<const Error*>(&e)) return *own;
    if (dynamic_cast<const std::bad_alloc*>(&e)) return Error(ErrOutOfMemory);
    if (const auto* sys = dynamic_cast<const std::system_error*>(&e)) {
      const std::error_code& code = sys->code();
      if (code.category() == std::generic_category() || code.category() == std::system_category())
        return Error(FileErrorNumber(code.value()));
      // A stream that failed without saying why still failed on its file.
      return Error(ErrPathFileAccess);
    }
    return Error(ErrInternal, e.what());
  } catch (...) {
    // Only copying a text can fail here, and only for want of memory; this
    // description is short enough to need none.
    return Error(ErrOutOfMemory);
  }
}

std::string DescriptionOf(const std::exception& e) { return FailureOf(e).description(); }

}  // namespace vb
