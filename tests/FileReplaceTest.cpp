// Writing a whole file: an earlier file survives a failed write, a
// read-only one is never replaced, and a folder that takes no new file
// still lets a writable file be written in place.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "OrdinaryUser.h"
#include "platform/FileReplace.h"
#include "platform/Numeric.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own under the temporary directory, named after the process and
// the test, so runs side by side do not share one.
class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("cyclo-replace-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    file = (folder / "cyclodef.txt").string();
  }
  void TearDown() override {
    // Owner rights come back first: a test may leave the folder at 0555, where an ordinary user
    // could not delete its entries. The error code keeps a failed removal from throwing out of the
    // teardown.
    fs::permissions(folder, fs::perms::owner_all);
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  void Put(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Sorted, because a directory iterator gives its entries in no set order. Comparing the full
  // list also exposes a leftover temporary file.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The folder and the file as an ordinary user sees them.
  void Modes(fs::perms folderMode, fs::perms fileMode) const {
    fs::permissions(file, fileMode);
    fs::permissions(folder, folderMode);
  }
  // A file renamed over the old one has another inode number, while a write in place keeps it. A
  // failed stat gives 0.
  static ino_t Inode(const std::string& path) {
    struct stat s {};
    return ::stat(path.c_str(), &s) == 0 ? s.st_ino : 0;
  }

  fs::path folder;
  std::string file;
};

constexpr auto ReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto Writable = ReadOnly | fs::perms::owner_write | fs::perms::group_write |
                          fs::perms::others_write;
// Read and search without write, 0555: a file in the folder can still be opened and changed, but
// none can be created, renamed or removed.
constexpr auto FolderClosed = ReadOnly | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_exec;
constexpr auto FolderOpen = fs::perms::all;

TEST_F(ReplaceFileTest, ANewFileOrAWritableOneTakesTheWholeText) {
  platform::ReplaceFile(file, "first\r\n");
  EXPECT_EQ(Bytes(), "first\r\n");
  platform::ReplaceFile(file, "second, longer\r\n");
  EXPECT_EQ(Bytes(), "second, longer\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"cyclodef.txt"});
}

TEST_F(ReplaceFileTest, AReadOnlyFileIsNeverReplaced) {
  Put("the user's file\r\n");
  Modes(FolderOpen, ReadOnly);
  // The folder is open here, so a rename over the file would succeed; the refusal has to come from
  // the file's own mode. Root is not bound by mode bits, hence the ordinary user.
  EXPECT_EQ(ErrorAsOrdinaryUser([&] { platform::ReplaceFile(file, "new\r\n"); }),
            vb::ErrPermissionDenied);
  EXPECT_EQ(Bytes(), "the user's file\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"cyclodef.txt"}) << "no temporary file stays";
}

TEST_F(ReplaceFileTest, WhereTheFolderTakesNoNewFileAWritableFileIsWrittenInPlace) {
  // The old text has 21 bytes. The new ones have 41, 7 and 0, so the last two also show that the
  // old tail is cut off.
  for (const std::string text : {"a text longer than the file it replaces\r\n", "short\r\n", ""}) {
    SCOPED_TRACE(text);
    fs::permissions(folder, FolderOpen);
    Put("twenty bytes of old\r\n");
    const ino_t before = Inode(file);
    Modes(FolderClosed, Writable);
    EXPECT_EQ(ErrorAsOrdinaryUser([&] { platform::ReplaceFile(file, text); }), 0);
    EXPECT_EQ(Bytes(), text);
    EXPECT_EQ(Inode(file), before) << "the same file, not a new one";
    EXPECT_EQ(Names(), std::vector<std::string>{"cyclodef.txt"});
  }
  // Without a file to write in place there is nothing to do but fail.
  fs::permissions(folder, FolderOpen);
  fs::remove(file);
  fs::permissions(folder, FolderClosed);
  EXPECT_EQ(ErrorAsOrdinaryUser([&] { platform::ReplaceFile(file, "new\r\n"); }),
            vb::ErrPermissionDenied);
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(ReplaceFileTest, InPlaceATextThatCannotFitFailsBeforeTheFileIsTouched) {
  const std::string old = "the user's earlier defaults\r\n";
  Put(old);
  Modes(FolderClosed, Writable);
  // A size limit binds the way a full disk does, and binds root too.
  EXPECT_EQ(ErrorAsOrdinaryUser([&] {
              // By default SIGXFSZ ends the process when a write passes the size limit. Ignored,
              // it lets the write fail with an error that can be reported.
              std::signal(SIGXFSZ, SIG_IGN);
              rlimit small{};
              ::getrlimit(RLIMIT_FSIZE, &small);
              // Only the soft limit is lowered. The 29 bytes of the old file fit under 100, the
              // 5000 new ones do not.
              small.rlim_cur = 100;
              ::setrlimit(RLIMIT_FSIZE, &small);
              platform::ReplaceFile(file, std::string(5000, 'x'));
            }),
            vb::ErrDiskFull);
  EXPECT_EQ(Bytes(), old);
}

TEST_F(ReplaceFileTest, AFolderOrAPipeOfThatNameIsNeverReplaced) {
  fs::create_directory(folder / "sub");
  ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0666), 0);
  fs::create_symlink(folder / "pipe", folder / "link");
  for (const char* name : {"sub", "pipe", "link"}) {
    SCOPED_TRACE(name);
    try {
      platform::ReplaceFile((folder / name).string(), "text\r\n");
      // Reached only if ReplaceFile returns normally. The failure is recorded without leaving the
      // loop, so the remaining names are still tried.
      ADD_FAILURE() << "replaced";
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.number(), vb::ErrPathFileAccess);
    }
  }
  EXPECT_TRUE(fs::is_directory(folder / "sub"));
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));
  EXPECT_TRUE(fs::is_symlink(folder / "link"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"link", "pipe", "sub"}));
}

}  // namespace
