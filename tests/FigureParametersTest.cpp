/*
 * Checks how the texts in the panel's boxes become the figure parameters and pen values used for
 * drawing. ReadFigureParameters parses the boxes into global records; CompleteFigureParameters
 * then works on those records to settle fall-backs, random values, scales and shifts, so the tests
 * call it second. Parsing rules are mostly tables of box texts with one expected field, run by
 * RunCases, while pen values, scales, random figures and failures have tests that make the calls
 * directly. Because the records are global, the fixture resets them before each test, and it
 * replaces the random source with a scripted queue.
 */
#include "ErrorOf.h"
#include "figure/FigureParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "TestWindows.h"
#include "app/Module1.h"
#include "panel/FrmIndstil.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

namespace {

using Box = platform::TextBox FrmIndstil::*;
using R = FigureParametersRecord;

// Hands out the queued numbers in order and counts the requests, so a test can check which draw
// feeds which value, and also that no draw was made at all.
class ScriptedServices : public platform::Services {
 public:
  std::deque<double> draws;
  int drawsTaken = 0;
  double rnd() override {
    // Counted before the queue is looked at, so a draw that was not scripted counts too.
    ++drawsTaken;
    if (draws.empty()) {
      // Marks the test as failed without leaving the function, which still has to return a number
      // to its caller.
      ADD_FAILURE() << "a random draw that the test did not script";
      return 0;
    }
    double r = draws.front();
    // The number has to be copied out first, since pop_front destroys the element that front
    // refers to.
    draws.pop_front();
    return r;
  }
};

// A field of FigureParameters as a double, and whether it is a Single, so
// that one table can hold fields of both types.
struct Reading {
  double value;
  // Chooses the comparison in RunCases: float tolerance for a Single, double tolerance otherwise.
  bool single;
};
// The member is a template argument, not a call argument, so each instantiation has the same
// signature and fits the plain function pointer Getter in the tables.
template <auto Member>
Reading Field(const R& r) {
  using T = std::remove_cvref_t<decltype(r.*Member)>;
  // Widening a float to double is exact, so nothing of the field's value is lost on the way to the
  // comparison.
  return {static_cast<double>(r.*Member), std::is_same_v<T, float>};
}
using Getter = Reading (*)(const R&);

// One row: the texts to type, the field to look at and its expected value. The switches come last
// with defaults, so a row names them only when it needs them; Ribbon alone is written as false,
// true.
struct BoxCase {
  std::vector<std::pair<Box, std::string>> texts;
  Getter field;
  double expected;
  bool flower = false;
  bool ribbon = false;
};

// Ten decimals. The error of about 1e-11 is far below what a Single comparison can notice.
constexpr double Pi = 3.1415926536;

// Gives each test reset records, new windows and its own random script. The order in SetUp counts:
// values assigned to the records before ResetRecords would be lost.
class FigureParametersTest : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    Module1::ResetRecords();
    // The panel's load gives the drawing part its start value.
    Module1::DrawingLayout.DrawPartX = Module1::DrawingLayout.DrawPartY = 1.0f;
    // A style that leaves both pen values with the same sign; the pen style table shows that -33
    // and -50 turn the sign of a negative X value.
    Module1::PenSettings.PenStyle = -1;
    MakeWindows();
    // The program gets a pointer to a member of this fixture, which is why TearDown takes it back
    // before the fixture is destroyed.
    platform::setServices(&services);
  }
  void TearDown() override {
    platform::setServices(nullptr);
    CloseWindows();
  }

  // The inner parentheses are needed because .* binds more weakly than the member call after it.
  void Set(Box box, const std::string& text) { ((*panel).*box).setText(text); }
  void SetAll(const std::vector<std::pair<Box, std::string>>& texts) {
    for (const auto& [box, text] : texts) Set(box, text);
  }
  void Switches(bool flower, bool ribbon) {
    panel->chkFlower.setValue(flower ? 1 : 0);
    panel->chkRibbon.setValue(ribbon ? 1 : 0);
  }
  // A figure with a fixed frequency, so that no random figure is drawn.
  void FixedFrequency() { Set(&FrmIndstil::txtFrequencyX, "2"); }

  // Names a failing row by its input. The brackets let a blank, shown as [ ], be told from an
  // empty text, shown as [].
  static std::string Describe(const BoxCase& c) {
    std::string s;
    for (const auto& [box, text] : c.texts) s += "[" + text + "] ";
    if (c.flower) s += "Flower ";
    if (c.ribbon) s += "Ribbon ";
    return s;
  }

  // Each case on a fresh record and fresh boxes.
  void RunCases(const std::vector<BoxCase>& cases, bool complete) {
    for (const auto& c : cases) {
      // Without the reset, a field that the code failed to write could still hold the right value
      // from the row before.
      Module1::FigureParameters = {};
      // A row lists only the boxes it needs; the others must be empty for the defaults and
      // fall-backs to show.
      for (auto* box : panel->parameterBoxes()) box->setText("");
      Switches(c.flower, c.ribbon);
      SetAll(c.texts);
      // Completing a figure without a Frequency X makes a random one, which would take draws that
      // were not scripted and replace the typed amplitudes. Rows that leave the box empty
      // therefore get 2.
      if (complete && panel->txtFrequencyX.text().empty()) FixedFrequency();
      // A throw ends the whole table here, as the record would be half filled, whereas a wrong
      // value further down is reported and the next row still runs.
      ASSERT_NO_THROW(ReadFigureParameters()) << Describe(c);
      if (complete) {
        ASSERT_NO_THROW(CompleteFigureParameters()) << Describe(c);
      }
      Reading r = c.field(Module1::FigureParameters);
      // Single fields are compared as floats: 0.1 kept in a Single is about 0.1000000015 when
      // widened, which a double comparison would reject.
      if (r.single)
        EXPECT_FLOAT_EQ(static_cast<float>(r.value), static_cast<float>(c.expected)) << Describe(c);
      else
        EXPECT_DOUBLE_EQ(r.value, c.expected) << Describe(c);
    }
  }

  ScriptedServices services;
  // Refers to the global record itself, so it still shows the current values after RunCases
  // assigns a new record.
  R& fp = Module1::FigureParameters;
  PenSettingsRecord& pen = Module1::PenSettings;
};

