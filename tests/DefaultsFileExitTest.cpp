/*
 * Presses the panel's Exit control through its mouse-down and Click handlers and checks whether
 * the defaults file is written and whether the process ends. Press turns a ProcessEnded exception
 * into true, so one test can press the same loaded panel several times. Results are read from that
 * bool, from the scripted program folder and from the boxes collected in svc. Failures come from a
 * folder that is gone, a throwing hook or a file size limit; each must show one box and leave the
 * panel able to answer the next press.
 */
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <new>
#include <stdexcept>

#include "DefaultsFileSupport.h"

using namespace Module1;
using defaultstest::DefaultsFixture;
using defaultstest::StartLines;
using paneltest::ProcessEnded;

namespace {

const char* const ExitFailed = "An error occurred, when Cyclotrace terminated\r\n";

class ExitCommand : public DefaultsFixture {
 protected:
  void SetUp() override {
    DefaultsFixture::SetUp();
    Load();
  }
  // True when the press ended the process.
  bool Press(int shift, int button = platform::LeftButton) {
    // Calling an empty std::function would throw bad_function_call. ADD_FAILURE is used because
    // the ASSERT macros cannot return from a function with a result.
    if (!panel->Command2.onMouseDown) {
      ADD_FAILURE() << "Exit's press is not wired";
      return false;
    }
    // Only ProcessEnded is caught. Another exception that leaves the handler reaches the test
    // framework and fails the test, so it cannot pass for a program that keeps running.
    try {
      panel->Command2.onMouseDown(button, shift, 200, 150);
    } catch (const ProcessEnded&) {
      return true;
    }
    return false;
  }
};

TEST_F(ExitCommand, APressEndsTheProgramAndOnlyShiftAloneWritesTheFileFirst) {
  struct {
    int button, shift;
    bool writes;
  } cases[] = {
      {platform::LeftButton, 0, false},
      {platform::RightButton, 0, false},
      {platform::LeftButton, platform::ShiftMask, true},
      {platform::RightButton, platform::ShiftMask, true},
      {platform::MiddleButton, platform::ShiftMask, true},
      {platform::LeftButton, platform::ShiftMask | platform::CtrlMask, false},
      {platform::LeftButton, platform::ShiftMask | platform::AltMask, false},
      {platform::LeftButton, platform::CtrlMask, false},
      {platform::LeftButton, platform::AltMask, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "button " << c.button << ", shift " << c.shift);
    // Without this, the file left by one Shift case would make exists() true in the next case that
    // must not write.
    std::filesystem::remove(FileName());
    EXPECT_TRUE(Press(c.shift, c.button));
    EXPECT_EQ(std::filesystem::exists(FileName()), c.writes);
    if (c.writes) {
      EXPECT_EQ(FileLines(), StartLines());
    }
  }
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(ExitCommand, ShiftReplacesAnEarlierFileWhole) {
  // The 5000 bytes are longer than the 45 new lines, so overwriting in place without truncating
  // would leave a tail of x that FileLines shows.
  PutBytes(std::string(5000, 'x') + "\r\n");
  PreviewSettings.PreviewRadius = 0;
  EXPECT_TRUE(Press(platform::ShiftMask));
  auto expected = StartLines();
  expected[38] = "0 ' preview radius (0=no preview <0=always use frame foreground color)";
  EXPECT_EQ(FileLines(), expected);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"cyclodef.txt"}) << "nothing left beside it";
}

TEST_F(ExitCommand, TheClickAndEscEndTheProgramWithoutWriting) {
  ASSERT_TRUE(panel->Command2.onClick) << "Exit's Click is wired";
  EXPECT_THROW(panel->Command2.click(), ProcessEnded);
  ASSERT_EQ(panel->cancelButton(), &panel->Command2) << "Esc reaches Exit before any drawing";
  EXPECT_THROW(panel->cancelButton()->click(), ProcessEnded);
  EXPECT_FALSE(std::filesystem::exists(FileName()));
}

TEST_F(ExitCommand, AFolderThatIsGoneShowsTheFailureAndKeepsTheProgramRunning) {
  svc.folder = platform::JoinPath(svc.folder, "gone");
  EXPECT_FALSE(Press(platform::ShiftMask));
  ASSERT_EQ(svc.boxes.size(), 1u);
  EXPECT_EQ(svc.boxes[0].prompt, std::string(ExitFailed) + "Path not found");
  EXPECT_EQ(svc.boxes[0].buttons, platform::OkOnly);
  EXPECT_EQ(svc.boxes[0].title, "");
  EXPECT_FALSE(std::filesystem::exists(svc.folder));
  // Still running: a plain press now ends it, a Shift press tries again.
  EXPECT_FALSE(Press(platform::ShiftMask));
  EXPECT_EQ(svc.boxes.size(), 2u);
  EXPECT_TRUE(Press(0));
}

TEST_F(ExitCommand, AFailureFromOutsideTheProgramIsShownLikeItsOwnAndTheProgramStays) {
  const struct {
    const char* what;
    std::function<void()> fail;
    std::string description;
  } cases[] = {
      {"memory runs out", [] { throw std::bad_alloc(); }, "Out of memory"},
      {"a fault", [] { throw std::runtime_error("no folder today"); }, "no folder today"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    svc.boxes.clear();
    svc.onAppPath = c.fail;
    EXPECT_FALSE(Press(platform::ShiftMask));
    ASSERT_EQ(svc.boxes.size(), 1u);
    EXPECT_EQ(svc.boxes[0].prompt, std::string(ExitFailed) + c.description);
    EXPECT_EQ(svc.boxes[0].title, "");
  }
  // The hook throws as long as it is set, so it must go before the press that has to succeed.
  svc.onAppPath = nullptr;
  EXPECT_TRUE(Press(platform::ShiftMask));
  EXPECT_EQ(FileLines(), StartLines());
}

// Limits how large a file the process may write, the way a full disk does;
// the limit binds root as well, which a read-only folder does not.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
    // limit fails with an error the program can report.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without special rights.
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    // The limit goes back before the handler, so no write can meet the small limit while the
    // signal is deadly again.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(ExitCommand, AWriteThatBreaksOffKeepsTheEarlierFile) {
  const std::string earlier = "12 ' an earlier file the user relies on\r\n";
  PutBytes(earlier);
  {
    // The first two lines take 76 bytes with their line ends, so 100 falls inside the third. The
    // limit binds every file the process writes, hence a block around this one press.
    FileSizeLimit limit(100);
    EXPECT_FALSE(Press(platform::ShiftMask));
  }
  ASSERT_EQ(svc.boxes.size(), 1u);
  EXPECT_EQ(svc.boxes[0].prompt, std::string(ExitFailed) + "Disk full");
  EXPECT_EQ(FileBytes(), earlier);
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"cyclodef.txt"}) << "no half-written file left";

  // Once the disk has room again, the same press writes and ends.
  EXPECT_TRUE(Press(platform::ShiftMask));
  EXPECT_EQ(FileLines(), StartLines());
}

}  // namespace
