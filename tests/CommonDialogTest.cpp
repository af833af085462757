// The common dialog model: what each show asks the services, what it keeps
// between shows, and how a cancel comes back with and without the cancel
// signal.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ErrorOf.h"
#include "platform/CommonDialog.h"
#include "platform/Numeric.h"
#include "tests/ScriptedServices.h"

namespace {

using platform::CommonDialog;
using platform::FileRequest;
using platform::FilterEntry;

// Answers each dialog from a queue; an empty queue or std::nullopt cancels.
class DialogServices : public ScriptedServices {
 public:
  // The request is recorded before the answer is looked up, so a cancelled dialog leaves its trace
  // as well. The cancel test depends on that when it counts calls.
  bool chooseFile(const FileRequest& request, std::string& chosen) override {
    files.push_back(request);
    return answer(fileAnswers, chosen);
  }
  bool chooseColor(platform::Color start, const std::string& title,
                   platform::Color& chosen) override {
    colorStarts.push_back(start);
    colorTitles.push_back(title);
    return answer(colorAnswers, chosen);
  }
  // A printer dialog hands back no value, only confirmed or cancelled, so its queue holds plain
  // bools and does not go through answer(). An empty queue still means cancel.
  bool choosePrinter(const std::string& title, int flags) override {
    printerTitles.push_back(title);
    printerFlags.push_back(flags);
    bool ok = false;
    if (!printerAnswers.empty()) {
      ok = printerAnswers.front();
      printerAnswers.pop_front();
    }
    return ok;
  }

  // Answers are used up front to back, one per dialog of that kind, and are set by the test before
  // the show. The vectors below grow by one entry per call, in call order.
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<platform::Color>> colorAnswers;
  std::deque<bool> printerAnswers;
  std::vector<FileRequest> files;
  std::vector<platform::Color> colorStarts;
  std::vector<std::string> colorTitles, printerTitles;
  std::vector<int> printerFlags;