// The offset and scale figures in the tests below are worked out from these three sizes. If a
// design size changes, this test tells so directly, where the others would merely show wrong
// numbers.
TEST_F(FigureParametersTest, TheWindowsHaveTheirDesignSizes) {
  EXPECT_EQ(panel->height(), 8310);
  EXPECT_EQ(tegn->width(), 8055);
  EXPECT_EQ(tegn->height(), 6990);
}

// Amplitudes are read leniently: blanks are skipped, so " 1 5" is 15, and reading stops at what no
// longer fits, so "1,5,3" is 1.5 and "1/2/4" is 1/2. A text without a leading number counts as 0,
// which also makes "/2" 0 / 2. The number boxes are stricter and treat "1 5" as no number.
TEST_F(FigureParametersTest, AmplitudesTakeNumbersAndFractions) {
  const Getter ax = Field<&R::AmplitudeX>;
  RunCases(
      {
          {{{&FrmIndstil::txtAmplitudeX, "2,5"}}, ax, 2.5},
          {{{&FrmIndstil::txtAmplitudeX, "1,5,3"}}, ax, 1.5},
          {{{&FrmIndstil::txtAmplitudeX, "3/4"}}, ax, 0.75},
          {{{&FrmIndstil::txtAmplitudeX, "/2"}}, ax, 0},
          {{{&FrmIndstil::txtAmplitudeX, "1/2/4"}}, ax, 0.5},
          {{{&FrmIndstil::txtAmplitudeX, "-1.5"}}, ax, -1.5},
          {{{&FrmIndstil::txtAmplitudeX, "abc"}}, ax, 0},
          {{{&FrmIndstil::txtAmplitudeX, " 1 5"}}, ax, 15},
      },
      false);
}

// The fall-back goes by value and not by emptiness: "abc" reads as 0, and a Y amplitude of 0 takes
// X's 0.5. The rows are checked after completion.
TEST_F(FigureParametersTest, AmplitudeYFallsBackWhenEmptyOrZero) {
  const Getter ay = Field<&R::AmplitudeY>;
  RunCases(
      {
          {{{&FrmIndstil::txtAmplitudeX, "0.5"}}, ay, 0.5},
          {{{&FrmIndstil::txtAmplitudeX, "0.5"}, {&FrmIndstil::txtAmplitudeY, "0"}}, ay, 0.5},
          {{{&FrmIndstil::txtAmplitudeX, "0.5"}, {&FrmIndstil::txtAmplitudeY, "abc"}}, ay, 0.5},
          {{{&FrmIndstil::txtAmplitudeX, "0.5"}, {&FrmIndstil::txtAmplitudeY, "0.25"}}, ay, 0.25},
          {{{&FrmIndstil::txtAmplitudeX, "0.5"}, {&FrmIndstil::txtAmplitudeY, "1/8"}}, ay, 0.125},
      },
      true);
}

// A fraction a/b gives -1000 / a * b, so "3/2" is about -666.67. "/3" means 4/3 and gives -1000 /
// 4 * 3 = -750. With Flower the number 2.5 becomes 3.5/2.5, about -714.29. A coefficient of 0
// stands for no frequency, and "5/0" ends there too instead of failing; the completion later makes
// a random figure of it.
TEST_F(FigureParametersTest, FrequencyIsStoredAsMinusThousandOverF) {
  const Getter fx = Field<&R::FrequencyCoefX>;
  const Getter fy = Field<&R::FrequencyCoefY>;
  RunCases(
      {
          {{{&FrmIndstil::txtFrequencyX, "2"}}, fx, -500},
          {{{&FrmIndstil::txtFrequencyX, "-4"}}, fx, 250},
          {{{&FrmIndstil::txtFrequencyX, "2,5"}}, fx, -400},
          {{{&FrmIndstil::txtFrequencyX, "3/2"}}, fx, -1000.0 / 3 * 2},
          {{{&FrmIndstil::txtFrequencyX, "0"}}, fx, 0},
          {{{&FrmIndstil::txtFrequencyX, ""}}, fx, 0},
          {{{&FrmIndstil::txtFrequencyX, "5/0"}}, fx, 0},
          // "/n" stands for (n + 1) / n.
          {{{&FrmIndstil::txtFrequencyX, "/3"}}, fx, -750},
          {{{&FrmIndstil::txtFrequencyX, "/0.5"}}, fx, -1000.0 / 1.5 * 0.5},
          {{{&FrmIndstil::txtFrequencyX, "/"}}, fx, 0},
          // Flower writes (f + 1) / f in front of the text.
          {{{&FrmIndstil::txtFrequencyX, "3"}}, fx, -750, true},
          {{{&FrmIndstil::txtFrequencyX, "2.5"}}, fx, -1000.0 / 3.5 * 2.5, true},
          {{{&FrmIndstil::txtFrequencyX, "2,5"}}, fx, -1000.0 / 3.5 * 2.5, true},
          {{{&FrmIndstil::txtFrequencyX, "3/2"}}, fx, -750, true},
          {{{&FrmIndstil::txtFrequencyX, "/3"}}, fx, 0, true},
          {{{&FrmIndstil::txtFrequencyY, "3"}}, fy, -1000.0 / 3},
          {{{&FrmIndstil::txtFrequencyY, "/3"}}, fy, -750},
          {{{&FrmIndstil::txtFrequencyY, "3"}}, fy, -750, true},
          {{{&FrmIndstil::txtFrequencyY, "/"}}, fy, 0},
      },
      false);
}

