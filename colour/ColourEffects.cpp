#include "colour/ColourEffects.h"

#include <cmath>
#include <string>

#include "platform/Services.h"

const std::array<const char*, 88> ColourEffectNames = {
    "Self-colored",
    // The ramps, folds, pair patterns, ratios and powers, 1 to 60.
    "Color effect 1", "Color effect 2", "Color effect 3", "Color effect 4", "Color effect 5",
    "Color effect 6", "Color effect 7", "Color effect 8", "Color effect 9", "Color effect 10",
    "Color effect 11", "Color effect 12", "Color effect 13", "Color effect 14", "Color effect 15",
    "Color effect 16", "Color effect 17", "Color effect 18", "Color effect 19", "Color effect 20",
    "Color effect 21", "Color effect 22", "Color effect 23", "Color effect 24", "Color effect 25",
    "Color effect 26", "Color effect 27", "Color effect 28", "Color effect 29", "Color effect 30",
    "Color effect 31", "Color effect 32", "Color effect 33", "Color effect 34", "Color effect 35",
    "Color effect 36", "Color effect 37", "Color effect 38", "Color effect 39", "Color effect 40",
    "Color effect 41", "Color effect 42", "Color effect 43", "Color effect 44", "Color effect 45",
    "Color effect 46", "Color effect 47", "Color effect 48", "Color effect 49", "Color effect 50",
    "Color effect 51", "Color effect 52", "Color effect 53", "Color effect 54", "Color effect 55",
    "Color effect 56", "Color effect 57", "Color effect 58", "Color effect 59", "Color effect 60",
    // The two-colour shapes, 61 to 86.
    "Two color effect 1", "Two color effect 2", "Two color effect 3", "Two color effect 4",
    "Two color effect 5", "Two color effect 6", "Two color effect 7", "Two color effect 8",
    "Two color effect 9", "Two color effect 10",
    "Two color square 1", "Two color square 2", "Two color square 3", "Two color square 4",
    "Two color diagonal 1", "Two color diagonal 2", "Two color vertical", "Two color horisontal",
    "Two color vert. line", "Two color hor. line", "Two color cross", "Two color double sq.",
    "Two color triangle 1", "Two color triangle 2", "Two color triangle 3", "Two color triangle 4",
    "Random",
};

