/*
 * Drives CycloPSet, which draws one point of a figure in the current pen style, and checks the
 * result as lit pixels on the drawing window. Each test sets the global pen and plotter state,
 * calls Plot and then reads pixels and the stored previous point. That previous point links the
 * calls: a stroke can start from it, and a successful call replaces it with the new point. An
 * anchor or the figure centre can take its place as the start, and a preview sends a single dot to
 * the panel instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ScriptedServices.h"
#include "TestWindows.h"
#include "app/Module1.h"

using namespace Module1;

namespace {

// One pixel is 15 twips, and the nearest pixel is taken: 3161.1 twips is 210.74 pixels and becomes
// 211.
int Px(double twips) { return static_cast<int>(std::nearbyint(twips / 15)); }

constexpr Long White = 0xffffff;

class PointPlotterTest : public ::testing::Test, protected TestWindows {
 protected:
  // The settings are globals that outlive a test, so each one is given a known value here. Some
  // tests call this again between cases to start from fresh state. An anchor of -1 means no
  // anchor, and a last pen position of -999 means no previous point.
  void SetUp() override {
    OpenWindows();
    tegn->canvas.setAutoRedraw(true);
    tegn->canvas.setBackColor(0);
    panel->canvas.setBackColor(0);
    PenSettings.PenStyle = -1;
    PenSettings.PenStyleValueX = PenSettings.PenStyleValueY = 1;
    PenSettings.ShapeDivisorLarge = 50;
    PenSettings.ShapeDivisorMedium = 100;
    PenSettings.ShapeDivisorSmall = 200;
    PlotterState.LineAnchorX = PlotterState.LineAnchorY = -1;
    PlotterState.LastPenX = PlotterState.LastPenY = -999;
    DrawingLayout.DrawOffsetX = DrawingLayout.DrawOffsetY = 250;
  }
  void TearDown() override { CloseWindows(); }

  // Lit means not black, which relies on the background being set to 0.
  bool Lit(double x, double y) const { return tegn->canvas.pixel(Px(x), Px(y)) != 0; }
  int LitCount() const {
    int n = 0;
    // The mask leaves out the top byte, so only the colour bits decide whether a pixel counts. The
    // count reads the persistent image, which is why AutoRedraw is switched on in SetUp.
    for (auto p : tegn->canvas.image().pixels) n += (p & 0xffffff) != 0;
    return n;
  }
  void Plot(int code, Integer x, Integer y) {
    PenSettings.PenStyle = static_cast<Integer>(code);
    tegn->CycloPSet(x, y, White);
  }

  // As a fixture member it exists before SetUp opens the windows and is destroyed only after
  // TearDown has closed them.
  ScriptedServices services;
};

TEST_F(PointPlotterTest, DotSetsOnePointAndBecomesThePreviousPoint) {
  Plot(-1, 1500, 3000);
  EXPECT_TRUE(Lit(1500, 3000));
  EXPECT_EQ(LitCount(), 1);
  EXPECT_EQ(PlotterState.LastPenX, 1500);
  EXPECT_EQ(PlotterState.LastPenY, 3000);
}

TEST_F(PointPlotterTest, SwapExchangesBeforeEverything) {
  PlotterState.PlotSwapXY = vb::True;
  Plot(-1, 1500, 3000);
  EXPECT_TRUE(Lit(3000, 1500));
  EXPECT_FALSE(Lit(1500, 3000));
  // The previous point is stored in exchanged order too, so a following stroke starts where the
  // dot was really drawn.
  EXPECT_EQ(PlotterState.LastPenX, 3000);
  EXPECT_EQ(PlotterState.LastPenY, 1500);
}

TEST_F(PointPlotterTest, LineStartsOnlyFromAPreviousPoint) {
  Plot(0, 1500, 1500);
  EXPECT_EQ(LitCount(), 0);  // the first point only becomes the previous point
  Plot(0, 3000, 1500);
  EXPECT_TRUE(Lit(1500, 1500));
  EXPECT_TRUE(Lit(2250, 1500));
  // The point itself is left to the next stroke, which starts there.
  EXPECT_FALSE(Lit(3000, 1500));
  // The stroke lights pixels 100 to 199: 200 - 100 = 100 pixels, with the start included and the
  // end left out.
  EXPECT_EQ(LitCount(), Px(3000) - Px(1500));
  Plot(0, 3000, 3000);
  EXPECT_TRUE(Lit(3000, 1500));
}

TEST_F(PointPlotterTest, StrokeStartRules) {
  struct Case {
    const char* name;
    Integer anchorX, anchorY;
    Long penStyleValue;
    double fromX, fromY;
  } cases[] = {
      {"anchor", 600, 600, 1, 600, 600},
      {"figure centre overrides the anchor", 600, 600, -100, 4500, 3000},
      {"figure centre alone", -1, -1, -100, 4500, 3000},
  };
  for (const auto& c : cases) {
    // Without a fresh start the previous case's line would still be lit, and its end would count
    // as a previous point.
    SetUp();
    PlotterState.LineAnchorX = c.anchorX;
    PlotterState.LineAnchorY = c.anchorY;
    PlotterState.FigureCentreX = 4500;
    PlotterState.FigureCentreY = 3000;
    PenSettings.PenStyleValueX = c.penStyleValue;
    // No previous point: the anchor or the centre is the stroke start even
    // for the first point of a figure.
    Plot(0, 1500, 4500);
    EXPECT_TRUE(Lit(c.fromX, c.fromY)) << c.name;
    // The check stops at 95% of the way because the end point itself is not drawn. The anchor case
    // looks at (1455, 4305).
    EXPECT_TRUE(Lit(c.fromX + 0.95 * (1500 - c.fromX), c.fromY + 0.95 * (4500 - c.fromY))) << c.name;
    EXPECT_TRUE(Lit((c.fromX + 1500) / 2, (c.fromY + 4500) / 2)) << c.name;
    EXPECT_EQ(PlotterState.LastPenX, 1500) << c.name;
  }
}

TEST_F(PointPlotterTest, CircleAroundTheFigureCentrePassesThroughThePoint) {
  PlotterState.FigureCentreX = 3000;
  PlotterState.FigureCentreY = 3000;
  // The value -100 selects the figure centre as the stroke start, so the circle has a centre
  // although no previous point exists. Its radius is the distance to the plotted point, 900 twips.
  PenSettings.PenStyleValueX = -100;
  Plot(-2, 3000 + 900, 3000);
  EXPECT_TRUE(Lit(3900, 3000));
  EXPECT_TRUE(Lit(2100, 3000));
  EXPECT_TRUE(Lit(3000, 2100));
  EXPECT_TRUE(Lit(3000, 3900));
  EXPECT_FALSE(Lit(3000, 3000));
}

TEST_F(PointPlotterTest, EllipseAspectsAroundTheStrokeStart) {
  struct Case {
    int code;
    double horizontal, vertical;  // half-axes for a radius of 1500 twips
  } cases[] = {
      {-7, 1500, 1500 * 0.51},        // wide: 0.51, not 0.5
      {-17, 1500 * 0.5, 1500},        // tall: 1 / 0.5
      {-3, 1500, 1500 * 0.9},
      {-22, 1500 * 0.01, 1500},
  };
  for (const auto& c : cases) {
    SetUp();
    // The previous point serves as the ellipse's centre, and plotting 1500 twips to its right
    // makes the radius exactly 1500. The dark checks lie 60 twips, or four pixels, beyond each
    // half-axis, so an ellipse that is too large fails as well.
    PlotterState.LastPenX = 4000;
    PlotterState.LastPenY = 3000;
    Plot(c.code, 4000 + 1500, 3000);
    EXPECT_TRUE(Lit(4000 + c.horizontal, 3000)) << c.code;
    EXPECT_TRUE(Lit(4000, 3000 - c.vertical)) << c.code;
    EXPECT_FALSE(Lit(4000 + c.horizontal + 60, 3000)) << c.code;
    EXPECT_FALSE(Lit(4000, 3000 - c.vertical - 60)) << c.code;
  }
}

TEST_F(PointPlotterTest, StampSizesComeFromTheWindowAndTheDivisors) {
  // Height 6990 / 50 gives a half length of 139.8 twips.
  Plot(-33, 3000, 3000);
  EXPECT_TRUE(Lit(3000, 3000 - 135));
  EXPECT_TRUE(Lit(3000, 3000 + 120));
  EXPECT_FALSE(Lit(3000, 3000 + 170));
  EXPECT_FALSE(Lit(3000 + 30, 3000));  // vertical, although named "hor."
  EXPECT_EQ(PlotterState.LastPenX, 3000);

  SetUp();
  Plot(-37, 3000, 3000);  // medium horizontal: 6990 / 100 = 69.9
  EXPECT_TRUE(Lit(3000 + 60, 3000));
  EXPECT_FALSE(Lit(3000 + 90, 3000));

  // Circle and ellipse stamps take their radius from the width:
  // 8055 / 50 = 161.1 twips; -60 is the large wide ellipse with aspect 0.5.
  SetUp();
  Plot(-60, 3000, 3000);
  EXPECT_TRUE(Lit(3000 + 161.1, 3000));
  // The vertical half-axis is 161.1 * 0.5 = 80.55 twips; the check at the full 161.1 would find a
  // circle.
  EXPECT_TRUE(Lit(3000, 3000 - 80.55));
  EXPECT_FALSE(Lit(3000, 3000 - 161.1));

  // A negative pen style value's divisors 75, 150, 300 make smaller stamps.
  SetUp();
  PenSettings.ShapeDivisorLarge = 75;
  // The large circle stamp now has a radius of 8055 / 75 = 107.4 twips, so the radius of the
  // default divisor must stay dark.
  Plot(-45, 3000, 3000);
  EXPECT_TRUE(Lit(3000 + 107.4, 3000));
  EXPECT_FALSE(Lit(3000 + 161.1, 3000));
}

TEST_F(PointPlotterTest, RadiateLinesStartAtTheirOrigin) {
  PlotterState.FigureCentreX = 3000;
  PlotterState.FigureCentreY = 2400;
  struct Case {
    int code;
    double ox, oy;
  } cases[] = {{-23, 3000, 2400}, {-24, 0, 0}, {-25, 3000, 0}, {-27, 0, 2400}};
  // The "middle" origins take their coordinate from the figure centre, not from half the window:
  // -25 starts at x = 3000 and -27 at y = 2400.
  for (const auto& c : cases) {
    tegn->canvas.cls();
    // Clearing the previous point shows that a radiate line needs none. SetUp is not used here, so
    // the figure centre set above stays in force.
    PlotterState.LastPenX = PlotterState.LastPenY = -999;
    Plot(c.code, 1500, 4500);
    EXPECT_TRUE(Lit(c.ox, c.oy)) << c.code;
    EXPECT_TRUE(Lit((c.ox + 1500) / 2, (c.oy + 4500) / 2)) << c.code;
  }
  // -32 starts at the window's outer corner (8055, 6990), outside the inside:
  // the visible part of the line still leads there.
  tegn->canvas.cls();
  Plot(-32, 1500, 1500);
  EXPECT_TRUE(Lit(1530, 1530));
  double t = 0.9;
  // Nine tenths of the way to the corner is (7399.5, 6441), far enough out to tell this corner
  // from another origin.
  EXPECT_TRUE(Lit(1500 + t * (8055 - 1500), 1500 + t * (6990 - 1500)));
}

TEST_F(PointPlotterTest, LineStyleFollowsTheCodeOnlyForLinesAndBoxes) {
  PlotterState.LastPenX = PlotterState.LastPenY = 300;
  Plot(2, 600, 600);
  EXPECT_EQ(tegn->canvas.drawStyle(), platform::Dot);
  Plot(10, 900, 900);
  EXPECT_EQ(tegn->canvas.drawStyle(), platform::DashDot);
  // Circles and stamps leave the canvas's style alone, so DashDot from the box before them must
  // still be set.
  Plot(-2, 1200, 1200);
  Plot(-40, 1500, 1500);
  EXPECT_EQ(tegn->canvas.drawStyle(), platform::DashDot);
  Plot(-25, 1800, 1800);  // radiate lines are solid
  EXPECT_EQ(tegn->canvas.drawStyle(), platform::Solid);
  Plot(14, 2100, 2100);
  EXPECT_EQ(tegn->canvas.drawStyle(), platform::Solid);
}

TEST_F(PointPlotterTest, FilledBoxAndBoxOutline) {
  PlotterState.LastPenX = PlotterState.LastPenY = 1500;
  Plot(14, 3000, 3000);
  EXPECT_TRUE(Lit(2250, 2250));
  tegn->canvas.cls();
  // The filled box moved the previous point to (3000, 3000), so the first corner has to be put
  // back before the outline is drawn.
  PlotterState.LastPenX = PlotterState.LastPenY = 1500;
  Plot(7, 3000, 3000);  // transparent inside by default
  EXPECT_TRUE(Lit(1500, 2250));
  EXPECT_TRUE(Lit(3000, 2250));
  EXPECT_FALSE(Lit(2250, 2250));
}

TEST_F(PointPlotterTest, PreviewPutsOneDotOnThePanelForEveryCode) {
  DrawingRunState.PreviewActive = true;
  DrawingLayout.DrawOffsetX = 100;
  DrawingLayout.DrawOffsetY = 400;
  PlotterState.LastPenX = PlotterState.LastPenY = 300;
  Plot(14, 600, 450);
  // The panel position is the point shifted by the difference of the offsets: x is 600 + 250 - 100
  // = 750 and y is 450 + 7000 - 400 = 7050, which is pixel (50, 470). Code 14 would otherwise fill
  // a box.
  EXPECT_NE(panel->canvas.pixel(Px(600 + 250 - 100), Px(450 + 7000 - 400)), 0u);
  EXPECT_EQ(LitCount(), 0);
  // The previous point keeps the figure's own coordinates, without the panel shift.
  EXPECT_EQ(PlotterState.LastPenX, 600);
  EXPECT_EQ(PlotterState.LastPenY, 450);
}

TEST_F(PointPlotterTest, FailuresEndTheCallBeforeTheUpdate) {
  // Passes only if the call throws a vb::Error with this number; returning normally is recorded as
  // a failure.
  auto expectError = [](int number, auto&& call) {
    try {
      call();
      ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.number(), number);
    }
  };
  // A stamp with a zero divisor: nothing drawn, no update.
  PenSettings.ShapeDivisorLarge = 0;
  // 77 is a marker: finding it afterwards shows that the failed call never reached its update.
  PlotterState.LastPenX = PlotterState.LastPenY = 77;
  expectError(vb::ErrDivisionByZero, [&] { Plot(-45, 3000, 3000); });
  EXPECT_EQ(PlotterState.LastPenX, 77);
  EXPECT_EQ(LitCount(), 0);

  // A preview dot whose panel position overflows 16 bits.
  DrawingRunState.PreviewActive = true;
  // The vertical panel position would be 30000 + 7000 - 250 = 36750, above the 16-bit limit of
  // 32767.
  expectError(vb::ErrOverflow, [&] { Plot(-1, 100, 30000); });
  EXPECT_EQ(PlotterState.LastPenY, 77);
  // Preview must be off again, or the next call would place a dot and never compute a circle.
  DrawingRunState.PreviewActive = false;

  // A circle whose squared radius leaves 32 bits keeps the stroke start that
  // the anchor put there.
  PlotterState.LineAnchorX = 20000;
  PlotterState.LineAnchorY = 0;
  // The horizontal distance is -30000 - 20000 = -50000, and its square, 2,500,000,000, exceeds the
  // 32-bit limit of 2,147,483,647. The anchor has already been copied into the previous point by
  // then, so 20000 remains instead of 77.
  expectError(vb::ErrOverflow, [&] { Plot(-2, -30000, 0); });
  EXPECT_EQ(PlotterState.LastPenX, 20000);
}

}  // namespace
