// The curve engine: walks the step index over the figure's turns, evaluates
// each point, colours it and hands it to the plotter.
//
// Every numbered step is guarded on its own: a failing step keeps the value
// it would have set and the run goes on, so one overflowing coordinate drops
// one point instead of the figure. The steps of a point record their
// failures (vb::Step) instead of throwing them: in some figures most points
// fail, and a throw costs many times what the point does.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/Module1.h"
#include "colour/ColourEffects.h"
#include "drawing_window/FrmTegn.h"
#include "figure/CurveEngine.h"
#include "figure/TwistingEffects.h"
#include "panel/FrmIndstil.h"
#include "platform/Services.h"

using namespace Module1;
using vb::Try;

namespace {

// Values of one run. They live on between runs because a step that fails at
// the start of a run keeps what the last run left.
struct RunValues {
  Long CurvePeriod = 0;
  Single OuterAmplitudeX = 0, InnerAmplitudeX = 0, OuterAmplitudeY = 0, InnerAmplitudeY = 0;
  bool AltPower = false, AltSpiralX = false, AltSpiralY = false;
  bool PropellerX = false, PropellerY = false;
  bool QuadrantFilterOn = false;
  bool XMirror = false, YMirror = false;
  Double WindowX = 0, WindowY = 0;
};
RunValues run;

bool StartsWithPlus(const platform::TextBox& box) {
  return !box.text().empty() && box.text().front() == '+';
}

bool On(const platform::CheckBox& box) { return box.value() == 1; }

// Draws r in [0, 1) and scales it to a whole number below `range`.
Integer RandomBelow(double range) {
  return static_cast<Integer>(vb::Int(platform::services().rnd() * range));
}

void RandomBackground() {
  DrawingColors.BackgroundColor = static_cast<Long>(vb::Int(platform::services().rnd() * 16777216.0));
}

void RandomSingleColour() {
  for (ColorChannelSettings* c : {&ColorSettings.Red, &ColorSettings.Green, &ColorSettings.Blue}) {
    c->Minimum = RandomBelow(256);
    c->Maximum = c->Minimum;
  }
}

void RandomColourRanges() {
  for (ColorChannelSettings* c : {&ColorSettings.Red, &ColorSettings.Green, &ColorSettings.Blue}) {
    c->Minimum = RandomBelow(256);
    c->Maximum = RandomBelow(256);
  }
  for (ColorChannelSettings* c : {&ColorSettings.Red, &ColorSettings.Green, &ColorSettings.Blue})
    c->Effect = RandomBelow(17);
}

void AutorunColourChanges() {
  switch (std::abs(static_cast<int>(DrawingRunState.AutorunMode))) {
    case 2: RandomBackground(); break;
    case 3: RandomSingleColour(); break;
    case 4: RandomBackground(); RandomSingleColour(); break;
    case 5: RandomColourRanges(); break;
    case 6: RandomBackground(); RandomColourRanges(); break;
    default: break;
  }
}

// 1 - (|i| / 6283200 * StepMultiplier * (1 - spiral) / |radius|), the
// bracket scaled by the preview radius in a preview.
double SpiralFactor(double absI, double spiral, double radius, bool preview, vb::Fault& f) {
  const FigureParametersRecord& F = FigureParameters;
  double bracket = vb::Div(absI / 6283200.0 * F.StepMultiplier * (1.0 - spiral), std::fabs(radius), f);
  if (preview) bracket *= PreviewSettings.PreviewRadius;
  return vb::Checked(1.0 - bracket, f);
}

// What a term takes from the records. The records change only inside a
// yield or inside the colour failure's message box, so the engine plans its
// points at every poll and after the message box, and every change still
// takes effect from the next point after it. The Singles are held widened
// to double, as every formula widens them.
struct TermPlan {
  Long penStyleValue = 0;
  double rotationFactor = 0, rotationPhase = 0, stretchFactor = 0, stretchPhase = 0;
  double frequencyCoef = 0;
  double innerAmplitude = 0, outerAmplitude = 0;
  Single power1 = 0, power2 = 0;
  bool unitPowers = false;  // both powers 1, which leave their bases as they are
  double radius = 0;
  bool altSpiral = false, propeller = false;
};

// What the window position of an axis takes from the records:
// (curve + shift) * spiral move factor * |radius| * scale + offset + draw
// offset, and the window's extent for the colour coordinates.
struct AxisPlan {
  TermPlan term;
  double shift = 0, absRadius = 0, scale = 0, offset = 0, drawOffset = 0;
  double extent = 0;
};

struct PointPlan {
  AxisPlan x, y;
  bool sharedTimes = false;   // the Y term divides the numbers the X term divides
  bool sharedAngles = false;  // and turns the quotients into the same angles
  bool spirals = false;       // some spiral factor moves with the index
  bool cyclo = false, combine = false;
  bool windowHasArea = false;
};

bool SameNumber(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void PlanPoints(PointPlan& plan, const FrmTegn& window) {
  const FigureParametersRecord& F = FigureParameters;
  TermPlan& X = plan.x.term;
  X.penStyleValue = PenSettings.PenStyleValueX;
  X.rotationFactor = F.RotationFactorX;
  X.rotationPhase = F.RotationPhaseX;
  X.stretchFactor = F.StretchFactorX;
  X.stretchPhase = F.StretchPhaseX;
  X.frequencyCoef = F.FrequencyCoefX;
  X.innerAmplitude = run.InnerAmplitudeX;
  X.outerAmplitude = run.OuterAmplitudeX;
  X.power1 = F.Power1X;
  X.power2 = F.Power2X;
  X.unitPowers = X.power1 == 1.0f && X.power2 == 1.0f;
  X.radius = F.RadiusX;
  X.altSpiral = run.AltSpiralX;
  X.propeller = run.PropellerX;
  TermPlan& Y = plan.y.term;
  Y.penStyleValue = PenSettings.PenStyleValueY;
  Y.rotationFactor = F.RotationFactorY;
  Y.rotationPhase = F.RotationPhaseY;
  Y.stretchFactor = F.StretchFactorY;
  Y.stretchPhase = F.StretchPhaseY;
  Y.frequencyCoef = F.FrequencyCoefY;
  Y.innerAmplitude = run.InnerAmplitudeY;
  Y.outerAmplitude = run.OuterAmplitudeY;
  Y.power1 = F.Power1Y;
  Y.power2 = F.Power2Y;
  Y.unitPowers = Y.power1 == 1.0f && Y.power2 == 1.0f;
  Y.radius = F.RadiusY;
  Y.altSpiral = run.AltSpiralY;
  Y.propeller = run.PropellerY;

  plan.x.shift = F.AmplitudeShiftX;
  plan.x.absRadius = std::fabs(F.RadiusX);
  plan.x.scale = F.ScaleX;
  plan.x.offset = F.OffsetTwipsX;
  plan.x.drawOffset = DrawingLayout.DrawOffsetX;
  plan.x.extent = window.width();
  plan.y.shift = F.AmplitudeShiftY;
  plan.y.absRadius = std::fabs(F.RadiusY);
  plan.y.scale = F.ScaleY;
  plan.y.offset = F.OffsetTwipsY;
  plan.y.drawOffset = DrawingLayout.DrawOffsetY;
  plan.y.extent = window.height();

  plan.sharedTimes = X.penStyleValue == Y.penStyleValue && SameNumber(X.frequencyCoef, Y.frequencyCoef);
  // A Spiral term's angles take its own spiral factor: those are compared
  // point by point where the angles are used.
  plan.sharedAngles = plan.sharedTimes && !X.altSpiral && !Y.altSpiral &&
                      SameNumber(X.rotationFactor, Y.rotationFactor) &&
                      SameNumber(X.rotationPhase, Y.rotationPhase) &&
                      SameNumber(X.stretchFactor, Y.stretchFactor) && SameNumber(X.stretchPhase, Y.stretchPhase);
  plan.spirals = F.SpiralFixedX != 1.0 || F.SpiralFixedY != 1.0 || F.SpiralMoveX != 1.0 || F.SpiralMoveY != 1.0;
  plan.cyclo = F.CycloX != 0 || F.CycloY != 0;
  plan.combine = F.CombineX != 0 || F.CombineY != 0;
  plan.windowHasArea = plan.x.extent >= 1 && plan.y.extent >= 1;
}

// The times of a term's two angles: t = i / PenStyleValue / 1000 and
// uf = i / PenStyleValue / FrequencyCoef.
struct TermTimes {
  double t = 0, uf = 0;
  vb::Fault fault;
};

[[gnu::always_inline]] inline TermTimes TimesOf(Long i, const TermPlan& in) {
  TermTimes r;
  // i / 1 is i: the start-up pen style value needs no division.
  const double u = in.penStyleValue == 1 ? static_cast<double>(i)
                                         : vb::Div(static_cast<double>(i), in.penStyleValue, r.fault);
  r.t = u / 1000.0;
  r.uf = vb::Div(u, in.frequencyCoef, r.fault);
  return r;
}

// The first angle a and the second angle b of a term.
struct TermAngles {
  double a = 0, b = 0;
  vb::Fault fault;
};

[[gnu::always_inline]] inline TermAngles AnglesOf(const TermPlan& in, double spiralFactor, const TermTimes& time) {
  TermAngles r;
  r.fault = time.fault;
  if (in.altSpiral) {
    double m = in.propeller ? 1.0 : static_cast<double>(vb::CSng(spiralFactor, r.fault));
    r.a = in.rotationFactor * (time.t * spiralFactor + in.rotationPhase);
    r.b = in.stretchFactor * (time.uf * m + in.stretchPhase);
  } else {
    r.a = in.rotationFactor * (time.t + in.rotationPhase);
    r.b = in.stretchFactor * (in.stretchPhase + time.uf);
  }
  vb::Checked(r.a, r.fault);
  vb::Checked(r.b, r.fault);
  // A term that has failed is thrown away: its angles go no further.
  if (r.fault) r.a = r.b = 0;
  return r;
}

// cos p and sin q. Where p and q are the same number, as the X and Y angles
// of most figures are, one sincos gives both, bit for bit what cos and sin
// give.
[[gnu::always_inline]] inline void CosSin(bool same, double p, double q, double& c, double& s) {
  if (same || SameNumber(p, q)) {
    sincos(p, &s, &c);
  } else {
    c = std::cos(p);
    s = std::sin(q);
  }
}

// The value of a term from the cosines (X) or the sines (Y) of its angles.
// A term whose angles failed is not evaluated, so the cosines and sines lie
// in [-1, 1] and their products with a Single amplitude always fit a Single:
// their conversions cannot fail.
[[gnu::always_inline]] inline Single TermValue(const TermPlan& in, double spiralFactor, double trigA, double trigB,
                                               vb::Fault& f) {
  const Single c1 = static_cast<Single>(trigA);
  const Single c2 = static_cast<Single>(in.innerAmplitude * trigB);
  Single p1 = c1, p2 = c2;
  if (!in.unitPowers) {
    p1 = SignedPower(c1, in.power1, f);
    p2 = SignedPower(c2, in.power2, f);
  }
  double s = in.altSpiral ? static_cast<double>(vb::CSng(spiralFactor, f)) : spiralFactor;
  if (in.radius < 0) return vb::CSng(double(p1) * in.outerAmplitude * p2 * s, f);
  return vb::CSng((double(p1) - in.outerAmplitude * p2) * s, f);
}

// The window position of an axis; fails where it leaves the range.
[[gnu::always_inline]] inline double WindowCoordinate(const AxisPlan& axis, Single curve, double moveFactor,
                                                      vb::Fault& f) {
  return vb::Checked(
      (curve + axis.shift) * moveFactor * axis.absRadius * axis.scale + axis.offset + axis.drawOffset, f);
}

// Whether the colour coordinates of a window position, x / Width * 2 - 1
// and y / Height * 2 - 1, surely fit a float: a fixed colour does not look
// at them, and needs them only to fail where they would. A position that
// the plot call can take is near enough.
bool ColourCoordinatesFit(double x, double y, bool fits16Bits, const PointPlan& plan) {
  constexpr double kFar = 1e37;  // 2 * 1e37 + 1 is well inside the float range
  return plan.windowHasArea && (fits16Bits || (std::fabs(x) <= kFar && std::fabs(y) <= kFar));
}

void AutorunPause() {
  Long n;
  if (!Try([&] { n = vb::MulL(DrawingRunState.AutorunDelay, 10); })) return;
  auto& E = CurveEngine;
  // The pause is counted in empty steps, as it always was; the counters are
  // written through a volatile so the compiler keeps the steps.
  volatile Long* inner = &E.PauseCounterInner;
  for (E.PauseCounterOuter = 1; E.PauseCounterOuter <= n; ++E.PauseCounterOuter) {
    for (Long k = 1; k <= n; ++k) *inner = k;
    Try([] { platform::services().yield(); });
    if (E.PauseCounterOuter == 2147483647) break;
  }
}

}  // namespace

Long CurvePeriodOfLastRun() { return run.CurvePeriod; }

void FrmTegn::Tegn(bool IsPreview) { RunCurveEngine(*this, IsPreview, nullptr); }

void RunCurveEngine(FrmTegn& window, bool IsPreview, PointSink* sink) {
  CurveEngineState& E = CurveEngine;
  if (E.CurveLoopBusy) return;
  E.CurveLoopBusy = true;

  FigureParametersRecord& F = FigureParameters;
  FrmIndstil& P = *frmIndstil;
  platform::Services& sys = platform::services();

  // The panel, read once per run.
  Try([&] { PlotterState.PlotSwapXY = On(P.chkRotate) ? vb::True : vb::False; });
  // Each amplitude is its own step: one that does not fit a Single keeps the
  // last run's value and leaves the other three to be set.
  Try([&] { run.AltPower = StartsWithPlus(P.txtPower1X) || On(P.chkAltPower); });
  if (run.AltPower) {
    Try([&] { run.OuterAmplitudeX = vb::CSng(F.AmplitudeX); });
    run.InnerAmplitudeX = 1;
    Try([&] { run.OuterAmplitudeY = vb::CSng(F.AmplitudeY); });
    run.InnerAmplitudeY = 1;
  } else {
    run.OuterAmplitudeX = 1;
    Try([&] { run.InnerAmplitudeX = vb::CSng(F.AmplitudeX); });
    run.OuterAmplitudeY = 1;
    Try([&] { run.InnerAmplitudeY = vb::CSng(F.AmplitudeY); });
  }
  if (StartsWithPlus(P.txtRadiusX)) {
    Try([&] { F.CycloX = vb::CSng(1.0 - F.RadiusX); });
    Try([&] { F.CycloY = vb::CSng(1.0 - F.RadiusY); });
  }
  run.XMirror = On(P.chkXMirror);
  run.YMirror = On(P.chkYMirror);
  if (On(P.chkCentreMirror)) {
    F.FrequencyCoefX = -F.FrequencyCoefX;
    F.FrequencyCoefY = -F.FrequencyCoefY;
  }
  if (On(P.chkSqueeze)) {
    F.RadiusX = -F.RadiusX;
    F.RadiusY = -F.RadiusY;
  }

  Try(AutorunColourChanges);

  DrawingRunState.PreviewActive = IsPreview;
  E.SpiralFactorX = E.SpiralFactorY = E.SpiralMoveFactorX = E.SpiralMoveFactorY = 1.0;
  PlotterState.LastPenX = PlotterState.LastPenY = -999;
  run.CurvePeriod = 6283200;
  if (F.Times < 0) F.Times = -F.Times;
  BeginColourRun();

  if (IsPreview) {
    Try([&] { P.canvas.cls(); });
    F.StepSize = PreviewSettings.PreviewStepSize;
    F.Times = PreviewSettings.PreviewTimes;
    double scale = std::fabs(static_cast<double>(PreviewSettings.PreviewRadius));
    Try([&] { F.RadiusX = vb::Checked(F.RadiusX * scale); });
    Try([&] { F.RadiusY = vb::Checked(F.RadiusY * scale); });
    F.OffsetTwipsX = 0;
    F.OffsetTwipsY = 0;
  }

  // |StepSize| of the most negative Long does not fit a Long: that step
  // fails and the period stays at its first value.
  if (F.StepSize != -2147483647 - 1) {
    Long magnitude = std::abs(F.StepSize);
    if (magnitude > 200) run.CurvePeriod = 6284000;
    if (magnitude > 1000) run.CurvePeriod = 6290000;
    if (magnitude > 10000) run.CurvePeriod = 6300000;
  }

  Try([&] { window.canvas.setDrawStyle(platform::Solid); });

  run.QuadrantFilterOn = (int(QuadrantSwitches.HideQuadrantTopLeft) + QuadrantSwitches.HideQuadrantTopRight +
                          QuadrantSwitches.HideQuadrantBottomLeft + QuadrantSwitches.HideQuadrantBottomRight) != 0;

  Try([&] {
    PlotterState.FigureCentreX = vb::CLng(F.AmplitudeShiftX * F.RadiusX * F.ScaleX + F.OffsetTwipsX +
                                          DrawingLayout.DrawOffsetX);
  });
  Try([&] {
    PlotterState.FigureCentreY = vb::CLng(double(F.AmplitudeShiftY) * F.RadiusY * F.ScaleY + F.OffsetTwipsY +
                                          DrawingLayout.DrawOffsetY);
  });

  run.AltSpiralX = StartsWithPlus(P.txtSpiralFixedX) || On(P.chkAltSpiral);
  run.AltSpiralY = StartsWithPlus(P.txtSpiralFixedY) || On(P.chkAltSpiral);
  run.PropellerX = StartsWithPlus(P.txtSpiralMoveX) || On(P.chkPropeller);
  run.PropellerY = StartsWithPlus(P.txtSpiralMoveY) || On(P.chkPropeller);

  // A bound or an increment that does not fit 32 bits draws nothing: the
  // run goes straight to its end instead of reusing an earlier bound.
  Long End = 0, Increment = 0;
  bool loopFits = Try([&] {
    End = vb::CLng(double(F.Times) * run.CurvePeriod * F.StepMultiplier * vb::Sgn(F.StepSize));
    Increment = vb::MulL(F.StepSize, F.StepMultiplier);
  });

  if (loopFits) {
    // The index is the engine's CurveStepIndex, kept in a local for the
    // loop and published at every pass for what the pass calls.
    Long i = 0;
    const QuadrantSwitchesRecord& Q = QuadrantSwitches;
    // The colour settings and the figure's records change only in event
    // handlers, so between two services of the event loop the plans stand.
    ColourPlan colours;
    PlanColours(colours);
    PointPlan plan;
    PlanPoints(plan, window);
    const AxisPlan& AX = plan.x;
    const AxisPlan& AY = plan.y;
    // The point's values, carried from point to point: a step that fails
    // keeps the last point's value. The window position lives on into the
    // next run.
    Single CurveX = 0, CurveY = 0;
    double WindowX = run.WindowX, WindowY = run.WindowY;
    while (Increment >= 0 ? i <= End : i >= End) {
      E.CurveStepIndex = i;
      const double absI = std::fabs(static_cast<double>(i));

      if (i % 10000 == 0) {
        Try([&] {
          double position = vb::Div(vb::Div(absI / 5200.0, F.Times), F.StepMultiplier);
          Long X = vb::CLng(position);
          P.VisProgress(X);
        });
        Try([&] { sys.yield(); });
        PlanColours(colours);
        PlanPoints(plan, window);
        if (DrawingRunState.StopRequest == 1) {
          DrawingRunState.StopRequest = 0;
          break;
        }
      }

      if (plan.spirals) {
        auto spiralStep = [&](double& factor, double spiral, double radius) {
          if (spiral != 1.0)
            vb::Step(factor, [&](vb::Fault& f) { return SpiralFactor(absI, spiral, radius, IsPreview, f); });
        };
        spiralStep(E.SpiralFactorX, F.SpiralFixedX, F.RadiusX);
        spiralStep(E.SpiralFactorY, F.SpiralFixedY, F.RadiusY);
        spiralStep(E.SpiralMoveFactorX, F.SpiralMoveX, F.RadiusX);
        spiralStep(E.SpiralMoveFactorY, F.SpiralMoveY, F.RadiusY);
      }

      // The X term with cosines, the Y term with sines. Where both divide the
      // same numbers they share the quotients, and where their angles are the
      // same one sincos serves both.
      const TermTimes timeX = TimesOf(i, AX.term);
      const TermTimes timeY = plan.sharedTimes ? timeX : TimesOf(i, AY.term);
      const TermAngles angleX = AnglesOf(AX.term, E.SpiralFactorX, timeX);
      const TermAngles angleY = plan.sharedAngles ? angleX : AnglesOf(AY.term, E.SpiralFactorY, timeY);
      // The second angles first: their cosines and sines have the longer
      // way to the point.
      double cosA, sinA, cosB, sinB;
      CosSin(plan.sharedAngles, angleX.b, angleY.b, cosB, sinB);
      CosSin(plan.sharedAngles, angleX.a, angleY.a, cosA, sinA);
      if (!angleX.fault)
        vb::Step(CurveX, [&](vb::Fault& f) { return TermValue(AX.term, E.SpiralFactorX, cosA, cosB, f); });
      if (!angleY.fault)
        vb::Step(CurveY, [&](vb::Fault& f) { return TermValue(AY.term, E.SpiralFactorY, sinA, sinB, f); });

      if (plan.cyclo) {
        const double g = double(i) / run.CurvePeriod * F.Times * F.StepMultiplier * vb::Sgn(F.StepSize) * 6.2832;
        double cosG, sinG;
        CosSin(true, g, g, cosG, sinG);
        if (F.CycloX != 0)
          vb::Step(CurveX, [&](vb::Fault& f) {
            return vb::CSng(CurveX + double(F.CycloX) * SignedPower(vb::CSng(cosG, f), F.CycloPowerX, f), f);
          });
        if (F.CycloY != 0)
          vb::Step(CurveY, [&](vb::Fault& f) {
            return vb::CSng(CurveY + double(F.CycloY) * SignedPower(vb::CSng(sinG, f), F.CycloPowerY, f), f);
          });
      }

      TwistPoint(TwistSettings, CurveX, CurveY);

      if (plan.combine) {
        const Single X0 = CurveX;
        if (F.CombineX != 0)
          vb::Step(CurveX, [&](vb::Fault& f) { return vb::CSng(CurveX - CurveY * F.CombineX, f); });
        if (F.CombineY != 0)
          vb::Step(CurveY, [&](vb::Fault& f) { return vb::CSng(CurveY - F.CombineY * X0, f); });
      }

      if (run.YMirror) CurveX = -CurveX;
      if (run.XMirror) CurveY = -CurveY;

      vb::Step(WindowX, [&](vb::Fault& f) { return WindowCoordinate(AX, CurveX, E.SpiralMoveFactorX, f); });
      vb::Step(WindowY, [&](vb::Fault& f) { return WindowCoordinate(AY, CurveY, E.SpiralMoveFactorY, f); });

      // The plot call takes 16-bit coordinates: a point beyond them is
      // dropped. The plotter's own failures are thrown; they are rare.
      vb::Fault beyond16Bits;
      const Integer PX = vb::CInt(WindowX, beyond16Bits), PY = vb::CInt(WindowY, beyond16Bits);

      // The colour function, as SætFarve; the failure message lets the
      // user change the colours and the figure, and the next point takes
      // them.
      bool messageShown = false;
      if (IsPreview) {
        messageShown = SetColour(colours, CurveX, CurveY);
      } else if (colours.fixed && ColourCoordinatesFit(WindowX, WindowY, !beyond16Bits, plan)) {
        messageShown = SetColour(colours, 0, 0);  // a fixed colour ignores the position
      } else {
        vb::Fault f;
        const Single cx = vb::CSng(vb::Div(WindowX, AX.extent, f) * 2 - 1, f);
        const Single cy = vb::CSng(vb::Div(WindowY, AY.extent, f) * 2 - 1, f);
        if (!f) messageShown = SetColour(colours, cx, cy);
      }
      if (messageShown) {
        PlanColours(colours);
        PlanPoints(plan, window);
      }

      bool shown = !beyond16Bits;
      if (shown && run.QuadrantFilterOn) {
        const Single x = CurveX, y = CurveY;
        shown = (x < 0 && y < 0 && Q.HideQuadrantTopLeft == 0) || (x > 0 && y < 0 && Q.HideQuadrantTopRight == 0) ||
                (x < 0 && y > 0 && Q.HideQuadrantBottomLeft == 0) ||
                (x > 0 && y > 0 && Q.HideQuadrantBottomRight == 0);
      }
      if (shown) {
        Try([&] {
          if (sink)
            sink->plot(PX, PY, DrawingColors.CurrentColor);
          else
            window.CycloPSet(PX, PY, DrawingColors.CurrentColor);
        });
      }

      Long next;
      if (__builtin_add_overflow(i, Increment, &next)) break;
      i = next;
    }
    run.WindowX = WindowX;
    run.WindowY = WindowY;
    E.CurveStepIndex = i;
  }

  Try([&] { P.canvas.line(1750, 7020, 1750, 8320, P.canvas.backColor()); });
  if (DrawingRunState.AutorunMode > 0) AutorunPause();
  // A yield that fails is a skipped statement like any other: the run ends
  // and frees the engine for the next one.
  Try([&] { sys.yield(); });
  E.CurveLoopBusy = false;
}