namespace {

// Whether the next colour failure may put up its message box. A failure that
// recurs at every point of a figure would otherwise show one modal box per
// point and leave the user no way to stop the drawing.
bool failureMessageArmed = true;

// Maximum - Minimum: 16-bit arithmetic, so values from a file can overflow.
inline double Span(const ColorChannelSettings& c) { return vb::SubI(c.Maximum, c.Minimum); }

// Every ramp and fold of the table is one of these two shapes; they differ
// only in the span they cover and the value they start from.
inline double Ramp(double z, double span, double base) { return (z + 1.0) * span / 2.0 + base; }
inline double Fold(double z, double span, double base) { return std::fabs(z) * span + base; }

// The twelve pair patterns, shared by the three families. U and V are the
// family's ramp and fold: (spanU, baseU) selects them.
double PairPattern(int k, double x, double y, double D, double m, double spanU, double baseU) {
  auto L = [&](double z) { return Ramp(z, D, m); };
  auto A = [&](double z) { return Fold(z, D, m); };
  auto U = [&](double z) { return Ramp(z, spanU, baseU); };
  auto V = [&](double z) { return Fold(z, spanU, baseU); };
  switch (k) {
    case 0: return (L(x) + U(y)) / 2.0;
    case 1: return (A(x) + V(y)) / 2.0;
    case 2: return (A(x) + U(y)) / 2.0;
    case 3: return (L(x) + V(y)) / 2.0;
    case 4: return L(x) * U(y) / 256.0;
    case 5: return A(x) * V(y) / 256.0;
    case 6: return A(x) * U(y) / 256.0;
    case 7: return L(x) * V(y) / 256.0;
    case 8: return (A(x) + U(x)) / 2.0;
    case 9: return (A(y) + U(y)) / 2.0;
    case 10: return L(x) * V(x) / 256.0;
    default: return L(y) * V(y) / 256.0;
  }
}

// The ratio of effects 41 to 54. Returns false, leaving q alone, when its
// divisor is 0 (0 / 0 included): the caller then abandons the dividing step.
bool Ratio(int effect, double x, double y, double& q) {
  double num, den;
  bool magnitude = false;
  switch (effect) {
    case 41: case 49: case 50: num = x; den = x + y; break;
    case 42: num = x; den = x + y; magnitude = true; break;
    case 43: case 51: case 52: num = y; den = x + y; break;
    case 44: num = y; den = x + y; magnitude = true; break;
    case 45: case 53: num = y; den = x; break;
    case 46: num = y; den = x; magnitude = true; break;
    case 47: case 54: num = x; den = y; break;
    default: num = x; den = y; magnitude = true; break;  // 48
  }
  if (den == 0.0) return false;
  q = num / den;
  if (magnitude) q = std::fabs(q);
  return true;
}

// The base of the power effects 55 to 60 and of the circles 61 to 66.
double PowerBase(int effect, double x, double y) {
  switch (effect) {
    case 55: case 61: case 62: return x * x + y * y;
    case 56: return x * x - y * y;
    case 57: case 63: case 64: return x * x * x + y * y * y;
    case 58: return x * x * x - y * y * y;
    case 59: case 65: return std::fabs(x * x * x + y * y * y);
    case 60: return std::fabs(x * x * x - y * y * y);
    default: return std::fabs(y * y * y - x * x * x);  // 66
  }
}

// Whether a two-colour shape gives the Maximum at (x, y). Every comparison
// is between Single values.
bool TwoColourHolds(const ColourChannelPlan& plan, Single x, Single y) {
  const int effect = plan.settings->Effect;
  const Single C = plan.settings->Contrast;
  auto t = [&] { return vb::CSng(C / 50.0); };
  auto e = [&] { return vb::CSng((static_cast<double>(C) + 50.0) / 100.0); };
  auto g = [&] {
    plan.shapeFault.rethrow();
    return plan.shapeExponent;
  };
  switch (effect) {
    case 61: case 63: case 65: case 66: {
      Single r = SignedPower(vb::CSng(PowerBase(effect, x, y)), 0.5f);
      double s = vb::Sgn(static_cast<double>(C) + 0.01);
      return t() >= vb::CSng(s * r);
    }
    case 62: case 64: return SignedPower(vb::CSng(PowerBase(effect, x, y)), e()) <= 0.5f;
    case 67: return t() >= vb::CSng(static_cast<double>(x) + y);
    case 68: return t() >= vb::CSng(static_cast<double>(x) - y);
    case 69: return SignedPower(y, t()) >= x;
    case 70: return SignedPower(y, t()) >= -x;
    case 71: return t() >= x || t() >= y;
    case 72: return t() >= x || t() <= y;
    case 73: return t() <= x || t() >= y;
    case 74: return t() <= x || t() <= y;
    case 75: return SignedPower(y, g()) >= x;
    case 76: return SignedPower(y, g()) >= -x;
    case 77: return t() >= x;
    case 78: return t() >= y;
    case 79: return e() >= std::fabs(x);
    case 80: return e() >= std::fabs(y);
    case 81: return e() >= std::fabs(x) || e() >= std::fabs(y);
    case 82: return e() >= std::fabs(x) || e() <= std::fabs(y);
    case 83: { Single p = SignedPower(y, g()); return !(p < x && p < -x); }
    case 84: { Single p = SignedPower(y, g()); return !(p < x && p > -x); }
    case 85: { Single p = SignedPower(y, g()); return !(p > x && p < -x); }
    default: { Single p = SignedPower(y, g()); return !(p > x && p > -x); }  // 86
  }
}

// The exponent of effects 75, 76 and 83 to 86.
bool UsesShapeExponent(int effect) { return effect == 75 || effect == 76 || (effect >= 83 && effect <= 86); }

}  // namespace