TEST_F(FigureParametersTest, FrequencyYFallsBackAndTinyCoefficientsHaveAFloor) {
  const Getter fx = Field<&R::FrequencyCoefX>;
  const Getter fy = Field<&R::FrequencyCoefY>;
  RunCases(
      {
          {{{&FrmIndstil::txtFrequencyX, "2"}}, fy, -500},
          {{{&FrmIndstil::txtFrequencyX, "2"}, {&FrmIndstil::txtFrequencyY, "0"}}, fy, -500},
          {{{&FrmIndstil::txtFrequencyX, "2"}, {&FrmIndstil::txtFrequencyY, "/"}}, fy, -500},
          {{{&FrmIndstil::txtFrequencyX, "2"}, {&FrmIndstil::txtFrequencyY, "4"}}, fy, -250},
          {{{&FrmIndstil::txtFrequencyX, "500000"}}, fx, 0.003},
          {{{&FrmIndstil::txtFrequencyX, "-500000"}}, fx, 0.003},
          {{{&FrmIndstil::txtFrequencyX, "500000"}}, fy, 0.003},
          {{{&FrmIndstil::txtFrequencyX, "2"}, {&FrmIndstil::txtFrequencyY, "400000"}}, fy, 0.003},
          {{{&FrmIndstil::txtFrequencyX, "300000"}}, fx, -1000.0 / 300000},
      },
      true);
}

// Here "/4" means 1/4, unlike the frequency boxes, where "/3" means 4/3. Fall-backs go by
// emptiness: Power 2 Y takes Power 2 X, which takes Power 1 X, which is 1 when empty. A text such
// as "abc" is not empty, so it gives 0 and not the default. "/" and "/0" give 0 as well, without a
// division error.
TEST_F(FigureParametersTest, PowersHaveShortcutsAndFallBacks) {
  const Getter p1x = Field<&R::Power1X>;
  const Getter p2x = Field<&R::Power2X>;
  const Getter p1y = Field<&R::Power1Y>;
  const Getter p2y = Field<&R::Power2Y>;
  RunCases(
      {
          {{}, p1x, 1.0},
          {{{&FrmIndstil::txtPower1X, "3"}}, p1x, 3},
          {{{&FrmIndstil::txtPower1X, "-2"}}, p1x, -2},
          {{{&FrmIndstil::txtPower1X, "2,5"}}, p1x, 2.5},
          {{{&FrmIndstil::txtPower1X, "/4"}}, p1x, 0.25},
          {{{&FrmIndstil::txtPower1X, "/-4"}}, p1x, -0.25},
          {{{&FrmIndstil::txtPower1X, "/"}}, p1x, 0},
          {{{&FrmIndstil::txtPower1X, "/0"}}, p1x, 0},
          {{{&FrmIndstil::txtPower1X, "1/2"}}, p1x, 0.5},
          {{{&FrmIndstil::txtPower1X, "abc"}}, p1x, 0},
          {{}, p2x, 1.0},
          {{{&FrmIndstil::txtPower1X, "3"}}, p2x, 3},
          {{{&FrmIndstil::txtPower1X, "3"}}, p1y, 3},
          {{{&FrmIndstil::txtPower1X, "3"}}, p2y, 3},
          {{{&FrmIndstil::txtPower1X, "3"}, {&FrmIndstil::txtPower2X, "0.5"}}, p2y, 0.5},
          {{{&FrmIndstil::txtPower1X, "3"}, {&FrmIndstil::txtPower2X, "0.5"}}, p1y, 3},
          {{{&FrmIndstil::txtPower1Y, "/2"}, {&FrmIndstil::txtPower2Y, "4"}}, p1y, 0.5},
          {{{&FrmIndstil::txtPower1Y, "/2"}, {&FrmIndstil::txtPower2Y, "4"}}, p2y, 4},
          // A blank is a text, not an empty box: no fall-back.
          {{{&FrmIndstil::txtPower1X, "3"}, {&FrmIndstil::txtPower2X, " "}}, p2x, 0},
      },
      false);
}

