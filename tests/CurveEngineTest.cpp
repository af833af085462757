#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <vector>

#include "ColourChannel.h"
#include "PlainFigure.h"
#include "ScriptedServices.h"
#include "TestWindows.h"
#include "app/Module1.h"
#include "colour/ColourEffects.h"
#include "figure/CurveEngine.h"

using namespace Module1;

namespace {

int Px(double twips) { return static_cast<int>(std::nearbyint(twips / 15)); }

struct Point {
  int x, y;
};

class RecordingSink : public PointSink {
 public:
  void plot(Integer X, Integer Y, Long) override {
    points.push_back({X, Y});
    indexes.push_back(CurveEngine.CurveStepIndex);
  }
  std::vector<Point> points;
  std::vector<Long> indexes;
};

// A drawing window and a panel with the start values, and a plain figure:
// amplitude 1, frequency 2, powers 1, radius 1, no spirals, cyclo or combine.
class CurveEngineTest : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    OpenWindows();
    panel->Form_Load();
    services.yields = 0;
    services.draws = 0;
    SetPlainFigure();
  }
  void TearDown() override { CloseWindows(); }

  std::vector<Point> Run(bool preview = false) {
    sink.points.clear();
    sink.indexes.clear();
    RunCurveEngine(*tegn, preview, &sink);
    return sink.points;
  }

  ScriptedServices services;
  RecordingSink sink;
};

TEST_F(CurveEngineTest, DefaultDrawingEvaluatesOneTurnAndPollsEvery10000Units) {
  auto points = Run();
  EXPECT_EQ(points.size(), 62833u);
  // 629 polls (i = 0, 10000, ..., 6280000) and the yield at the end.
  EXPECT_EQ(services.yields, 629 + 1);
  EXPECT_EQ(CurveEngine.CurveStepIndex, 6283300);
  EXPECT_FALSE(CurveEngine.CurveLoopBusy);
  EXPECT_FALSE(DrawingRunState.PreviewActive);
  // The first point: cos 0 - cos 0 = 0, so the window position of (0, 0).
  EXPECT_EQ(points.front().x, 2 * 1851 + 250);
  EXPECT_EQ(points.front().y, 2 * 1606 + 250);
  // Figure centre from the amplitude shift, radius, scale and offsets.
  EXPECT_EQ(PlotterState.FigureCentreX, 2 * 1851 + 250);
  EXPECT_EQ(PlotterState.FigureCentreY, 2 * 1606 + 250);
}

TEST_F(CurveEngineTest, DefaultPreviewIsCoarseAndSmall) {
  auto points = Run(true);
  EXPECT_EQ(points.size(), 1797u);  // 0, 7003, ... up to 2 * 6290000
  EXPECT_EQ(CurvePeriodOfLastRun(), 6290000);
  EXPECT_EQ(services.yields, 1 + 1);  // one poll at i = 0, one at the end
  EXPECT_TRUE(DrawingRunState.PreviewActive);
  // The preview shrinks the radii by the preview radius and drops offsets.
  EXPECT_NEAR(FigureParameters.RadiusX, 0.12, 1e-7);
  EXPECT_EQ(FigureParameters.StepSize, 7003);
  EXPECT_EQ(FigureParameters.Times, 2.0f);
}

TEST_F(CurveEngineTest, PeriodFollowsTheMagnitudeOfTheStepSize) {
  const struct {
    Long step;
    Long period;
  } cases[] = {{100, 6283200}, {200, 6283200}, {201, 6284000}, {1000, 6284000}, {1001, 6290000},
               {10000, 6290000}, {10001, 6300000}, {-300, 6284000}};
  for (auto c : cases) {
    FigureParameters.StepSize = c.step;
    auto points = Run();
    EXPECT_EQ(CurvePeriodOfLastRun(), c.period) << c.step;
    long expected = std::labs(c.period / c.step) + 1;
    EXPECT_EQ(static_cast<long>(points.size()), expected) << c.step;
  }
}

