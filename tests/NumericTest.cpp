#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "platform/Numeric.h"

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// The inline rounding must be nearbyint's wherever a conversion can use it,
// the edges of its own range included: above 2^51 adding 1.5 * 2^52 would
// round odd whole numbers to even ones.
TEST(RoundEven, IsNearbyintEverywhere) {
  std::vector<double> values = {0.5,  1.5,  2.5,  -0.5, -1.5, -2.5, 0.49999999999999994, 127.5, 128.5,
                                32767.5, -32768.5, 2147483647.5, -2147483648.5, 4503599627370495.5};
  for (double edge : {std::ldexp(1.0, 51), std::ldexp(1.0, 52), std::ldexp(1.0, 53)}) {
    for (double d : {-2.5, -1.5, -1.0, -0.5, -0.25, 0.0, 0.25, 0.5, 1.0, 1.5, 2.5, 3.0}) {
      values.push_back(edge + d);
      values.push_back(-(edge + d));
    }
    values.push_back(std::nextafter(edge, 0.0));
    values.push_back(-std::nextafter(edge, 0.0));
  }
  std::mt19937_64 random(12345);
  for (int k = 0; k < 200000; ++k) {
    const int exponent = static_cast<int>(random() % 70) - 10;
    const double mantissa = std::uniform_real_distribution<double>(-1.0, 1.0)(random);
    values.push_back(std::ldexp(mantissa, exponent));
    // Halves, where the two roundings part if either is wrong.
    values.push_back(std::floor(std::ldexp(mantissa, exponent % 53)) + 0.5);
  }
  for (double v : values) EXPECT_EQ(vb::RoundEven(v), std::nearbyint(v)) << std::hexfloat << v;
  EXPECT_EQ(vb::RoundEven(Inf), Inf);
  EXPECT_TRUE(std::isnan(vb::RoundEven(NaN)));
}

// CInt and CLng test the range before they round: they fail and round
// exactly where rounding with nearbyint and testing the result would, at
// the halves around both ends of each range above all.
TEST(IntegerConversions, FailAndRoundAsNearbyintThenTheRangeTest) {
  std::vector<double> values = {NaN, Inf, -Inf, 0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, 1e300, -1e300};
  for (double edge : {32767.0, -32768.0, 2147483647.0, -2147483648.0}) {
    for (double d : {-2.5, -1.5, -1.0, -0.5, -0.25, 0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.5}) values.push_back(edge + d);
    for (double half : {edge - 0.5, edge + 0.5}) {
      values.push_back(std::nextafter(half, Inf));
      values.push_back(std::nextafter(half, -Inf));
    }
  }
  std::mt19937_64 random(6789);
  for (int k = 0; k < 100000; ++k) {
    const double v = std::uniform_real_distribution<double>(-3e9, 3e9)(random);
    values.push_back(v);
    values.push_back(std::floor(v) + 0.5);
    values.push_back(std::floor(v / 65536) + 0.5);
  }
  auto expected = [](double v, double lo, double hi, double& whole) {
    whole = std::nearbyint(v);
    return whole >= lo && whole <= hi;
  };
  for (double v : values) {
    double whole;
    vb::Fault f;
    const vb::Integer i = vb::CInt(v, f);
    ASSERT_EQ(!f, expected(v, -32768, 32767, whole)) << std::hexfloat << v;
    if (!f) ASSERT_EQ(i, whole) << std::hexfloat << v;
    vb::Fault g;
    const vb::Long l = vb::CLng(v, g);
    ASSERT_EQ(!g, expected(v, -2147483648.0, 2147483647.0, whole)) << std::hexfloat << v;
    if (!g) ASSERT_EQ(l, whole) << std::hexfloat << v;
  }
}

