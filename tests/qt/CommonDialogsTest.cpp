// The Qt side of the common dialogs: how the dialog's properties become Qt
// settings, printing to a PDF file, and programs started with an argument
// vector.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/CommonDialog.h"
#include "platform/Numeric.h"
#include "platform/qt/CommonDialogs.h"
#include "platform/qt/QtServices.h"

namespace cyclo_test {
namespace {

using namespace platform::qt;

// Turns a thrown vb::Error into a value, so that a test can check its number and text with
// ordinary expectations. Exceptions of other types pass through.
vb::Error ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e;
  }
  // Number 0 means that nothing was thrown. A test expecting an error then fails on the number.
  return vb::Error(0, "");
}

// Waits for a detached program's work; the program runs on its own.
bool WaitForFile(const QString& path) {
  // Gives up after 10 seconds and looks every 20 milliseconds; qWait keeps the event loop running
  // in between. Only the file's existence is checked, which is enough for the empty files that
  // touch creates.
  QDeadlineTimer deadline(10000);
  while (!QFileInfo::exists(path)) {
    if (deadline.hasExpired()) return false;
    QTest::qWait(20);
  }
  return true;
}

// A filter string alternates descriptions and patterns, separated by bars. Semicolons between
// patterns become blanks, a missing description leaves the bare pattern, and a missing pattern
// becomes *. A description that already ends in its own pattern group is not given a second one.
TEST(NameFilters, MapsPairsToQtFilters) {
  struct Case {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"Pictures (*.bmp)|*.bmp|Parameters (*.par)|*.par",
       {"Pictures (*.bmp)", "Parameters (*.par)"}},
      {"Images|*.bmp;*.dib|All files|*.*", {"Images (*.bmp *.dib)", "All files (*.*)"}},
      // Its own group names other patterns than the pair: Qt would filter by
      // the group, so ours is added after it.
      {"Pictures (*.bmp)|*.bmp;*.dib", {"Pictures (*.bmp) (*.bmp *.dib)"}},
      {"|*.txt", {"*.txt"}},
      {"Anything|", {"Anything (*)"}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NameFilters(c.filter), c.expected) << c.filter;
}

TEST(FileDialogSetup, TakesTitleSuffixFolderAndPresetName) {
  // No file name is set, so the folder must come from initDir and the selected file must stay
  // empty.
  platform::FileRequest r;
  r.title = "Save picture";
  r.filter = "Pictures (*.bmp)|*.bmp|Parameters (*.par)|*.par";
  r.defaultExt = "BMP";
  r.initDir = "/opt/cyclo";
  r.save = true;
  FileDialogSetup s = SetupFileDialog(r);
  EXPECT_TRUE(s.save);
  EXPECT_EQ(s.title, "Save picture");
  EXPECT_EQ(s.nameFilters, QStringList({"Pictures (*.bmp)", "Parameters (*.par)"}));
  EXPECT_EQ(s.defaultSuffix, "BMP");
  EXPECT_EQ(s.directory, "/opt/cyclo");
  EXPECT_EQ(s.selectedFile, "");
  // The save dialog replaces without asking, the open dialog takes any name.
  EXPECT_FALSE(s.confirmOverwrite);
  r.save = false;
  EXPECT_FALSE(SetupFileDialog(r).mustExist);

  // A leading dot is dropped, while the letters keep their case, as the BMP above shows.
  EXPECT_EQ(DefaultSuffix(".par"), "par");
  EXPECT_EQ(DefaultSuffix(""), "");
}

TEST(FileDialogSetup, PresetNamesAndDefaultTitles) {
  // The directory and selected name come from initDir and fileName together. A full path in
  // fileName replaces initDir, a relative one is resolved against it, so sub/a.par under
  // /opt/cyclo opens /opt/cyclo/sub. A wildcard is never preselected, and a file in the root keeps
  // "/" as its folder.
  struct Case {
    bool save;
    const char* initDir;
    const char* fileName;
    const char* title;
    const char* directory;
    const char* selected;
  } cases[] = {
      {false, "/opt/cyclo", "", "Open", "/opt/cyclo", ""},
      {true, "/opt/cyclo", "", "Save As", "/opt/cyclo", ""},
      {true, "/opt/cyclo", "figure.bmp", "Save As", "/opt/cyclo", "figure.bmp"},
      {false, "/opt/cyclo", "/home/u/pics/a.par", "Open", "/home/u/pics", "a.par"},
      {false, "/opt/cyclo", "sub/a.par", "Open", "/opt/cyclo/sub", "a.par"},
      // The start-up preset: the program's folder and a wildcard.
      {false, "/opt/cyclo", "/opt/cyclo/*.bmp", "Open", "/opt/cyclo", ""},
      {false, "", "/a.bmp", "Open", "/", "a.bmp"},
  };
  // No title is set in the request, so the expected Open and Save As are the defaults chosen by
  // the save flag.
  for (const Case& c : cases) {
    platform::FileRequest r;
    r.save = c.save;
    r.initDir = c.initDir;
    r.fileName = c.fileName;
    const FileDialogSetup s = SetupFileDialog(r);
    EXPECT_EQ(s.title, c.title) << c.fileName;
    EXPECT_EQ(s.directory, c.directory) << c.fileName;
    EXPECT_EQ(s.selectedFile, c.selected) << c.fileName;
  }
}