TEST_F(CurveEngineTest, NegativeStepWalksBackwardsWithAsManyPoints) {
  FigureParameters.StepSize = -100;
  auto points = Run();
  EXPECT_EQ(points.size(), 62833u);
  EXPECT_EQ(CurveEngine.CurveStepIndex, -6283300);
}

TEST_F(CurveEngineTest, ZeroStepRepeatsTheFirstPointUntilStopped) {
  FigureParameters.StepSize = 0;
  services.onYield = [&] {
    if (services.yields == 5) DrawingRunState.StopRequest = 1;
  };
  auto points = Run();
  EXPECT_EQ(points.size(), 4u);  // polls 1..4 plot, the 5th poll stops
  EXPECT_EQ(DrawingRunState.StopRequest, 0);
  EXPECT_EQ(services.yields, 5 + 1);
  EXPECT_FALSE(CurveEngine.CurveLoopBusy);
}

TEST_F(CurveEngineTest, ZeroTimesDrawsOnePointAndSkipsItsProgressDot) {
  FigureParameters.Times = 0;
  auto points = Run();
  EXPECT_EQ(points.size(), 1u);
  EXPECT_EQ(services.yields, 2);
}

TEST_F(CurveEngineTest, NegativeTimesDrawsAsPositiveAndStaysPositive) {
  FigureParameters.Times = -2;
  auto points = Run();
  EXPECT_EQ(points.size(), 2u * 62832 + 1);
  EXPECT_EQ(FigureParameters.Times, 2.0f);
}

TEST_F(CurveEngineTest, BoundBeyond32BitsEndsTheRunCleanly) {
  Run();
  FigureParameters.Times = 400;  // 400 * 6283200 does not fit a Long
  auto points = Run();
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(services.yields, 629 + 1 + 1);  // earlier run, then only the final yield
  EXPECT_FALSE(CurveEngine.CurveLoopBusy);
}

TEST_F(CurveEngineTest, NestedCallDuringAYieldReturnsAtOnce) {
  bool nested = false;
  Long indexSeen = -1;
  services.onYield = [&] {
    if (nested) return;
    nested = true;
    indexSeen = CurveEngine.CurveStepIndex;
    FigureParametersRecord before = FigureParameters;
    RecordingSink other;
    panel->canvas.pset(30, 30, 0xffffff);
    RunCurveEngine(*tegn, true, &other);
    EXPECT_TRUE(other.points.empty());
    EXPECT_FALSE(DrawingRunState.PreviewActive);
    EXPECT_EQ(FigureParameters.StepSize, before.StepSize);
    EXPECT_EQ(CurveEngine.CurveStepIndex, indexSeen);
    // The panel was not cleared for a preview.
    EXPECT_EQ(panel->canvas.pixel(Px(30), Px(30)), 0xffffffu);
  };
  auto points = Run();
  EXPECT_TRUE(nested);
  EXPECT_EQ(points.size(), 62833u);
}

TEST_F(CurveEngineTest, AYieldThatFailsIsASkippedStatementAndTheRunEnds) {
  // Whatever the event loop throws, the figure is drawn to its end and the
  // engine is free for the next run, with the pause of autorun too.
  const std::vector<std::function<void()>> failures = {
      [] { throw std::bad_alloc(); },
      [] { throw std::runtime_error("the event loop broke"); },
      [] { vb::Raise(vb::ErrOverflow); },
  };
  for (const auto& fail : failures) {
    services.yields = 0;
    services.onYield = fail;
    DrawingRunState.AutorunMode = 0;
    EXPECT_EQ(Run().size(), 62833u);
    EXPECT_EQ(services.yields, 629 + 1) << "every poll was still made";
    EXPECT_FALSE(CurveEngine.CurveLoopBusy);

    DrawingRunState.AutorunMode = 1;
    DrawingRunState.AutorunDelay = 2;
    services.yields = 0;
    EXPECT_EQ(Run().size(), 62833u);
    EXPECT_EQ(services.yields, 629 + 20 + 1) << "and each pass of the pause";
    EXPECT_FALSE(CurveEngine.CurveLoopBusy);
  }
  DrawingRunState.AutorunMode = 0;
  services.onYield = nullptr;
  EXPECT_EQ(Run().size(), 62833u);
}

