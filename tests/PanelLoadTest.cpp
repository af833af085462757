/*
 * Checks what the panel's load leaves behind: start values in the shared records, filled pen
 * lists, a cleared drawing window, a prepared dialog and both windows in place. PanelFixture
 * creates the windows without loading, so a test can first plant leftovers, a failing service or
 * another screen width and then call Load. The last two tests call the placement and size rules
 * directly, with numbers that a normal start would not reach.
 */
#include <cstring>
#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

#include "PanelTestSupport.h"
#include "panel/WindowLayout.h"

using namespace Module1;
using paneltest::PanelFixture;

namespace {

// Gives the exact bit pattern of a float, so a check can demand one particular single and not just
// a close value. The bytes are copied because reading a float through an integer pointer is
// undefined.
std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

class PanelLoad : public PanelFixture {};

TEST_F(PanelLoad, GivesEveryRecordItsStartValue) {
  // Leftovers that the load must overwrite, and two it must leave alone.
  DrawingRunState.PreviewActive = true;
  DrawingRunState.DrawingBusy = 1;
  DrawingRunState.StopRequest = 1;
  DrawingRunState.AutorunMode = 4;
  DrawingRunState.AutorunDelay = 9;
  TwistSettings.TwistEffect = 7;
  QuadrantSwitches.HideQuadrantBottomLeft = 1;
  MouseState.AreaDragState = 2;
  MouseState.TwistPickX = 1234;  // whole twips
  FilesAndTools.ParameterFileName = "old.par";
  CurveEngine.CurveLoopBusy = true;
  panel->stands = true;

  Load();

  // These two are the leftovers the load must not touch, so a load that reset whole records would
  // fail here.
  EXPECT_TRUE(DrawingRunState.PreviewActive);
  EXPECT_EQ(TwistSettings.TwistEffect, 7);
  EXPECT_EQ(DrawingRunState.DrawingBusy, 0);
  EXPECT_EQ(DrawingRunState.StopRequest, 0);
  EXPECT_EQ(DrawingRunState.AutorunMode, 0);
  EXPECT_EQ(DrawingRunState.AutorunDelay, 0);
  EXPECT_EQ(DrawingRunState.AutoClean, 1.0);
  EXPECT_EQ(DrawingRunState.AutorunCaption, "Autorun");
  EXPECT_EQ(DrawingRunState.StopCaption, "Sto&p");
  EXPECT_FALSE(panel->stands);
  EXPECT_FALSE(CurveEngine.CurveLoopBusy);

  // This is the bit pattern of 0.12 as a single, the same radius that switching the preview on
  // with Shift sets.
  EXPECT_EQ(Bits(PreviewSettings.PreviewRadius), 0x3DF5C28Fu);
  EXPECT_EQ(PreviewSettings.PreviewTimes, 2);
  EXPECT_EQ(PreviewSettings.PreviewStepSize, 7003);
  EXPECT_EQ(DrawingLayout.DrawPartX, 1.0f);
  EXPECT_EQ(DrawingLayout.DrawPartY, 1.0f);
  EXPECT_EQ(DrawingLayout.DrawOffsetX, 250);
  EXPECT_EQ(DrawingLayout.DrawOffsetY, 250);
  EXPECT_EQ(FilesAndTools.ParameterFileName, "");
  EXPECT_EQ(FilesAndTools.EditorCommand, "notepad.exe");

  const ColorChannelSettings* channels[] = {&ColorSettings.Red, &ColorSettings.Green,
                                            &ColorSettings.Blue};
  // One number serves as both minimum and maximum, because each channel starts with a range of a
  // single value.
  const int range[] = {255, 255, 0};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(channels[i]->Minimum, range[i]);
    EXPECT_EQ(channels[i]->Maximum, range[i]);
    EXPECT_EQ(channels[i]->Contrast, 0.0f);
    EXPECT_EQ(channels[i]->Effect, 0);
    EXPECT_EQ(channels[i]->Randomize, 0);
  }
  EXPECT_EQ(ColorSettings.ColorMirrorX, 0);
  EXPECT_EQ(ColorSettings.ColorMirrorY, 0);
  EXPECT_EQ(ColorSettings.ColorSwapXY, 0);