TEST(FileDialogSetup, FlagsAskForConfirmationAndExistingFiles) {
  platform::FileRequest r;
  // Both flags are set at once to show that each counts in one mode only: the overwrite prompt
  // when saving, the existing file when opening.
  r.flags = platform::OfnOverwritePrompt | platform::OfnFileMustExist;
  r.save = true;
  EXPECT_TRUE(SetupFileDialog(r).confirmOverwrite);
  EXPECT_FALSE(SetupFileDialog(r).mustExist);
  r.save = false;
  EXPECT_FALSE(SetupFileDialog(r).confirmOverwrite);
  EXPECT_TRUE(SetupFileDialog(r).mustExist);
  // The printer's bits that stay set after Print change neither.
  r.flags = 0x4000C;
  EXPECT_FALSE(SetupFileDialog(r).mustExist);
  r.save = true;
  EXPECT_FALSE(SetupFileDialog(r).confirmOverwrite);
}

// The two options are checked with and without the flags, so an implementation that never offers
// them would fail on the plain half.
TEST(PrintDialogOptions, PanelFlagsHideSelectionAndPageRange) {
  const auto panel = PrintDialogOptions(0x4000C);
  EXPECT_FALSE(panel.testFlag(QAbstractPrintDialog::PrintSelection));
  EXPECT_FALSE(panel.testFlag(QAbstractPrintDialog::PrintPageRange));
  EXPECT_TRUE(panel.testFlag(QAbstractPrintDialog::PrintCollateCopies));
  const auto plain = PrintDialogOptions(0);
  EXPECT_TRUE(plain.testFlag(QAbstractPrintDialog::PrintSelection));
  EXPECT_TRUE(plain.testFlag(QAbstractPrintDialog::PrintPageRange));
}

TEST(FitKeepingAspect, FillsOneSideAndCentres) {
  // The smaller of the two scale factors wins. For 537 x 466 on 5370 x 9000 the width allows 10
  // and the height about 19, so the picture becomes 5370 x 4660 and starts at (9000 - 4660) / 2 =
  // 2170. An offset page shifts the result: 20 + (300 - 100) / 2 = 120.
  struct Case {
    QSize picture;
    QRect page;
    QRect expected;
  } cases[] = {
      {{537, 466}, {0, 0, 5370, 9000}, {0, (9000 - 4660) / 2, 5370, 4660}},  // wide on portrait
      {{100, 400}, {0, 0, 800, 800}, {300, 0, 200, 800}},                     // tall on square
      {{10, 10}, {50, 20, 100, 300}, {50, 120, 100, 100}},                    // offset page
      {{2000, 1000}, {0, 0, 200, 100}, {0, 0, 200, 100}},                     // shrinks
      {{0, 10}, {0, 0, 100, 100}, {}},
      {{10, 10}, {}, {}},
  };
  for (const Case& c : cases) {
    const QRect r = FitKeepingAspect(c.picture, c.page);
    EXPECT_EQ(r, c.expected) << c.picture.width() << "x" << c.picture.height();
    // A picture or page without area gives a null rectangle, and QRect::contains is false for one,
    // so the containment check is left to real results.
    if (!r.isEmpty()) {
      EXPECT_TRUE(c.page.contains(r));
    }
  }
}

class PrintingTest : public ::testing::Test {
 protected:
  // The services are registered by address and belong to the fixture, so TearDown must unregister
  // them before the fixture is destroyed. The temporary folder and its files go with the fixture
  // too.
  void SetUp() override { platform::setServices(&services); }
  void TearDown() override { platform::setServices(nullptr); }
  QtServices services;
  QTemporaryDir dir;
};

TEST_F(PrintingTest, PrintsThePictureIntoAPdfFile) {
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("figure.pdf");
  services.setPrintOutputFile(pdf.toStdString());
  platform::Bitmap picture(537, 466);
  // Draws a diagonal that starts again at row 0 when i reaches 466, because the picture is wider
  // than it is high; without the remainder the last 71 columns would write below the bottom row.
  for (int i = 0; i < 537; ++i) picture.at(i, i % 466) = 0xffffff00u;
  platform::services().printPicture(picture);

  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The checks below search the raw bytes. The page count includes the character after "/Type
  // /Page" so that the page tree's "/Type /Pages" is not taken for a page.
  const QByteArray bytes = f.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  EXPECT_NE(bytes.indexOf("/Image"), -1) << "no picture on the page";
  // One page, whatever the picture's size.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                bytes.count("/Type /Page "),
            1);
}

