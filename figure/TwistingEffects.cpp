#include "figure/TwistingEffects.h"

#include <cmath>

namespace {

// The formulas of one coordinate. Their failures are recorded in `fault`
// rather than thrown: a formula that fails goes on to its end with values
// that are thrown away, since the curve engine meets failing formulas at
// many points of some figures.
struct Formulas {
  vb::Fault& fault;

  // The power works on Singles: a base built up in double is rounded (and
  // range-checked) on its way in, and the Single result rejoins the double
  // arithmetic of the rest of the formula.
  double spow(double base, double exponent) const {
    return SignedPower(vb::CSng(base, fault), vb::CSng(exponent, fault), fault);
  }

  double ln(double v) const { return vb::Log(v, fault); }
  double exp_(double v) const { return vb::Exp(v, fault); }

  // The stored result: an infinity or a NaN anywhere on the way fails here
  // instead of reaching the curve values.
  Single Store(double v) const { return vb::CSng(vb::Checked(v, fault), fault); }

  Single NewX(const TwistSettingsRecord& s, Single X, Single Y) const;
  Single NewY(const TwistSettingsRecord& s, Single Y, Single Xnew) const;
};

}  // namespace

Single Formulas::NewX(const TwistSettingsRecord& s, Single X, Single Y) const {
  // Everything in double: a float * float product would round too early.
  const double x = X, y = Y;
  const double cx = s.TwistCentreX, cy = s.TwistCentreY;
  const double f1 = s.TwistXFac1, f2 = s.TwistXFac2, f3 = s.TwistXFac3, f4 = s.TwistXFac4,
               f5 = s.TwistXFac5;
  using std::fabs;
  using std::sin;

  switch (s.TwistEffect) {
    case 1:
      return Store(f5 * x - spow(spow(cx * cx + f4 * x * y, f1), f2) * f3);
    case 2:
      return Store(f5 * x - spow(f4 * spow(x - cx, f1) + spow(y, f1), f2) * f3);
    case 3:
      return Store(f5 * x - spow(spow(y, f1) - f4 * spow(x - cx, f1), f2) * f3);
    case 4:
      return Store(spow(f5 * spow(cx, f1) + f4 * spow(x, f1), f2) * f3);
    case 5:
      return Store(spow(f5 * spow(cx, f1) - f4 * spow(x, f1), f2) * f3);
    case 6:
    case 8:
      return Store(spow(f5 * spow(x - cx, f1) - f4 * spow(y - cy, f1), f2) * f3);
    case 7:
      return Store(f5 * x + spow(spow(x - cx, f1) - f4 * spow(y - cy, f1), f2) * f3);
    case 9:
      return Store(f5 * x - spow(1.0 - fabs(spow(x - cx, f1)) * f4, f2) * f3);
    case 10:
      return Store(f5 * x + spow(f4 * spow(x, f1) + spow(cx, f1), f2) * f3);
    case 11:
      return Store(f5 * x + (f4 * spow(x, f2) + spow(cx, f1)) * f3);
    case 12:
      return Store(f5 * x - (fabs(x * y) * f4 + spow(cx * cx, f1)) * f3);
    case 13:
      return Store(sin(f5 * spow(cx, f1) + f4 * spow(x, f2)) * f3);
    case 14:
      return Store(sin(spow(f5 * spow(cx, f1) + f4 * spow(x, f1), f2)) * f3);
    case 15:
      return Store((sin(f5 * spow(cx, f1)) + f4 * sin(spow(x, f2))) * f3);
    case 16:
      return Store(spow(f5 * sin(spow(cx, f1)) + f4 * sin(spow(x, f1)), f2) * f3);
    case 17:
      return Store(sin(f5 * spow(cx, f1) - f4 * spow(x, f2)) * f3);
    case 18:
      return Store(sin(spow(f5 * spow(cx, f1) - f4 * spow(x, f1), f2)) * f3);
    case 19:
    case 21:
      return Store((sin(f5 * spow(cx, f1)) - f4 * sin(spow(x, f2))) * f3);
    case 20:
      return Store(spow(f5 * sin(spow(cx, f1)) - f4 * sin(spow(x, f1)), f2) * f3);
    case 22:
    case 23:
    case 24:
    case 25:
      return Store(f5 * x + (sin(spow(cx, f1)) - f4 * sin(spow(x, f2))) * f3);
    case 26:
      return Store(f5 * x + f3 * ln(fabs(spow(cx, f1) + f4 * spow(x, f2))));
    case 27:
      return Store(f5 * x + f3 * exp_(f5 * spow(cx, f1) + f4 * spow(x, f2)));
    case 28:
      return Store(f5 * x + fabs(f4 * spow(x, f2) + spow(cx, f1)) * f3);
    case 29:
      return Store(f5 * x + (f5 * spow(cx, f1) + f4 * spow(x, f2)) * f3);
    case 30:
      return Store(f5 * x + f3 * exp_(fabs(spow(cx, f1) + f4 * spow(x, f2))));
    default:
      return X;
  }
}