// A plain number or fraction is a phase in turns: 0.25 gives 0.25 * 2 * Pi and factor 1. A leading
// "-" makes a Rotation text a factor in percent with phase 0, so "-50" gives 0.5, and "-1/-4"
// gives 0.01 because reading stops after the 1. "/-4" is the factor 1/4. Stretch differs in that
// "-50" sets the factor 0.5 and a phase as well.
TEST_F(FigureParametersTest, RotationAndStretchFollowTheAngleRule) {
  // One box text sets both a phase and a factor, so many texts appear in two rows, one for each
  // field.
  const Getter rpx = Field<&R::RotationPhaseX>;
  const Getter rfx = Field<&R::RotationFactorX>;
  const Getter spx = Field<&R::StretchPhaseX>;
  const Getter sfx = Field<&R::StretchFactorX>;
  const Getter rpy = Field<&R::RotationPhaseY>;
  const Getter rfy = Field<&R::RotationFactorY>;
  const Getter sfy = Field<&R::StretchFactorY>;
  const Box rx = &FrmIndstil::txtRotationX, sx = &FrmIndstil::txtStretchX;
  const Box ry = &FrmIndstil::txtRotationY, sy = &FrmIndstil::txtStretchY;
  // With Ribbon a plain Stretch number is a percentage too, so 0.5 gives 0.005 besides its phase
  // of Pi. The axes differ when the box is empty: Stretch X gets factor 0 and Stretch Y gets 1.
  // Since Ribbon puts a Stretch factor in force on both axes, the Rotation phases end at 0 while
  // Rotation factors such as 0.5 from "-50" stay.
  RunCases(
      {
          {{{rx, "0.25"}}, rpx, 0.25 * Pi * 2},
          {{{rx, "0,25"}}, rpx, 0.25 * Pi * 2},
          {{{rx, "1/4"}}, rpx, 0.25 * Pi * 2},
          {{{rx, "-1/-4"}}, rfx, 0.01},
          {{{rx, "0.25"}}, rfx, 1},
          {{{rx, "/4"}}, rpx, 0},
          {{{rx, "/4"}}, rfx, 1},
          {{{rx, "-50"}}, rpx, 0},
          {{{rx, "-50"}}, rfx, 0.5},
          {{{rx, "/-4"}}, rpx, 0},
          {{{rx, "/-4"}}, rfx, 0.25},
          {{{rx, "-"}}, rfx, 0},
          {{{rx, "/-0"}}, rfx, 0},
          {{{rx, "+"}}, rpx, 0},
          {{{rx, "+"}}, rfx, 1},
          // "Begins with" looks at the first character as it stands.
          {{{rx, " -50"}}, rpx, 50 * Pi * 2},
          {{{rx, " -50"}}, rfx, 1},
          // A Stretch factor zeroes the Rotation phase of its axis.
          {{{sx, "-50"}}, sfx, 0.5},
          {{{sx, "-50"}}, spx, 50 * Pi * 2},
          {{{rx, "0.25"}, {sx, "-50"}}, rpx, 0},
          {{{rx, "0.25"}, {sx, "0.5"}}, rpx, 0.25 * Pi * 2},
          {{{rx, "0.25"}, {sx, "0.5"}}, spx, Pi},
          {{{rx, "0.25"}, {sx, "0.5"}}, sfx, 1},
          {{{sx, "/-4"}}, sfx, 0.25},
          // Rotation Y falls back to the X phase unless Rotation X starts with "-".
          {{{rx, "0.25"}}, rpy, 0.25 * Pi * 2},
          {{{rx, "0.25"}}, rfy, 1},
          {{{rx, "-50"}}, rpy, 0},
          {{{rx, " -50"}}, rpy, 50 * Pi * 2},
          {{{rx, "0.25"}, {ry, "0.5"}}, rpy, Pi},
          {{{rx, "0.25"}, {ry, "-20"}}, rfy, 0.2},
          {{{rx, "0.25"}, {ry, " "}}, rpy, 0},
          // The fall-back comes last and overrides a Stretch Y factor entry.
          {{{rx, "0.25"}, {sy, "-50"}}, rpy, 0.25 * Pi * 2},
          {{{rx, "0.25"}, {ry, "0.5"}, {sy, "-50"}}, rpy, 0},
          // Ribbon: every Stretch text sets its factor.
          {{{sx, "0.5"}}, sfx, 0.005, false, true},
          {{{sx, "0.5"}}, spx, Pi, false, true},
          {{{rx, "0.25"}, {sx, "0.5"}}, rpx, 0, false, true},
          {{{sx, "/4"}}, sfx, 0.25, false, true},
          {{}, sfx, 0, false, true},
          {{}, sfy, 1, false, true},
          {{{sy, "/"}}, sfy, 1, false, true},
          {{{sy, "  "}}, sfy, 1, false, true},
          {{{sy, "0.5"}}, sfy, 0.005, false, true},
          {{}, sfy, 1},
          {{{rx, "0.25"}, {ry, "0.5"}}, rpx, 0, false, true},
          {{{rx, "0.25"}, {ry, "0.5"}}, rpy, 0, false, true},
          {{{rx, "-50"}, {ry, "-20"}}, rfx, 0.5, false, true},
          {{{rx, "-50"}, {ry, "-20"}}, rfy, 0.2, false, true},
      },
      false);
}

