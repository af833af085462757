#include <cmath>

#include "app/Module1.h"

Single SignedPower(Single p, Single q) {
  if (q == 1.0f) return p;
  if (p == 0.0f) return 0.0f;
  double e = std::log(std::fabs(static_cast<double>(p))) * std::fabs(static_cast<double>(q));
  double magnitude = vb::Exp(e);
  if (q > 0.0f && p < 0.0f) magnitude = -magnitude;
  return vb::CSng(magnitude);
}
