#include <gtest/gtest.h>

#include <cmath>

#include "app/Module1.h"

namespace {

struct PowerCase {
  float p, q, expected;
};

TEST(SignedPower, FollowsItsFourRules) {
  const PowerCase cases[] = {
      {7.5f, 1.0f, 7.5f},  {0.0f, 3.0f, 0.0f},    {0.0f, -3.0f, 0.0f},  {-0.0f, 2.0f, 0.0f},
      {-2.0f, 2.0f, -4.0f}, {-2.0f, -2.0f, 4.0f}, {5.0f, 0.0f, 1.0f},   {-5.0f, 0.0f, 1.0f},
      {0.5f, -1.0f, 0.5f}, {2.0f, 3.0f, 8.0f},    {-1e30f, 1.0f, -1e30f}, {4.0f, 0.5f, 2.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(SignedPower(c.p, c.q), c.expected) << c.p << " ^ " << c.q;
  }
  EXPECT_NEAR(SignedPower(-8.0f, 1.0f / 3.0f), -2.0f, 1e-6f);
}

TEST(SignedPower, OneIsExactWithoutRounding) {
  // A value that exp(log(x)) would not give back bit for bit.
  float x = 0.1234567f;
  EXPECT_EQ(SignedPower(x, 1.0f), x);
}

TEST(SignedPower, OverflowsBeyondTheSingleRange) {
  EXPECT_FLOAT_EQ(SignedPower(10.0f, 38.0f), 1e38f);
  try {
    SignedPower(10.0f, 39.0f);
    FAIL() << "10^39 does not fit a Single";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.number(), vb::ErrOverflow);
  }
  // Beyond the Double range too: the exponential itself fails.
  EXPECT_THROW(SignedPower(1e30f, 1e3f), vb::Error);
  EXPECT_THROW(SignedPower(-1e30f, -1e3f), vb::Error);
}

// The recording form fails where the throwing one throws, with the same
// number, and gives the same results where it does not fail.
TEST(SignedPower, RecordsItsFailureWithoutThrowing) {
  const PowerCase cases[] = {{10, 38, 0}, {10, 39, 0}, {1e30f, 1e3f, 0}, {-2, 2, 0}, {0.3f, 1, 0},
                             {0, -3, 0},  {-8, 0.25f, 0}};
  for (const auto& c : cases) {
    vb::Fault fault;
    const float recorded = SignedPower(c.p, c.q, fault);
    try {
      const float thrown = SignedPower(c.p, c.q);
      EXPECT_FALSE(fault) << c.p << " ^ " << c.q;
      EXPECT_EQ(recorded, thrown) << c.p << " ^ " << c.q;
    } catch (const vb::Error& e) {
      EXPECT_EQ(fault.number(), e.number()) << c.p << " ^ " << c.q;
    }
  }
}

}  // namespace