TEST_F(CurveEngineTest, AutorunColourChangesDrawInOrder) {
  DrawingRunState.AutorunMode = 4;
  services.randoms = {0.5, 0.25, 0.5, 0.75};
  FigureParameters.StepSize = 7000000;  // one point is enough
  Run();
  EXPECT_EQ(services.draws, 4);
  EXPECT_EQ(DrawingColors.BackgroundColor, 8388608);
  EXPECT_EQ(ColorSettings.Red.Minimum, 64);
  EXPECT_EQ(ColorSettings.Red.Maximum, 64);
  EXPECT_EQ(ColorSettings.Green.Minimum, 128);
  EXPECT_EQ(ColorSettings.Blue.Maximum, 192);

  DrawingRunState.AutorunMode = 6;
  services.draws = 0;
  services.randoms = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.99, 0.5, 0.0};
  Run();
  EXPECT_EQ(services.draws, 10);
  EXPECT_EQ(DrawingColors.BackgroundColor, 0);
  EXPECT_EQ(ColorSettings.Red.Minimum, 25);
  EXPECT_EQ(ColorSettings.Red.Maximum, 51);
  EXPECT_EQ(ColorSettings.Blue.Maximum, 153);
  EXPECT_EQ(ColorSettings.Red.Effect, 16);
  EXPECT_EQ(ColorSettings.Green.Effect, 8);
  EXPECT_EQ(ColorSettings.Blue.Effect, 0);

  // Modes without colour changes draw nothing; -3 counts by its magnitude.
  for (Integer mode : {0, 1, 7}) {
    DrawingRunState.AutorunMode = mode;
    services.draws = 0;
    Run();
    EXPECT_EQ(services.draws, 0) << mode;
  }
  DrawingRunState.AutorunMode = -3;
  services.draws = 0;
  Run();
  EXPECT_EQ(services.draws, 3);
}

TEST_F(CurveEngineTest, AutorunPauseYieldsOncePerOuterPass) {
  FigureParameters.StepSize = 7000000;  // one point, one poll
  DrawingRunState.AutorunMode = 1;
  DrawingRunState.AutorunDelay = 0;
  Run();
  EXPECT_EQ(services.yields, 1 + 1);
  services.yields = 0;
  DrawingRunState.AutorunDelay = 3;
  Run();
  EXPECT_EQ(services.yields, 1 + 30 + 1);
  EXPECT_EQ(CurveEngine.PauseCounterInner, 30);
}

TEST_F(CurveEngineTest, QuadrantFilterDropsHiddenQuadrantsAndTheAxes) {
  auto all = Run();
  QuadrantSwitches.HideQuadrantTopLeft = 1;
  auto filtered = Run();
  const int cx = PlotterState.FigureCentreX, cy = PlotterState.FigureCentreY;
  ASSERT_LT(filtered.size(), all.size());
  for (auto p : filtered) EXPECT_FALSE(p.x < cx && p.y < cy) << p.x << "," << p.y;
  // The first point, i = 0, has both curve values exactly 0: on the axes,
  // it is never plotted while the filter is on.
  ASSERT_EQ(all.front().x, cx);
  EXPECT_NE(sink.indexes.front(), 0);
  // A flag switched during a run counts only when the filter was on at its start.
  QuadrantSwitches.HideQuadrantTopLeft = 0;
  services.onYield = [&] { QuadrantSwitches.HideQuadrantBottomRight = 1; };
  auto unfiltered = Run();
  EXPECT_EQ(unfiltered.size(), all.size());
}

