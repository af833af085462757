// The program module: the shared records every window reads and writes
// directly, and the program's start. All records are process-wide and live
// for the whole run; before the panel's load gives them their start values,
// every number is 0, every flag false and every text empty.
#pragma once

#include <string>

#include "platform/Numeric.h"

class FrmTegn;
class FrmIndstil;

using vb::Double;
using vb::Integer;
using vb::Long;
using vb::Single;

struct FigureParametersRecord {
  Double AmplitudeX = 0, AmplitudeY = 0;
  Double FrequencyCoefX = 0;  // the X frequency f stored as -1000 / f
  Single FrequencyCoefY = 0;
  Single Power1X = 0, Power2X = 0, Power1Y = 0, Power2Y = 0;
  Single RotationPhaseX = 0, StretchPhaseX = 0, RotationPhaseY = 0, StretchPhaseY = 0;
  Single RotationFactorX = 0, RotationFactorY = 0, StretchFactorX = 0, StretchFactorY = 0;
  Double RadiusX = 0, RadiusY = 0;
  Double OffsetTwipsX = 0, OffsetTwipsY = 0;
  Double SpiralFixedX = 0, SpiralFixedY = 0, SpiralMoveX = 0, SpiralMoveY = 0;
  Single CycloX = 0, CycloY = 0, CycloPowerX = 0, CycloPowerY = 0;
  Double CombineX = 0, CombineY = 0;
  Double AmplitudeShiftX = 0;  // |AmplitudeX| + 1
  Single AmplitudeShiftY = 0;  // |AmplitudeY| + 1
  Long ScaleX = 0, ScaleY = 0;
  Long StepSize = 0;
  Single Times = 0;
  Long StepMultiplier = 0;
};

struct PenSettingsRecord {
  Integer PenStyle = 0;  // code of the pen-style list entry; -1 is a dot
  Long PenStyleValueX = 0, PenStyleValueY = 0;
  Long ShapeDivisorLarge = 0, ShapeDivisorMedium = 0, ShapeDivisorSmall = 0;
};

struct PlotterStateRecord {
  Long LastPenX = 0, LastPenY = 0;  // -999: no previous point
  Integer LineAnchorX = 0, LineAnchorY = 0;  // -1: no fixed stroke start
  Long FigureCentreX = 0, FigureCentreY = 0;
  Integer PlotSwapXY = 0;  // -1 true, 0 false
};

struct ColorChannelSettings {
  Single Contrast = 0;
  Integer Minimum = 0, Maximum = 0;
  Integer Effect = 0;
  Integer Randomize = 0;
};

struct ColorSettingsRecord {
  ColorChannelSettings Red, Green, Blue;
  Integer ColorMirrorX = 0, ColorMirrorY = 0, ColorSwapXY = 0;  // any non-zero is true
};

struct TwistSettingsRecord {
  Integer TwistEffect = 0;
  Single TwistCentreX = 0, TwistCentreY = 0;
  Single TwistXFac1 = 0, TwistXFac2 = 0, TwistXFac3 = 0, TwistXFac4 = 0, TwistXFac5 = 0;
  Single TwistYFac1 = 0, TwistYFac2 = 0, TwistYFac3 = 0, TwistYFac4 = 0, TwistYFac5 = 0;
};

struct PreviewSettingsRecord {
  Single PreviewRadius = 0;  // 0: no live preview; negative: frame colour
  Long PreviewStepSize = 0;
  Integer PreviewTimes = 0;
};

struct DrawingRunStateRecord {
  bool PreviewActive = false;
  Integer DrawingBusy = 0;
  Integer StopRequest = 0;
  Integer AutorunMode = 0;  // 0 off, 1 autorun, 2..6 with colour changes
  Long AutorunDelay = 0;
  Double AutoClean = 0;  // the defaults file may hold a fraction
  std::string AutorunCaption, StopCaption;
};

struct DrawingLayoutRecord {
  Long DrawOffsetX = 0, DrawOffsetY = 0;
  Single DrawPartX = 0, DrawPartY = 0;
};

struct DrawingColorsRecord {
  Long CurrentColor = 0;
  Long BackgroundColor = 0;
  Integer BackgroundRed = 0, BackgroundGreen = 0, BackgroundBlue = 0;
};

struct FilesAndToolsRecord {
  std::string ParameterFileName;
  std::string EditorCommand;
};

// The editor the panel's load starts with, until the defaults file names
// another.
inline constexpr const char* StartEditorCommand = "notepad.exe";

struct QuadrantSwitchesRecord {
  Integer HideQuadrantTopLeft = 0, HideQuadrantTopRight = 0;
  Integer HideQuadrantBottomLeft = 0, HideQuadrantBottomRight = 0;
};

struct MouseStateRecord {
  Integer AreaDragState = 0;  // 1 while a left-button drag marks the drawing area
  Integer TwistPickX = 0, TwistPickY = 0;  // twips; -1 in either: no spot picked
};

// The curve engine's own state, which persists between runs.
struct CurveEngineState {
  bool CurveLoopBusy = false;
  Long CurveStepIndex = 0;
  Double SpiralFactorX = 0, SpiralFactorY = 0;
  Double SpiralMoveFactorX = 0, SpiralMoveFactorY = 0;
  Long PauseCounterOuter = 0, PauseCounterInner = 0;
};

namespace Module1 {

inline FigureParametersRecord FigureParameters;
inline PenSettingsRecord PenSettings;
inline PlotterStateRecord PlotterState;
inline ColorSettingsRecord ColorSettings;
inline TwistSettingsRecord TwistSettings;
inline PreviewSettingsRecord PreviewSettings;
inline DrawingRunStateRecord DrawingRunState;
inline DrawingLayoutRecord DrawingLayout;
inline DrawingColorsRecord DrawingColors;
inline FilesAndToolsRecord FilesAndTools;
inline QuadrantSwitchesRecord QuadrantSwitches;
inline MouseStateRecord MouseState;
inline CurveEngineState CurveEngine;

// The two main windows, which live for the whole run once Main made them.
inline FrmTegn* frmTegn = nullptr;
inline FrmIndstil* frmIndstil = nullptr;

// Puts every record back to its process-start state (all zero), for tests
// that need a fresh process.
void ResetRecords();

// The program's start: shows the drawing window, loads and shows the panel,
// then loads and draws a parameter file named on the command line.
void Main(const std::string& commandLine);

}  // namespace Module1

// sign(p) * |p|^q for q > 0, |p|^|q| for q <= 0; p itself for q exactly 1
// and 0 for p 0. Fails with an overflow when the result leaves the range;
// the form with a vb::Fault records the failure there instead of throwing.
//
// The exponent 1 is the most common one and needs no exp or log: it is
// tested inline, and only the other exponents reach the library.
Single SignedPowerOtherThanOne(Single p, Single q, vb::Fault& fault) noexcept;
inline Single SignedPower(Single p, Single q, vb::Fault& fault) noexcept {
  if (q == 1.0f) return p;
  // Through a fault of its own, so that the caller's fault need not live in
  // memory for the sake of a call that the common exponent never makes.
  vb::Fault own;
  const Single r = SignedPowerOtherThanOne(p, q, own);
  if (own) fault.raise(own.number());
  return r;
}
inline Single SignedPower(Single p, Single q) {
  vb::Fault fault;
  const Single r = SignedPower(p, q, fault);
  fault.rethrow();
  return r;
}

// Replaces every comma in `s` by a point; the caller's text changes too.
std::string& CommaToPoint(std::string& s);

// The live preview after a parameter change: draws it, or clears the panel
// when Amplitude X or Frequency X leaves no figure.
void RefreshPreview();