// Each check records its failure in the fault and gives a value that the
// failed step throws away; the throwing form throws the same number, and a
// fault keeps the first failure of its step.
TEST(Fault, RecordsWhatTheThrowingFormsThrow) {
  struct Case {
    const char* what;
    std::function<void(vb::Fault&)> recorded;
    std::function<void()> thrown;
    int number;  // 0: no failure
  };
  const float floatMax = std::numeric_limits<float>::max();
  const Case cases[] = {
      {"CInt 32767.5", [](vb::Fault& f) { vb::CInt(32767.5, f); }, [] { vb::CInt(32767.5); },
       vb::ErrOverflow},
      {"CInt 32767.4", [](vb::Fault& f) { vb::CInt(32767.4, f); }, [] { vb::CInt(32767.4); }, 0},
      {"CInt -32768.5", [](vb::Fault& f) { vb::CInt(-32768.5, f); }, [] { vb::CInt(-32768.5); }, 0},
      {"CInt NaN", [](vb::Fault& f) { vb::CInt(NaN, f); }, [] { vb::CInt(NaN); }, vb::ErrOverflow},
      {"CLng 2^31", [](vb::Fault& f) { vb::CLng(2147483648.0, f); }, [] { vb::CLng(2147483648.0); },
       vb::ErrOverflow},
      {"CLng -2^31 - 0.5", [](vb::Fault& f) { vb::CLng(-2147483648.5, f); },
       [] { vb::CLng(-2147483648.5); }, 0},
      {"CSng rounding to the largest float",
       [=](vb::Fault& f) { vb::CSng(double(floatMax) * (1 + 1e-9), f); },
       [=] { vb::CSng(double(floatMax) * (1 + 1e-9)); }, 0},
      {"CSng beyond", [=](vb::Fault& f) { vb::CSng(double(floatMax) * 1.001, f); },
       [=] { vb::CSng(double(floatMax) * 1.001); }, vb::ErrOverflow},
      {"CSng NaN", [](vb::Fault& f) { vb::CSng(NaN, f); }, [] { vb::CSng(NaN); }, vb::ErrOverflow},
      {"CSng -inf", [](vb::Fault& f) { vb::CSng(-Inf, f); }, [] { vb::CSng(-Inf); }, vb::ErrOverflow},
      // Half a float step above the largest float rounds away to infinity;
      // just below it rounds back to the largest float.
      {"CSng halfway", [=](vb::Fault& f) { vb::CSng(double(floatMax) + std::ldexp(1.0, 103), f); },
       [=] { vb::CSng(double(floatMax) + std::ldexp(1.0, 103)); }, vb::ErrOverflow},
      {"CSng below halfway",
       [=](vb::Fault& f) { vb::CSng(-(double(floatMax) + std::ldexp(1.0, 102)), f); },
       [=] { vb::CSng(-(double(floatMax) + std::ldexp(1.0, 102))); }, 0},
      {"Div 0 / 0", [](vb::Fault& f) { vb::Div(0, 0, f); }, [] { vb::Div(0, 0); },
       vb::ErrDivisionByZero},
      {"Div to infinity", [](vb::Fault& f) { vb::Div(1e300, 1e-300, f); }, [] { vb::Div(1e300, 1e-300); },
       vb::ErrOverflow},
      {"Log 0", [](vb::Fault& f) { vb::Log(0, f); }, [] { vb::Log(0); }, vb::ErrInvalidCall},
      {"Exp 709.79", [](vb::Fault& f) { vb::Exp(709.79, f); }, [] { vb::Exp(709.79); }, vb::ErrOverflow},
      {"Exp 709.78", [](vb::Fault& f) { vb::Exp(709.78, f); }, [] { vb::Exp(709.78); }, 0},
      {"Checked inf", [](vb::Fault& f) { vb::Checked(-Inf, f); }, [] { vb::Checked(-Inf); },
       vb::ErrOverflow},
  };
  for (const Case& c : cases) {
    vb::Fault f;
    c.recorded(f);
    EXPECT_EQ(f.number(), c.number) << c.what;
    EXPECT_EQ(static_cast<bool>(f), c.number != 0) << c.what;
    int thrown = 0;
    try {
      c.thrown();
    } catch (const vb::Error& e) {
      thrown = e.number();
    }
    EXPECT_EQ(thrown, c.number) << c.what;
  }

  vb::Fault first;
  vb::Div(1, 0, first);
  vb::Log(-1, first);
  EXPECT_EQ(first.number(), vb::ErrDivisionByZero);
}

TEST(Fault, AStepCommitsOnlyWithoutAFailure) {
  double target = 7;
  EXPECT_FALSE(vb::Step(target, [](vb::Fault& f) { return vb::Div(1, 0, f) + 1; }));
  EXPECT_EQ(target, 7);
  EXPECT_TRUE(vb::Step(target, [](vb::Fault& f) { return vb::Div(1, 4, f); }));
  EXPECT_EQ(target, 0.25);
}

// The curve engine takes the cosine of an X angle and the sine of a Y angle
// from one sincos when the two angles are the same number: that is exact
// only if the library's sincos gives the bits of its cos and sin.
TEST(SinCos, GivesTheBitsOfCosAndSin) {
  std::vector<double> angles;
  // The angles of the start-up figure, t and u / FrequencyCoef.
  for (int i = 0; i <= 6283200; i += 100) {
    angles.push_back(i / 1000.0);
    angles.push_back(i / -500.0);
  }
  std::mt19937_64 random(2024);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int k = 0; k < 300000; ++k) angles.push_back(unit(random) * 2e4);
  for (int k = 0; k < 100000; ++k) angles.push_back(unit(random) * 1e8);
  for (int k = 0; k < 100000; ++k) angles.push_back(std::ldexp(unit(random), static_cast<int>(random() % 1100) - 60));
  angles.insert(angles.end(), {0.0, -0.0, 1e-310, -1e-310, 1e308, -1e308, 7e15, 3.14159265358979312});
  // Through pointers the compiler cannot see through: it would otherwise
  // turn a cos and a sin of the same number into one sincos itself.
  double (*volatile cosOf)(double) = ::cos;
  double (*volatile sinOf)(double) = ::sin;
  int differences = 0;
  for (double a : angles) {
    double s, c;
    sincos(a, &s, &c);
    const double cosA = cosOf(a), sinA = sinOf(a);
    if (std::memcmp(&s, &sinA, sizeof s) != 0 || std::memcmp(&c, &cosA, sizeof c) != 0) {
      if (++differences <= 5) ADD_FAILURE() << std::hexfloat << a;
    }
  }
  EXPECT_EQ(differences, 0) << "of " << angles.size();
}

}  // namespace
