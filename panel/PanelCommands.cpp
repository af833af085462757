// Undo, Preserve, Print, Ink, Backgnd, Color and Help: the panel's commands
// that act on the drawing window as a whole or open further tools. Each one
// runs to its end within its click and reports its own failures; a dialog
// the user cancelled ends a command without a word.
#include "panel/PanelCommands.h"

#include <exception>
#include <string>
#include <vector>

#include "app/Module1.h"
#include "colour/FrmFarve.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

// The printer dialog offers neither a selection nor a page range, since
// there is one window to print, and leaves copies and collation to the
// driver.
constexpr int PrintDialogFlags = platform::PdNoSelection | platform::PdNoPageNums |
                                 platform::PdUseDevModeCopiesAndCollate;

void Tell(const std::string& prompt) { platform::services().msgBox(prompt, platform::OkOnly, ""); }

int NumberOf(const std::exception& e) { return vb::FailureOf(e).number(); }

// The platform's standard text for the failure's number, not the detail a
// service may have added to it. A failure from outside the program has no
// such detail: its own description is the text.
std::string PlatformTextOf(const std::exception& e) {
  const vb::Error failure = vb::FailureOf(e);
  if (dynamic_cast<const vb::Error*>(&e)) return vb::Description(failure.number());
  return failure.description();
}

bool IsCancel(const std::exception& e) { return NumberOf(e) == vb::ErrCancel; }

// A number as the old Str wrote it: a blank in place of a plus sign.
std::string SignColumn(int n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

FrmTegn& DrawingWindow() {
  if (frmTegn == nullptr) vb::Raise(vb::ErrInvalidCall, "The drawing window is not open");
  return *frmTegn;
}

}  // namespace

// Undo: the snapshot comes back as the drawing window's background picture.
void FrmIndstil::Command8_Click() {
  try {
    // LoadPic reports a missing or unreadable snapshot itself.
    DrawingWindow().LoadPic(FrmTegn::PreserveFileName());
    // The picture now lies under the drawing, so the next Clean has to paint
    // over it rather than merely clear down to it.
    Command3.tag = "slet";
  } catch (const std::exception& e) {
    Tell("The image could not be restored: \r\n" + vb::DescriptionOf(e));
  }
}

// Preserve: one snapshot slot, replaced each time.
void FrmIndstil::Command9_Click() {
  try {
    DrawingWindow().SavePic(FrmTegn::PreserveFileName());
  } catch (const std::exception& e) {
    Tell("The image could not be preserved: \r\n" + vb::DescriptionOf(e));
  }
}

void FrmIndstil::Command16_Click() {
  try {
    // Drawn in BackgroundColor, not in the panel's own background colour
    // that the progress line's other erasers use: the two agree until
    // Backgnd or a parameter file changes BackgroundColor.
    canvas.line(1750, 7020, 1750, 8320, static_cast<platform::Color>(DrawingColors.BackgroundColor));
    CommonDialog1.cancelError = true;
    CommonDialog1.flags = PrintDialogFlags;
    CommonDialog1.dialogTitle = "Select printer";
    if (!CommonDialog1.showPrinter()) return;
    platform::services().printPicture(DrawingWindow().canvas.keptPicture());
  } catch (const std::exception& e) {
    if (IsCancel(e)) return;
    Tell("Print error : " + SignColumn(NumberOf(e)) + " " + PlatformTextOf(e));
  }
}

// Ink: the colour in which the drawing window fills closed shapes.
void FrmIndstil::cmdInk_Click() {
  try {
    CommonDialog1.cancelError = true;
    CommonDialog1.color = static_cast<platform::Color>(DrawingColors.CurrentColor);
    CommonDialog1.dialogTitle = "Select ink color";
    if (!CommonDialog1.showColor()) return;
    // As a colour value, so that an ink chosen equal to a system colour's
    // shade is still written as the colour chosen.
    DrawingWindow().setFillColorValue(static_cast<platform::ColorValue>(CommonDialog1.color));
  } catch (const std::exception& e) {
    if (IsCancel(e)) return;
    Tell("Error ink color : " + PlatformTextOf(e));
  }
}

// Backgnd: a new background colour, and the drawing window wiped to it.
// The panel keeps its own background, and the defaults file's background
// components stay as they are.
void FrmIndstil::Command6_Click() {
  try {
    CommonDialog1.cancelError = true;
    CommonDialog1.color = static_cast<platform::Color>(DrawingColors.BackgroundColor);
    CommonDialog1.dialogTitle = "Select background color";
    if (!CommonDialog1.showColor()) return;
    DrawingColors.BackgroundColor = static_cast<Long>(CommonDialog1.color);
    Command3_Click();
  } catch (const std::exception& e) {
    if (IsCancel(e)) return;
    Tell("Error background color : " + PlatformTextOf(e));
  }
}

// Color: the Colors dialog, modeless; an open one comes to the front.
void FrmIndstil::Command7_Click() {
  try {
    ShowColorsDialog();
  } catch (const std::exception& e) {
    if (IsCancel(e)) return;
    Tell("Error forground color : " + PlatformTextOf(e));
  }
}

// Help: the help file in the configured editor, which runs on its own.
void FrmIndstil::Command10_Click() {
  try {
    platform::Services& svc = platform::services();
    // The editor command may carry options; the path goes over as one more
    // argument, never through a shell, so a program folder with blanks or
    // quotes in its name still names one file.
    const std::string helpFile = platform::JoinPath(svc.appPath(), "readme.txt");
    try {
      svc.startCommand(FilesAndTools.EditorCommand, {helpFile});
    } catch (const std::exception&) {
      // The start value names an editor that no Linux desktop has: until
      // the user names one, the desktop's own program for text files shows
      // the help. An editor the user named that fails is reported.
      if (FilesAndTools.EditorCommand == StartEditorCommand && svc.openWithDesktop(helpFile)) return;
      throw;
    }
  } catch (const std::exception& e) {
    Tell("Help: An error occurred \r\n" + vb::DescriptionOf(e));
  }
}

void WirePanelCommands(FrmIndstil& panel) {
  panel.Command8.onClick = [&panel] { panel.Command8_Click(); };
  panel.Command9.onClick = [&panel] { panel.Command9_Click(); };
  panel.Command16.onClick = [&panel] { panel.Command16_Click(); };
  panel.cmdInk.onClick = [&panel] { panel.cmdInk_Click(); };
  panel.Command6.onClick = [&panel] { panel.Command6_Click(); };
  panel.Command7.onClick = [&panel] { panel.Command7_Click(); };
  panel.Command10.onClick = [&panel] { panel.Command10_Click(); };
}
