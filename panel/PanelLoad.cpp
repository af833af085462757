// The panel's load: the program's configuration step, run once before the
// panel is first shown.
#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/DefaultsFile.h"
#include "panel/FrmIndstil.h"
#include "panel/PenLists.h"
#include "panel/WindowLayout.h"
#include "platform/NumberText.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

void GiveRecordsTheirStartValues() {
  // PreviewActive was cleared by the program's start, TwistEffect is 0 from
  // the process start; the load leaves both.
  DrawingRunState.DrawingBusy = 0;
  DrawingRunState.StopRequest = 0;
  DrawingRunState.AutorunMode = 0;
  DrawingRunState.AutorunDelay = 0;
  DrawingRunState.AutoClean = 1;
  DrawingRunState.AutorunCaption = "Autorun";
  DrawingRunState.StopCaption = "Sto&p";
  PreviewSettings.PreviewRadius = 0.12f;
  PreviewSettings.PreviewTimes = 2;
  PreviewSettings.PreviewStepSize = 7003;
  DrawingLayout.DrawPartX = 1.0f;
  DrawingLayout.DrawPartY = 1.0f;
  DrawingLayout.DrawOffsetX = 250;
  DrawingLayout.DrawOffsetY = 250;
  DrawingColors.BackgroundRed = DrawingColors.BackgroundGreen = DrawingColors.BackgroundBlue = 0;
  DrawingColors.BackgroundColor = 0;
  FilesAndTools.ParameterFileName.clear();
  FilesAndTools.EditorCommand = StartEditorCommand;
  // Contrast, Minimum, Maximum, Effect, Randomize: a yellow pen range.
  ColorSettings.Red = {0, 255, 255, 0, 0};
  ColorSettings.Green = {0, 255, 255, 0, 0};
  ColorSettings.Blue = {0, 0, 0, 0, 0};
  ColorSettings.ColorMirrorX = ColorSettings.ColorMirrorY = ColorSettings.ColorSwapXY = 0;
  TwistSettings.TwistCentreX = TwistSettings.TwistCentreY = 1.0f;
  TwistSettings.TwistXFac1 = TwistSettings.TwistYFac1 = 2.0f;
  TwistSettings.TwistXFac2 = TwistSettings.TwistYFac2 = 0.5f;
  TwistSettings.TwistXFac3 = TwistSettings.TwistYFac3 = 1.0f;
  TwistSettings.TwistXFac4 = TwistSettings.TwistYFac4 = 1.0f;
  TwistSettings.TwistXFac5 = TwistSettings.TwistYFac5 = 1.0f;
  PenSettings.PenStyle = -1;
  FigureParameters.StepSize = 100;
  FigureParameters.Times = 1.0f;
  PlotterState.LineAnchorX = PlotterState.LineAnchorY = -1;
  QuadrantSwitches = {};
  MouseState = {};
  CurveEngine.CurveLoopBusy = false;
}

Long RgbOf(Long red, Long green, Long blue) {
  return vb::AddL(vb::AddL(red, vb::MulL(256, green)), vb::MulL(65536, blue));
}

}  // namespace

void FrmIndstil::Form_Load() {
  // Steps 1 to 6: a step that fails is skipped and the load goes on.
  vb::Try([&] {
    CommonDialog1.defaultExt = "BMP";
    CommonDialog1.fileName.clear();
    CommonDialog1.filter = "Pictures (*.bmp)|*.bmp|Parameters (*.par)|*.par";
    CommonDialog1.initDir = platform::services().appPath();
  });

  vb::Try([&] {
    GiveRecordsTheirStartValues();
    stands = false;
    platform::Canvas& drawing = frmTegn->canvas;
    drawing.setDrawWidth(1);
    drawing.setDrawMode(platform::CopyPen);
  });
  vb::Try([&] { platform::services().randomize(); });
  vb::Try([&] {
    canvas.setForeColor(0xffffff);
    canvas.setBackColor(0x000000);
  });

  // Selecting "Dot" runs the pen-style Click while the pattern list is still
  // empty; that handler only touches the list's enabled state.
  vb::Try([&] {
    FillPenList(lstPenMode, PenModeEntries);
    lstPenMode.setListIndex(0);
  });
  vb::Try([&] {
    FillPenList(lstPenstyle, PenStyleEntries);
    lstPenstyle.setListIndex(0);
  });
  vb::Try([&] {
    FillPenList(lstPattern, PatternEntries);
    lstPattern.setListIndex(0);
  });

  vb::Try([&] {
    if (CommonDialog1.fileName.empty())
      CommonDialog1.fileName = platform::JoinPath(platform::services().appPath(), "*.bmp");
  });

  // BackgroundColor is still 0 here: the drawing window starts black, even
  // when the defaults file names another background.
  vb::Try([&] { Command3_Click(); });
  vb::Try([&] { frmTegn->canvas.setAutoRedraw(true); });

  DefaultsLoadValues values;
  // The reader keeps to its own rules and hands nothing back; the guard only
  // keeps a fault in it from ending the program before it has started.
  vb::Try([&] { ReadDefaultsFile(*this, values); });

  // From here on a step that fails is skipped as well: colour components
  // from a hand-edited file can overflow the colour, and that must not end
  // the program at start.
  vb::Try([&] {
    DrawingColors.CurrentColor =
        RgbOf(values.StartPenRed, values.StartPenGreen, values.StartPenBlue);
  });
  vb::Try([&] {
    DrawingColors.BackgroundColor = RgbOf(DrawingColors.BackgroundRed,
                                          DrawingColors.BackgroundGreen,
                                          DrawingColors.BackgroundBlue);
    canvas.setBackColor(static_cast<platform::Color>(DrawingColors.BackgroundColor));
  });

  vb::Try([&] { frmTegn->show(); });

  // Print needs the persistent image; it is offered only when the defaults
  // file says that the image is kept.
  vb::Try([&] { Command16.setEnabled(vb::Val(values.AutoRedrawSetting) == 1); });

  vb::Try([&] { PlacePanel(*this, *frmTegn, platform::services().screenWidth()); });

  // A start-up autorun runs inside the load and returns only when the
  // process ends; the panel stays hidden meanwhile.
  if (DrawingRunState.AutorunMode > 0) {
    DrawingRunState.AutoClean = 1;
    Command17_Click();
  }
}
