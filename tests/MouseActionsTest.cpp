/*
 * Drives the drawing window's mouse handlers directly and checks the results in the program's
 * global settings, the canvas pixels, the recorded messages and the effect dialog. Button,
 * modifier keys and busy flag decide what a press does: a plain left press starts an area drag
 * that move and release carry on, a plain right or middle press picks the spot a later double
 * click turns into the twist centre, and some modifiers draw strokes with the pen chosen in the
 * panel. That state is global, so SetUp gives it known values before a test. Positions are twips,
 * 15 to a pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScriptedServices.h"
#include "TestWindows.h"
#include "app/Module1.h"
#include "drawing_window/FrmEffect.h"
#include "platform/NumberText.h"

using namespace Module1;

namespace {

int Px(double twips) { return static_cast<int>(std::nearbyint(twips / 15)); }

// Both sets are bit values, so modifiers combine by adding: Shift + Ctrl is 3. Left and Shift are
// both 1, as are Right and Ctrl both 2, so the compiler will not notice button and shift passed in
// the wrong order.
constexpr int Left = 1, Right = 2, Middle = 4;
constexpr int Shift = 1, Ctrl = 2, Alt = 4;

class MouseActionsTest : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    OpenWindows();
    tegn->canvas.setAutoRedraw(true);
    tegn->canvas.setBackColor(0);
    panel->canvas.setAutoRedraw(true);
    panel->canvas.setBackColor(0);

    // The second argument is the entry's value, and a stroke puts the selected one into PenStyle
    // or the canvas fill style. Tests select by position, so new entries belong at the end.
    panel->lstPenstyle.addItem("Dot", -1);
    panel->lstPenstyle.addItem("Line", 0);
    panel->lstPenstyle.addItem("Circle", -2);
    panel->lstPenstyle.addItem("Circle large", -45);
    panel->lstPattern.addItem("Solid", 0);
    panel->lstPattern.addItem("Transparent", 1);
    panel->lstPattern.addItem("Cross", 6);
    panel->lstPenstyle.setListIndex(1);  // Line
    panel->lstPattern.setListIndex(1);
    panel->txtPenSize.setText("1");

    // Differs on purpose from the selected entry "Line", whose value is 0: a PenStyle of 0 after a
    // press shows that the stroke read the panel, and -1 shows that the press left it alone.
    PenSettings.PenStyle = -1;
    PenSettings.PenStyleValueX = PenSettings.PenStyleValueY = 1;
    PlotterState.LastPenX = PlotterState.LastPenY = 600;
    PlotterState.LineAnchorX = PlotterState.LineAnchorY = 300;
    DrawingLayout.DrawOffsetX = DrawingLayout.DrawOffsetY = 250;
    DrawingLayout.DrawPartX = DrawingLayout.DrawPartY = 1.0f;
    PreviewSettings.PreviewRadius = 0.12f;
    PreviewSettings.PreviewStepSize = 7003;
    PreviewSettings.PreviewTimes = 2;
    TwistSettings.TwistCentreX = TwistSettings.TwistCentreY = 1.0f;
    TwistSettings.TwistXFac1 = TwistSettings.TwistYFac1 = 2.0f;
    TwistSettings.TwistXFac2 = TwistSettings.TwistYFac2 = 0.5f;
    // Red follows x and green follows y, both from 0 at -1 to 200 at 1.
    ColorSettings.Red = {0, 0, 200, 1, 0};
    ColorSettings.Green = {0, 0, 200, 3, 0};
    ColorSettings.Blue = {0, 0, 0, 0, 0};
    DrawingColors.BackgroundColor = 0x204080;
    // Tests count messages and yields from zero, so whatever was recorded while the windows opened
    // is dropped last.
    services.messages.clear();
    services.titles.clear();
    services.yields = 0;
  }
  // The dialog is closed first and posted work is run while the other windows still exist; only
  // then do those go. PressCombinations also calls this between its cases, so it must work more
  // than once in a test.
  void TearDown() override {
    if (FrmEffect* open = FrmEffect::Current()) open->onClose();
    services.runPosted();
    CloseWindows();
  }

  platform::Color At(double x, double y) const { return tegn->canvas.pixel(Px(x), Px(y)); }
  // Counts the pixels that are not black, ignoring the top byte. It measures drawing only because
  // SetUp makes the background black; a stroke in black would not be counted.
  int LitCount() const {
    int n = 0;
    for (auto p : tegn->canvas.image().pixels) n += (p & 0xffffff) != 0;
    return n;
  }
  // These call the handlers without any event queue, so the effects are complete on return. Move
  // and Release pass no modifiers.
  void Press(int button, int shift, double x, double y) { tegn->onMouseDown(button, shift, x, y); }
  void Move(int button, double x, double y) { tegn->onMouseMove(button, 0, x, y); }
  void Release(int button, double x, double y) { tegn->onMouseUp(button, 0, x, y); }

  ScriptedServices services;
};

// Every press at (3000, 1500), from the same start: offsets 250, no drag,
// spot (0, 0), previous point (600, 600), anchor (300, 300), pen style dot,
// "Line" selected in the panel's list.
TEST_F(MouseActionsTest, PressCombinations) {
  // Marks a case without drawing; -1 cannot be mistaken for a colour here, since the colours in
  // the table are not negative.
  constexpr Long None = -1;
  // The colour function at (3000, 1500) on 8055 x 6990: red (x + 1) * 100
  // with x = 3000 / 8055 * 2 - 1 gives 74, green from y = 1500 / 6990 * 2 - 1
  // gives 43.
  constexpr Long Painted = 74 + 256 * 43;
  constexpr Long Background = 0x204080;
  // Button, shift and busy are the input; the remaining numbers are the state expected after the
  // press, including the values that must stay as SetUp left them.
  struct Case {
    const char* name;
    int button, shift;
    Integer busy;
    Long offsetX, offsetY;
    Integer drag, pickX, pickY;
    Long lastX, lastY;
    Integer anchorX, anchorY, penStyle;
    Long stroke;  // colour of the line from the anchor, None for no drawing
    const char* message;
  } cases[] = {
      {"plain left starts a drag", Left, 0, 0, 3000, 1500, 1, -1, -1, 600, 600, 300, 300, -1, None, nullptr},
      {"plain left while busy", Left, 0, 1, 250, 250, 0, 0, 0, 600, 600, 300, 300, -1, None, nullptr},
      {"plain right picks the spot", Right, 0, 0, 250, 250, 0, 3000, 1500, 600, 600, 300, 300, -1, None, nullptr},
      {"plain middle picks the spot", Middle, 0, 0, 250, 250, 0, 3000, 1500, 600, 600, 300, 300, -1, None, nullptr},
      {"plain right while busy", Right, 0, 1, 250, 250, 0, 0, 0, 600, 600, 300, 300, -1, None, nullptr},
      {"right with Shift", Right, Shift, 0, 250, 250, 0, 0, 0, 600, 600, 300, 300, -1, None, nullptr},
      {"right with Ctrl", Right, Ctrl, 0, 250, 250, 0, 0, 0, 600, 600, 300, 300, -1, None, nullptr},
      {"right with Shift+Ctrl", Right, Shift + Ctrl, 0, 250, 250, 0, 0, 0, 600, 600, 300, 300, -1, None, nullptr},
      {"Shift strokes in the colour function", Left, Shift, 0, 250, 250, 0, 0, 0, 3000, 1500, 300, 300, 0, Painted, nullptr},
      {"Shift with middle strokes while busy", Middle, Shift, 1, 250, 250, 0, 0, 0, 3000, 1500, 300, 300, 0, Painted, nullptr},
      {"Alt strokes in the background colour", Left, Alt, 0, 250, 250, 0, 0, 0, 3000, 1500, 300, 300, 0, Background, nullptr},
      {"Ctrl moves the previous point", Left, Ctrl, 1, 250, 250, 0, 0, 0, 3000, 1500, 300, 300, -1, None, nullptr},
      {"Ctrl+Alt sets the anchor", Middle, Ctrl + Alt, 0, 250, 250, 0, 0, 0, 600, 600, 3000, 1500, -1, None, nullptr},
      {"Shift+Ctrl clears the anchor", Left, Shift + Ctrl, 1, 250, 250, 0, 0, 0, 600, 600, -1, -1, -1, None, nullptr},
      {"Shift+Ctrl+Alt shows the position", Left, Shift + Ctrl + Alt, 0, 250, 250, 0, 0, 0, 600, 600, 300, 300, -1, None, "x=3000  y=1500"},
      {"Shift+Alt does nothing", Left, Shift + Alt, 0, 250, 250, 0, 0, 0, 600, 600, 300, 300, -1, None, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the state left by the case before, or by the fixture's own SetUp in the first round,
    // and starts again. The calls stay paired, because the last SetUp is matched by the TearDown
    // that the framework runs.
    TearDown();
    SetUp();
    // Has to follow SetUp, so that the busy flag of this case is the one the press sees.
    DrawingRunState.DrawingBusy = c.busy;
    Press(c.button, c.shift, 3000, 1500);

    EXPECT_EQ(DrawingLayout.DrawOffsetX, c.offsetX);
    EXPECT_EQ(DrawingLayout.DrawOffsetY, c.offsetY);
    EXPECT_EQ(MouseState.AreaDragState, c.drag);
    EXPECT_EQ(MouseState.TwistPickX, c.pickX);
    EXPECT_EQ(MouseState.TwistPickY, c.pickY);
    EXPECT_EQ(PlotterState.LastPenX, c.lastX);
    EXPECT_EQ(PlotterState.LastPenY, c.lastY);
    EXPECT_EQ(PlotterState.LineAnchorX, c.anchorX);
    EXPECT_EQ(PlotterState.LineAnchorY, c.anchorY);
    EXPECT_EQ(PenSettings.PenStyle, c.penStyle);
    if (c.stroke == None) {
      EXPECT_EQ(LitCount(), 0);
    } else {
      // A line from the anchor to the press point.
      EXPECT_EQ(At(300, 300), static_cast<platform::Color>(c.stroke));
      // Halfway between (300, 300) and (3000, 1500), and on whole pixels: (110, 60) lies midway
      // between (20, 20) and (200, 100). This shows a joined line, not just a start point.
      EXPECT_EQ(At(1650, 900), static_cast<platform::Color>(c.stroke));
      EXPECT_EQ(At(3000, 1500), 0u);  // the end is left to the next stroke
    }
    // The size is asserted before the element is read, so a missing message ends the test instead
    // of reading past the end of the vector.
    if (c.message) {
      ASSERT_EQ(services.messages.size(), 1u);
      EXPECT_EQ(services.messages[0], c.message);
      EXPECT_EQ(services.titles[0], "");
    } else {
      EXPECT_TRUE(services.messages.empty());
    }
  }
}

TEST_F(MouseActionsTest, ShiftStrokeColourComesFromThePressPosition) {
  panel->lstPenstyle.setListIndex(0);  // Dot
  // x = 4027.5 / 8055 * 2 - 1 = 0 and y = 5242.5 / 6990 * 2 - 1 = 0.5: red
  // 100, green 150. The dot goes to the nearest whole twips, halves to even.
  Press(Left, Shift, 4027.5, 5242.5);
  EXPECT_EQ(DrawingColors.CurrentColor, 100 + 256 * 150);
  // Shows that the position is rounded to twips before it becomes a pixel: 4028 and 5242 give
  // pixel (269, 349), while 4027.5 and 5242.5 taken directly would give (268, 350).
  EXPECT_EQ(tegn->canvas.pixel(Px(4028), Px(5242)), platform::Color(100 + 256 * 150));
  // One pixel in all: with pen size 1 the dot style draws no line from the anchor, although SetUp
  // has set one.
  EXPECT_EQ(LitCount(), 1);
  EXPECT_EQ(PlotterState.LastPenX, 4028);
  EXPECT_EQ(PlotterState.LastPenY, 5242);
}

TEST_F(MouseActionsTest, StrokesStartFromTheCtrlPointAndChain) {
  // Without an anchor (-1, -1) a stroke starts at the previous point. With SetUp's anchor left in
  // place both strokes would start at (300, 300).
  PlotterState.LineAnchorX = PlotterState.LineAnchorY = -1;
  Press(Left, Ctrl, 600, 3000);
  EXPECT_EQ(LitCount(), 0);
  Press(Left, Alt, 3600, 3000);
  EXPECT_EQ(At(600, 3000), platform::Color(0x204080));
  EXPECT_EQ(At(2100, 3000), platform::Color(0x204080));
  // The second stroke draws on from the first.
  Press(Left, Alt, 3600, 4500);
  // The first stroke left its own end unpainted, so this pixel is lit by the second one starting
  // there.
  EXPECT_EQ(At(3600, 3000), platform::Color(0x204080));
  EXPECT_EQ(At(3600, 3750), platform::Color(0x204080));
  // Halfway from (600, 3000) to (3600, 4500): it would be lit if the second stroke had started at
  // the Ctrl point again.
  EXPECT_EQ(At(2100, 3750), 0u);
  EXPECT_EQ(PlotterState.LastPenX, 3600);
  EXPECT_EQ(PlotterState.LastPenY, 4500);
}

TEST_F(MouseActionsTest, StrokeTakesPenSizeFromThePanel) {
  struct Case {
    const char* text;
    int width;
  } cases[] = {
      {"3", 3},   {"2.5", 2}, {"3.5", 4}, {"0", 1}, {"", 1},
      {"abc", 1}, {"1,5", 1}, {" 4 ", 4},
      // Widths the window refuses leave the pen as it was.
      {"-2", 7},  {"0.4", 7}, {"1e9", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Set anew for each case, to a width that no accepted text in the table produces, so a 7
    // afterwards means that the pen was not changed.
    tegn->canvas.setDrawWidth(7);
    panel->txtPenSize.setText(c.text);
    Press(Left, Alt, 3000, 3000);
    EXPECT_EQ(tegn->canvas.drawWidth(), c.width);
  }
}

TEST_F(MouseActionsTest, StrokeTakesPenStyleAndPatternFromThePanel) {
  panel->lstPenstyle.setListIndex(2);  // Circle
  panel->lstPattern.setListIndex(2);   // Cross
  // On the black canvas an exclusive-or pen still leaves lit pixels, so the count below works in
  // this mode too.
  tegn->canvas.setDrawMode(platform::XorPen);
  Press(Left, Alt, 3000, 3000);
  EXPECT_EQ(PenSettings.PenStyle, -2);
  EXPECT_EQ(tegn->canvas.fillStyle(), 6);
  // The stroke keeps the window's drawing mode.
  EXPECT_EQ(tegn->canvas.drawMode(), platform::XorPen);
  EXPECT_GT(LitCount(), 0);
}

TEST_F(MouseActionsTest, StrokeAfterAPreviewDrawsOnTheWindowAndKeepsThePreviewFlag) {
  DrawingRunState.PreviewActive = true;
  Press(Left, Alt, 3000, 1500);
  EXPECT_TRUE(DrawingRunState.PreviewActive);
  EXPECT_EQ(At(1650, 900), platform::Color(0x204080));
  // An ASSERT, so that a stroke landing on the panel gives one failure and not one for each pixel.
  for (auto p : panel->canvas.image().pixels) ASSERT_EQ(p & 0xffffff, 0u);
}

TEST_F(MouseActionsTest, FailingStrokeStepsAreSkipped) {
  // No pen style selected, a pattern the window refuses, and a stamp whose
  // divisor is 0: the plotter fails, the press goes on.
  panel->lstPenstyle.setListIndex(3);  // Circle large, a stamp
  panel->lstPattern.addItem("Bad", 9);
  panel->lstPattern.setListIndex(3);
  panel->txtPenSize.setText("2");
  // A fill style other than the one in the list, so that the refused 9 can be seen to leave it
  // unchanged.
  tegn->canvas.setFillStyle(4);
  PenSettings.ShapeDivisorLarge = 0;
  DrawingRunState.PreviewActive = true;
  Press(Left, Alt, 3000, 1500);
  EXPECT_EQ(PenSettings.PenStyle, -45);
  EXPECT_EQ(tegn->canvas.fillStyle(), 4);
  // The width comes through although the pattern was refused: one failing step does not stop the
  // others.
  EXPECT_EQ(tegn->canvas.drawWidth(), 2);
  EXPECT_EQ(LitCount(), 0);
  EXPECT_EQ(PlotterState.LastPenX, 300);  // the stroke start, not the point
  EXPECT_TRUE(DrawingRunState.PreviewActive);
  EXPECT_TRUE(services.messages.empty());

  // No entry selected: the pen style stays, the stroke is still drawn.
  panel->lstPenstyle.setListIndex(-1);
  // The list would not supply a value now, so the line style is put in by hand in place of the -45
  // left by the stamp.
  PenSettings.PenStyle = 0;
  Press(Left, Alt, 3000, 1500);
  EXPECT_EQ(PenSettings.PenStyle, 0);
  EXPECT_EQ(At(1650, 900), platform::Color(0x204080));

  // Positions beyond 16 bits: the plot and the spot fail alone.
  Press(Right, 0, 40000, 1500);
  // The two coordinates are stored one by one. 40000 is above 32767, the largest 16-bit value, so
  // x keeps its old 0 while y still takes 1500.
  EXPECT_EQ(MouseState.TwistPickX, 0);
  EXPECT_EQ(MouseState.TwistPickY, 1500);
  Press(Left, Ctrl + Alt, 40000, 1500);
  EXPECT_EQ(PlotterState.LineAnchorX, 300);
  EXPECT_EQ(PlotterState.LineAnchorY, 1500);
}

TEST_F(MouseActionsTest, PositionMessageUsesTheLocaleNumbers) {
  vb::SetDecimalSeparator(',');
  Press(Middle, Shift + Ctrl + Alt, 1500.5, 2400);
  // The separator is shared by the whole process, so it is put back before the first ASSERT, which
  // could leave the test early.
  vb::SetDecimalSeparator('.');
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "x=1500,5  y=2400");
}

// The offset becomes the upper left corner of the dragged rectangle, whichever way the drag went,
// and each part is its side divided by the window's size less 2300 or 300. Under ten twips on a
// side, the area is reset. Offsets are rounded but parts are not: a release at 1000.5 gives offset
// 1000, yet a width of 1999.5.
TEST_F(MouseActionsTest, DragSetsOrResetsTheDrawingArea) {
  // Width 8055, Height 6990: the parts divide by 5755 and 6690; the reset
  // offset is 6990 / 30 = 233.
  struct Case {
    const char* name;
    double fromX, fromY, toX, toY;
    Long offsetX, offsetY;
    Single partX, partY;
  } cases[] = {
      {"drag up and left", 5000, 4000, 2000, 1500, 2000, 1500, Single(3000.0 / 5755), Single(2500.0 / 6690)},
      {"drag down and right", 1000, 1200, 4000, 3200, 1000, 1200, Single(3000.0 / 5755), Single(2000.0 / 6690)},
      {"too flat", 3000, 2000, 5000, 2005, 233, 233, 1.0f, 1.0f},
      {"nine twips high", 3000, 2000, 5000, 2009, 233, 233, 1.0f, 1.0f},
      {"ten twips each way", 3000, 2000, 2990, 2010, 2990, 2000, Single(10.0 / 5755), Single(10.0 / 6690)},
      {"click", 3000, 2000, 3000, 2000, 233, 233, 1.0f, 1.0f},
      {"fractional release", 3000.0, 2000, 1000.5, 1001.5, 1000, 1002, Single(1999.5 / 5755), Single(998.5 / 6690)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither the reset value 1 nor a result in the table, so a release that fails to set the
    // parts is noticed.
    DrawingLayout.DrawPartX = DrawingLayout.DrawPartY = 0.5f;
    Press(Left, 0, c.fromX, c.fromY);
    Move(Left, (c.fromX + c.toX) / 2, (c.fromY + c.toY) / 2);
    Release(Left, c.toX, c.toY);
    EXPECT_EQ(MouseState.AreaDragState, 0);
    EXPECT_EQ(DrawingLayout.DrawOffsetX, c.offsetX);
    EXPECT_EQ(DrawingLayout.DrawOffsetY, c.offsetY);
    EXPECT_FLOAT_EQ(DrawingLayout.DrawPartX, c.partX);
    EXPECT_FLOAT_EQ(DrawingLayout.DrawPartY, c.partY);
  }
}

TEST_F(MouseActionsTest, ReleaseWhileBusyKeepsTheDragGoing) {
  Press(Left, 0, 5000, 4000);
  DrawingRunState.DrawingBusy = 1;
  Release(Left, 2000, 1500);
  EXPECT_EQ(MouseState.AreaDragState, 1);
  // The press has already moved the offset to its own position; the refused release must neither
  // finish the area nor undo that.
  EXPECT_EQ(DrawingLayout.DrawOffsetX, 5000);
  EXPECT_FLOAT_EQ(DrawingLayout.DrawPartX, 1.0f);
  DrawingRunState.DrawingBusy = 0;
  Release(Left, 2000, 1500);
  EXPECT_EQ(MouseState.AreaDragState, 0);
  EXPECT_EQ(DrawingLayout.DrawOffsetX, 2000);
  EXPECT_FLOAT_EQ(DrawingLayout.DrawPartX, Single(3000.0 / 5755));
}

TEST_F(MouseActionsTest, ReleaseWithoutADragChangesNothing) {
  Release(Left, 2000, 1500);
  Release(Right, 2000, 1500);
  EXPECT_EQ(DrawingLayout.DrawOffsetX, 250);
  EXPECT_EQ(DrawingLayout.DrawOffsetY, 250);
  EXPECT_FLOAT_EQ(DrawingLayout.DrawPartX, 1.0f);
}

// The part's divisor is width - 2300, so 2300 gives 0 and 1500 gives -800. Both must end in the
// reset, not in a division.
TEST_F(MouseActionsTest, DragOnAWindowTooSmallForAnAreaResetsIt) {
  for (double width : {2300.0, 1500.0}) {
    tegn->move(0, 0, width, 6990);
    DrawingLayout.DrawPartX = 0.5f;
    // 800 by 1700 twips is well above the ten-twip limit, so the reset can come only from the
    // window's size.
    Press(Left, 0, 200, 300);
    Release(Left, 1000, 2000);
    EXPECT_EQ(DrawingLayout.DrawOffsetX, 233) << width;
    EXPECT_EQ(DrawingLayout.DrawOffsetY, 233) << width;
    EXPECT_FLOAT_EQ(DrawingLayout.DrawPartX, 1.0f) << width;
    EXPECT_FLOAT_EQ(DrawingLayout.DrawPartY, 1.0f) << width;
  }
  // The same limit for the height: 300 - 300 leaves 0 to divide by, while the width is ample.
  tegn->move(0, 0, 8055, 300);
  Press(Left, 0, 200, 30);
  Release(Left, 1000, 200);
  EXPECT_EQ(DrawingLayout.DrawOffsetX, 10);  // 300 / 30
  EXPECT_FLOAT_EQ(DrawingLayout.DrawPartY, 1.0f);
}

TEST_F(MouseActionsTest, DragLineIsInvertedTwiceAndLeavesTheCanvas) {
  // Gives the drag line something other than black to cross, so the comparison at the end also
  // covers restoring painted pixels.
  tegn->canvas.boxFilled(1500, 1500, 3000, 3000, 0x00ff00);
  const platform::Bitmap before = tegn->canvas.image();
  tegn->canvas.setDrawMode(platform::MaskPen);
  Press(Left, 0, 1000, 1000);
  int modeDuringYield = 0;
  // The yield falls between the two inversions, the moment when the line is on the screen, so the
  // drawing mode is sampled there.
  services.onYield = [&] { modeDuringYield = tegn->canvas.drawMode(); };
  Move(Left, 4000, 3500);
  EXPECT_EQ(services.yields, 1);
  EXPECT_EQ(modeDuringYield, platform::Invert);
  EXPECT_EQ(tegn->canvas.drawMode(), platform::MaskPen);
  EXPECT_TRUE(tegn->canvas.image() == before);
}

TEST_F(MouseActionsTest, MoveWithoutADragOrWhileBusyDoesNothing) {
  Move(0, 2000, 2000);
  Press(Left, 0, 1000, 1000);
  DrawingRunState.DrawingBusy = 1;
  Move(Left, 2000, 2000);
  // A move that draws the drag line yields once, so no yield means that neither move drew one.
  EXPECT_EQ(services.yields, 0);
}

TEST_F(MouseActionsTest, DoubleClickSetsTheCentreAndOpensTheDialog) {
  // Round sizes make the centre exact: 4000 / 8000 * 2 - 1 = 0, and 3500 / 7000 * 2 - 1 = 0.
  tegn->move(0, 0, 8000, 7000);
  Press(Right, 0, 4000, 3500);
  Release(Right, 4000, 3500);
  tegn->onDblClick();
  EXPECT_FLOAT_EQ(TwistSettings.TwistCentreX, 0.0f);
  EXPECT_FLOAT_EQ(TwistSettings.TwistCentreY, 0.0f);
  ASSERT_NE(FrmEffect::Current(), nullptr);
  EXPECT_TRUE(FrmEffect::Current()->visible());
  EXPECT_EQ(FrmEffect::Current()->txtX.text(), "0");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(MouseActionsTest, DoubleClickNeedsAPickedSpot) {
  // No plain press yet: the spot is (0, 0), the top-left corner.
  tegn->onDblClick();
  EXPECT_FLOAT_EQ(TwistSettings.TwistCentreX, -1.0f);
  EXPECT_FLOAT_EQ(TwistSettings.TwistCentreY, -1.0f);
  ASSERT_NE(FrmEffect::Current(), nullptr);
  // Closed and its posted work run, so that the check for no dialog further down is not met by
  // this one.
  FrmEffect::Current()->onClose();
  services.runPosted();

  // A left press clears the spot; presses with a modifier or while busy
  // leave it as it is.
  TwistSettings.TwistCentreX = TwistSettings.TwistCentreY = 0.5f;
  // Sets the spot to (-1, -1), which means none. That differs from the untouched (0, 0) above,
  // which counts as a corner.
  Press(Left, 0, 4000, 3000);
  Release(Left, 4000, 3000);
  Press(Middle, Shift, 1000, 1000);
  DrawingRunState.DrawingBusy = 1;
  Press(Right, 0, 1000, 1000);
  tegn->onDblClick();  // acts also while busy, but there is no spot
  EXPECT_EQ(FrmEffect::Current(), nullptr);
  EXPECT_FLOAT_EQ(TwistSettings.TwistCentreX, 0.5f);
  EXPECT_FLOAT_EQ(TwistSettings.TwistCentreY, 0.5f);
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(MouseActionsTest, DoubleClickOnAnOpenDialogOnlyMovesTheCentre) {
  tegn->move(0, 0, 8000, 7000);
  Press(Middle, 0, 6000, 1750);
  tegn->onDblClick();
  FrmEffect* dialog = FrmEffect::Current();
  ASSERT_NE(dialog, nullptr);
  dialog->txtX.setText("0.3");
  Press(Right, 0, 2000, 5250);
  tegn->onDblClick();
  // The same dialog is kept and its fields are not loaded again: the typed 0.3 survives, and y
  // still shows -0.5 from the first spot (1750 / 7000 * 2 - 1), though the stored centre has moved
  // to (-0.5, 0.5).
  EXPECT_EQ(FrmEffect::Current(), dialog);
  EXPECT_EQ(dialog->txtX.text(), "0.3");
  EXPECT_EQ(dialog->txtY.text(), "-0.5");
  EXPECT_FLOAT_EQ(TwistSettings.TwistCentreX, -0.5f);
  EXPECT_FLOAT_EQ(TwistSettings.TwistCentreY, 0.5f);
}

TEST_F(MouseActionsTest, DoubleClickReportsAFailingLoad) {
  // A number the dialog's effect list has no entry for, so selecting it fails while the dialog
  // loads.
  TwistSettings.TwistEffect = 31;
  Press(Right, 0, 4000, 3000);
  tegn->onDblClick();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0], "Error: Invalid property value");
  EXPECT_EQ(services.titles[0], "");
  // The dialog still opens, with no effect selected, so the number can be
  // put right there.
  FrmEffect* dialog = FrmEffect::Current();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->visible());
  EXPECT_EQ(dialog->cboEffect.listIndex(), -1);
  // The factor from SetUp and the dialog's position show that loading went on after the failed
  // selection.
  EXPECT_EQ(dialog->txtPX1.text(), "2");
  EXPECT_EQ(dialog->left(), 500);
  // Choosing an entry and pressing OK must replace the stored 31.
  dialog->cboEffect.setListIndex(2);
  dialog->cmdOK.click();
  EXPECT_EQ(TwistSettings.TwistEffect, 2);
}

}  // namespace