TEST_F(CurveEngineTest, MirrorsNegateTheOtherCoordinate) {
  auto plain = Run();
  panel->chkXMirror.setValue(1);
  auto xMirrored = Run();
  panel->chkXMirror.setValue(0);
  panel->chkYMirror.setValue(1);
  auto yMirrored = Run();
  const int cx = PlotterState.FigureCentreX, cy = PlotterState.FigureCentreY;
  ASSERT_EQ(plain.size(), xMirrored.size());
  for (size_t k = 0; k < plain.size(); k += 997) {
    // "X Mirror" flips y about the centre, "Y Mirror" flips x.
    EXPECT_NEAR(xMirrored[k].y - cy, cy - plain[k].y, 1);
    EXPECT_EQ(xMirrored[k].x, plain[k].x);
    EXPECT_NEAR(yMirrored[k].x - cx, cx - plain[k].x, 1);
    EXPECT_EQ(yMirrored[k].y, plain[k].y);
  }
}

TEST_F(CurveEngineTest, PlusTextsSwitchModes) {
  FigureParameters.RadiusX = 0.25;
  FigureParameters.RadiusY = 0.5;
  panel->txtRadiusX.setText("+0.25");
  panel->chkSqueeze.setValue(1);
  Run();
  EXPECT_FLOAT_EQ(FigureParameters.CycloX, 0.75f);
  EXPECT_FLOAT_EQ(FigureParameters.CycloY, 0.5f);
  // Squeeze negates the radii after the cyclo values were taken.
  EXPECT_DOUBLE_EQ(FigureParameters.RadiusX, -0.25);

  // A "+" before Power 1 X moves the amplitude from inside the second power
  // to in front of it. At i = 0 with amplitude 2 and power 2:
  // inside, x = 1 - (2 * 1)^2 = -3; in front, x = 1 - 2 * 1^2 = -1.
  SetUp();
  FigureParameters.AmplitudeX = 2;
  FigureParameters.Power2X = 2;
  auto inside = Run();
  panel->txtPower1X.setText("+");
  auto inFront = Run();
  EXPECT_EQ(inside[0].x, (-3 + 2) * 1851 + 250);
  EXPECT_EQ(inFront[0].x, (-1 + 2) * 1851 + 250);
}

TEST_F(CurveEngineTest, FailingStepsKeepTheirValuesAndTheRunGoesOn) {
  // A zero time divisor fails the X and Y terms of every point: both keep
  // their start value 0, so every point sits on the figure's start position.
  PenSettings.PenStyleValueX = 0;
  PenSettings.PenStyleValueY = 0;
  auto points = Run();
  ASSERT_EQ(points.size(), 62833u);
  for (size_t k = 0; k < points.size(); k += 1000) {
    EXPECT_EQ(points[k].x, 2 * 1851 + 250);
    EXPECT_EQ(points[k].y, 2 * 1606 + 250);
  }

  // Points whose window position leaves the 16-bit range are dropped, the
  // others are plotted.
  SetUp();
  FigureParameters.ScaleX = 12000;
  auto wide = Run();
  EXPECT_LT(wide.size(), 62833u);
  EXPECT_GT(wide.size(), 0u);
  for (auto p : wide) EXPECT_LE(p.x, 32767);
}

TEST_F(CurveEngineTest, AnAmplitudeBeyondASingleKeepsItsValueAndSparesTheOthers) {
  // A first run leaves all four amplitudes at 1. Then Amplitude X no longer
  // fits a Single: its amplitude keeps that 1, and Y takes amplitude 3.
  // At i = 1000 (t = 1, u / FrequencyCoef = -2):
  //   x = cos 1 - cos(-2) = 0.956449, window 2.956449 * 1851 + 250 = 5722;
  //   y = sin 1 - 3 sin(-2) = 3.569363, window 5.569363 * 1606 + 250 = 9194.
  for (bool altPower : {false, true}) {
    SetUp();
    Run();
    FigureParameters.AmplitudeX = 1e300;
    FigureParameters.AmplitudeY = 3;
    panel->txtPower1X.setText(altPower ? "+1" : "1");
    auto points = Run();
    ASSERT_EQ(sink.indexes[10], 1000) << altPower;
    EXPECT_EQ(points[10].x, 5722) << altPower;
    EXPECT_EQ(points[10].y, 9194) << altPower;
  }
}

