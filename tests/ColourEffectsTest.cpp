/*
 * Checks colour effects at two levels: raw channel values from EvaluateColourEffect, and the
 * finished colour that SætFarve leaves in Module1::DrawingColors. The table tests pass a channel's
 * settings and a point straight in, so they see rounding, negative values and overflow before any
 * limiting. The function tests fill Module1::ColorSettings and go through ColourAt, which adds
 * mirrors, contrast, jitter, clamping, packing and error reporting. Random draws and message boxes
 * are served by a scripted object, so draw order and the number of messages can be checked. The
 * settings, the current colour and the report-once state are shared between calls, so the fixture
 * resets them around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <limits>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "ColourChannel.h"
#include "TestWindows.h"
#include "app/Module1.h"
#include "colour/ColourEffects.h"
#include "platform/Services.h"

namespace {

// As coordinates these must still give a colour: the clamping test expects NaN to act like -1 and
// the infinities to act like the nearest edge.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// Random numbers come from a queue; a draw nobody queued is a failure.
class ScriptedServices : public platform::Services {
 public:
  // Draws are taken from the front. Tests assign a whole new list, which also discards anything an
  // earlier step left unused.
  std::deque<double> queued;
  // Counts attempts, including draws that throw or find the queue empty. It runs on through a
  // test, so a test that checks it after several steps sets it back to 0 first.
  int draws = 0;
  struct Box {
    std::string prompt;
    int buttons;
    std::string title;
  };
  // Every message box is recorded here instead of being shown, so a test can check both its
  // wording and how many appeared.
  std::vector<Box> boxes;

  // Runs at every draw: a test may throw there.
  std::function<void()> onDraw;

  double rnd() override {
    // The count comes before the hook and the queue is touched last, so a draw that throws is
    // counted but uses up no queued number.
    ++draws;
    if (onDraw) onDraw();
    if (queued.empty()) {
      // ADD_FAILURE marks the test as failed without leaving the function, so a harmless 0.0 has
      // to be returned for the caller to carry on with.
      ADD_FAILURE() << "unexpected random draw #" << draws;
      return 0.0;
    }
    double r = queued.front();
    queued.pop_front();
    return r;
  }
  int msgBox(const std::string& prompt, int buttons, const std::string& title) override {
    boxes.push_back({prompt, buttons, title});
    return platform::ResultOk;
  }
};

// Fixture for both groups of tests. The two aliases below only give the tests separate suite
// names; setup and helpers are the same.
class ColourTest : public ::testing::Test, protected TestWindows {
 protected:
  // The scripted services must be installed before any colour is computed, since draws and
  // messages go through them. BeginColourRun makes the first failure of the test eligible for a
  // message again.
  void SetUp() override {
    OpenWindows();
    platform::setServices(&services);
    BeginColourRun();
  }
  // The services object is a member of the fixture, so the global pointer to it is cleared before
  // the fixture is destroyed. The records and the run state outlive the fixture; without the last
  // two calls one test's settings, or its already shown failure, would reach the next test.
  void TearDown() override {
    platform::setServices(nullptr);
    CloseWindows();
    Module1::ResetRecords();
    BeginColourRun();
  }

  // The result is read from the shared record, not returned by SætFarve. After a failed call this
  // is therefore the partly built colour, or the previous one if the call ended early enough.
  Long ColourAt(Single x, Single y) {
    tegn->SætFarve(x, y);
    return Module1::DrawingColors.CurrentColor;
  }
  // Red is in the low byte, green in the next and blue in the third, so 65535 = 255 + 256 * 255 is
  // full red and green without blue, which is yellow.
  static Long Red(Long c) { return c & 0xFF; }
  static Long Green(Long c) { return (c >> 8) & 0xFF; }
  static Long Blue(Long c) { return (c >> 16) & 0xFF; }

  // The panel's start values: yellow everywhere.
  static void UseStartValues() {
    auto& s = Module1::ColorSettings;
    s.Red = Channel(0, 255, 255);
    s.Green = Channel(0, 255, 255);
    s.Blue = Channel(0, 0, 0);
    s.ColorMirrorX = s.ColorMirrorY = s.ColorSwapXY = 0;
  }

  // Evaluates one effect directly, starting from a value no effect gives.
  static Long Evaluate(const ColorChannelSettings& c, Single x, Single y) {
    Long w = -999;
    EvaluateColourEffect(c, x, y, w);
    return w;
  }

  ScriptedServices services;
};

using ColourEffectTable = ColourTest;
using ColourFunction = ColourTest;

// Expected is the raw value and may lie outside 0..255. Randomize stands last with a default so
// that most rows can leave it out.
struct EffectCase {
  int effect;
  int minimum, maximum;
  float contrast;
  float x, y;
  Long expected;
  int randomize = 0;
};

void ExpectCases(const std::vector<EffectCase>& cases) {
  for (const auto& c : cases) {
    auto settings = Channel(static_cast<Integer>(c.effect), static_cast<Integer>(c.minimum),
                            static_cast<Integer>(c.maximum), c.contrast,
                            static_cast<Integer>(c.randomize));
    // The odd start value exposes an effect that fails to set its result, or that builds on the
    // incoming value when it should start afresh.
    Long w = -999;
    EvaluateColourEffect(settings, c.x, c.y, w);
    EXPECT_EQ(w, c.expected) << "effect " << c.effect << " m " << c.minimum << " M " << c.maximum
                             << " C " << c.contrast << " at (" << c.x << ", " << c.y << ")";
  }
}

// ---------------------------------------------------------------------------
// The effect table on its own: raw channel values, before the 0..255 clamp.

TEST_F(ColourEffectTable, SelfColouredRampsAndFolds) {
  // The ramp is m + (M - m) * (x + 1) / 2 and the fold is m + (M - m) * |x|. With m 200, M 100 and
  // x 0.5 the ramp gives 200 - 75 = 125, and the fold at -0.5 gives 200 - 50 = 150. Halves round
  // to the even neighbour.
  ExpectCases({
      // Self-colored: the Minimum, or the jitter (x) around it when randomized.
      {0, 77, 0, 0, 0.3f, -0.8f, 77},
      {0, 77, 0, 0, 0.05f, 0.9f, 83, 10},   // 6.4 + 77
      {0, 250, 0, 0, 0.5f, 0, 255, 200},    // 314 limited
      {0, 10, 0, 0, -0.5f, 0, 0, 200},      // -54 limited
      // Ramp and fold in x, then in y.
      {1, 0, 255, 0, -1, 0.7f, 0},
      {1, 0, 255, 0, 1, -0.7f, 255},
      {1, 0, 255, 0, 0, 1, 128},            // 127.5 to the even 128
      {1, 0, 255, 0, 0.5f, 0, 191},         // 191.25
      {2, 0, 255, 0, -0.5f, 1, 128},        // 127.5
      {2, 0, 255, 0, -1, 0, 255},
      {2, 0, 255, 0, 0, 1, 0},
      {3, 0, 255, 0, 1, -0.5f, 64},         // 63.75
      {4, 0, 255, 0, -1, 0.25f, 64},        // 63.75
      // A Maximum below the Minimum runs the ramp the other way.
      {1, 200, 100, 0, 1, 0, 100},
      {1, 200, 100, 0, 0.5f, 0, 125},
      {2, 200, 100, 0, -0.5f, 0, 150},
  });
}

TEST_F(ColourEffectTable, PairPatternsOfTheThreeFamilies) {
  // At (0.5, -1) with m 100, M 200: L(x) 175, A(x) 150, Lr(x) 125, Ar(x) 150,
  // Lo(x) 25, Ao(x) 50; L(y) 100, A(y) 200, Lr(y) 200, Ar(y) 100, Lo(y) 100,
  // Ao(y) 0.
  const float x = 0.5f, y = -1;
  // The rows follow from the values above. Effect 5 is the mean (175 + 100) / 2 = 137.5, rounded
  // to the even 138; effect 13 gives 162.5, which goes down to the even 162. Effect 9 is a product
  // over 256: 175 * 100 / 256 = 68.4, so 68.
  ExpectCases({
      {5, 100, 200, 0, x, y, 138},  {6, 100, 200, 0, x, y, 175},  {7, 100, 200, 0, x, y, 125},
      {8, 100, 200, 0, x, y, 188},  {9, 100, 200, 0, x, y, 68},   {10, 100, 200, 0, x, y, 117},
      {11, 100, 200, 0, x, y, 59},  {12, 100, 200, 0, x, y, 137}, {13, 100, 200, 0, x, y, 162},
      {14, 100, 200, 0, x, y, 150}, {15, 100, 200, 0, x, y, 103}, {16, 100, 200, 0, x, y, 78},
      {17, 100, 200, 0, x, y, 188}, {18, 100, 200, 0, x, y, 125}, {19, 100, 200, 0, x, y, 175},
      {20, 100, 200, 0, x, y, 138}, {21, 100, 200, 0, x, y, 137}, {22, 100, 200, 0, x, y, 59},
      {23, 100, 200, 0, x, y, 117}, {24, 100, 200, 0, x, y, 68},  {25, 100, 200, 0, x, y, 138},
      {26, 100, 200, 0, x, y, 200}, {27, 100, 200, 0, x, y, 103}, {28, 100, 200, 0, x, y, 39},
      {29, 100, 200, 0, x, y, 138}, {30, 100, 200, 0, x, y, 75},  {31, 100, 200, 0, x, y, 125},
      {32, 100, 200, 0, x, y, 88},  {33, 100, 200, 0, x, y, 68},  {34, 100, 200, 0, x, y, 0},
      {35, 100, 200, 0, x, y, 59},  {36, 100, 200, 0, x, y, 0},   {37, 100, 200, 0, x, y, 88},
      {38, 100, 200, 0, x, y, 150}, {39, 100, 200, 0, x, y, 34},  {40, 100, 200, 0, x, y, 0},
  });
}

TEST_F(ColourEffectTable, PairPatternWorkedValues) {
  // In the test above the span M - m equals the Minimum, so an offset by either would look the
  // same. The last row tells them apart: Lr(1) is 0, less the span 255 is -255, and the mean with
  // L(-1) = 0 is -127.5.
  ExpectCases({
      {5, 0, 255, 0, 0, 0, 128},       // (127.5 + 127.5) / 2
      {9, 0, 255, 0, 1, 1, 254},       // 255 * 255 / 256, never 255
      {29, 100, 200, 0, 1, 1, 100},    // Lo(1) = 0
      {17, 100, 200, 0, 1, 1, 150},
      {29, 0, 255, 0, -1, 1, -128},    // the offset ramp runs below 0: -127.5
  });
}

TEST_F(ColourEffectTable, RatiosAndTheirZeroDivisors) {
  // Each ratio q is scaled by half the span and added to the Minimum. Effect 41 uses x / (x + y):
  // 0.5 / 0.75 = 2/3, times 127.5 is 85. Effect 45 uses y / x and 47 uses x / y; the even numbers
  // from 42 to 48 drop the sign. From 49 on, half a ramp is added to the already rounded ratio:
  // effect 51 gives 31.875, stored as 32, plus 111.5625 = 143.5625, so 144. Without the first
  // rounding it would be 143.
  ExpectCases({
      {41, 0, 255, 0, 0.5f, 0.25f, 85},
      {41, 20, 120, 0, 0.5f, 0.25f, 53},    // 2/3 * 50 + 20
      {41, 0, 255, 0, -0.25f, 0.75f, -64},  // q -0.5 keeps its sign
      {42, 0, 255, 0, -0.25f, 0.75f, 64},
      {43, 0, 255, 0, 0.75f, -0.25f, -64},
      {44, 0, 255, 0, 0.75f, -0.25f, 64},
      {45, 0, 255, 0, 0.5f, -0.25f, -64},
      {46, 0, 255, 0, 0.5f, -0.25f, 64},
      {47, 0, 255, 0, 0.25f, -0.5f, -64},
      {48, 0, 255, 0, 0.25f, -0.5f, 64},
      {49, 0, 255, 0, 0.5f, 0.25f, 181},    // 85, then + L(x) / 2 = 95.625
      {50, 0, 255, 0, 0.5f, 0.25f, 165},    // 85, then + L(y) / 2 = 79.6875
      {51, 0, 255, 0, 0.75f, 0.25f, 144},   // 32, then + 111.5625
      {52, 0, 255, 0, 0.75f, 0.25f, 112},   // 32, then + 79.6875
      {53, 0, 255, 0, 0.5f, 0.25f, 160},    // 64, then + 95.625
      {54, 0, 255, 0, 0.25f, 0.5f, 144},    // 64, then + 79.6875
      // A zero divisor, 0 / 0 included, leaves the Minimum of step 1.
      {41, 30, 255, 0, 0.5f, -0.5f, 30},
      {41, 30, 255, 0, 0, 0, 30},
      {44, 30, 255, 0, -0.25f, 0.25f, 30},
      {45, 30, 255, 0, 0, 0.5f, 30},
      {48, 30, 255, 0, 0.5f, 0, 30},
      // ...and the half ramp of step 3 still follows.
      {49, 0, 255, 0, 0, 0, 64},            // 127.5 / 2
      {49, 30, 255, 0, 0, 0, 101},          // 30 + 142.5 / 2
      {53, 0, 255, 0, 0, 0.5f, 64},
      {54, 0, 255, 0, 0.5f, 0, 96},         // 191.25 / 2
  });
}

TEST_F(ColourEffectTable, PowersStartFromZero) {
  // The exponent is e = C / 100 + 0.5, so contrast 50 gives 1, 0 gives a square root and -50 gives
  // 0. Effect 55 raises x * x + y * y to e: at (1, 1) with e = 1 that is 2, hence 510. When the
  // Maximum is below the Minimum, the fraction used is 1 - p.
  ExpectCases({
      {55, 0, 255, 50, 1, 0, 255},          // e = 1
      {55, 0, 255, 50, 1, 1, 510},
      {55, 0, 255, 50, 0.5f, 0.5f, 128},    // 127.5
      {55, 0, 255, 0, 0.5f, 0, 128},        // sqrt(0.25) * 255
      {55, 100, 100, 50, 0.5f, 0.5f, 0},    // M = m gives 0, not m
      {55, 0, 255, -50, 0.5f, 0.5f, 255},   // e = 0: p = 1
      {55, 255, 0, -50, 0.5f, 0.5f, 0},
      {56, 0, 255, 50, 0.5f, 1, -191},      // -0.75 * 255
      {56, 255, 0, 50, 0.5f, 1, 446},       // (1 + 0.75) * 255
      {57, 0, 255, 50, 0.5f, 0.5f, 64},     // 0.25 * 255
      {57, 0, 255, 0, -1, 0, -255},         // the sign survives the root
      {58, 0, 255, 50, 0.5f, 1, -223},      // -0.875 * 255
      {59, 0, 255, 50, -1, 0.5f, 223},
      {59, 0, 255, 50, 0.5f, 1, 287},       // 1.125 * 255
      {60, 0, 255, 50, 0.5f, 1, 223},
  });
}

TEST_F(ColourEffectTable, TwoColourShapesChooseMaximumOrMinimum) {
  // One row per probe point; maximum tells which of the two colours is expected there. Points are
  // placed just either side of an edge, and a few exactly on it, to pin down that the edge belongs
  // to the Maximum in those shapes.
  struct Shape {
    int effect;
    float contrast, x, y;
    bool maximum;
  };
  // t is C / 50, so contrast 25 gives a radius or edge at 0.5. The point (0.3, 0.3) is 0.424 from
  // the centre and inside, while (0.4, 0.4) is 0.566 away and outside. With radius 0 the centre
  // itself still counts as inside.
  const Shape shapes[] = {
      // Circle of radius t inside (C >= 0) or outside (C < 0).
      {61, 25, 0.3f, 0.3f, true},     {61, 25, 0.4f, 0.4f, false},
      {61, -25, 0.3f, 0.3f, false},   {61, -25, 0.4f, 0.4f, true},
      {61, 0, 0, 0, true},            {61, 0, 0.01f, 0, false},
      {63, 25, -0.9f, 0.1f, true},    {63, 25, 0.9f, 0.1f, false},
      {65, 25, -0.9f, 0.1f, false},   {65, 25, 0.3f, 0.3f, true},
      {65, 25, 0.6f, 0.6f, false},    {66, 25, 0.6f, 0.6f, true},
      {66, 25, 0.9f, 0.1f, false},
      // p = b^e against one half.
      {62, 0, 0.3f, 0.3f, true},      {62, 0, 0.4f, 0.4f, false},
      {62, 50, 0.6f, 0.3f, true},     {62, 50, 0.6f, 0.5f, false},
      {64, 50, -0.9f, 0.1f, true},    {64, 50, 0.9f, 0.5f, false},
      // Diagonals and curves by t.
      {67, 25, 0.2f, 0.2f, true},     {67, 25, 0.4f, 0.4f, false},
      {67, 25, 0.2f, -0.4f, true},    {68, 25, 0.2f, -0.4f, false},
      {68, 25, 0.4f, 0.4f, true},
      {69, 50, 0.2f, 0.5f, true},     {69, 50, 0.5f, 0.2f, false},
      {69, -50, 0.2f, -0.5f, true},   // t = -1 drops the sign of y
      {70, 50, -0.2f, 0.5f, true},    {70, 50, -0.6f, 0.5f, false},
      // Squares.
      {71, 0, 0.5f, -0.5f, true},     {71, 0, 0.5f, 0.5f, false},
      {72, 0, 0.5f, 0.5f, true},      {72, 0, 0.5f, -0.5f, false},
      {73, 0, -0.5f, -0.5f, true},    {73, 0, -0.5f, 0.5f, false},
      {74, 0, -0.5f, 0.5f, true},     {74, 0, -0.5f, -0.5f, false},
      // Curves by g = SignedPower(10, C / 100): for C < 0 too it is above 1.
      {75, 0, 0.2f, 0.5f, true},      {75, 0, 0.5f, 0.2f, false},
      {75, -50, 0.2f, 0.5f, false},   {75, -50, 0.1f, 0.5f, true},
      {75, 50, 0.1f, 0.5f, true},     {75, 50, 0.2f, 0.5f, false},
      {76, 0, -0.2f, 0.5f, true},     {76, 0, 0.2f, -0.5f, false},
      // Halves, lines, crosses.
      {77, 25, 0.4f, 0.9f, true},     {77, 25, 0.6f, -0.9f, false},
      {77, 25, 0.5f, 0, true},
      {78, 25, 0.9f, 0.4f, true},     {78, 25, -0.9f, 0.6f, false},
      {79, 0, -0.4f, 0.9f, true},     {79, 0, -0.6f, 0, false},
      {79, 0, 0.5f, 0, true},
      {80, 0, 0.9f, -0.4f, true},     {80, 0, 0, -0.6f, false},
      {81, 0, 0.6f, 0.4f, true},      {81, 0, 0.6f, 0.6f, false},
      {82, 0, 0.6f, 0.6f, true},      {82, 0, 0.6f, 0.4f, false},
      // Triangles: the Minimum in one quarter between x = p and x = -p.
      {83, 0, 0, -0.5f, false},       {83, 0, 0, 0.5f, true},
      {84, 0, 0.5f, 0, false},        {84, 0, -0.5f, 0, true},
      {85, 0, -0.5f, 0, false},       {85, 0, 0.5f, 0, true},
      {86, 0, 0, 0.5f, false},        {86, 0, 0, -0.5f, true},
  };
  for (const auto& s : shapes) {
    // Two different colours are enough to recognise the choice. Contrast only shapes the figure
    // here, because raising the coordinates by contrast happens in SætFarve, which Evaluate
    // bypasses.
    auto c = Channel(static_cast<Integer>(s.effect), 10, 20, s.contrast);
    EXPECT_EQ(Evaluate(c, s.x, s.y), s.maximum ? 20 : 10)
        << "effect " << s.effect << " C " << s.contrast << " at (" << s.x << ", " << s.y << ")";
  }
}

TEST_F(ColourEffectTable, RandomUsesOneFloorOfOneDraw) {
  struct Draw {
    int minimum, maximum;
    double r;
    Long expected;
  };
  // The value is rounded down, not to nearest: 0.5 * 255 = 127.5 gives 127. With a falling range,
  // 10 - 9.9 = 0.1 gives 0. Since 0.999 gives 254, a draw below 1 does not reach the Maximum of a
  // rising range.
  const Draw cases[] = {
      {0, 255, 0.5, 127}, {0, 255, 0.999, 254}, {0, 255, 0.0, 0},
      {10, 0, 0.5, 5},    {10, 0, 0.0, 10},     {10, 0, 0.99, 0},
      {50, 50, 0.7, 50},
  };
  for (const auto& d : cases) {
    // Just one number is queued, so a second draw would fail in rnd as well as in the count below.
    services.queued = {d.r};
    services.draws = 0;
    auto c = Channel(87, static_cast<Integer>(d.minimum), static_cast<Integer>(d.maximum), 40);
    EXPECT_EQ(Evaluate(c, 0.3f, -0.3f), d.expected) << d.minimum << ".." << d.maximum << " r " << d.r;
    EXPECT_EQ(services.draws, 1);
  }
}

TEST_F(ColourEffectTable, OtherEffectsDrawNothingAndUnknownOnesLeaveTheValue) {
  // Randomize is set to 10 on purpose: evaluating an effect must not draw the jitter, which
  // belongs to SætFarve. Effect 87 is left out as the one that does draw.
  for (int effect = 0; effect <= 86; ++effect) {
    Evaluate(Channel(static_cast<Integer>(effect), 0, 255, 10, 10), 0.3f, -0.6f);
  }
  EXPECT_EQ(services.draws, 0);
  // 88 is the first number past the list, and -1 and 1000 lie outside it too. The untouched start
  // value shows that nothing was written.
  for (Integer effect : {Integer(88), Integer(-1), Integer(1000)}) {
    EXPECT_EQ(Evaluate(Channel(effect, 0, 255), 0.5f, 0.5f), -999) << effect;
  }
}

TEST_F(ColourEffectTable, OverflowsAreFailures) {
  // Turns the outcome into a number: the error's own number when a vb::Error is thrown, 0 when
  // nothing is. Any other exception passes through and fails the test.
  auto overflowNumber = [](auto&& evaluate) {
    try {
      evaluate();
    } catch (const vb::Error& e) {
      return e.number();
    }
    return 0;
  };
  // A ratio far beyond the 32-bit range.
  EXPECT_EQ(overflowNumber([] { Evaluate(Channel(47, 0, 255), 1, 1e-10f); }), vb::ErrOverflow);
  // Maximum - Minimum beyond the 16-bit range, as a file may hold.
  EXPECT_EQ(overflowNumber([] { Evaluate(Channel(1, -30000, 30000), 0, 0); }), vb::ErrOverflow);
  // A number is supplied so that the expected failure can only come from the span, not from an
  // empty queue.
  services.queued = {0.5};
  EXPECT_EQ(overflowNumber([] { Evaluate(Channel(87, -30000, 30000), 0, 0); }), vb::ErrOverflow);
  // Without a divisor the span is not needed: the step is abandoned first.
  EXPECT_EQ(Evaluate(Channel(41, -30000, 30000), 0.5f, -0.5f), -30000);
}

// ---------------------------------------------------------------------------
// The colour function: mirrors, contrast, jitter, clamps and the combination.

TEST_F(ColourFunction, StartValuesGiveYellowAndDrawNothing) {
  UseStartValues();
  // Includes points outside the square and NaN: with self-coloured channels the position must not
  // matter at all.
  const float positions[][2] = {{0, 0}, {1, -1}, {-0.3f, 0.7f}, {5, -5}, {NaN, NaN}};
  for (const auto& p : positions) {
    EXPECT_EQ(ColourAt(p[0], p[1]), 65535) << p[0] << ", " << p[1];
  }
  EXPECT_EQ(services.draws, 0);
  EXPECT_TRUE(services.boxes.empty());
}

TEST_F(ColourFunction, SelfColouredChannelsCombineTheirMinimums) {
  auto& s = Module1::ColorSettings;
  // The Maximums differ on purpose, since a self-coloured channel must ignore them.
  s.Red = Channel(0, 12, 99);
  s.Green = Channel(0, 34, 0);
  s.Blue = Channel(0, 56, 255);
  for (float x : {-1.0f, 0.0f, 0.8f}) {
    EXPECT_EQ(ColourAt(x, -x), 12 + 256 * 34 + 65536 * 56);
  }
}

TEST_F(ColourFunction, MirrorsComeBeforeTheSwap) {
  // Red shows x through its ramp, green shows y.
  auto& s = Module1::ColorSettings;
  s.Red = Channel(1, 0, 255);
  s.Green = Channel(3, 0, 255);
  s.Blue = Channel(0, 0, 0);
  struct Case {
    Integer mirrorX, mirrorY, swap;
    float x, y;
    Long red, green;
  };
  // The row (-1, 0, -1) fixes the order. Mirroring x first gives (-0.5, 0.25), and the swap then
  // gives (0.25, -0.5), so red 159 and green 64. Swapping first would give (-0.25, 0.5), so red 96
  // and green 191.
  const Case cases[] = {
      {0, 0, 0, 0.5f, 0.25f, 191, 159},   // L(0.5), L(0.25)
      {-1, 0, 0, 0.5f, 0.25f, 64, 159},
      {0, -1, 0, 0.5f, 0.25f, 191, 96},   // L(-0.25) = 95.625
      {0, 0, -1, 0.5f, 0.25f, 159, 191},
      {-1, 0, -1, 0.5f, 0.25f, 159, 64},  // the effects see (0.25, -0.5)
      {1, 1, 1, 0.5f, 0.25f, 96, 64},     // any non-zero flag counts
      {0, 0, 0, -1, 0, 0, 128},
      {0, 0, 0, 1, 0, 255, 128},
      {-1, 0, 0, -1, 0, 255, 128},
  };
  for (const auto& c : cases) {
    s.ColorMirrorX = c.mirrorX;
    s.ColorMirrorY = c.mirrorY;
    s.ColorSwapXY = c.swap;
    Long colour = ColourAt(c.x, c.y);
    EXPECT_EQ(Red(colour), c.red) << c.mirrorX << c.mirrorY << c.swap << " (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(Green(colour), c.green) << c.mirrorX << c.mirrorY << c.swap << " (" << c.x << ", " << c.y << ")";
    EXPECT_EQ(Blue(colour), 0);
  }
}

TEST_F(ColourFunction, ContrastRaisesBothCoordinatesKeepingTheirSign) {
  auto& s = Module1::ColorSettings;
  s.Blue = Channel(0, 0, 0);
  struct Case {
    float contrast, x, y;
    Long red, green;
  };
  // k = 10^0.5 = 3.1622777: 0.5 becomes 0.1117; k = 10^-0.5: 0.5 becomes 0.8032.
  const Case cases[] = {
      {50, 0.5f, -0.5f, 142, 113},
      {-50, 0.5f, -0.5f, 230, 25},
      {50, 0, 0, 128, 128},
      {-50, 1, -1, 255, 0},
  };
  // Red and green get the same contrast but opposite coordinates, so losing the sign would show at
  // once: 0.1117 on the ramp is 142, -0.1117 is 113. The values 0, 1 and -1 stay put under any
  // such power.
  for (const auto& c : cases) {
    s.Red = Channel(1, 0, 255, c.contrast);
    s.Green = Channel(3, 0, 255, c.contrast);
    Long colour = ColourAt(c.x, c.y);
    EXPECT_EQ(Red(colour), c.red) << "C " << c.contrast << " x " << c.x;
    EXPECT_EQ(Green(colour), c.green) << "C " << c.contrast << " y " << c.y;
  }

  // Self-colored keeps its coordinates at 0 whatever the contrast.
  s.Red = Channel(0, 40, 0, 50);
  s.Green = Channel(0, 0, 0, -50);
  EXPECT_EQ(ColourAt(0.9f, 0.9f), 40);

  // A vertical split at t = 0.5 of the raised coordinate lies near x = 0.677
  // of the caller's (0.5^(1 / 10^0.25)).
  s.Red = Channel(77, 10, 20, 25);
  s.Green = Channel(0, 0, 0);
  EXPECT_EQ(ColourAt(0.675f, 0), 20);
  EXPECT_EQ(ColourAt(0.68f, 0), 10);
}

TEST_F(ColourFunction, JitterDrawsXThenYForRedGreenBlue) {
  auto& s = Module1::ColorSettings;
  struct Case {
    Integer redEffect, greenEffect, blueEffect;
    Long red, green, blue;
  };
  // Randomize 200 at (0, 0) moves a coordinate to 2r - 1: the draws give red
  // (-0.75, -0.5), green (-0.25, 0), blue (0.25, 0.5). Effect 1 shows x,
  // effect 3 shows y.
  const Case cases[] = {
      {1, 3, 1, 32, 128, 159},  // L(-0.75), L(0), L(0.25)
      {3, 1, 3, 64, 96, 191},   // L(-0.5), L(-0.25), L(0.5)
  };
  // The two rows swap which coordinate each channel shows, so between them all six draws are seen
  // in the result.
  for (const auto& c : cases) {
    s.Red = Channel(c.redEffect, 0, 255, 0, 200);
    s.Green = Channel(c.greenEffect, 0, 255, 0, 200);
    s.Blue = Channel(c.blueEffect, 0, 255, 0, 200);
    // Six different numbers, so that any change in the order of the draws changes the colour.
    services.queued = {0.125, 0.25, 0.375, 0.5, 0.625, 0.75};
    services.draws = 0;
    Long colour = ColourAt(0, 0);
    EXPECT_EQ(services.draws, 6);
    EXPECT_EQ(Red(colour), c.red);
    EXPECT_EQ(Green(colour), c.green);
    EXPECT_EQ(Blue(colour), c.blue);
  }

  // One randomized channel draws two numbers: x moves by 0.75 * 0.1 - 0.05.
  s.Red = Channel(1, 0, 255, 0, 10);
  s.Green = Channel(0, 0, 0);
  s.Blue = Channel(0, 0, 0);
  // The second number goes to y. It is drawn although effect 1 does not use y, so the count is two
  // for a randomized channel whatever its effect.
  services.queued = {0.75, 0.9};
  services.draws = 0;
  EXPECT_EQ(ColourAt(0.2f, 0), 156);  // L(0.225) = 156.1875
  EXPECT_EQ(services.draws, 2);

  // Self-colored sees the jitter alone, not the position.
  s.Red = Channel(0, 100, 0, 0, 100);
  // The jitter is added to 0 instead of 0.9: 0.75 * 1 - 0.5 = 0.25, which gives 32 above the
  // Minimum.
  services.queued = {0.75, 0.1};
  EXPECT_EQ(ColourAt(0.9f, 0.9f), 132);  // 128 * 0.25 + 100
}

TEST_F(ColourFunction, RandomEffectDrawsRedBlueGreenAfterTheJitter) {
  auto& s = Module1::ColorSettings;
  s.Red = Channel(87, 0, 255);
  s.Green = Channel(87, 0, 255);
  s.Blue = Channel(87, 0, 255);
  // The terms are in drawing order: red takes 0.5, blue 0.25 and green 0.75. The packing order is
  // different, so reordering the channels would change the random picture.
  const Long expected = 127 + 65536 * 63 + 256 * 191;  // 0.5, 0.25, 0.75 of 255, floored

  services.queued = {0.5, 0.25, 0.75};
  EXPECT_EQ(ColourAt(0.1f, 0.2f), expected);
  EXPECT_EQ(services.draws, 3);

  s.Red.Randomize = 10;
  // Red's jitter takes both 0.9 values first. Effect 87 ignores the coordinates, so the colour
  // stays the same but two more numbers are used.
  services.queued = {0.9, 0.9, 0.5, 0.25, 0.75};
  services.draws = 0;
  EXPECT_EQ(ColourAt(0.1f, 0.2f), expected);
  EXPECT_EQ(services.draws, 5);
}

TEST_F(ColourFunction, CoordinatesAndChannelValuesAreClamped) {
  auto& s = Module1::ColorSettings;
  s.Red = Channel(1, 0, 255);
  s.Green = Channel(3, 0, 255);
  s.Blue = Channel(0, 0, 0);
  struct Case {
    float x, y;
    Long red, green;
  };
  // The second row pair relies on clamping to -1..1 before the ramp: 5 acts as 1 and gives 255.
  // NaN fails ordinary comparisons, so it needs a defined outcome, here the lower edge and thus 0.
  const Case cases[] = {
      {5, -5, 255, 0}, {-5, 5, 0, 255}, {NaN, NaN, 0, 0}, {Inf, -Inf, 255, 0}, {NaN, 1.5f, 0, 255},
  };
  for (const auto& c : cases) {
    Long colour = ColourAt(c.x, c.y);
    EXPECT_EQ(Red(colour), c.red) << c.x;
    EXPECT_EQ(Green(colour), c.green) << c.y;
  }
  EXPECT_TRUE(services.boxes.empty());

  // Jitter that leaves the square, and a NaN that goes through the jitter.
  s.Red = Channel(1, 0, 255, 0, 200);
  s.Green = Channel(0, 0, 0);
  // The clamp has to come after the jitter: 0.9 + 0.98 = 1.88 is brought back to 1. Limiting only
  // the original position would let the ramp run past 255.
  services.queued = {0.99, 0.5};
  EXPECT_EQ(ColourAt(0.9f, 0), 255);  // 0.9 + 0.98
  s.Red = Channel(1, 0, 255, 0, 10);
  services.queued = {0.5, 0.5};
  EXPECT_EQ(ColourAt(NaN, 0), 0);

  // Channel values beyond 0..255; the next channel starts from the clamped one.
  s.Red = Channel(55, 0, 255, 50);   // 510
  s.Blue = Channel(88, 0, 0);
  s.Green = Channel(88, 0, 0);
  EXPECT_EQ(ColourAt(1, 1), 255 + 65536 * 255 + 256 * 255);
  // At (-1, 1) the mean is -127.5. It must be limited to 0 before packing, because a negative red
  // would spill into the green and blue bytes.
  s.Red = Channel(29, 0, 255);       // -128
  s.Blue = Channel(0, 0, 0);
  s.Green = Channel(0, 0, 0);
  EXPECT_EQ(ColourAt(-1, 1), 0);
}

TEST_F(ColourFunction, UnknownEffectsPassOnTheSharedValue) {
  auto& s = Module1::ColorSettings;
  struct Case {
    ColorChannelSettings red, green, blue;
    Long expected;
  };
  // The channels share one working value, which starts at 0 and is computed in the order red,
  // blue, green. In the last row the unknown green effect therefore repeats blue's 7 and not red's
  // 200.
  const Case cases[] = {
      {Channel(88, 0, 255), Channel(0, 6, 0), Channel(0, 5, 0), 0 + 65536 * 5 + 256 * 6},
      {Channel(0, 200, 0), Channel(-1, 0, 255), Channel(88, 0, 255), 200 + 65536 * 200 + 256 * 200},
      {Channel(0, 200, 0), Channel(1000, 0, 255), Channel(0, 7, 0), 200 + 65536 * 7 + 256 * 7},
  };
  for (const auto& c : cases) {
    s.Red = c.red;
    s.Green = c.green;
    s.Blue = c.blue;
    EXPECT_EQ(ColourAt(0.5f, 0.5f), c.expected);
  }
}

TEST_F(ColourFunction, NegativePreviewRadiusGivesTheFrameColourWhilePreviewing) {
  auto& s = Module1::ColorSettings;
  // Red is both random and randomized, so the normal path would need three draws. Zero draws show
  // that the frame colour is chosen before any of that work.
  s.Red = Channel(87, 0, 255, 0, 50);
  s.Green = Channel(0, 0, 0);
  s.Blue = Channel(0, 0, 0);
  panel->Label1.setForeColor(0xA0B0C0);
  Module1::PreviewSettings.PreviewRadius = -0.12f;
  Module1::DrawingRunState.PreviewActive = true;
  EXPECT_EQ(ColourAt(0.3f, -0.4f), 0xA0B0C0);
  EXPECT_EQ(services.draws, 0);

  // Without the panel the frame keeps its start colour.
  Module1::frmIndstil = nullptr;
  EXPECT_EQ(ColourAt(0.3f, -0.4f), 0xFFFFFF);
  // The pointer is put back because the checks below, and other code reached through the shared
  // module, may still use the panel.
  Module1::frmIndstil = panel.get();

  // Not previewing, or a positive radius: the normal colour.
  services.queued = {0.1, 0.1, 0.5};
  Module1::DrawingRunState.PreviewActive = false;
  EXPECT_EQ(ColourAt(0.3f, -0.4f), 127);
  services.queued = {0.1, 0.1, 0.25};
  Module1::DrawingRunState.PreviewActive = true;
  Module1::PreviewSettings.PreviewRadius = 0.12f;
  EXPECT_EQ(ColourAt(0.3f, -0.4f), 63);
  EXPECT_EQ(services.draws, 6);
}

TEST_F(ColourFunction, ZeroDivisorAbandonsOnlyItsStep) {
  auto& s = Module1::ColorSettings;
  // x + y is 0 at both points, so red keeps its Minimum 30 while blue is still computed. This
  // counts as a normal result, not as a failure, so no message may appear.
  s.Red = Channel(41, 30, 255);
  s.Green = Channel(0, 0, 0);
  s.Blue = Channel(0, 9, 0);
  EXPECT_EQ(ColourAt(0.5f, -0.5f), 30 + 65536 * 9);
  EXPECT_EQ(ColourAt(0, 0), 30 + 65536 * 9);
  // Effect 49 has a further step after the ratio: the half ramp 127.5 / 2 = 63.75 is still added,
  // giving 64.
  s.Red = Channel(49, 0, 255);
  EXPECT_EQ(ColourAt(0, 0), 64 + 65536 * 9);
  EXPECT_TRUE(services.boxes.empty());
}

TEST_F(ColourFunction, FailureEndsTheCallWithTheColourBuiltSoFar) {
  auto& s = Module1::ColorSettings;
  const auto overflowing = Channel(47, 0, 255, 50);  // y = 0.0001 raised gives 2.2e-13
  struct Case {
    ColorChannelSettings red, green, blue;
    Long expected;
  };
  // The colour is stored after each channel, in the order red, blue, green. A failing red leaves
  // 0, a failing blue leaves red's 7, and a failing green leaves red and blue. The 0 in place of
  // 4242 shows that the old colour is cleared once the channels begin.
  const Case cases[] = {
      {overflowing, Channel(0, 5, 0), Channel(0, 6, 0), 0},
      {Channel(0, 7, 0), Channel(0, 5, 0), overflowing, 7},
      {Channel(0, 7, 0), overflowing, Channel(0, 9, 0), 7 + 65536 * 9},
      {Channel(1, -30000, 30000), Channel(0, 5, 0), Channel(0, 6, 0), 0},
  };
  for (const auto& c : cases) {
    s.Red = c.red;
    s.Green = c.green;
    s.Blue = c.blue;
    Module1::DrawingColors.CurrentColor = 4242;
    // Only the first failure of a run is shown, so each case needs a new run to get its own
    // message.
    BeginColourRun();
    services.boxes.clear();
    EXPECT_EQ(ColourAt(1, 0.0001f), c.expected);
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].prompt, "SætFarve Error: Overflow");
    EXPECT_EQ(services.boxes[0].buttons, platform::OkOnly);
    EXPECT_EQ(services.boxes[0].title, "");
  }

  // A failure before the channels leaves the previous colour, and the
  // coordinates are all raised before any jitter is drawn.
  s.Red = Channel(1, 0, 255, 0, 10);
  s.Green = Channel(1, 0, 255, 50);
  s.Blue = Channel(0, 0, 0);
  Module1::DrawingColors.CurrentColor = 4242;
  BeginColourRun();
  services.boxes.clear();
  services.draws = 0;
  EXPECT_EQ(ColourAt(1e20f, 0), 4242);  // 1e20 ^ 3.16 leaves the Single range
  EXPECT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.draws, 0);
}

TEST_F(ColourFunction, AFailureFromOutsideTheProgramIsReportedWithItsDescription) {
  // A failed allocation gets the wording of the matching runtime error; another standard exception
  // is reported with its own what() text.
  const struct {
    std::function<void()> fail;
    const char* message;
  } cases[] = {
      {[] { throw std::bad_alloc(); }, "SætFarve Error: Out of memory"},
      {[] { throw std::runtime_error("no generator"); }, "SætFarve Error: no generator"},
  };
  auto& s = Module1::ColorSettings;
  s.Red = Channel(1, 0, 255, 0, 10);  // randomized: the colour draws a number
  s.Green = Channel(0, 5, 0);
  s.Blue = Channel(0, 0, 0);
  for (const auto& c : cases) {
    Module1::DrawingColors.CurrentColor = 4242;
    BeginColourRun();
    services.boxes.clear();
    services.onDraw = c.fail;
    // The throw happens at the first jitter draw, before the channels start, so the marker colour
    // survives.
    EXPECT_EQ(ColourAt(0.5f, 0.5f), 4242) << "the call ends before it sets a colour";
    ASSERT_EQ(services.boxes.size(), 1u);
    EXPECT_EQ(services.boxes[0].prompt, c.message);
    EXPECT_EQ(services.boxes[0].title, "");
  }
  services.onDraw = nullptr;
}

TEST_F(ColourFunction, RepeatedFailureIsShownOncePerRun) {
  auto& s = Module1::ColorSettings;
  s.Red = Channel(47, 0, 255, 50);
  s.Green = Channel(0, 5, 0);
  s.Blue = Channel(0, 0, 0);
  // Drawing calls the colour function once per point, so a bad setting would otherwise raise a box
  // for each of them. The colour is still left at 0, because red fails each time.
  for (int point = 0; point < 50; ++point) ColourAt(1, 0.0001f);
  EXPECT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(Module1::DrawingColors.CurrentColor, 0);

  // A different failure in the same run stays silent too; points that do not
  // fail are coloured as usual.
  s.Red = Channel(1, -30000, 30000);
  // The run remembers that a failure was shown, not which one, so this different overflow adds no
  // box.
  ColourAt(0, 0);
  s.Red = Channel(1, 0, 255);
  EXPECT_EQ(ColourAt(1, 0), 255 + 256 * 5);
  EXPECT_EQ(services.boxes.size(), 1u);

  // A new run allows one more message: two failing points bring the total from one to two.
  BeginColourRun();
  s.Red = Channel(47, 0, 255, 50);
  ColourAt(1, 0.0001f);
  ColourAt(1, 0.0001f);
  ASSERT_EQ(services.boxes.size(), 2u);
  EXPECT_EQ(services.boxes[1].prompt, "SætFarve Error: Overflow");
}

// The position in the list is the effect number used in the settings, so a name may not be moved,
// inserted or removed without changing what stored numbers mean. No windows or services are
// needed, hence a plain TEST.
TEST(ColourEffectNames, ListsTheEightyEightEffectsInOrder) {
  ASSERT_EQ(ColourEffectNames.size(), 88u);
  EXPECT_STREQ(ColourEffectNames[0], "Self-colored");
  for (int i = 1; i <= 60; ++i) {
    EXPECT_EQ(std::string(ColourEffectNames[i]), "Color effect " + std::to_string(i));
  }
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(std::string(ColourEffectNames[60 + i]), "Two color effect " + std::to_string(i));
  }
  // Compared letter by letter, spelling included. The first entry is effect 71 and the last,
  // Random, is 87.
  const char* const shapes[] = {
      "Two color square 1",   "Two color square 2",   "Two color square 3",
      "Two color square 4",   "Two color diagonal 1", "Two color diagonal 2",
      "Two color vertical",   "Two color horisontal", "Two color vert. line",
      "Two color hor. line",  "Two color cross",      "Two color double sq.",
      "Two color triangle 1", "Two color triangle 2", "Two color triangle 3",
      "Two color triangle 4", "Random",
  };
  for (int i = 0; i < 17; ++i) EXPECT_STREQ(ColourEffectNames[71 + i], shapes[i]) << 71 + i;
  // A set drops duplicates, so 88 remaining entries mean that no two effects share a name.
  std::set<std::string> distinct(ColourEffectNames.begin(), ColourEffectNames.end());
  EXPECT_EQ(distinct.size(), 88u);
}

}  // namespace
