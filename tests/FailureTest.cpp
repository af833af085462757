/*
 * Checks that exceptions of any origin reach the program as one of its own errors. A shared table
 * pairs a throwing action with the error number and text it must become. One test runs each row
 * inside vb::Try to see where the step stops, and another catches the exception itself and hands
 * it to vb::FailureOf. A last test checks the mapping from errno values alone, with no exception
 * involved.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ios>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/Failure.h"

namespace {

// What a library or the system throws at the program, and what it stands for.
struct Foreign {
  const char* what;
  std::function<void()> thrower;
  int number;
  // Left empty when the text is the standard library's own wording; the test then compares with
  // what().
  std::string description;
};

// Reading a folder through a buffer iterator, as the defaults reader once
// did: the stream's buffer throws the failure of its first read.
void ReadAFolderThroughItsBuffer() {
  std::ifstream folder(std::filesystem::temp_directory_path(), std::ios::binary);
  // The runtime_error turns into ErrInternal, so where a folder cannot be opened the row fails on
  // its number and shows this text instead of passing unnoticed.
  if (!folder) throw std::runtime_error("this platform does not open a folder as a file");
  // The braces matter: with parentheses and the same arguments, such a line can be parsed as a
  // function declaration, and nothing would be read.
  std::string bytes{std::istreambuf_iterator<char>(folder), std::istreambuf_iterator<char>()};
}

// Built anew for each test. The system_error rows use both the system and the generic category, so
// the mapping must cope with either.
std::vector<Foreign> ForeignFailures() {
  namespace fs = std::filesystem;
  return {
      {"the program's own", [] { vb::Raise(vb::ErrOverflow); }, vb::ErrOverflow, "Overflow"},
      {"own, with a detail", [] { vb::Raise(vb::ErrFileNotFound, "Program not found: 'x'"); },
       vb::ErrFileNotFound, "Program not found: 'x'"},
      {"memory runs out", [] { throw std::bad_alloc(); }, vb::ErrOutOfMemory, "Out of memory"},
      {"an array too large", [] { throw std::bad_array_new_length(); }, vb::ErrOutOfMemory,
       "Out of memory"},
      {"a folder read as a file", ReadAFolderThroughItsBuffer, vb::ErrPathFileAccess,
       "Path/File access error"},
      {"a stream without a cause", [] { throw std::ios_base::failure("bad"); },
       vb::ErrPathFileAccess, "Path/File access error"},
      {"a file-system call refused",
       [] { throw fs::filesystem_error("x", std::make_error_code(std::errc::permission_denied)); },
       vb::ErrPermissionDenied, "Permission denied"},
      {"a full disk", [] { throw std::system_error(ENOSPC, std::system_category()); },
       vb::ErrDiskFull, "Disk full"},
      {"a missing folder", [] { throw std::system_error(ENOENT, std::generic_category()); },
       vb::ErrPathNotFound, "Path not found"},
      {"a lost drive", [] { throw std::system_error(EIO, std::system_category()); },
       vb::ErrDeviceIO, "Device I/O error"},
      {"a fault of the program", [] { throw std::runtime_error("the list is empty"); },
       vb::ErrInternal, "the list is empty"},
      {"a bad index", [] { std::string().at(3); }, vb::ErrInternal, ""},
  };
}

TEST(AnyFailure, FailsTheStepItHappensInAndNothingAfterIt) {
  for (const Foreign& f : ForeignFailures()) {
    SCOPED_TRACE(f.what);
    // Counted on both sides of the throw: before shows that the step began and ran once, after
    // that it did not resume.
    int before = 0, after = 0;
    EXPECT_FALSE(vb::Try([&] {
      ++before;
      f.thrower();
      ++after;
    }));
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0) << "the rest of the step is skipped";
  }
  // The counterpart: a step that does not throw runs once and makes Try return true.
  int ran = 0;
  EXPECT_TRUE(vb::Try([&] { ++ran; }));
  EXPECT_EQ(ran, 1);
}

TEST(AnyFailure, HasANumberAndADescriptionAsTheProgramsOwnDo) {
  for (const Foreign& f : ForeignFailures()) {
    SCOPED_TRACE(f.what);
    try {
      f.thrower();
      // Without this, a thrower that simply returned would skip the catch block and its row would
      // pass unchecked.
      ADD_FAILURE() << "did not fail";
    } catch (const std::exception& e) {
      // The exception is caught by reference, so its dynamic type survives and FailureOf can tell
      // a bad_alloc from a system_error.
      const vb::Error failure = vb::FailureOf(e);
      EXPECT_EQ(failure.number(), f.number);
      if (f.description.empty())
        EXPECT_EQ(failure.description(), e.what()) << "a fault keeps its own text";
      else
        EXPECT_EQ(failure.description(), f.description);
      EXPECT_EQ(vb::DescriptionOf(e), failure.description());
    }
  }
}

// The mapping is many to one: ENOSPC, EDQUOT and EFBIG, for example, all become ErrDiskFull.
TEST(AnyFailure, SystemErrorNumbersAreTheFileErrorsTheMessagesName) {
  const struct {
    int errnoValue, number;
  } cases[] = {
      {ENOENT, vb::ErrPathNotFound},      {ENOTDIR, vb::ErrPathNotFound},
      {EACCES, vb::ErrPermissionDenied},  {EPERM, vb::ErrPermissionDenied},
      {EROFS, vb::ErrPermissionDenied},   {ENOSPC, vb::ErrDiskFull},
      {EDQUOT, vb::ErrDiskFull},          {EFBIG, vb::ErrDiskFull},
      {ENAMETOOLONG, vb::ErrBadFileName}, {EISDIR, vb::ErrPathFileAccess},
      {EIO, vb::ErrDeviceIO},             {ENOMEM, vb::ErrOutOfMemory},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::FileErrorNumber(c.errnoValue), c.number) << c.errnoValue;
}

}  // namespace
