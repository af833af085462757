/*
 * Computes exp(ln|p| * |q|) and then the sign: -3 gives -9 for q 2, but 9 for q -2.
 */
#include <cmath>

#include "app/Module1.h"

Single SignedPowerOtherThanOne(Single p, Single q, vb::Fault& fault) noexcept {
  if (p == 0.0f) return 0.0f;
  double e = std::log(std::fabs(static_cast<double>(p))) * std::fabs(static_cast<double>(q));
  double magnitude = vb::Exp(e, fault);
  if (q > 0.0f && p < 0.0f) magnitude = -magnitude;
  return vb::CSng(magnitude, fault);
}