void PlanChannel(const ColorChannelSettings& c, ColourChannelPlan& plan) {
  plan = {};
  plan.settings = &c;
  const Single C = c.Contrast;
  if (C != 0) {
    vb::Fault& f = plan.contrastFault;
    if (C > 0)
      plan.contrastExponent = SignedPower(10.0f, vb::CSng(C / 100.0, f), f);
    else
      plan.contrastExponent = vb::CSng(1.0 / SignedPower(10.0f, vb::CSng(std::fabs(C) / 100.0, f), f), f);
  }
  if (UsesShapeExponent(c.Effect))
    plan.shapeExponent = SignedPower(10.0f, vb::CSng(C / 100.0, plan.shapeFault), plan.shapeFault);
}

void EvaluateColourEffect(const ColorChannelSettings& c, Single cx, Single cy, Long& w) {
  ColourChannelPlan plan;
  PlanChannel(c, plan);
  EvaluateColourEffect(plan, cx, cy, w);
}

void EvaluateColourEffect(const ColourChannelPlan& plan, Single cx, Single cy, Long& w) {
  const ColorChannelSettings& c = *plan.settings;
  const int effect = c.Effect;
  const double m = c.Minimum;
  const double M = c.Maximum;
  const double x = cx;
  const double y = cy;

  if (effect == 0) {
    if (c.Randomize == 0) {
      w = c.Minimum;
    } else {
      w = vb::CLng(128.0 * x + m);
      if (w < 0) w = 0;
      if (w > 255) w = 255;
    }
  } else if (effect >= 1 && effect <= 4) {
    const double D = Span(c);
    switch (effect) {
      case 1: w = vb::CLng(Ramp(x, D, m)); break;
      case 2: w = vb::CLng(Fold(x, D, m)); break;
      case 3: w = vb::CLng(Ramp(y, D, m)); break;
      default: w = vb::CLng(Fold(y, D, m)); break;
    }
  } else if (effect >= 5 && effect <= 40) {
    const double D = Span(c);
    const int family = (effect - 5) / 12;
    const int k = (effect - 5) % 12;
    // Family 1 pairs the plain terms, 2 the reversed ones running from M to
    // m, 3 the offset reversed ones that run from m downwards.
    const double spanU = family == 0 ? D : m - M;
    const double baseU = family == 1 ? M : m;
    w = vb::CLng(PairPattern(k, x, y, D, m, spanU, baseU));
  } else if (effect >= 41 && effect <= 54) {
    w = c.Minimum;
    double q;
    if (Ratio(effect, x, y, q)) w = vb::CLng(q * Span(c) / 2.0 + w);
    if (effect >= 49) {
      const double H = (effect == 50 || effect == 52) ? Ramp(y, Span(c), m) : Ramp(x, Span(c), m);
      w = vb::CLng(H / 2.0 + w);
    }
  } else if (effect >= 55 && effect <= 60) {
    const Single e = vb::CSng((static_cast<double>(c.Contrast) + 50.0) / 100.0);
    const Single p = SignedPower(vb::CSng(PowerBase(effect, x, y)), e);
    if (M > m)
      w = vb::CLng(p * (M - m));
    else
      w = vb::CLng((1.0 - p) * (m - M));
  } else if (effect >= 61 && effect <= 86) {
    w = TwoColourHolds(plan, cx, cy) ? c.Maximum : c.Minimum;
  } else if (effect == 87) {
    const double r = platform::services().rnd();
    w = vb::CLng(std::floor(r * Span(c) + m));
  }
}

void BeginColourRun() { failureMessageArmed = true; }

bool ReportColourFailure(const vb::Error& failure) {
  if (!failureMessageArmed) return false;
  // Disarmed before the box goes up: the box is modal and lets events run,
  // which may colour more points.
  failureMessageArmed = false;
  platform::services().msgBox("SætFarve Error: " + failure.description(), platform::OkOnly, "");
  return true;
}