  EXPECT_EQ(TwistSettings.TwistCentreX, 1.0f);
  EXPECT_EQ(TwistSettings.TwistCentreY, 1.0f);
  // The factors are separate fields, so they are copied into arrays to be checked by index. The
  // copy has to come after Load, as the arrays do not follow later changes.
  const float x[] = {TwistSettings.TwistXFac1, TwistSettings.TwistXFac2, TwistSettings.TwistXFac3,
                     TwistSettings.TwistXFac4, TwistSettings.TwistXFac5};
  const float y[] = {TwistSettings.TwistYFac1, TwistSettings.TwistYFac2, TwistSettings.TwistYFac3,
                     TwistSettings.TwistYFac4, TwistSettings.TwistYFac5};
  const float factors[] = {2, 0.5f, 1, 1, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(x[i], factors[i]) << "X factor " << i + 1;
    EXPECT_EQ(y[i], factors[i]) << "Y factor " << i + 1;
  }

  // The style is -1, the code of Dot, which is the first entry of the pen style list.
  EXPECT_EQ(PenSettings.PenStyle, -1);
  EXPECT_EQ(FigureParameters.StepSize, 100);
  EXPECT_EQ(FigureParameters.Times, 1.0f);
  EXPECT_EQ(PlotterState.LineAnchorX, -1);
  EXPECT_EQ(PlotterState.LineAnchorY, -1);
  EXPECT_EQ(QuadrantSwitches.HideQuadrantTopLeft + QuadrantSwitches.HideQuadrantTopRight +
                QuadrantSwitches.HideQuadrantBottomLeft + QuadrantSwitches.HideQuadrantBottomRight,
            0);
  EXPECT_EQ(MouseState.AreaDragState, 0);
  EXPECT_EQ(MouseState.TwistPickX, 0.0f);
  EXPECT_EQ(MouseState.TwistPickY, 0.0f);

  // Without a defaults file the pen is white (not the yellow of the channel
  // minima) and the background black.
  EXPECT_EQ(DrawingColors.CurrentColor, 0xFFFFFF);
  EXPECT_EQ(DrawingColors.BackgroundColor, 0);
  EXPECT_EQ(DrawingColors.BackgroundRed + DrawingColors.BackgroundGreen +
                DrawingColors.BackgroundBlue,
            0);
  EXPECT_EQ(svc.randomizes, 1);
  EXPECT_TRUE(svc.boxes.empty());
}

// The two hooks throw sibling standard exceptions, so a load that caught only one of these types
// would fail in the other round.
TEST_F(PanelLoad, AStepThatFailsInAnyWayIsSkippedAndTheLoadGoesOn) {
  // The program's folder is asked for by the dialog's set-up, its file name
  // and the defaults file: each of those steps fails, the others stand.
  for (auto fail : std::vector<std::function<void()>>{
           [] { throw std::bad_alloc(); }, [] { throw std::runtime_error("no folder"); }}) {
    // Each round gets new windows, so nothing set by the first load can pass for a result of the
    // second.
    CloseWindows();
    StartWindows();
    svc.onAppPath = fail;
    Load();
    // The hook is removed right after the load, so a later request for the folder does not throw.
    svc.onAppPath = nullptr;
    EXPECT_EQ(panel->CommonDialog1.initDir, "");
    EXPECT_EQ(panel->CommonDialog1.fileName, "");
    EXPECT_EQ(panel->lstPenstyle.listIndex(), 0);
    EXPECT_EQ(DrawingColors.CurrentColor, 0xffffff);
    EXPECT_EQ(panel->left(), 9450);
    EXPECT_TRUE(svc.boxes.empty());
  }
}