// The whole text must be a number or a fraction; otherwise the default applies. "1 5" and "2,5,1"
// therefore give Radius X its default of 1, where an amplitude box would read 15 and 2.5 from
// them.
TEST_F(FigureParametersTest, NumberBoxesTakeNumbersFractionsOrDefaults) {
  const Box rx = &FrmIndstil::txtRadiusX, ry = &FrmIndstil::txtRadiusY;
  const Getter radx = Field<&R::RadiusX>;
  // Radius Y takes the X value when its box is empty, but "abc" or a blank gives 1. The spiral,
  // cyclo and combine boxes differ: there an unreadable Y text takes the X value too.
  const Getter rady = Field<&R::RadiusY>;
  // For the offsets, 1 stands for 3875 twips in X and 3705 in Y at the panel's design height, so
  // "0.5" gives 1937.5 while "1/2" stays 0.5. Offset Y has no fall-back to X and remains 0.
  RunCases(
      {
          {{{rx, ".5"}}, radx, 0.5},
          {{{rx, " .5 "}}, radx, 0.5},
          {{{rx, "-.5"}}, radx, -0.5},
          {{{rx, "  -.5"}}, radx, -0.5},
          {{{rx, "-.5e1"}}, radx, -5},
          {{{rx, "1/2"}}, radx, 0.5},
          {{{rx, "+0.5"}}, radx, 0.5},
          {{{rx, "2,5"}}, radx, 2.5},
          {{{rx, "0.1"}}, radx, 0.1},
          {{{rx, "abc"}}, radx, 1.0},
          {{{rx, "1 5"}}, radx, 1.0},
          {{{rx, "2,5,1"}}, radx, 1.0},
          {{}, radx, 1.0},
          {{{rx, "0.5"}}, rady, 0.5},
          {{{rx, "0.5"}, {ry, "abc"}}, rady, 1.0},
          {{{rx, "0.5"}, {ry, " "}}, rady, 1.0},
          {{{rx, "0.5"}, {ry, "3/4"}}, rady, 0.75},
          // Offsets: a number is scaled by the panel's height (8310 twips), a
          // fraction is taken in twips.
          {{{&FrmIndstil::txtOffsetX, "0.5"}}, Field<&R::OffsetTwipsX>, 1937.5},
          {{{&FrmIndstil::txtOffsetX, "-1"}}, Field<&R::OffsetTwipsX>, -3875},
          {{{&FrmIndstil::txtOffsetX, "1/2"}}, Field<&R::OffsetTwipsX>, 0.5},
          {{{&FrmIndstil::txtOffsetX, "abc"}}, Field<&R::OffsetTwipsX>, 0},
          {{{&FrmIndstil::txtOffsetY, "1"}}, Field<&R::OffsetTwipsY>, 3705},
          {{{&FrmIndstil::txtOffsetY, ".5"}}, Field<&R::OffsetTwipsY>, 1852.5},
          {{{&FrmIndstil::txtOffsetX, "0.5"}}, Field<&R::OffsetTwipsY>, 0},
          // Defaults and Y fall-backs for any text that is neither a number
          // nor a fraction.
          {{}, Field<&R::SpiralFixedX>, 1.0},
          {{{&FrmIndstil::txtSpiralFixedX, "2"}}, Field<&R::SpiralFixedY>, 2},
          {{{&FrmIndstil::txtSpiralFixedX, "2"}, {&FrmIndstil::txtSpiralFixedY, "abc"}},
           Field<&R::SpiralFixedY>, 2},
          {{{&FrmIndstil::txtSpiralFixedX, "2"}, {&FrmIndstil::txtSpiralFixedY, "3"}},
           Field<&R::SpiralFixedY>, 3},
          {{}, Field<&R::SpiralMoveX>, 1.0},
          {{{&FrmIndstil::txtSpiralMoveX, "1.01"}}, Field<&R::SpiralMoveY>, 1.01},
          {{{&FrmIndstil::txtSpiralMoveX, "1.01"}, {&FrmIndstil::txtSpiralMoveY, "1/4"}},
           Field<&R::SpiralMoveY>, 0.25},
          {{}, Field<&R::CycloX>, 0},
          {{{&FrmIndstil::txtCycloX, "0.5"}}, Field<&R::CycloY>, 0.5},
          {{{&FrmIndstil::txtCycloX, "0.5"}, {&FrmIndstil::txtCycloY, "-.25"}}, Field<&R::CycloY>,
           -0.25},
          {{}, Field<&R::CycloPowerX>, 1.0},
          {{{&FrmIndstil::txtCycloPowerX, "2"}}, Field<&R::CycloPowerY>, 2},
          {{}, Field<&R::CombineX>, 0},
          {{{&FrmIndstil::txtCombineX, "0.3"}}, Field<&R::CombineY>, 0.3},
          {{{&FrmIndstil::txtCombineX, "0.3"}, {&FrmIndstil::txtCombineY, "x"}},
           Field<&R::CombineY>, 0.3},
          {{{&FrmIndstil::txtCombineX, "0.3"}, {&FrmIndstil::txtCombineY, "1/4"}},
           Field<&R::CombineY>, 0.25},
      },
      false);
}

// The text and the pen style are the input; the two pen values and the three divisors are what
// must come out.
struct PenCase {
  const char* text;
  int penStyle;
  long x, y, large, medium, small;
};