TEST_F(CurveEngineTest, ACycloValueBeyondASingleKeepsItsValueAndSparesTheOther) {
  FigureParameters.StepSize = 7000000;
  FigureParameters.CycloX = 0.5f;
  FigureParameters.CycloY = 0;
  FigureParameters.RadiusX = -1e300;  // 1 - RadiusX does not fit a Single
  FigureParameters.RadiusY = 0.25;
  panel->txtRadiusX.setText("+");
  Run();
  EXPECT_EQ(FigureParameters.CycloX, 0.5f);
  EXPECT_EQ(FigureParameters.CycloY, 0.75f);
}

TEST_F(CurveEngineTest, APreviewRadiusThatOverflowsARadiusKeepsThatRadius) {
  PreviewSettings.PreviewRadius = 1e30f;
  FigureParameters.RadiusX = 1e300;  // times 1e30 leaves the Double range
  FigureParameters.RadiusY = 2;
  PreviewSettings.PreviewStepSize = 7000000;
  Run(true);
  EXPECT_EQ(FigureParameters.RadiusX, 1e300);
  EXPECT_EQ(FigureParameters.RadiusY, 2.0 * double(1e30f));
}

TEST_F(CurveEngineTest, SpiralCycloAndCombineTermsAtOnePoint) {
  // At i = 1000000: t = 1000, u / FrequencyCoef = -2000, the spiral factor of
  // a spiral value 0.5 on radius 1 is 1 - 1000000 / 6283200 * 0.5 = 0.920423
  // and the cyclo angle 1000000 / 6283200 * 6.2832 = 1.0.
  // Plain: x = cos 1000 - cos(-2000) = 0.562379 + 0.367460 = 0.929839 and
  // y = sin 1000 - sin(-2000) = 1.756919; window x = (x + 2) * 1851 + 250.
  const struct {
    const char* name;
    double spiralFixedX, spiralMoveX;
    int altSpiral, propeller;
    Single cycloX;
    double combineX;
    int windowX;
  } cases[] = {
      {"plain", 1, 1, 0, 0, 0, 0, 5673},
      // x scaled by 0.920423: 0.855845
      {"spiral fixed", 0.5, 1, 0, 0, 0, 0, 5536},
      // cos(1000 * 0.920423) - cos(-2000 * 0.920423), times 0.920423: -1.831455
      {"Spiral", 0.5, 1, 1, 0, 0, 0, 562},
      // cos(1000 * 0.920423) - cos(-2000), times 0.920423: -0.580324
      {"Spiral and Propeller", 0.5, 1, 1, 1, 0, 0, 2878},
      {"Propeller alone", 0.5, 1, 0, 1, 0, 0, 5536},
      // x + 0.5 * cos 1 = 0.929839 + 0.270151
      {"cyclo", 1, 1, 0, 0, 0.5f, 0, 6173},
      // x - 0.5 * y = 0.929839 - 0.878460
      {"combine", 1, 1, 0, 0, 0, 0.5, 4047},
      // the window mapping scaled by 0.920423: 2.929839 * 0.920423 * 1851 + 250
      {"spiral move", 1, 0.5, 0, 0, 0, 0, 5242},
  };
  for (const auto& c : cases) {
    SetUp();
    FigureParameters.SpiralFixedX = c.spiralFixedX;
    FigureParameters.SpiralMoveX = c.spiralMoveX;
    FigureParameters.CycloX = c.cycloX;
    FigureParameters.CombineX = c.combineX;
    panel->chkAltSpiral.setValue(c.altSpiral);
    panel->chkPropeller.setValue(c.propeller);
    auto points = Run();
    ASSERT_EQ(sink.indexes[10000], 1000000) << c.name;
    EXPECT_EQ(points[10000].x, c.windowX) << c.name;
    // y = 1.756919 throughout: 3.756919 * 1606 + 250 = 6283.6
    EXPECT_EQ(points[10000].y, 6284) << c.name;
  }
}

