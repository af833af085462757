#include "platform/FileReplace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Failure.h"
#include "platform/Numeric.h"

namespace platform {

[[noreturn]] void RaiseFileError(int code) { vb::Raise(vb::FileErrorNumber(code)); }

// A write that fails half-way (a full disk, a lost drive) leaves the user's
// earlier file as it was, and no half-written file behind.
void ReplaceFile(const std::string& path, const std::string& content) {
  if (path.empty()) vb::Raise(vb::ErrBadFileName);
  std::error_code ec;
  std::string target = path;
  // Through a link the file it names is replaced, not the link.
  if (std::filesystem::is_symlink(path, ec)) {
    auto resolved = std::filesystem::canonical(path, ec);
    if (!ec) target = resolved.string();
  }

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) vb::Raise(vb::ErrPathFileAccess);

  // A short name of its own, so that a long file name cannot make it too long.
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  if (folder.empty()) folder = ".";
  static unsigned counter = 0;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    temporary = (folder / (".cyclotrace-" + std::to_string(::getpid()) + "-" +
                           std::to_string(++counter) + ".tmp"))
                    .string();
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || attempt > 100)) RaiseFileError(errno);
  }

  auto fail = [&](int code) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    RaiseFileError(code);
  };

  // The replacement keeps the permissions the user gave the earlier file.
  if (exists) (void)::fchmod(fd, existing.st_mode & 07777);

  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 && errno != EINVAL) fail(errno);
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);
}

}  // namespace platform