Single Formulas::NewY(const TwistSettingsRecord& s, Single Y, Single Xnew) const {
  const double y = Y, xn = Xnew;
  const double cx = s.TwistCentreX, cy = s.TwistCentreY;
  const double g1 = s.TwistYFac1, g2 = s.TwistYFac2, g3 = s.TwistYFac3, g4 = s.TwistYFac4,
               g5 = s.TwistYFac5;
  // Effects 27 and 29 scale the y centre term by the X factor.
  const double f5 = s.TwistXFac5;
  using std::fabs;
  using std::sin;

  switch (s.TwistEffect) {
    case 1:
      return Store(g5 * y - spow(spow(cy * cy + g4 * xn * y, g1), g2) * g3);
    case 2:
      return Store(g5 * y - spow(g4 * spow(y - cy, g1) + spow(xn, g1), g2) * g3);
    case 3:
      return Store(g5 * y - spow(spow(xn, g1) - g4 * spow(y - cy, g1), g2) * g3);
    case 4:
      return Store(spow(g5 * spow(cy, g1) + g4 * spow(y, g1), g2) * g3);
    case 5:
      return Store(spow(g5 * spow(cy, g1) - g4 * spow(y, g1), g2) * g3);
    case 6:
    case 7:
      return Store(spow(g5 * spow(xn - cx, g1) + g4 * spow(y - cy, g1), g2) * g3);
    case 8:
      return Store(g5 * y + spow(g4 * spow(y - cy, g1) + spow(xn - cx, g1), g2) * g3);
    case 9:
      return Store(g5 * y - spow(1.0 - fabs(spow(y - cy, g1)) * g4, g2) * g3);
    case 10:
      return Store(g5 * y + spow(g4 * spow(y, g1) + spow(cy, g1), g2) * g3);
    case 11:
      return Store(g5 * y + (g4 * spow(y, g2) + spow(cy, g1)) * g3);
    case 12:
      return Store(g5 * y - (fabs(xn * y) * g4 + spow(cy * cy, g1)) * g3);
    case 13:
      return Store(sin(g5 * spow(cy, g1) + g4 * spow(y, g2)) * g3);
    case 14:
      return Store(sin(spow(g5 * spow(cy, g1) + g4 * spow(y, g1), g2)) * g3);
    case 15:
      return Store((sin(g5 * spow(cy, g1)) + g4 * sin(spow(y, g2))) * g3);
    case 16:
      return Store(spow(g5 * sin(spow(cy, g1)) + g4 * sin(spow(y, g1)), g2) * g3);
    case 17:
      return Store(sin(g5 * spow(cy, g1) - g4 * spow(y, g2)) * g3);
    case 18:
      return Store(sin(spow(g5 * spow(cy, g1) - g4 * spow(y, g1), g2)) * g3);
    case 19:
      return Store((sin(g5 * spow(cy, g1)) - g4 * sin(spow(y, g2))) * g3);
    case 20:
      return Store(spow(g5 * sin(spow(cy, g1)) - g4 * sin(spow(y, g1)), g2) * g3);
    case 21:
    case 23:
      return Store(g5 * y + (spow(cy, g1) - g4 * sin(spow(y, g2))) * g3);
    case 22:
      return Store((g5 * spow(cy, g1) - g4 * sin(spow(y, g2))) * g3);
    case 24:
      return Store((g5 * spow(cy, g1) - g4 * spow(y, g2)) * g3);
    case 25:
      return Store(g5 * y + (spow(cy, g1) - g4 * spow(y, g2)) * g3);
    case 26:
    case 28:
    case 30:
      return Store(g5 * y + g3 * ln(fabs(spow(cy, g1) + g4 * spow(y, g2))));
    case 27:
    case 29:
      return Store(g5 * y + g3 * exp_(f5 * spow(cy, g1) + g4 * spow(y, g2)));
    default:
      return Y;
  }
}

Single TwistNewX(const TwistSettingsRecord& s, Single X, Single Y) {
  vb::Fault fault;
  const Single r = Formulas{fault}.NewX(s, X, Y);
  fault.rethrow();
  return r;
}

Single TwistNewY(const TwistSettingsRecord& s, Single X, Single Y, Single Xnew) {
  vb::Fault fault;
  const Single r = Formulas{fault}.NewY(s, Y, Xnew);
  fault.rethrow();
  return r;
}

void TwistEffectPoint(const TwistSettingsRecord& s, Single& CurveX, Single& CurveY) noexcept {
  // Two separate steps: a failing new X leaves CurveX as it was, and the new
  // Y then reads that unchanged X wherever its formula asks for the new one.
  const Single Y = CurveY;
  vb::Step(CurveX, [&](vb::Fault& f) { return Formulas{f}.NewX(s, CurveX, Y); });
  vb::Step(CurveY, [&](vb::Fault& f) { return Formulas{f}.NewY(s, Y, CurveX); });
}
