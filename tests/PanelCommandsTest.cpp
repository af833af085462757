// Undo, Preserve, Print, Ink, Backgnd, Color and Help, pressed through their
// buttons on a loaded panel, with the machine's dialogs, printer and program
// start scripted by the test.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "colour/FrmFarve.h"
#include "panel/PanelCommands.h"

using namespace Module1;

namespace {

constexpr platform::Color Black = 0x000000, Green = 0x00ff00, Teal = 0x808000,
                          Red = 0x0000ff, Olive = 0x008080, White = 0xffffff;

int Px(double twips) { return static_cast<int>(std::nearbyint(twips / 15)); }

struct Started {
  std::string program;
  std::vector<std::string> args;
  bool operator==(const Started&) const = default;
};

// A machine whose colour and printer dialogs answer from queues (an empty
// queue or std::nullopt cancels), whose printer keeps what it is given, and
// whose program start only records.
class CommandServices : public paneltest::ScriptedServices {
 public:
  struct ColorRequest {
    platform::Color start;
    std::string title;
  };
  struct PrinterRequest {
    std::string title;
    int flags;
  };

  std::deque<std::optional<platform::Color>> colorAnswers;
  std::deque<bool> printerAnswers;
  std::vector<ColorRequest> colorRequests;
  std::vector<PrinterRequest> printerRequests;
  std::vector<platform::Bitmap> printed;
  std::vector<Started> started;
  // What the desktop was asked to open, and whether it can.
  std::vector<std::string> desktopOpened;
  bool desktopOpens = true;

  // Non-zero: that call fails with the number (and a description when one
  // is given).
  int colorFailure = 0, printerFailure = 0, printFailure = 0, startFailure = 0;
  std::string failureDescription;
  int appPathFailure = 0;
  // A window of this name cannot be given a view on the screen.
  std::string unattachable;
  int attachFailure = 0;

  bool chooseColor(platform::Color start, const std::string& title,
                   platform::Color& chosen) override {
    colorRequests.push_back({start, title});
    Fail(colorFailure);
    if (colorAnswers.empty()) return false;
    auto a = colorAnswers.front();
    colorAnswers.pop_front();
    if (!a) return false;
    chosen = *a;
    return true;
  }
  bool choosePrinter(const std::string& title, int flags) override {
    printerRequests.push_back({title, flags});
    Fail(printerFailure);
    if (printerAnswers.empty()) return false;
    bool ok = printerAnswers.front();
    printerAnswers.pop_front();
    return ok;
  }
  void printPicture(const platform::Bitmap& picture) override {
    Fail(printFailure);
    printed.push_back(picture);
  }
  void startCommand(const std::string& commandLine, const std::vector<std::string>& args) override {
    Fail(startFailure);
    started.push_back({commandLine, args});
  }
  bool openWithDesktop(const std::string& path) override {
    desktopOpened.push_back(path);
    return desktopOpens;
  }
  std::string appPath() override {
    Fail(appPathFailure);
    return folder;
  }
  void attach(platform::Form& form) override {
    if (form.name() == unattachable) vb::Raise(attachFailure);
  }

 private:
  void Fail(int number) {
    if (number == 0) return;
    if (failureDescription.empty()) vb::Raise(number);
    vb::Raise(number, failureDescription);
  }
};

// The panel after its load, with the seven commands on their buttons. There
// is no defaults file, so the drawing window and the panel are black and
// the editor is the start value.
class PanelCommands : public machinetest::MachineFixture<CommandServices> {
 protected:
  PanelCommands() : MachineFixture("commands") {}

  void SetUp() override {
    MachineFixture::SetUp();
    StartWindows();
    panel->Form_Load();
    WirePanelCommands(*panel);
    ASSERT_TRUE(svc.boxes.empty()) << svc.boxes.front().prompt;
  }

  void TearDown() override {
    if (FrmFarve* d = ColorsDialog()) d->onClose();
    ReleaseClosedColorsDialogs();
    MachineFixture::TearDown();
  }