TEST_F(PrintingTest, FailuresAreErrorsAndLeaveNoFile) {
  const QString missing = dir.filePath("no/such/folder/figure.pdf");
  services.setPrintOutputFile(missing.toStdString());
  // The folder does not exist, so the output file cannot be created. The message must name the
  // file as well as carry the printer error number.
  const vb::Error e = ErrorOf([] { platform::services().printPicture(platform::Bitmap(8, 8)); });
  EXPECT_EQ(e.number(), platform::ErrPrinterError);
  EXPECT_NE(e.description().find("figure.pdf"), std::string::npos) << e.description();

  // This path could be written, so the empty picture is the only cause of the error, and it must
  // be noticed before a file is created.
  const QString pdf = dir.filePath("empty.pdf");
  services.setPrintOutputFile(pdf.toStdString());
  EXPECT_EQ(ErrorOf([] { platform::services().printPicture(platform::Bitmap()); }).number(),
            vb::ErrInvalidPicture);
  EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Takes over the registered services and the temporary folder; the separate name only groups the
// tests that start programs.
class ProgramStartTest : public PrintingTest {};

TEST_F(ProgramStartTest, ArgumentsArriveUnchangedOneEach) {
  ASSERT_TRUE(dir.isValid());
  if (QStandardPaths::findExecutable("touch").isEmpty()) GTEST_SKIP() << "no touch program";
  // A shell would split the first at its blanks, end the command at ';',
  // run the substitutions and drop the quotes; the second has a pipe and a
  // redirection. Whatever a shell made of them would land in the folder too.
  const QString previous = QDir::currentPath();
  // A name without a path would be created in the current folder, so making that the temporary
  // folder brings stray files into the listing below and keeps them out of the build folder.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  const std::vector<std::string> names = {"read me; touch pwned $(echo sub) `echo bq` 'q' \"d\".txt",
                                          "second & | > name"};
  std::vector<std::string> args;
  for (const auto& n : names) args.push_back(dir.filePath(QString::fromStdString(n)).toStdString());
  platform::services().startCommand("touch", args);

  // Both files must be there before the folder is listed, since the program runs on its own and
  // may still be working when startCommand returns.
  for (const auto& n : names) EXPECT_TRUE(WaitForFile(dir.filePath(QString::fromStdString(n)))) << n;
  std::vector<std::string> found;
  for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
    found.push_back(f.toStdString());
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  // Comparing the whole listing, hidden files included, also catches extra files, which checking
  // each name alone would miss.
  EXPECT_EQ(found, expected);
  QDir::setCurrent(previous);
}

TEST_F(ProgramStartTest, ACommandLineIsSplitByItsQuotesAndTheFileGoesLastAsOneArgument) {
  ASSERT_TRUE(dir.isValid());
  if (QStandardPaths::findExecutable("touch").isEmpty()) GTEST_SKIP() << "no touch program";
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  // Blanks separate, double quotes group, a tripled double quote is one
  // quote; nothing else is special, and the appended name is never split.
  // A name split in another way would land in the folder as other files.
  auto in = [&](const char* name) { return dir.filePath(name).toStdString(); };
  // Mixes a quoted name, a run of three blanks, an unquoted name with shell characters, and
  // tripled quotes: say """hi""".txt must arrive as say "hi".txt. The unquoted path stays one
  // argument only while the temporary folder's own path has no blank.
  const std::string command = "touch \"" + in("quoted name") + "\"   " + in("plain;$HOME|`x`") +
                              " \"" + in("say \"\"\"hi\"\"\".txt") + "\"";
  platform::services().startCommand(command, {in("help \"file\" here.txt")});

  // Listed in the order the folder listing returns them, so no sorting is needed before the
  // comparison.
  const std::vector<std::string> expected = {"help \"file\" here.txt", "plain;$HOME|`x`",
                                             "quoted name", "say \"hi\".txt"};
  for (const auto& n : expected) EXPECT_TRUE(WaitForFile(dir.filePath(QString::fromStdString(n)))) << n;
  std::vector<std::string> found;
  for (const QString& f : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name))
    found.push_back(f.toStdString());
  EXPECT_EQ(found, expected);
  QDir::setCurrent(previous);
}

TEST_F(ProgramStartTest, ProgramsThatCannotStartAreErrorsNamingThem) {
  ASSERT_TRUE(dir.isValid());
  // An ordinary file written this way has no execute permission, so it can be found but not run.
  QFile plain(dir.filePath("not-a-program.txt"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.write("text\n");
  plain.close();

  struct Case {
    std::string program;
    int number;
  } cases[] = {
      {"notepad.exe", vb::ErrFileNotFound},
      {dir.filePath("missing/editor").toStdString(), vb::ErrFileNotFound},
      {"", vb::ErrFileNotFound},
      {plain.fileName().toStdString(), platform::ErrPermissionDenied},
      {dir.path().toStdString(), platform::ErrPermissionDenied},
  };
  // The error number separates a program that cannot be found from one that exists but cannot be
  // run, such as the text file or the folder itself.
  for (const Case& c : cases) {
    const vb::Error e = ErrorOf([&] { platform::services().startCommand(c.program, {"x"}); });
    EXPECT_EQ(e.number(), c.number) << c.program;
    // Every string contains the empty one, so for the empty program name this check would prove
    // nothing.
    if (!c.program.empty()) {
      EXPECT_NE(e.description().find(c.program), std::string::npos) << e.description();
    }
  }
}

}  // namespace
}  // namespace cyclo_test