TEST_F(PanelLoad, FillsAndSelectsThePenLists) {
  Load();
  // The code belonging to an entry is not its position: Copy Pen is at index 0 with code 13, and
  // Dot is at index 0 with code -1. Code that needs the pen value must read itemData and not
  // listIndex.
  struct {
    const platform::ComboBox& list;
    int count;
    const char* first;
    long code;
  } lists[] = {{panel->lstPenMode, 13, "Copy Pen", 13},
               {panel->lstPenstyle, 111, "Dot", -1},
               {panel->lstPattern, 8, "Transparent", 1}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.first);
    EXPECT_EQ(l.list.listCount(), l.count);
    EXPECT_EQ(l.list.listIndex(), 0);
    EXPECT_EQ(l.list.text(), l.first);
    EXPECT_EQ(l.list.itemData(0), l.code);
  }
  // "Dot" draws no inside: no pattern, no ink.
  EXPECT_FALSE(panel->lstPattern.enabled());
  EXPECT_FALSE(panel->lblPattern.enabled());
  EXPECT_FALSE(panel->cmdInk.enabled());
}

TEST_F(PanelLoad, PreparesTheDrawingWindow) {
  platform::Canvas& c = tegn->canvas;
  // Each property is given a value the load must change, so the checks below cannot pass on what
  // the window had from its creation.
  c.setDrawMode(platform::XorPen);
  c.setDrawWidth(4);
  c.setAutoRedraw(false);
  c.setBackColor(0x3366cc);

  Load();

  EXPECT_EQ(c.drawMode(), platform::CopyPen);
  EXPECT_EQ(c.drawWidth(), 1);
  EXPECT_TRUE(c.autoRedraw());
  EXPECT_EQ(c.backColor(), 0x000000u);
  // Cleared to black, in what is shown and in what a save would write.
  ASSERT_GT(c.widthPx(), 0);
  for (auto [px, py] : {std::pair{0, 0}, {c.widthPx() - 1, c.heightPx() - 1}, {200, 150}}) {
    EXPECT_EQ(c.pixel(px, py), 0u) << px << "," << py;
    EXPECT_EQ(platform::FromPixel(c.image().at(px, py)), 0u) << px << "," << py;
  }
  EXPECT_TRUE(tegn->visible());
}

TEST_F(PanelLoad, PreparesThePanelAndItsDialog) {
  Load();
  EXPECT_EQ(panel->canvas.backColor(), 0x000000u);
  EXPECT_EQ(panel->canvas.foreColor(), 0xFFFFFFu);
  // Print is offered only when the defaults file says the image is kept.
  EXPECT_FALSE(panel->Command16.enabled());
  EXPECT_FALSE(panel->Command3.enabled());
  EXPECT_EQ(panel->CommonDialog1.defaultExt, "BMP");
  EXPECT_EQ(panel->CommonDialog1.filter, "Pictures (*.bmp)|*.bmp|Parameters (*.par)|*.par");
  EXPECT_EQ(panel->CommonDialog1.initDir, svc.folder);
  EXPECT_EQ(panel->CommonDialog1.fileName, platform::JoinPath(svc.folder, "*.bmp"));
  // The program's start shows the panel, not its load.
  EXPECT_FALSE(panel->visible());
}

// A screen width and the left edge the panel should get on it, both in twips.
struct ScreenCase {
  double screenWidth;
  double panelLeft;
};

// PanelFixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in the test base a second time.
class PanelPlacement : public PanelFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PanelPlacement, StandsRightOfTheDrawingWindowUnlessTheScreenEndsFirst) {
  // The width has to be set before Load, which reads it while placing the panel.
  svc.screenW = GetParam().screenWidth;
  Load();
  EXPECT_EQ(tegn->left(), 1395);
  EXPECT_EQ(tegn->top(), 1620);
  EXPECT_EQ(tegn->width(), 8055);
  EXPECT_EQ(tegn->height(), 6990);
  EXPECT_EQ(panel->top(), 1620);
  // The left edge is the smaller of two values: the drawing window's right edge, 1395 + 8055 =
  // 9450, and the screen width less the panel's 3750. A screen of 13199 gives 9449, and one of
  // 3000 gives -750, as nothing holds the panel at zero.
  EXPECT_EQ(panel->left(), GetParam().panelLeft);
  EXPECT_EQ(panel->width(), 3750);
  EXPECT_EQ(panel->height(), 8310);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelPlacement,
    ::testing::Values(ScreenCase{1920.0 * 15, 9450},  // a large screen: beside the window
                      ScreenCase{13200, 9450},        // right edge exactly on the screen's
                      ScreenCase{13199, 9449},        // one twip short: pulled back
                      ScreenCase{800.0 * 15, 8250},   // a small screen: covers the window
                      ScreenCase{3000, -750}));       // narrower than the panel: off the left