// The number is rounded half to even first, so 2.5 gives 2 and 3.5 gives 4. The divisors follow
// the sign of the rounded value: "-.5" becomes 0 and gets 50, 100 and 200 like a positive number.
// X and Y differ only for a negative value with a style of -33 or lower, where X turns positive;
// style -32 leaves both at -33.
TEST_F(FigureParametersTest, PenStyleValueAndShapeDivisors) {
  const PenCase cases[] = {
      {"-100", -50, 100, -100, 75, 150, 300},
      {"-100", -1, -100, -100, 75, 150, 300},
      {"-100", 4, -100, -100, 75, 150, 300},
      {"-33", -33, 33, -33, 75, 150, 300},
      {"-33", -32, -33, -33, 75, 150, 300},
      {"7", -50, 7, 7, 50, 100, 200},
      {"2.5", -1, 2, 2, 50, 100, 200},
      {"3.5", -1, 4, 4, 50, 100, 200},
      {"-.5", -50, 0, 0, 50, 100, 200},
      {"-2147483648", -1, -2147483648L, -2147483648L, 75, 150, 300},
      // No number: both values 1 and the divisors as they were (never read).
      {"", -1, 1, 1, 0, 0, 0},
      {"abc", -1, 1, 1, 0, 0, 0},
      {"1/2", -1, 1, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Clears the divisors left by the row before, so the 0s expected for texts without a number
    // show that the read did not touch them. The pen style has to be set after this.
    pen = {};
    pen.PenStyle = static_cast<Integer>(c.penStyle);
    panel->txtPenStyleValue.setText(c.text);
    ASSERT_NO_THROW(ReadFigureParameters()) << c.text;
    EXPECT_EQ(pen.PenStyleValueX, c.x) << c.text << " style " << c.penStyle;
    EXPECT_EQ(pen.PenStyleValueY, c.y) << c.text << " style " << c.penStyle;
    EXPECT_EQ(pen.ShapeDivisorLarge, c.large) << c.text;
    EXPECT_EQ(pen.ShapeDivisorMedium, c.medium) << c.text;
    EXPECT_EQ(pen.ShapeDivisorSmall, c.small) << c.text;
    EXPECT_EQ(pen.PenStyle, c.penStyle) << "the set-up's pen style is only read";
  }
}

// The divisors carry over from one read to the next, unlike the two pen values, which go back to
// 1.
TEST_F(FigureParametersTest, ShapeDivisorsKeepTheirValueWithoutANumber) {
  // This first read puts 75, 150 and 300 in place for the second read to leave alone.
  panel->txtPenStyleValue.setText("-5");
  ReadFigureParameters();
  panel->txtPenStyleValue.setText("");
  ReadFigureParameters();
  EXPECT_EQ(pen.PenStyleValueX, 1);
  EXPECT_EQ(pen.PenStyleValueY, 1);
  EXPECT_EQ(pen.ShapeDivisorLarge, 75);
  EXPECT_EQ(pen.ShapeDivisorMedium, 150);
  EXPECT_EQ(pen.ShapeDivisorSmall, 300);
}

TEST_F(FigureParametersTest, PenStyleValueBeyondALongFails) {
  // Above the largest Long, one below the smallest, and beyond even a Double.
  for (const char* text : {"3e9", "-2147483649", "1e400"}) {
    panel->txtPenStyleValue.setText(text);
    EXPECT_EQ(ErrorOf(ReadFigureParameters), vb::ErrOverflow) << text;
  }
  // The smallest Long has no positive partner for a sized stamp.
  pen.PenStyle = -50;
  panel->txtPenStyleValue.setText("-2147483648");
  EXPECT_EQ(ErrorOf(ReadFigureParameters), vb::ErrOverflow);
  // Y is stored before the sign of X is turned, so it already holds the new value when that step
  // overflows.
  EXPECT_EQ(pen.PenStyleValueY, std::numeric_limits<Long>::min());
}

// The 1500 in the sums below is 3000 divided by the amplitude shift, which is 1 + 1 = 2 here. Both
// axes share it, as Amplitude Y falls back to 1.
TEST_F(FigureParametersTest, ScalesShiftsAndOffsetCorrection) {
  Set(&FrmIndstil::txtAmplitudeX, "1");
  Set(&FrmIndstil::txtFrequencyX, "2");
  Set(&FrmIndstil::txtRadiusX, "0.5");
  ReadFigureParameters();
  CompleteFigureParameters();
  EXPECT_EQ(fp.ScaleX, 1851);  // 8055 * 1500 / 6528 = 1850.87
  EXPECT_EQ(fp.ScaleY, 1606);  // 6990 * 1500 / 6528 = 1606.16
  EXPECT_EQ(fp.StepMultiplier, 1);
  EXPECT_DOUBLE_EQ(fp.AmplitudeShiftX, 2);
  EXPECT_FLOAT_EQ(fp.AmplitudeShiftY, 2);
  // The correction works with the rounded scale; the unrounded one would give about 1850.87.
  EXPECT_DOUBLE_EQ(fp.OffsetTwipsX, 1851);  // 1851 * (1 - 0.5) * 2
  EXPECT_DOUBLE_EQ(fp.OffsetTwipsY, 1606);  // Radius Y falls back to 0.5
  // A typed frequency makes the figure fully determined, so the random source is left alone.
  EXPECT_EQ(services.drawsTaken, 0);
}

// The axes get different amplitudes and drawing parts, so a mix-up between X and Y shows. X
// divides 3000 by 1 + 3, and Y divides it by 1 + 0.1 and then takes half the height.
TEST_F(FigureParametersTest, ScalesFollowAmplitudeAndDrawingPart) {
  Set(&FrmIndstil::txtFrequencyX, "2");
  Set(&FrmIndstil::txtAmplitudeX, "3");
  Set(&FrmIndstil::txtAmplitudeY, "0.1");
  Set(&FrmIndstil::txtOffsetX, "0.5");
  Set(&FrmIndstil::txtOffsetY, "-1/2");
  Module1::DrawingLayout.DrawPartY = 0.5f;
  ReadFigureParameters();
  CompleteFigureParameters();
  EXPECT_EQ(fp.ScaleX, 925);  // 8055 * 750 / 6528 = 925.44
  EXPECT_EQ(fp.ScaleY, 1460);  // 0.5 * 6990 * (3000 / 1.1) / 6528 = 1460.14
  EXPECT_DOUBLE_EQ(fp.AmplitudeShiftX, 4);
  EXPECT_FLOAT_EQ(fp.AmplitudeShiftY, 1.1f);
  // Radius 1 leaves the offsets as the boxes gave them.
  EXPECT_DOUBLE_EQ(fp.OffsetTwipsX, 1937.5);
  // "-1/2" is a fraction and so is taken in twips, not multiplied by 3705.
  EXPECT_DOUBLE_EQ(fp.OffsetTwipsY, -0.5);
}

TEST_F(FigureParametersTest, ScalesRoundHalfToEven) {
  // 17 * (3000 / 3.125) / 6528 = 2.5 and 51 * 960 / 6528 = 7.5 exactly.
  Set(&FrmIndstil::txtFrequencyX, "2");
  // 2.125 and the shift 3.125 are exact in binary, so the quotients land exactly on a half. The
  // two sizes are needed together: rounding half up would turn 2.5 into 3, and cutting off would
  // turn 7.5 into 7.
  Set(&FrmIndstil::txtAmplitudeX, "2.125");
  tegn->setWidth(17);
  tegn->setHeight(51);
  ReadFigureParameters();
  CompleteFigureParameters();
  EXPECT_EQ(fp.ScaleX, 2);
  EXPECT_EQ(fp.ScaleY, 8);
}

// An empty Frequency X asks for a random figure. The first number drawn makes the amplitude and
// the second the frequency coefficient; swapping the draws would change both results.
TEST_F(FigureParametersTest, RandomFigureDrawsAmplitudeThenFrequency) {
  services.draws = {0.75, 0.123};
  Set(&FrmIndstil::txtAmplitudeX, "3");
  Set(&FrmIndstil::txtAmplitudeY, "2");
  ReadFigureParameters();
  CompleteFigureParameters();
  EXPECT_EQ(services.drawsTaken, 2);
  EXPECT_DOUBLE_EQ(fp.AmplitudeX, 0.5);  // 2 * 0.75 - 1; the typed 3 is replaced
  EXPECT_DOUBLE_EQ(fp.AmplitudeY, 0.5);
  // 12.3 - 50 is -37.7, which floor takes down to -38; cutting off the decimals would give -370
  // instead.
  EXPECT_DOUBLE_EQ(fp.FrequencyCoefX, -380);  // floor(12.3 - 50) * 10
  EXPECT_FLOAT_EQ(fp.FrequencyCoefY, -380);
  // The random amplitude is settled before the scale is computed: 3000 / (1 + 0.5) = 2000, where
  // the typed 3 would have given 750.
  EXPECT_EQ(fp.ScaleX, 2468);  // 8055 * 2000 / 6528 = 2467.83
}

// The rows cover the ends of both ranges. A draw of 0 gives amplitude -1 and coefficient -500,
// while 0.999999 gives floor(49.9999) * 10 = 490. In between, 0.415 gives floor(-8.5) * 10 = -90.
// "0" and "5/0" count as no frequency, just as an empty box does.
TEST_F(FigureParametersTest, RandomFigureValues) {
  struct Case {
    const char* frequencyX;
    double r1, r2;
    double amplitude, coefficient;
  };
  const Case cases[] = {
      {"", 0.0, 0.0, -1, -500},
      {"0", 0.999, 0.999999, 0.998f, 490},
      {"5/0", 0.3, 0.415, -0.4f, -90},
  };
  for (const auto& c : cases) {
    services.draws = {c.r1, c.r2};
    // The count runs on across calls, so it is cleared for the check of two draws per row.
    services.drawsTaken = 0;
    Set(&FrmIndstil::txtFrequencyX, c.frequencyX);
    ReadFigureParameters();
    CompleteFigureParameters();
    EXPECT_EQ(services.drawsTaken, 2) << c.frequencyX;
    // The amplitude is a Single value held in a Double.
    EXPECT_EQ(fp.AmplitudeX, static_cast<double>(static_cast<float>(c.amplitude))) << c.r1;
    EXPECT_EQ(fp.AmplitudeY, fp.AmplitudeX);
    EXPECT_EQ(fp.FrequencyCoefX, c.coefficient) << c.r2;
    EXPECT_EQ(fp.FrequencyCoefY, static_cast<float>(c.coefficient)) << c.r2;
  }
  // A random coefficient of 0 gets the floor.
  services.draws = {0.25, 0.5};
  Set(&FrmIndstil::txtFrequencyX, "");
  ReadFigureParameters();
  CompleteFigureParameters();
  // The draw of 0.5 gives floor(50 - 50) * 10 = 0, which the floor then lifts to 0.003. X holds it
  // as a Double and Y as a Single, hence the two literals.
  EXPECT_EQ(fp.FrequencyCoefX, 0.003);
  EXPECT_EQ(fp.FrequencyCoefY, 0.003f);
  EXPECT_EQ(fp.AmplitudeX, -0.5);
}

// A missing denominator counts as 0, so "3/" fails like "1/0". The frequency boxes divide by the
// numerator instead: "0/5" fails there, and so does "/-1", which stands for (-1 + 1) / -1, while
// "5/0" is accepted as no frequency.
TEST_F(FigureParametersTest, ZeroDenominatorsFail) {
  const std::pair<Box, const char*> cases[] = {
      {&FrmIndstil::txtAmplitudeX, "3/"},   {&FrmIndstil::txtAmplitudeX, "1/0"},
      {&FrmIndstil::txtAmplitudeX, "0/0"},  {&FrmIndstil::txtAmplitudeY, "1/0"},
      {&FrmIndstil::txtFrequencyX, "0/5"},  {&FrmIndstil::txtFrequencyX, "/-1"},
      {&FrmIndstil::txtFrequencyY, "0/5"},  {&FrmIndstil::txtPower1X, "3/"},
      {&FrmIndstil::txtPower2Y, "1/0"},     {&FrmIndstil::txtRotationX, "1/0"},
      {&FrmIndstil::txtStretchY, "2/0"},    {&FrmIndstil::txtRadiusX, "1/0"},
      {&FrmIndstil::txtOffsetY, "1/0"},     {&FrmIndstil::txtSpiralMoveY, "0/0"},
      {&FrmIndstil::txtCycloPowerX, "3/"},  {&FrmIndstil::txtCombineY, "1/0"},
  };
  for (const auto& [box, text] : cases) {
    // A bad text left from the row before would raise the same error and hide a row that does not
    // fail.
    for (auto* b : panel->parameterBoxes()) b->setText("");
    Set(box, text);
    EXPECT_EQ(ErrorOf(ReadFigureParameters), vb::ErrDivisionByZero) << text;
  }
}

// The limit is that of the field. 1e400 is too large for a Double, but 1e39 is already too large
// for a Single. Others overflow in the arithmetic: 1000 / 1e-310 leaves the Double range, 1000 /
// 1e-300 fits a Double but not the Single Y coefficient, and 1e38 turns times 2 * Pi is about
// 6.3e38, above the Single limit of about 3.4e38.
TEST_F(FigureParametersTest, NumbersBeyondTheirFieldOverflow) {
  const std::pair<Box, const char*> cases[] = {
      {&FrmIndstil::txtAmplitudeX, "1e400"},  {&FrmIndstil::txtFrequencyX, "1e-310"},
      {&FrmIndstil::txtFrequencyY, "1e-300"}, {&FrmIndstil::txtPower1X, "1e39"},
      {&FrmIndstil::txtPower2X, "/1e-39"},    {&FrmIndstil::txtRotationX, "1e38"},
      {&FrmIndstil::txtRadiusX, "1e999"},     {&FrmIndstil::txtOffsetX, "1e308"},
      {&FrmIndstil::txtCycloX, "1e39"},       {&FrmIndstil::txtCycloPowerY, "-1e39"},
  };
  for (const auto& [box, text] : cases) {
    for (auto* b : panel->parameterBoxes()) b->setText("");
    Set(box, text);
    EXPECT_EQ(ErrorOf(ReadFigureParameters), vb::ErrOverflow) << text;
  }
}

// A failed read is not rolled back. The fields are written in a set order, so afterwards the
// record mixes new values from before the failing box with old ones from there on. Reordering the
// reads would change what this test sees.
TEST_F(FigureParametersTest, FieldsBeforeAFailureKeepTheirNewValues) {
  Set(&FrmIndstil::txtAmplitudeX, "1");
  Set(&FrmIndstil::txtRadiusX, "2");
  Set(&FrmIndstil::txtOffsetX, "0.1");
  Set(&FrmIndstil::txtCycloX, "0.7");
  Set(&FrmIndstil::txtRotationX, "0.25");
  // This good read supplies the old values that the second, failing read may leave in place.
  ReadFigureParameters();

  Set(&FrmIndstil::txtAmplitudeX, "3");
  Set(&FrmIndstil::txtPower1X, "2");
  // The box that fails. Amplitude and power are read before it; offset, cyclo and rotation come
  // after it.
  Set(&FrmIndstil::txtRadiusX, "1/0");
  Set(&FrmIndstil::txtOffsetX, "0.2");
  Set(&FrmIndstil::txtCycloX, "0.2");
  Set(&FrmIndstil::txtRotationX, "0.5");
  EXPECT_EQ(ErrorOf(ReadFigureParameters), vb::ErrDivisionByZero);
  EXPECT_DOUBLE_EQ(fp.AmplitudeX, 3);
  EXPECT_FLOAT_EQ(fp.Power1X, 2);
  // The failing field itself keeps its old value, as the division fails before anything is stored.
  EXPECT_DOUBLE_EQ(fp.RadiusX, 2);
  // Still 0.1 * 3875 from the first read; the new text would have given 775.
  EXPECT_DOUBLE_EQ(fp.OffsetTwipsX, 387.5);
  EXPECT_FLOAT_EQ(fp.CycloX, 0.7f);
  EXPECT_FLOAT_EQ(fp.RotationPhaseX, 0.25 * Pi * 2);
}

// The completion has an order too: scales, step multiplier and the X shift are in place before the
// Y shift fails, and the offset correction comes after it.
TEST_F(FigureParametersTest, AFailureInTheCompletionKeepsTheEarlierSteps) {
  Set(&FrmIndstil::txtAmplitudeX, "1");
  Set(&FrmIndstil::txtFrequencyX, "2");
  Set(&FrmIndstil::txtRadiusX, "0.5");
  // This reads without trouble, but the shift of 1 + 1e300 does not fit the Single it is stored
  // in.
  Set(&FrmIndstil::txtAmplitudeY, "1e300");
  ReadFigureParameters();
  const double offsetBefore = fp.OffsetTwipsX;
  EXPECT_EQ(ErrorOf(CompleteFigureParameters), vb::ErrOverflow);
  EXPECT_EQ(fp.ScaleX, 1851);
  // With so large an amplitude 3000 / (1 + 1e300) is practically 0, and the scale rounds to 0.
  EXPECT_EQ(fp.ScaleY, 0);
  EXPECT_EQ(fp.StepMultiplier, 1);
  EXPECT_DOUBLE_EQ(fp.AmplitudeShiftX, 2);
  // With Radius 0.5 the correction would have added 1851 * (1 - 0.5) * 2 = 1851, so an unchanged
  // offset shows that this step was not reached.
  EXPECT_DOUBLE_EQ(fp.OffsetTwipsX, offsetBefore);
}

}  // namespace
