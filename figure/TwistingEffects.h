// The 30 twisting effects that bend each point of a figure.
#pragma once

#include "app/Module1.h"

// The new X of effect 1..30 for the point (X, Y); fails with a vb::Error.
// Any other effect number gives X back.
Single TwistNewX(const TwistSettingsRecord& s, Single X, Single Y);
// The new Y; `Xnew` is the new X (or the old X when the new X failed), and
// it is the only x that the Y formulas read. Fails with a vb::Error; any
// other effect number gives Y back.
Single TwistNewY(const TwistSettingsRecord& s, Single X, Single Y, Single Xnew);

// The curve engine's twisting step: the new X, then the new Y, each a step
// of its own that keeps the old value when its formula fails. Effects
// outside 1..30 leave the point as it is, at the cost of the test.
void TwistEffectPoint(const TwistSettingsRecord& s, Single& CurveX, Single& CurveY) noexcept;
inline void TwistPoint(const TwistSettingsRecord& s, Single& CurveX, Single& CurveY) noexcept {
  if (s.TwistEffect >= 1 && s.TwistEffect <= 30) {
    // Through copies: the caller's values need not live in memory for the
    // sake of a call that most points never make.
    Single x = CurveX, y = CurveY;
    TwistEffectPoint(s, x, y);
    CurveX = x;
    CurveY = y;
  }
}
