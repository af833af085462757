#include "platform/FileReplace.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Failure.h"
#include "platform/Numeric.h"

namespace platform {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  // Closes now, reporting the failure a delayed write may only show here.
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Writes all of `content` from `offset` on; false with errno set on failure.
bool WriteAll(int fd, std::string_view content, off_t offset) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::pwrite(fd, data, left, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    offset += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// No new file can stand beside the old one, so the old one takes the new
// text itself. Its space is claimed first: a full disk, or a size beyond
// what this process may write, then fails before anything of the old file
// is overwritten.
void WriteInPlace(Descriptor& file, std::string_view content) {
  const int fd = file.get();
  const auto size = static_cast<off_t>(content.size());
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      content.size() > limit.rlim_cur)
    RaiseFileError(EFBIG);
  if (size > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP &&
      errno != ENOSYS)
    RaiseFileError(errno);
  if (!WriteAll(fd, content, 0)) RaiseFileError(errno);
  if (::ftruncate(fd, size) != 0) RaiseFileError(errno);
  if (::fsync(fd) != 0 && errno != EINVAL) RaiseFileError(errno);
  if (file.close() != 0) RaiseFileError(errno);
}

}  // namespace

[[noreturn]] void RaiseFileError(int code) { vb::Raise(vb::FileErrorNumber(code)); }

// A write that fails half-way (a full disk, a lost drive) leaves the user's
// earlier file as it was, and no half-written file behind.
void ReplaceFile(const std::string& path, std::string_view content) {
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
  if (exists && !S_ISREG(existing.st_mode)) vb::Raise(vb::ErrPathFileAccess);
  // Whether the file could be written in place decides whether it may be
  // replaced: a read-only file refuses either. Opening it for writing
  // changes nothing in it.
  Descriptor inPlace;
  if (exists) {
    inPlace.reset(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!inPlace.open()) RaiseFileError(errno);
  }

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
    if (fd >= 0) break;
    if ((errno == EACCES || errno == EPERM) && inPlace.open()) {
      WriteInPlace(inPlace, content);
      return;
    }
    if (errno != EEXIST || attempt > 100) RaiseFileError(errno);
  }
  Descriptor file(fd);

  auto fail = [&](int code) {
    if (file.open()) file.close();
    ::unlink(temporary.c_str());
    RaiseFileError(code);
  };

  // The replacement keeps the permissions the user gave the earlier file.
  if (exists) (void)::fchmod(fd, existing.st_mode & 07777);

  if (!WriteAll(fd, content, 0)) fail(errno);
  if (::fsync(fd) != 0 && errno != EINVAL) fail(errno);
  if (file.close() != 0) fail(errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);
}

}  // namespace platform