// The colour function works out what depends on the colour settings alone
// once between two services of the event loop. A change made in a yield, or
// while the failure message is up, still colours the very next point.
TEST_F(CurveEngineTest, ColourChangesInAYieldOrInTheFailureMessageColourTheNextPoint) {
  class ColourSink : public PointSink {
   public:
    void plot(Integer, Integer, Long colour) override { colours.push_back(colour); }
    std::vector<Long> colours;
  };
  // Step size 0: the point of i = 0, at window position (3952, 3462), again
  // and again with a poll before each.
  FigureParameters.StepSize = 0;
  const Single x = vb::CSng(3952.0 / tegn->width() * 2 - 1), y = vb::CSng(3462.0 / tegn->height() * 2 - 1);
  auto settingsOfPoll = [](int poll) {
    ColorSettingsRecord s;
    s.Red = Channel(1, 0, 255, poll % 2 ? 50.0f : -50.0f);
    s.Green = Channel(static_cast<Integer>(75 + poll % 3), 0, 255, static_cast<Single>(10 * poll - 30));
    s.Blue = Channel(0, static_cast<Integer>(40 * poll), 0);
    s.ColorSwapXY = static_cast<Integer>(poll % 2 ? -1 : 0);
    return s;
  };
  services.onYield = [&] {
    ColorSettings = settingsOfPoll(services.yields);
    if (services.yields == 6) DrawingRunState.StopRequest = 1;
  };
  ColourSink colours;
  RunCurveEngine(*tegn, false, &colours);
  ASSERT_EQ(colours.colours.size(), 5u);
  std::set<Long> distinct;
  for (int poll = 1; poll <= 5; ++poll) {
    ColorSettings = settingsOfPoll(poll);
    tegn->SætFarve(x, y);
    EXPECT_EQ(colours.colours[poll - 1], DrawingColors.CurrentColor) << poll;
    distinct.insert(DrawingColors.CurrentColor);
  }
  EXPECT_EQ(distinct.size(), 5u);

  // Maximum - Minimum beyond 16 bits fails every point; in the message box
  // the user puts the red ramp right, and the points from the next one on
  // (nine of every ten come between two polls) are coloured by it.
  services.onYield = nullptr;
  FigureParameters.StepSize = 1000;
  ColorSettings = {};
  ColorSettings.Red = Channel(1, 0, 255);
  ColourSink rightFromTheStart;
  RunCurveEngine(*tegn, false, &rightFromTheStart);

  ColorSettings.Red = Channel(1, -30000, 30000);
  services.onMessage = [] { ColorSettings.Red = Channel(1, 0, 255); };
  colours.colours.clear();
  BeginColourRun();
  RunCurveEngine(*tegn, false, &colours);
  ASSERT_EQ(services.messages.size(), 1u);
  ASSERT_EQ(colours.colours.size(), rightFromTheStart.colours.size());
  EXPECT_EQ(colours.colours[0], 0);  // the red effect failed, nothing was built
  EXPECT_NE(rightFromTheStart.colours[0], 0);
  for (size_t k = 1; k < colours.colours.size(); ++k)
    ASSERT_EQ(colours.colours[k], rightFromTheStart.colours[k]) << k;
}