 private:
  // Returns false both for an empty queue and for a queued std::nullopt, and leaves out untouched
  // in either case. A queued std::nullopt is still removed, so the answers after it stay lined up
  // with later dialogs.
  template <class T>
  static bool answer(std::deque<std::optional<T>>& queue, T& out) {
    if (queue.empty()) return false;
    // This has to be a copy: pop_front destroys the element, and a reference to it would dangle.
    auto a = queue.front();
    queue.pop_front();
    if (!a) return false;
    out = *a;
    return true;
  }
};

const char* const PanelFilter = "Pictures (*.bmp)|*.bmp|Parameters (*.par)|*.par";

TEST(CommonDialog, FileShowsHandEveryPropertyToTheServices) {
  DialogServices s;
  CommonDialog d;
  d.filter = PanelFilter;
  d.defaultExt = "BMP";
  d.initDir = "/opt/cyclo";
  d.fileName = "/opt/cyclo/start.bmp";
  d.dialogTitle = "Save picture";
  d.flags = platform::OfnOverwritePrompt;
  s.fileAnswers = {"/tmp/a.bmp", "/tmp/b.par"};

  EXPECT_TRUE(d.showSave());
  d.dialogTitle = "Load picture";
  // The first show left "/tmp/a.bmp" here, so the name is cleared to let the second request show
  // an empty one.
  d.fileName = "";
  EXPECT_TRUE(d.showOpen());

  // An assertion rather than an expectation, because the lines below index both entries.
  ASSERT_EQ(s.files.size(), 2u);
  const FileRequest& save = s.files[0];
  EXPECT_TRUE(save.save);
  EXPECT_EQ(save.title, "Save picture");
  EXPECT_EQ(save.filter, PanelFilter);
  EXPECT_EQ(save.defaultExt, "BMP");
  EXPECT_EQ(save.initDir, "/opt/cyclo");
  EXPECT_EQ(save.fileName, "/opt/cyclo/start.bmp");
  EXPECT_EQ(save.flags, platform::OfnOverwritePrompt);

  // What the first show did not change carries over to the second.
  const FileRequest& open = s.files[1];
  EXPECT_FALSE(open.save);
  EXPECT_EQ(open.title, "Load picture");
  EXPECT_EQ(open.filter, PanelFilter);
  EXPECT_EQ(open.defaultExt, "BMP");
  EXPECT_EQ(open.initDir, "/opt/cyclo");
  EXPECT_EQ(open.fileName, "");
  EXPECT_EQ(open.flags, platform::OfnOverwritePrompt);
  // The confirmed name replaces the property. It already ends in .par, so the default extension
  // BMP is not added.
  EXPECT_EQ(d.fileName, "/tmp/b.par");
}

// Each case confirms a save with the chosen name and reads back the fileName property. An
// extension given as "BMP" or as ".bmp" yields a single dot either way, and an empty name still
// counts as confirmed.
TEST(CommonDialog, ConfirmedFileNameGetsTheDefaultExtensionOnlyWhenItHasNone) {
  struct Case {
    const char* chosen;
    const char* ext;
    const char* expected;
  } cases[] = {
      {"/home/u/figure", "BMP", "/home/u/figure.BMP"},
      {"/home/u/figure.par", "BMP", "/home/u/figure.par"},
      {"/home/u/figure.JPG", "BMP", "/home/u/figure.JPG"},
      {"/home/u.d/figure", "BMP", "/home/u.d/figure.BMP"},  // a dot in a folder is no extension
      {"figure", ".bmp", "figure.bmp"},
      {"/home/u/figure", "", "/home/u/figure"},
      {"", "BMP", ""},  // an empty name stays empty, so the command can end on it
  };
  for (const Case& c : cases) {
    DialogServices s;
    CommonDialog d;
    d.defaultExt = c.ext;
    s.fileAnswers = {std::string(c.chosen)};
    EXPECT_TRUE(d.showSave()) << c.chosen;
    EXPECT_EQ(d.fileName, c.expected) << c.chosen << " + " << c.ext;
  }
}

// Member pointers let one loop run the four shows, each with the cancel signal off and on, which
// makes eight combinations. Each starts with a new dialog and new services, so nothing carries
// over.
TEST(CommonDialog, CancelChangesNothingAndThrowsOnlyWithCancelError) {
  struct Show {
    const char* name;
    bool (CommonDialog::*show)();
  } shows[] = {{"open", &CommonDialog::showOpen},
               {"save", &CommonDialog::showSave},
               {"color", &CommonDialog::showColor},
               {"printer", &CommonDialog::showPrinter}};
  for (const Show& sh : shows) {
    for (bool cancelError : {false, true}) {
      DialogServices s;  // answers nothing: every dialog is cancelled
      CommonDialog d;
      d.fileName = "/keep/me.bmp";
      d.color = 0x123456;
      d.cancelError = cancelError;
      // Starts as true so that the check for false below passes only if the show really returned
      // false. In the same way, number stays 0 unless something was thrown.
      bool result = true;
      int number = 0;
      std::string description;
      try {
        result = (d.*sh.show)();
      } catch (const vb::Error& e) {
        number = e.number();
        description = e.description();
      }
      // Adds the dialog's name and mode to any failure reported until the end of this loop pass.
      SCOPED_TRACE(std::string(sh.name) + (cancelError ? " with CancelError" : " without"));
      if (cancelError) {
        EXPECT_EQ(number, vb::ErrCancel);
        EXPECT_EQ(description, "Cancel was selected.");
      } else {
        EXPECT_EQ(number, 0);
        EXPECT_FALSE(result);
      }
      EXPECT_EQ(d.fileName, "/keep/me.bmp");
      EXPECT_EQ(d.color, 0x123456u);
      // Open and save both record in files, so the three sizes together count every dialog call.
      // The sum of 1 shows that the cancel came from the service and that it was asked just once.
      EXPECT_EQ(s.files.size() + s.colorStarts.size() + s.printerTitles.size(), 1u);
    }
  }
}

TEST(CommonDialog, CancelErrorStaysOnForLaterShowsOfAnyKind) {
  DialogServices s;
  CommonDialog d;
  d.cancelError = true;  // switched on by a colour command
  s.colorAnswers = {platform::Color{0x00ff00}};
  d.showColor();
  // A later Save that does not touch the signal still throws on cancel.
  d.dialogTitle = "Save picture";
  // No file answer is queued yet, so this save is cancelled.
  EXPECT_EQ(ErrorOf([&] { d.showSave(); }), vb::ErrCancel);
  // A confirmed dialog throws nothing.
  s.fileAnswers = {"/tmp/x.bmp"};
  // The same dialog object is used again after the throw, with the signal still on.
  EXPECT_EQ(ErrorOf([&] { d.showSave(); }), 0);
  EXPECT_EQ(d.fileName, "/tmp/x.bmp");
}

TEST(CommonDialog, ColorStartsFromTheColorPropertyAndKeepsTheChoice) {
  DialogServices s;
  CommonDialog d;
  d.color = 0x0080ff;
  d.dialogTitle = "Select ink color";
  // The first show is confirmed, the second is cancelled explicitly.
  s.colorAnswers = {platform::Color{0xabcdef}, std::nullopt};

  EXPECT_TRUE(d.showColor());
  EXPECT_EQ(d.color, 0xabcdefu);
  d.dialogTitle = "Select background color";
  EXPECT_FALSE(d.showColor());
  EXPECT_EQ(d.color, 0xabcdefu);

  ASSERT_EQ(s.colorStarts.size(), 2u);
  EXPECT_EQ(s.colorStarts[0], 0x0080ffu);
  EXPECT_EQ(s.colorStarts[1], 0xabcdefu);  // the second opens on the first's choice
  EXPECT_EQ(s.colorTitles[0], "Select ink color");
  EXPECT_EQ(s.colorTitles[1], "Select background color");
}

// The top byte of the service's answer is dropped: 0xff112233 is kept as 0x112233.
TEST(CommonDialog, ColorKeepsOnlyTheRgbBits) {
  DialogServices s;
  CommonDialog d;
  s.colorAnswers = {platform::Color{0xff112233}};
  EXPECT_TRUE(d.showColor());
  EXPECT_EQ(d.color, 0x112233u);
}

TEST(CommonDialog, PrinterPassesTitleAndFlags) {
  DialogServices s;
  CommonDialog d;
  d.cancelError = true;
  d.flags = platform::PdNoSelection | platform::PdNoPageNums |
            platform::PdUseDevModeCopiesAndCollate;
  d.dialogTitle = "Select printer";
  s.printerAnswers = {true};
  EXPECT_TRUE(d.showPrinter());
  ASSERT_EQ(s.printerFlags.size(), 1u);
  // The three flags combine to the bits 0x40000, 0x8 and 0x4. Comparing with a literal also pins
  // the values of the constants, which comparing with their names would not.
  EXPECT_EQ(s.printerFlags[0], 0x4000C);
  EXPECT_EQ(s.printerTitles[0], "Select printer");
}

// With a null services pointer the dialogs can still be shown and behave as cancelled, including
// the throw when cancelError is on.
TEST(CommonDialog, HeadlessServicesCancelEveryDialog) {
  platform::setServices(nullptr);
  CommonDialog d;
  d.fileName = "/keep.bmp";
  EXPECT_FALSE(d.showOpen());
  EXPECT_FALSE(d.showSave());
  EXPECT_FALSE(d.showColor());
  EXPECT_FALSE(d.showPrinter());
  EXPECT_EQ(d.fileName, "/keep.bmp");
  d.cancelError = true;
  EXPECT_EQ(ErrorOf([&] { d.showColor(); }), vb::ErrCancel);
}

TEST(HeadlessServices, PrintingAndProgramsFailWithTheirOwnErrors) {
  platform::setServices(nullptr);
  EXPECT_EQ(ErrorOf([] { platform::services().printPicture(platform::Bitmap(4, 4)); }),
            platform::ErrPrinterError);
  try {
    platform::services().startCommand("notepad.exe", {"/opt/cyclo/readme.txt"});
    // Reached only if startCommand returns without throwing.
    ADD_FAILURE() << "a program was started headless";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.number(), vb::ErrFileNotFound);
    // Only the program's name is required in the description, so the rest of the wording may
    // change.
    EXPECT_NE(e.description().find("notepad.exe"), std::string::npos) << e.description();
  }
}