  platform::Canvas& drawing() { return tegn->canvas; }
  platform::Color DrawingAt(int x, int y) { return drawing().pixel(x, y); }
  // The colour of every pixel of the progress-line column, or nullopt when
  // they differ. The column runs on below the panel's inside.
  std::optional<platform::Color> ProgressColumn() {
    const platform::Color first = panel->canvas.pixel(Px(1750), Px(7020));
    const int end = std::min(Px(8320), panel->canvas.heightPx());
    EXPECT_GT(end, Px(7100));
    for (int y = Px(7020); y < end; ++y)
      if (panel->canvas.pixel(Px(1750), y) != first) return std::nullopt;
    return first;
  }
  std::string Preserved() { return platform::JoinPath(svc.folder, "preserve.$$$"); }
};

// ------------------------------------------------------------ Preserve, Undo

TEST_F(PanelCommands, PreserveAndUndoBringTheLastSnapshotBackUnderTheDrawing) {
  drawing().pset(1500, 1500, Green);
  panel->Command9.click();
  ASSERT_EQ(svc.files.count(Preserved()), 1u);
  EXPECT_EQ(svc.files[Preserved()], drawing().image());

  // One slot: a second Preserve replaces the first snapshot.
  drawing().pset(3000, 1500, Red);
  panel->Command9.click();
  panel->Command3_Click();
  ASSERT_EQ(DrawingAt(100, 100), Black);
  EXPECT_EQ(panel->Command3.tag, "");

  panel->Command8.click();
  EXPECT_EQ(DrawingAt(100, 100), Green);
  EXPECT_EQ(DrawingAt(200, 100), Red) << "the second snapshot";
  EXPECT_TRUE(drawing().hasPicture());
  EXPECT_EQ(panel->Command3.tag, "slet");
  EXPECT_TRUE(svc.boxes.empty());

  // The snapshot lies under the drawing as its picture: with the tag set,
  // Clean paints over it instead of clearing down to it.
  panel->Command3_Click();
  EXPECT_EQ(DrawingAt(100, 100), Black);
}

TEST_F(PanelCommands, UndoWithoutASnapshotSaysSoOnceAndStillSetsTheTag) {
  drawing().pset(1500, 1500, Green);
  panel->Command8.click();
  EXPECT_EQ(svc.prompts(), std::vector<std::string>{"Can't undo. 'Preserve' file not found."});
  EXPECT_EQ(svc.boxes[0].buttons, platform::OkOnly);
  EXPECT_EQ(svc.boxes[0].title, "");
  EXPECT_EQ(panel->Command3.tag, "slet");
  EXPECT_FALSE(drawing().hasPicture());
  EXPECT_EQ(DrawingAt(100, 100), Green);
}

TEST_F(PanelCommands, AFailedPreserveIsReportedBySavingAloneAndKeepsTheOldSnapshot) {
  drawing().pset(1500, 1500, Green);
  panel->Command9.click();
  const platform::Bitmap first = svc.files[Preserved()];
  svc.failingSave = Preserved();
  drawing().pset(3000, 1500, Red);
  panel->Command9.click();
  EXPECT_EQ(svc.prompts(),
            std::vector<std::string>{"Save picture: An error has occurred\r\nPath not found"});
  EXPECT_EQ(svc.files[Preserved()], first);
}

TEST_F(PanelCommands, FailuresOutsideThePictureOperationsGetTheCommandsOwnMessage) {
  // Without the program's folder there is neither a snapshot nor a help file
  // to name.
  svc.appPathFailure = vb::ErrPermissionDenied;
  struct Case {
    platform::CommandButton& button;
    const char* message;
  } cases[] = {
      {panel->Command8, "The image could not be restored: \r\nPermission denied"},
      {panel->Command9, "The image could not be preserved: \r\nPermission denied"},
      {panel->Command10, "Help: An error occurred \r\nPermission denied"},
  };
  for (const Case& c : cases) {
    svc.boxes.clear();
    c.button.click();
    EXPECT_EQ(svc.prompts(), std::vector<std::string>{c.message}) << c.button.name();
  }
  EXPECT_EQ(panel->Command3.tag, "") << "Undo ended before it set the tag";
  EXPECT_TRUE(svc.files.empty());
  EXPECT_TRUE(svc.started.empty());
}

// -------------------------------------------------------------------- Print

TEST_F(PanelCommands, PrintErasesTheProgressLineAndPrintsTheKeptImageOnce) {
  Long dot = 40;
  panel->VisProgress(dot);
  ASSERT_EQ(panel->canvas.pixel(Px(1750), Px(7060)), White);
  drawing().pset(1500, 1500, Green);
  drawing().setAutoRedraw(false);
  drawing().pset(3000, 1500, Green);  // shown, not kept
  svc.printerAnswers = {true};

  panel->Command16.click();

  // BackgroundColor is still the panel's own background: the segment erases.
  EXPECT_EQ(ProgressColumn(), std::optional{Black});
  ASSERT_EQ(svc.printerRequests.size(), 1u);
  EXPECT_EQ(svc.printerRequests[0].title, "Select printer");
  EXPECT_EQ(svc.printerRequests[0].flags, 0x4000C);
  ASSERT_EQ(svc.printed.size(), 1u);
  EXPECT_EQ(svc.printed[0], drawing().image());
  EXPECT_EQ(platform::FromPixel(svc.printed[0].at(100, 100)), Green);
  EXPECT_EQ(platform::FromPixel(svc.printed[0].at(200, 100)), Black);
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(PanelCommands, PrintDrawsTheSegmentInTheNewBackgroundEvenWhenCancelled) {
  svc.colorAnswers = {Teal};
  panel->Command6.click();
  ASSERT_EQ(DrawingColors.BackgroundColor, static_cast<Long>(Teal));

  panel->Command16.click();  // the printer dialog is cancelled

  EXPECT_EQ(ProgressColumn(), std::optional{Teal});
  // Only the column: the panel's own background stays.
  EXPECT_EQ(panel->canvas.backColor(), Black);
  EXPECT_EQ(panel->canvas.pixel(Px(1750) + 1, Px(7500)), Black);
  EXPECT_EQ(svc.printerRequests.size(), 1u);
  EXPECT_TRUE(svc.printed.empty());
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(PanelCommands, PrintFailuresShowTheNumberAndThePlatformsTextForIt) {
  struct Case {
    int CommandServices::*failure;
    int number;
    const char* message;
  } cases[] = {
      {&CommandServices::printFailure, vb::ErrPrinterError, "Print error :  482 Printer error"},
      {&CommandServices::printerFailure, vb::ErrInvalidCall,
       "Print error :  5 Invalid procedure call or argument"},
      {&CommandServices::printerFailure, vb::ErrCancel, nullptr},  // the user cancelled
  };
  // The platform's text, not the detail the service gave.
  svc.failureDescription = "Printer error: the printer is out of paper";
  for (const Case& c : cases) {
    svc.boxes.clear();
    svc.printFailure = svc.printerFailure = 0;
    svc.*c.failure = c.number;
    svc.printerAnswers = {true};
    panel->Command16.click();
    EXPECT_EQ(svc.prompts(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
        << c.number;
  }
  EXPECT_TRUE(svc.printed.empty());
}

// ------------------------------------------------------------ Ink, Backgnd

TEST_F(PanelCommands, InkStartsFromTheCurrentColourAndSetsTheFillColour) {
  DrawingColors.CurrentColor = static_cast<Long>(Olive);
  drawing().setFillColor(Red);
  svc.colorAnswers = {Teal};
  panel->cmdInk.click();
  ASSERT_EQ(svc.colorRequests.size(), 1u);
  EXPECT_EQ(svc.colorRequests[0].start, Olive);
  EXPECT_EQ(svc.colorRequests[0].title, "Select ink color");
  EXPECT_EQ(drawing().fillColor(), Teal);
  EXPECT_EQ(DrawingColors.CurrentColor, static_cast<Long>(Olive));
  EXPECT_EQ(DrawingColors.BackgroundColor, 0);
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(PanelCommands, BackgndWipesTheDrawingToTheChosenColourAndLeavesThePanelsOwn) {
  DrawingColors.BackgroundColor = static_cast<Long>(Olive);
  drawing().pset(1500, 1500, Green);
  drawing().setDrawMode(platform::XorPen);
  svc.colorAnswers = {Teal};

  panel->Command6.click();

  ASSERT_EQ(svc.colorRequests.size(), 1u);
  EXPECT_EQ(svc.colorRequests[0].start, Olive);
  EXPECT_EQ(svc.colorRequests[0].title, "Select background color");
  EXPECT_EQ(DrawingColors.BackgroundColor, static_cast<Long>(Teal));
  EXPECT_EQ(drawing().backColor(), Teal);
  EXPECT_EQ(DrawingAt(100, 100), Teal);
  EXPECT_EQ(platform::FromPixel(drawing().image().at(100, 100)), Teal);
  EXPECT_EQ(drawing().drawMode(), platform::XorPen);
  EXPECT_EQ(panel->canvas.backColor(), Black);
  EXPECT_EQ(DrawingColors.BackgroundRed + DrawingColors.BackgroundGreen +
                DrawingColors.BackgroundBlue,
            0)
      << "the defaults file's components stay";
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(PanelCommands, ACancelledOrFailedColourDialogChangesNothing) {
  struct Case {
    platform::CommandButton& button;
    int failure;  // 0: the user cancels
    const char* message;
  } cases[] = {
      {panel->cmdInk, 0, nullptr},
      {panel->Command6, 0, nullptr},
      {panel->cmdInk, vb::ErrPermissionDenied, "Error ink color : Permission denied"},
      {panel->Command6, vb::ErrPermissionDenied, "Error background color : Permission denied"},
  };
  DrawingColors.BackgroundColor = static_cast<Long>(Olive);
  DrawingColors.CurrentColor = static_cast<Long>(Red);
  drawing().setFillColor(Red);
  drawing().pset(1500, 1500, Green);
  svc.failureDescription = "the colour dialog is locked";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button.name() + " " + std::to_string(c.failure));
    svc.boxes.clear();
    svc.colorFailure = c.failure;
    c.button.click();
    EXPECT_EQ(svc.prompts(),
              c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    EXPECT_EQ(drawing().fillColor(), Red);
    EXPECT_EQ(DrawingColors.BackgroundColor, static_cast<Long>(Olive));
    EXPECT_EQ(DrawingAt(100, 100), Green) << "nothing was cleaned";
  }
  EXPECT_EQ(svc.colorRequests.size(), 4u);
}

TEST_F(PanelCommands, TheDialogSettingsOfPrintInkAndBackgndStayForLaterCommands) {
  platform::CommonDialog& d = panel->CommonDialog1;
  ASSERT_FALSE(d.cancelError);
  svc.printerAnswers = {true};
  panel->Command16.click();
  EXPECT_TRUE(d.cancelError);
  EXPECT_EQ(d.flags, 0x4000C);
  // A later file dialog that the user cancels now ends in the cancel signal.
  EXPECT_THROW(d.showSave(), vb::Error);

  // Ink asks for its colour with the printer's flags still set.
  svc.colorAnswers = {Teal};
  panel->cmdInk.click();
  EXPECT_EQ(d.flags, 0x4000C);
  EXPECT_EQ(d.dialogTitle, "Select ink color");
  EXPECT_EQ(drawing().fillColor(), Teal);
}

// -------------------------------------------------------------------- Color

TEST_F(PanelCommands, ColorOpensTheColorsDialogOnceAndReturnsAtOnce) {
  ASSERT_EQ(ColorsDialog(), nullptr);
  panel->Command7.click();
  FrmFarve* d = ColorsDialog();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->visible());
  EXPECT_EQ(d->caption(), "Colors");

  panel->Command7.click();
  EXPECT_EQ(ColorsDialog(), d) << "the open dialog comes to the front";
  EXPECT_EQ(FrmFarve::instances(), 1);
  EXPECT_TRUE(svc.boxes.empty());
}

TEST_F(PanelCommands, ColorReportsADialogThatCannotBeShownSilentOnACancel) {
  svc.unattachable = "frmFarve";
  for (auto [failure, message] :
       {std::pair{int(vb::ErrPermissionDenied), "Error forground color : Permission denied"},
        std::pair{int(vb::ErrCancel), ""}}) {
    if (FrmFarve* d = ColorsDialog()) d->onClose();
    svc.boxes.clear();
    svc.attachFailure = failure;
    panel->Command7.click();
    // The dialog's own set-up reports first; the command adds one message.
    std::vector<std::string> ours;
    for (const std::string& p : svc.prompts())
      if (p.rfind("Error forground color", 0) == 0) ours.push_back(p);
    EXPECT_EQ(ours, *message ? std::vector<std::string>{message} : std::vector<std::string>{})
        << failure;
  }
}

// --------------------------------------------------------------------- Help

TEST_F(PanelCommands, HelpStartsTheEditorOnTheHelpFileAsOneArgument) {
  struct Case {
    std::string editor;
    std::string folder;
  } cases[] = {
      {"notepad.exe", "/opt/cyclotrace"},  // the start value
      {"gedit", "/home/ann/My Programs/Cyclo trace 4"},
      {"/usr/bin/mousepad", "/srv/it's \"here\"; rm -rf ~"},
      // A command line: the service splits it, the file goes after it.
      {"\"/opt/My Editor/edit\" --new-window", "/opt/cyclotrace"},
  };
  for (const Case& c : cases) {
    FilesAndTools.EditorCommand = c.editor;
    svc.folder = c.folder;
    svc.started.clear();
    panel->Command10.click();
    EXPECT_EQ(svc.started, (std::vector<Started>{{c.editor, {c.folder + "/readme.txt"}}}))
        << c.folder;
  }
  EXPECT_TRUE(svc.boxes.empty());
  EXPECT_TRUE(svc.desktopOpened.empty()) << "an editor that starts is enough";
}

TEST_F(PanelCommands, HelpOpensTheFileOnTheDesktopOnlyWhenTheStartEditorCannotStart) {
  const std::string helpFile = svc.folder + "/readme.txt";
  const std::string reason = "Help: An error occurred \r\nProgram not found: 'x'";
  struct Case {
    const char* editor;
    bool desktopOpens;
    std::vector<std::string> messages;
    bool askedDesktop;
  } cases[] = {
      {"notepad.exe", true, {}, true},
      {"notepad.exe", false, {reason}, true},
      // An editor the user named is not second-guessed.
      {"gedit", true, {reason}, false},
      {"notepad.exe -n", true, {reason}, false},
  };
  svc.startFailure = vb::ErrFileNotFound;
  svc.failureDescription = "Program not found: 'x'";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor + std::string(c.desktopOpens ? ", the desktop opens it" : ""));
    FilesAndTools.EditorCommand = c.editor;
    svc.desktopOpens = c.desktopOpens;
    svc.desktopOpened.clear();
    svc.boxes.clear();
    panel->Command10.click();
    EXPECT_EQ(svc.prompts(), c.messages);
    EXPECT_EQ(svc.desktopOpened,
              c.askedDesktop ? std::vector<std::string>{helpFile} : std::vector<std::string>{});
    for (const auto& box : svc.boxes) {
      EXPECT_EQ(box.buttons, platform::OkOnly);
      EXPECT_EQ(box.title, "");
    }
  }
}

}  // namespace