// The figure's records, not only the colours, may change while the failure
// message is up: from the next point on the points take them, as points
// drawn with the changed records from the start.
TEST_F(CurveEngineTest, FigureChangesInTheFailureMessageMoveTheNextPoint) {
  auto changed = [] {
    FigureParameters.ScaleX = 1200;
    FigureParameters.RotationFactorY = 2;
    FigureParameters.AmplitudeShiftY = 3;
    TwistSettings.TwistEffect = 12;
    TwistSettings.TwistXFac3 = 0.5f;
    TwistSettings.TwistXFac4 = 1;
    TwistSettings.TwistXFac5 = 1;
  };
  FigureParameters.StepSize = 1000;
  ColorSettings = {};
  ColorSettings.Red = Channel(1, 0, 255);
  changed();
  const std::vector<Point> expected = Run();

  SetUp();
  FigureParameters.StepSize = 1000;
  ColorSettings = {};
  // Maximum - Minimum beyond 16 bits fails the first point's colour; the
  // user puts it right and changes the figure while the message is up.
  ColorSettings.Red = Channel(1, -30000, 30000);
  services.onMessage = [&] {
    ColorSettings.Red = Channel(1, 0, 255);
    changed();
  };
  BeginColourRun();
  const std::vector<Point> points = Run();
  ASSERT_EQ(services.messages.size(), 1u);
  ASSERT_EQ(points.size(), expected.size());
  EXPECT_EQ(points[0].x, 2 * 1851 + 250);  // drawn before the change
  EXPECT_NE(points[0].x, expected[0].x);
  for (size_t k = 1; k < points.size(); ++k) {
    ASSERT_EQ(points[k].x, expected[k].x) << k;
    ASSERT_EQ(points[k].y, expected[k].y) << k;
  }
}

// A colour that ignores the position needs no colour coordinates, but where
// they fail (a window of width 0, a position far beyond the float range)
// the colour step still fails and CurrentColor keeps what it held.
TEST_F(CurveEngineTest, AFixedColourStillFailsWhereItsCoordinatesFail) {
  class ColourSink : public PointSink {
   public:
    void plot(Integer, Integer, Long colour) override { colours.insert(colour); }
    std::set<Long> colours;
  };
  ColourSink sink;
  FigureParameters.StepSize = 1000;
  RunCurveEngine(*tegn, false, &sink);
  EXPECT_EQ(sink.colours, std::set<Long>{65535});  // the start-up yellow

  DrawingColors.CurrentColor = 123;
  sink.colours.clear();
  tegn->move(tegn->left(), tegn->top(), 0, tegn->height());
  ASSERT_EQ(tegn->width(), 0);
  RunCurveEngine(*tegn, false, &sink);
  EXPECT_EQ(sink.colours, std::set<Long>{123});

  SetUp();
  FigureParameters.StepSize = 1000;
  DrawingColors.CurrentColor = 456;
  FigureParameters.OffsetTwipsY = 1e45;  // y / Height * 2 - 1 is beyond the float range
  RunCurveEngine(*tegn, false, &sink);
  EXPECT_EQ(DrawingColors.CurrentColor, 456);
  FigureParameters.OffsetTwipsY = 1e41;  // within it
  RunCurveEngine(*tegn, false, &sink);
  EXPECT_EQ(DrawingColors.CurrentColor, 65535);
}

TEST_F(CurveEngineTest, ErasesTheProgressLineAfterTheRun) {
  panel->canvas.setBackColor(0x102030);
  panel->lblPattern.setForeColor(0xffffff);
  FigureParameters.StepSize = 10000;
  services.onYield = [&] {
    if (CurveEngine.CurveStepIndex == 20000) {
      // The progress dot of i = 20000 lies at 7020 + 4 twips, drawn just before.
      EXPECT_EQ(panel->canvas.pixel(Px(1750), Px(7020 + 4)), 0xffffffu);
    }
  };
  Run();
  // The segment reaches below the panel's inside; what lies inside is erased.
  for (int y = 7020; Px(y) < panel->canvas.heightPx(); y += 15)
    EXPECT_EQ(panel->canvas.pixel(Px(1750), Px(y)), 0x102030u) << y;
}

}  // namespace
