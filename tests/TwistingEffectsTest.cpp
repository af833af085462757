/*
 * Checks TwistPoint, TwistNewX and TwistNewY against values worked out apart from them. A table
 * gives each effect from 1 to 30 a reference formula for the new X and one for the new Y; the
 * first test runs both at several points and compares them with what TwistPoint leaves in its two
 * arguments. The new X is always computed first, because some Y formulas read it. The later tests
 * use numbers worked by hand for the cases a table cannot show: effect numbers out of range, zero
 * and negative brackets, and formulas that fail. On a failure TwistNewX raises a vb::Error, while
 * TwistPoint keeps the old coordinate and goes on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <vector>

#include "figure/TwistingEffects.h"
#include "tests/TwistFixtures.h"

namespace {

// X and Y get the same factors here, so a formula that mixes the two sides up would still pass;
// MixedTwistSettings is the set that tells them apart. With exponents 2 and 0.5 the outer power
// undoes the inner one for a positive bracket, which keeps hand calculation short: 1.125 squared
// and rooted is 1.125 again. Tests change single fields on the returned copy.
TwistSettingsRecord StartSettings(Integer effect) {
  TwistSettingsRecord s;
  s.TwistEffect = effect;
  s.TwistCentreX = s.TwistCentreY = 1.0f;
  s.TwistXFac1 = s.TwistYFac1 = 2.0f;
  s.TwistXFac2 = s.TwistYFac2 = 0.5f;
  s.TwistXFac3 = s.TwistYFac3 = 1.0f;
  s.TwistXFac4 = s.TwistYFac4 = 1.0f;
  s.TwistXFac5 = s.TwistYFac5 = 1.0f;
  return s;
}


// The reference values are plain double expressions transcribed row by row
// from the effect table, with a signed power of their own built on std::pow
// (not on exp/log) that rounds its arguments and its result to float. They
// share nothing with the implementation but the header's types.
double rp(double p, double q) {
  // Both arguments are narrowed before any comparison, so the special cases below are decided on
  // the float value: a base of 1e-60 becomes 0 and takes the zero branch.
  const float pf = static_cast<float>(p), qf = static_cast<float>(q);
  if (qf == 1.0f) return pf;
  // Needed for an exponent of 0, where std::pow(0, 0) would give 1; this power gives 0 for a zero
  // base.
  if (pf == 0.0f) return 0.0;
  // Only magnitudes go into std::pow. That avoids the NaN it returns for a negative base with a
  // fractional exponent, and it means a negative exponent does not invert: rp(2, -3) is 8, not
  // 1/8.
  const double m = std::pow(std::fabs(static_cast<double>(pf)), std::fabs(static_cast<double>(qf)));
  // The base's sign comes back only under a positive exponent: rp(-2, 3) is -8 and rp(-2, -3) is
  // 8. Even powers keep the sign too, so rp(-3, 2) is -9.
  return static_cast<float>(qf > 0.0f && pf < 0.0f ? -m : m);
}

// The fields are doubles so that the formulas run in double from start to end, but each still
// holds the float's exact value: a factor of 0.3f arrives as about 0.30000001, the same number the
// tested code is given.
struct P {
  double CX, CY, XF1, XF2, XF3, XF4, XF5, YF1, YF2, YF3, YF4, YF5;
};

// The braces fill P by position, so this order must match the declaration of P. Two swapped fields
// would still compile and would only show up with factors that differ.
P Unpack(const TwistSettingsRecord& s) {
  return {s.TwistCentreX, s.TwistCentreY, s.TwistXFac1, s.TwistXFac2, s.TwistXFac3, s.TwistXFac4,
          s.TwistXFac5,   s.TwistYFac1,   s.TwistYFac2, s.TwistYFac3, s.TwistYFac4, s.TwistYFac5};
}

using NewXRef = std::function<double(const P&, double X, double Y)>;
using NewYRef = std::function<double(const P&, double X, double Y, double Xn)>;

// newY gets the old X as well as the new one, but every row leaves the old X unnamed, so a Y
// formula can depend on X only through Xn.
struct EffectRow {
  int effect;
  NewXRef newX;
  NewYRef newY;  // Xn is the new X, X' in the table
};

using std::exp;
using std::fabs;
using std::log;
using std::sin;

// X and Y are not mirror images in every row, so do not derive one side from the other. Rows 6 to
// 8 subtract CX from Xn inside the Y formula, rows 27 and 29 scale the Y centre by XF5, and row 28
// takes a magnitude for X but a logarithm for Y. Xn is read in rows 1, 2, 3, 6, 7, 8 and 12. Row 9
// shows why fabs matters around a signed power: at X = 0.5 with the start values rp(-0.5, 2) is
// -0.25, and the bracket must be 1 - 0.25 = 0.75, not 1.25.
const EffectRow kTable[] = {
    {1, [](const P& p, double X, double Y) { return p.XF5 * X - rp(rp(p.CX * p.CX + p.XF4 * X * Y, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double Xn) { return p.YF5 * Y - rp(rp(p.CY * p.CY + p.YF4 * Xn * Y, p.YF1), p.YF2) * p.YF3; }},
    {2, [](const P& p, double X, double Y) { return p.XF5 * X - rp(p.XF4 * rp(X - p.CX, p.XF1) + rp(Y, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double Xn) { return p.YF5 * Y - rp(p.YF4 * rp(Y - p.CY, p.YF1) + rp(Xn, p.YF1), p.YF2) * p.YF3; }},
    {3, [](const P& p, double X, double Y) { return p.XF5 * X - rp(rp(Y, p.XF1) - p.XF4 * rp(X - p.CX, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double Xn) { return p.YF5 * Y - rp(rp(Xn, p.YF1) - p.YF4 * rp(Y - p.CY, p.YF1), p.YF2) * p.YF3; }},
    {4, [](const P& p, double X, double) { return rp(p.XF5 * rp(p.CX, p.XF1) + p.XF4 * rp(X, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double) { return rp(p.YF5 * rp(p.CY, p.YF1) + p.YF4 * rp(Y, p.YF1), p.YF2) * p.YF3; }},
    {5, [](const P& p, double X, double) { return rp(p.XF5 * rp(p.CX, p.XF1) - p.XF4 * rp(X, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double) { return rp(p.YF5 * rp(p.CY, p.YF1) - p.YF4 * rp(Y, p.YF1), p.YF2) * p.YF3; }},
    {6, [](const P& p, double X, double Y) { return rp(p.XF5 * rp(X - p.CX, p.XF1) - p.XF4 * rp(Y - p.CY, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double Xn) { return rp(p.YF5 * rp(Xn - p.CX, p.YF1) + p.YF4 * rp(Y - p.CY, p.YF1), p.YF2) * p.YF3; }},
    {7, [](const P& p, double X, double Y) { return p.XF5 * X + rp(rp(X - p.CX, p.XF1) - p.XF4 * rp(Y - p.CY, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double Xn) { return rp(p.YF5 * rp(Xn - p.CX, p.YF1) + p.YF4 * rp(Y - p.CY, p.YF1), p.YF2) * p.YF3; }},
    {8, [](const P& p, double X, double Y) { return rp(p.XF5 * rp(X - p.CX, p.XF1) - p.XF4 * rp(Y - p.CY, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double Xn) { return p.YF5 * Y + rp(p.YF4 * rp(Y - p.CY, p.YF1) + rp(Xn - p.CX, p.YF1), p.YF2) * p.YF3; }},
    {9, [](const P& p, double X, double) { return p.XF5 * X - rp(1 - fabs(rp(X - p.CX, p.XF1)) * p.XF4, p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double) { return p.YF5 * Y - rp(1 - fabs(rp(Y - p.CY, p.YF1)) * p.YF4, p.YF2) * p.YF3; }},
    {10, [](const P& p, double X, double) { return p.XF5 * X + rp(p.XF4 * rp(X, p.XF1) + rp(p.CX, p.XF1), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + rp(p.YF4 * rp(Y, p.YF1) + rp(p.CY, p.YF1), p.YF2) * p.YF3; }},
    {11, [](const P& p, double X, double) { return p.XF5 * X + (p.XF4 * rp(X, p.XF2) + rp(p.CX, p.XF1)) * p.XF3; },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + (p.YF4 * rp(Y, p.YF2) + rp(p.CY, p.YF1)) * p.YF3; }},
    {12, [](const P& p, double X, double Y) { return p.XF5 * X - (fabs(X * Y) * p.XF4 + rp(p.CX * p.CX, p.XF1)) * p.XF3; },
     [](const P& p, double, double Y, double Xn) { return p.YF5 * Y - (fabs(Xn * Y) * p.YF4 + rp(p.CY * p.CY, p.YF1)) * p.YF3; }},
    {13, [](const P& p, double X, double) { return sin(p.XF5 * rp(p.CX, p.XF1) + p.XF4 * rp(X, p.XF2)) * p.XF3; },
     [](const P& p, double, double Y, double) { return sin(p.YF5 * rp(p.CY, p.YF1) + p.YF4 * rp(Y, p.YF2)) * p.YF3; }},
    {14, [](const P& p, double X, double) { return sin(rp(p.XF5 * rp(p.CX, p.XF1) + p.XF4 * rp(X, p.XF1), p.XF2)) * p.XF3; },
     [](const P& p, double, double Y, double) { return sin(rp(p.YF5 * rp(p.CY, p.YF1) + p.YF4 * rp(Y, p.YF1), p.YF2)) * p.YF3; }},
    {15, [](const P& p, double X, double) { return (sin(p.XF5 * rp(p.CX, p.XF1)) + p.XF4 * sin(rp(X, p.XF2))) * p.XF3; },
     [](const P& p, double, double Y, double) { return (sin(p.YF5 * rp(p.CY, p.YF1)) + p.YF4 * sin(rp(Y, p.YF2))) * p.YF3; }},
    {16, [](const P& p, double X, double) { return rp(p.XF5 * sin(rp(p.CX, p.XF1)) + p.XF4 * sin(rp(X, p.XF1)), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double) { return rp(p.YF5 * sin(rp(p.CY, p.YF1)) + p.YF4 * sin(rp(Y, p.YF1)), p.YF2) * p.YF3; }},
    {17, [](const P& p, double X, double) { return sin(p.XF5 * rp(p.CX, p.XF1) - p.XF4 * rp(X, p.XF2)) * p.XF3; },
     [](const P& p, double, double Y, double) { return sin(p.YF5 * rp(p.CY, p.YF1) - p.YF4 * rp(Y, p.YF2)) * p.YF3; }},
    {18, [](const P& p, double X, double) { return sin(rp(p.XF5 * rp(p.CX, p.XF1) - p.XF4 * rp(X, p.XF1), p.XF2)) * p.XF3; },
     [](const P& p, double, double Y, double) { return sin(rp(p.YF5 * rp(p.CY, p.YF1) - p.YF4 * rp(Y, p.YF1), p.YF2)) * p.YF3; }},
    {19, [](const P& p, double X, double) { return (sin(p.XF5 * rp(p.CX, p.XF1)) - p.XF4 * sin(rp(X, p.XF2))) * p.XF3; },
     [](const P& p, double, double Y, double) { return (sin(p.YF5 * rp(p.CY, p.YF1)) - p.YF4 * sin(rp(Y, p.YF2))) * p.YF3; }},
    {20, [](const P& p, double X, double) { return rp(p.XF5 * sin(rp(p.CX, p.XF1)) - p.XF4 * sin(rp(X, p.XF1)), p.XF2) * p.XF3; },
     [](const P& p, double, double Y, double) { return rp(p.YF5 * sin(rp(p.CY, p.YF1)) - p.YF4 * sin(rp(Y, p.YF1)), p.YF2) * p.YF3; }},
    {21, [](const P& p, double X, double) { return (sin(p.XF5 * rp(p.CX, p.XF1)) - p.XF4 * sin(rp(X, p.XF2))) * p.XF3; },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + (rp(p.CY, p.YF1) - p.YF4 * sin(rp(Y, p.YF2))) * p.YF3; }},
    {22, [](const P& p, double X, double) { return p.XF5 * X + (sin(rp(p.CX, p.XF1)) - p.XF4 * sin(rp(X, p.XF2))) * p.XF3; },
     [](const P& p, double, double Y, double) { return (p.YF5 * rp(p.CY, p.YF1) - p.YF4 * sin(rp(Y, p.YF2))) * p.YF3; }},
    {23, [](const P& p, double X, double) { return p.XF5 * X + (sin(rp(p.CX, p.XF1)) - p.XF4 * sin(rp(X, p.XF2))) * p.XF3; },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + (rp(p.CY, p.YF1) - p.YF4 * sin(rp(Y, p.YF2))) * p.YF3; }},
    {24, [](const P& p, double X, double) { return p.XF5 * X + (sin(rp(p.CX, p.XF1)) - p.XF4 * sin(rp(X, p.XF2))) * p.XF3; },
     [](const P& p, double, double Y, double) { return (p.YF5 * rp(p.CY, p.YF1) - p.YF4 * rp(Y, p.YF2)) * p.YF3; }},
    {25, [](const P& p, double X, double) { return p.XF5 * X + (sin(rp(p.CX, p.XF1)) - p.XF4 * sin(rp(X, p.XF2))) * p.XF3; },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + (rp(p.CY, p.YF1) - p.YF4 * rp(Y, p.YF2)) * p.YF3; }},
    {26, [](const P& p, double X, double) { return p.XF5 * X + p.XF3 * log(fabs(rp(p.CX, p.XF1) + p.XF4 * rp(X, p.XF2))); },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + p.YF3 * log(fabs(rp(p.CY, p.YF1) + p.YF4 * rp(Y, p.YF2))); }},
    {27, [](const P& p, double X, double) { return p.XF5 * X + p.XF3 * exp(p.XF5 * rp(p.CX, p.XF1) + p.XF4 * rp(X, p.XF2)); },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + p.YF3 * exp(p.XF5 * rp(p.CY, p.YF1) + p.YF4 * rp(Y, p.YF2)); }},
    {28, [](const P& p, double X, double) { return p.XF5 * X + fabs(p.XF4 * rp(X, p.XF2) + rp(p.CX, p.XF1)) * p.XF3; },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + p.YF3 * log(fabs(rp(p.CY, p.YF1) + p.YF4 * rp(Y, p.YF2))); }},
    {29, [](const P& p, double X, double) { return p.XF5 * X + (p.XF5 * rp(p.CX, p.XF1) + p.XF4 * rp(X, p.XF2)) * p.XF3; },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + p.YF3 * exp(p.XF5 * rp(p.CY, p.YF1) + p.YF4 * rp(Y, p.YF2)); }},
    {30, [](const P& p, double X, double) { return p.XF5 * X + p.XF3 * exp(fabs(rp(p.CX, p.XF1) + p.XF4 * rp(X, p.XF2))); },
     [](const P& p, double, double Y, double) { return p.YF5 * Y + p.YF3 * log(fabs(rp(p.CY, p.YF1) + p.YF4 * rp(Y, p.YF2))); }},
};

// The two power implementations may differ in the last bit of a double
// before rounding to float, and a cancellation can widen that a little.
void ExpectClose(float actual, double expected, const char* what, int effect, float x, float y) {
  // The tolerance is absolute up to a magnitude of 1 and relative above it: an expected 0.2 allows
  // 0.00001, an expected 250 allows 0.0025.
  EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::fabs(expected)))
      << what << " of effect " << effect << " at (" << x << ", " << y << ")";
}

// Runs 30 effects with 2 settings at 3 points, 180 comparisons for each coordinate. TwistPoint is
// used rather than the two single functions, so the hand-over of the new X to the Y formula is
// checked as well.
TEST(TwistingEffects, EveryEffectFollowsItsFormula) {
  const TwistSettingsRecord settings[] = {StartSettings(0), MixedTwistSettings(0)};
  // The signs vary on purpose: X * Y is negative at the first two points and positive at the
  // third. Against the start centre of 1, X - CX and Y - CY are negative at the first two and
  // positive at the third, so both signs reach the signed power.
  const float points[][2] = {{0.5f, -0.25f}, {-0.8f, 0.6f}, {1.7f, 1.2f}};
  // A row lost from the table would otherwise go unnoticed, since the loop only visits the rows
  // that are there.
  ASSERT_EQ(std::size(kTable), 30u);
  for (const EffectRow& row : kTable) {
    // The settings are taken by value because the effect number is written into them for each row;
    // the array itself is const and its own effect number of 0 is not used.
    for (TwistSettingsRecord s : settings) {
      s.TwistEffect = static_cast<Integer>(row.effect);
      const P p = Unpack(s);
      for (const auto& pt : points) {
        const double ex = row.newX(p, pt[0], pt[1]);
        // A reference value that is not finite or does not fit a float would mean a failing
        // formula, for which TwistPoint keeps the old coordinate, and the comparison would be
        // meaningless. The bound of 3e38 lies just under the largest float, about 3.4e38, so the
        // cast on the next step is in range.
        ASSERT_TRUE(std::isfinite(ex) && std::fabs(ex) < 3e38) << "bad table point, effect " << row.effect;
        // The new X is rounded to float before it enters the Y formula, because TwistPoint holds
        // it in a float too. Passing the double would start the two calculations from slightly
        // different values.
        const double ey = row.newY(p, pt[0], pt[1], static_cast<float>(ex));
        ASSERT_TRUE(std::isfinite(ey) && std::fabs(ey) < 3e38) << "bad table point, effect " << row.effect;

        // TwistPoint overwrites its arguments, so it works on copies and pt still holds the
        // starting point for the failure message.
        float X = pt[0], Y = pt[1];
        TwistPoint(s, X, Y);
        ExpectClose(X, ex, "new X", row.effect, pt[0], pt[1]);
        ExpectClose(Y, ey, "new Y", row.effect, pt[0], pt[1]);
      }
    }
  }
}

// 0 and 31 are the direct neighbours of the valid range, and the last two are the ends of a 16-bit
// integer. The comparisons are exact because no arithmetic may touch the point.
TEST(TwistingEffects, EffectsOutsideTheRangeLeaveThePoint) {
  for (Integer effect : {Integer{0}, Integer{31}, Integer{-1}, Integer{32767}, Integer{-32768}}) {
    TwistSettingsRecord s = MixedTwistSettings(effect);
    float X = 0.123f, Y = -4.5f;
    TwistPoint(s, X, Y);
    EXPECT_EQ(X, 0.123f) << effect;
    EXPECT_EQ(Y, -4.5f) << effect;
    EXPECT_EQ(TwistNewX(s, 0.123f, -4.5f), 0.123f) << effect;
    // The new X passed here is 7, unlike either coordinate, so returning the wrong argument would
    // show.
    EXPECT_EQ(TwistNewY(s, 0.123f, -4.5f, 7.0f), -4.5f) << effect;
  }
}

// Covers a zero base and a negative bracket, the two places where the signed power differs from a
// plain square root: the root of -8 keeps its minus sign instead of becoming NaN.
TEST(TwistingEffects, Effect4AtStartValues) {
  // spow(spow(1, 2) + spow(0, 2), 0.5) = 1 and spow(1 + spow(-3, 2), 0.5) =
  // spow(-8, 0.5) = -sqrt(8); Y follows the same formula with the Y factors.
  const TwistSettingsRecord s = StartSettings(4);
  float X = 0.0f, Y = 0.0f;
  TwistPoint(s, X, Y);
  EXPECT_FLOAT_EQ(X, 1.0f);
  EXPECT_FLOAT_EQ(Y, 1.0f);
  // Both coordinates are set again because the first call left 1 in them.
  X = -3.0f;
  Y = -3.0f;
  TwistPoint(s, X, Y);
  EXPECT_FLOAT_EQ(X, -2.8284271f);
  EXPECT_FLOAT_EQ(Y, -2.8284271f);
}

TEST(TwistingEffects, Effect1NewYReadsTheNewX) {
  // Start values at (0.5, 0.25):
  // X' = 0.5 - spow(spow(1 + 0.125, 2), 0.5) = 0.5 - 1.125 = -0.625
  // Y' = 0.25 - spow(spow(1 + X' * 0.25, 2), 0.5) = 0.25 - 0.84375 = -0.59375
  // (with the old X it would be 0.25 - 1.125 = -0.875).
  const TwistSettingsRecord s = StartSettings(1);
  EXPECT_FLOAT_EQ(TwistNewX(s, 0.5f, 0.25f), -0.625f);
  EXPECT_FLOAT_EQ(TwistNewY(s, 0.5f, 0.25f, -0.625f), -0.59375f);
  // The same call with the old X gives another result, which proves that the last argument is
  // really read; TwistPoint below must then pass on the new X by itself.
  EXPECT_FLOAT_EQ(TwistNewY(s, 0.5f, 0.25f, 0.5f), -0.875f);
  float X = 0.5f, Y = 0.25f;
  TwistPoint(s, X, Y);
  EXPECT_FLOAT_EQ(X, -0.625f);
  EXPECT_FLOAT_EQ(Y, -0.59375f);
}

TEST(TwistingEffects, Effects27And29ScaleTheYCentreByXF5) {
  // CY = 1, YF1 = 2, YF2 = 1, YF3 = 1, YF4 = 1, XF5 = 0, Y = 0.5:
  // Y' = YF5 * 0.5 + exp(0 * 1 + 0.5), so YF5 only moves the front term:
  // YF5 = 3 gives 1.5 + e^0.5 = 3.1487213, YF5 = -2 gives -1 + e^0.5 = 0.6487213.
  const struct {
    // Only YF5 changes between the cases. If it scaled the centre term as well, the first case
    // would give 1.5 + e^3.5, about 34.6, instead of 3.15.
    float yf5, expected;
  } cases[] = {{3.0f, 3.1487213f}, {-2.0f, 0.6487213f}};
  for (Integer effect : {Integer{27}, Integer{29}}) {
    for (const auto& c : cases) {
      TwistSettingsRecord s = StartSettings(effect);
      s.TwistXFac5 = 0.0f;
      // An exponent of 1 leaves Y as it is inside the exponential; the start value of 0.5 would
      // turn 0.5 into its root, 0.707.
      s.TwistYFac2 = 1.0f;
      s.TwistYFac5 = c.yf5;
      EXPECT_FLOAT_EQ(TwistNewY(s, 0.25f, 0.5f, 0.25f), c.expected) << effect << " YF5 " << c.yf5;
    }
  }
  // And XF5 = 1 brings the centre term back: 1.5 + e^1.5.
  TwistSettingsRecord s = StartSettings(27);
  // StartSettings has put XF5 back to 1, so only the two Y factors need changing here.
  s.TwistYFac2 = 1.0f;
  s.TwistYFac5 = 3.0f;
  EXPECT_FLOAT_EQ(TwistNewY(s, 0.25f, 0.5f, 0.25f), 5.9816891f);
}

TEST(TwistingEffects, Effect12AtYZero) {
  // CX = 0.5, CY = -2, XF1 = 2, XF3 = 3, XF5 = 2, YF1 = 0.5, YF3 = 1.5:
  // X' = 2 * 0.75 - spow(0.25, 2) * 3 = 1.3125, Y' = -spow(4, 0.5) * 1.5 = -3.
  TwistSettingsRecord s = StartSettings(12);
  s.TwistCentreX = 0.5f;
  // The centre is squared before the power is taken, so its sign is lost: -2 gives 4 and a root of
  // +2. Taking the power of -2 directly would give a negative number.
  s.TwistCentreY = -2.0f;
  s.TwistXFac1 = 2.0f;
  s.TwistXFac3 = 3.0f;
  s.TwistXFac5 = 2.0f;
  s.TwistYFac1 = 0.5f;
  s.TwistYFac3 = 1.5f;
  // With Y at zero both the product X * Y and the front term of the new Y vanish, which leaves the
  // centre term alone.
  float X = 0.75f, Y = 0.0f;
  TwistPoint(s, X, Y);
  EXPECT_FLOAT_EQ(X, 1.3125f);
  EXPECT_FLOAT_EQ(Y, -3.0f);
}

TEST(TwistingEffects, FailuresNameTheirError) {
  // Effect 26 at X = -1 with the start values: ln |1 + spow(-1, 0.5)| = ln 0.
  const TwistSettingsRecord ln0 = StartSettings(26);
  // FAIL returns from the test without throwing, so the catch below cannot swallow it. Any other
  // exception type leaves the test and is reported by the framework.
  try {
    TwistNewX(ln0, -1.0f, 0.5f);
    FAIL() << "ln 0 must fail";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.number(), vb::ErrInvalidCall);
  }
  // Effect 27 at X = 1e6: exp(1 + 1000) is beyond the double range.
  try {
    // The root of 1e6 is 1000, so the exponent is 1001; the largest a double can take is about
    // 709.
    TwistNewX(StartSettings(27), 1e6f, 0.5f);
    FAIL() << "exp(1001) must fail";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.number(), vb::ErrOverflow);
  }
}

// A failing formula keeps its own value; the other coordinate is still
// computed, and a new Y that reads X' gets the unchanged X.
TEST(TwistingEffects, AFailingStepKeepsItsValue) {
  // Every case runs through TwistPoint, which must not let the error out. The coordinate whose
  // formula fails is expected back as it went in.
  struct Case {
    const char* what;
    TwistSettingsRecord s;
    float x, y, expectedX, expectedY;
  };
  std::vector<Case> cases;

  {  // ln of a zero bracket in the new X; Y = 0.5 + ln(1 + sqrt 0.5).
    // The logarithm is 0.5348 to eight decimals, so the short constant is accurate enough even for
    // the tighter float comparison used on X.
    cases.push_back({"26: X bracket 0", StartSettings(26), -1.0f, 0.5f, -1.0f, 1.0348f});
  }
  {  // ... and in the new Y; X = 0.5 + ln(1 + sqrt 0.5).
    cases.push_back({"26: Y bracket 0", StartSettings(26), 0.5f, -1.0f, 1.0348f, -1.0f});
  }
  {  // exp(1001) overflows the double; Y = 0.5 + exp(1 + sqrt 0.5).
    cases.push_back({"27: exp overflow", StartSettings(27), 1e6f, 0.5f, 1e6f, 6.0129881f});
  }
  {  // exp(1 + sqrt 8000) = 1.9e39 fits a double but not a float.
    cases.push_back({"27: beyond float", StartSettings(27), 8000.0f, 0.5f, 8000.0f, 6.0129881f});
  }
  {  // exp(700) * 1e38 is an infinity in double: it must fail, not be stored.
    TwistSettingsRecord s = StartSettings(27);
    // With XF2 at 1 and XF5 at 0 the new X is just 1e38 * exp(700). The exponential alone, about
    // 1e304, is still finite, so the infinity arises only in the multiplication.
    s.TwistXFac2 = 1.0f;
    s.TwistXFac3 = 1e38f;
    s.TwistXFac5 = 0.0f;
    s.TwistYFac2 = 1.0f;
    s.TwistYFac5 = 2.0f;
    // Y = 2 * 0.5 + exp(0 * 1 + 0.5).
    cases.push_back({"27: infinite product", s, 700.0f, 0.5f, 700.0f, 2.6487213f});
  }
  {  // spow(1e20, 2) = 1e40 is out of the float range; Y = spow(1 + 0, 0.5).
    cases.push_back({"4: power overflow", StartSettings(4), 1e20f, 0.0f, 1e20f, 1.0f});
  }
  {  // CX * CX = 1e40 cannot be passed to the power as a float.
    TwistSettingsRecord s = StartSettings(12);
    s.TwistCentreX = 1e20f;
    // Y = 0.5 - (|0.5 * 0.5| + spow(1, 2)) = -0.75, from the unchanged X.
    cases.push_back({"12: base beyond float", s, 0.5f, 0.5f, 0.5f, -0.75f});
  }
  {  // X = 2^60 cubed overflows; the new Y reads that unchanged X:
     // Y = 1 - (1 + 2^-60 * 2^60 * 1) = -1.
    TwistSettingsRecord s = StartSettings(1);
    // Squaring would not be enough: the bracket is about 2^60, its square 2^120 still fits a
    // float, and only the cube, 2^180, passes the limit near 2^128.
    s.TwistXFac1 = 3.0f;
    s.TwistXFac2 = 1.0f;
    s.TwistYFac1 = 1.0f;
    s.TwistYFac2 = 1.0f;
    s.TwistYFac4 = std::ldexp(1.0f, -60);
    const float big = std::ldexp(1.0f, 60);
    cases.push_back({"1: X overflow, Y reads old X", s, big, 1.0f, big, -1.0f});
  }

  for (const Case& c : cases) {
    float X = c.x, Y = c.y;
    TwistPoint(c.s, X, Y);
    EXPECT_FLOAT_EQ(X, c.expectedX) << c.what;
    // X is compared to within a few float steps, Y with a tolerance of one millionth that grows
    // with the value above 1.
    EXPECT_NEAR(Y, c.expectedY, 1e-6 * std::max(1.0f, std::fabs(c.expectedY))) << c.what;
  }
}

}  // namespace
