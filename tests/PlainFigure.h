// The plain figure that the curve-engine tests and benchmarks draw:
// amplitude 1, frequency 2, powers 1, radius 1 and unit spirals, as a
// drawing at step size 100 and times 1 on the default window sets it up.
// Only these fields are set; the rest stay as the caller left them.
#pragma once

#include "app/Module1.h"

inline void SetPlainFigure() {
  auto& F = Module1::FigureParameters;
  F.AmplitudeX = F.AmplitudeY = 1;
  F.FrequencyCoefX = -500;
  F.FrequencyCoefY = -500;
  F.Power1X = F.Power2X = F.Power1Y = F.Power2Y = 1;
  F.RotationFactorX = F.RotationFactorY = F.StretchFactorX = F.StretchFactorY = 1;
  F.RadiusX = F.RadiusY = 1;
  F.SpiralFixedX = F.SpiralFixedY = F.SpiralMoveX = F.SpiralMoveY = 1;
  F.CycloPowerX = F.CycloPowerY = 1;
  F.AmplitudeShiftX = 2;
  F.AmplitudeShiftY = 2;
  F.ScaleX = 1851;
  F.ScaleY = 1606;
  F.StepSize = 100;
  F.Times = 1;
  F.StepMultiplier = 1;
  Module1::PenSettings.PenStyleValueX = Module1::PenSettings.PenStyleValueY = 1;
}

// The plain figure with no phases, offsets, cyclo or combine terms and the
// start-up shape divisors: the drawing the benchmarks and the result guard
// start from.
inline void SetPlainDrawing() {
  SetPlainFigure();
  auto& F = Module1::FigureParameters;
  F.RotationPhaseX = F.RotationPhaseY = F.StretchPhaseX = F.StretchPhaseY = 0;
  F.OffsetTwipsX = F.OffsetTwipsY = 0;
  F.CycloX = F.CycloY = 0;
  F.CombineX = F.CombineY = 0;
  auto& P = Module1::PenSettings;
  P.ShapeDivisorLarge = 50;
  P.ShapeDivisorMedium = 100;
  P.ShapeDivisorSmall = 200;
}