TEST(PanelPlacementRule, FollowsTheDrawingWindowAndComparesInSinglePrecision) {
  platform::Form drawing("d"), panel("p");
  panel.move(0, 0, 3750, 8310);
  // In the first case the window ends at 28055, but the screen leaves room only up to 28800 - 3750
  // = 25050. In the last, 13199.9999 becomes 13200 as a single, exactly the 9450 + 3750 needed, so
  // the panel is not pulled back; doubles would give 9449.9999.
  struct {
    double left, top, width, screen, expectLeft, expectTop;
  } cases[] = {
      {20000, -300, 8055, 28800, 25050, -300},  // past the right edge; top not enforced
      {-5000, 100, 2000, 28800, -3000, 100},    // off the left edge stays off
      {1395, 1620, 8055, 13199.9999, 9450, 1620},  // equal once both sides are singles
  };
  for (const auto& c : cases) {
    drawing.move(c.left, c.top, c.width, 6990);
    PlacePanel(panel, drawing, c.screen);
    EXPECT_EQ(panel.left(), c.expectLeft) << c.left << " on " << c.screen;
    EXPECT_EQ(panel.top(), c.expectTop);
    EXPECT_EQ(panel.width(), 3750);
  }
}

TEST(WindowLayoutRules, SizeTheDrawingWindowFromTheScreen) {
  // Zero means the whole screen height, a size below 1 in either direction is a fraction of it,
  // and anything else is taken as twips. So 0.999 of 10000 gives 9990 while 1 gives a single twip,
  // and 10000 is not cut to a screen of 9000.
  struct {
    double v, screen, expected;
  } heights[] = {
      {0, 16200, 16200}, {0, 9000, 9000}, {0.5, 16200, 8100},  {-0.5, 16200, -8100},
      {1, 16200, 1},     {10000, 9000, 10000}, {-1, 16200, -1}, {0.999, 10000, 9990},
  };
  for (const auto& h : heights)
    EXPECT_DOUBLE_EQ(LayoutWindowHeight(h.v, h.screen), h.expected) << h.v << " on " << h.screen;

  // Zero takes the window's height, not the screen's width. A fraction is of the screen's width:
  // 0.5 of 28800 is 14400.
  struct {
    double v, screen, height, expected;
  } widths[] = {
      {0, 28800, 16200, 16200},  // as wide as it is high
      {0.5, 28800, 16200, 14400}, {0.5, 12000, 9000, 6000}, {8000, 12000, 9000, 8000},
  };
  for (const auto& w : widths)
    EXPECT_DOUBLE_EQ(LayoutWindowWidth(w.v, w.screen, w.height), w.expected) << w.v;

  // Zero gives a thirtieth of the height with the fraction dropped: 6990 gives 233, and 29 gives
  // 0. Other values are rounded, with halves going to the even neighbour, so 250.5 becomes 250 and
  // 251.5 becomes 252.
  struct {
    double v, height;
    Long expected;
  } offsets[] = {
      {0, 6990, 233}, {0, 16200, 540}, {0, 29, 0}, {250, 6990, 250},
      {250.5, 0, 250}, {251.5, 0, 252}, {-40.4, 0, -40},
  };
  for (const auto& o : offsets)
    EXPECT_EQ(LayoutDrawOffset(o.v, o.height), o.expected) << o.v << " / " << o.height;
  // Three billion does not fit a 32-bit Long, and the conversion must raise an error instead of
  // wrapping round.
  EXPECT_THROW(LayoutDrawOffset(3e9, 0), vb::Error);
}

}  // namespace