// Fields between bars are taken in pairs of description and patterns, and patterns are split at
// semicolons with the blank before "*.rle" removed. A last description with no bar after it is
// dropped, while "Nothing|" is kept with an empty pattern list.
TEST(ParseFilter, SplitsDescriptionsAndPatterns) {
  struct Case {
    const char* filter;
    std::vector<FilterEntry> expected;
  } cases[] = {
      {PanelFilter,
       {{"Pictures (*.bmp)", {"*.bmp"}}, {"Parameters (*.par)", {"*.par"}}}},
      {"Images|*.bmp;*.dib; *.rle|All|*.*",
       {{"Images", {"*.bmp", "*.dib", "*.rle"}}, {"All", {"*.*"}}}},
      {"Pictures|*.bmp|Dangling", {{"Pictures", {"*.bmp"}}}},
      {"Nothing|", {{"Nothing", {}}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ParseFilter(c.filter), c.expected) << c.filter;
}

// Calls the function directly, without a dialog. A name that starts with a dot, such as .hidden,
// counts as having an extension and is left alone.
TEST(WithDefaultExtension, EdgesOfTheName) {
  struct Case {
    const char* name;
    const char* ext;
    const char* expected;
  } cases[] = {
      {"/a/b", "BMP", "/a/b.BMP"},
      {"/a/b.", "BMP", "/a/b."},       // a trailing dot is an extension the user typed
      {"/a/.hidden", "BMP", "/a/.hidden"},
      {"/a/", "BMP", "/a/"},           // a folder gets nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::WithDefaultExtension(c.name, c.ext), c.expected) << c.name;
}

}  // namespace
