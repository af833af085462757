#include <cmath>

#include "colour/ColourEffects.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/Failure.h"
#include "platform/Services.h"

namespace {

// The frame foreground colour before the defaults file gives Label1 its own.
constexpr Long StartFrameForeground = 0xFFFFFF;

inline Long FrameForeground() {
  if (Module1::frmIndstil == nullptr) return StartFrameForeground;
  return static_cast<Long>(Module1::frmIndstil->Label1.foreColor());
}

// Keeps a coordinate inside the square; a NaN goes to the lower edge.
inline Single ClampToSquare(Single v) {
  if (!(v >= -1.0f)) return -1.0f;
  if (v > 1.0f) return 1.0f;
  return v;
}

inline Long ClampChannel(Long w) {
  if (w < 0) return 0;
  if (w > 255) return 255;
  return w;
}

// The colour of a position through the mirrors, the channels' coordinates,
// contrast, jitter and effects, built up in `colour` so that a failure
// leaves it as far as it got.
void ChannelColours(const ColourPlan& plan, Single xkoord, Single ykoord, Long& colour) {
  const ColorSettingsRecord& settings = *plan.settings;
  Single x = xkoord;
  Single y = ykoord;
  if (settings.ColorMirrorX != 0) x = -x;
  if (settings.ColorMirrorY != 0) y = -y;
  if (settings.ColorSwapXY != 0) {
    Single t = x;
    x = y;
    y = t;
  }

  // Red, green, blue: the order in which the coordinates are prepared and
  // the jitter is drawn.
  const ColourChannelPlan* channel[3] = {&plan.red, &plan.green, &plan.blue};
  Single cx[3], cy[3];

  for (int i = 0; i < 3; ++i) {
    if (channel[i]->settings->Effect != 0) {
      cx[i] = x;
      cy[i] = y;
    } else {
      cx[i] = 0.0f;
      cy[i] = 0.0f;
    }
  }

  for (int i = 0; i < 3; ++i) {
    if (channel[i]->settings->Contrast == 0) continue;
    channel[i]->contrastFault.rethrow();
    const Single k = channel[i]->contrastExponent;
    cx[i] = SignedPower(cx[i], k);
    cy[i] = SignedPower(cy[i], k);
  }

  for (int i = 0; i < 3; ++i) {
    const Integer R = channel[i]->settings->Randomize;
    if (R <= 0) continue;
    double r1 = platform::services().rnd();
    cx[i] = static_cast<Single>(cx[i] + r1 * R / 100.0 - R / 200.0);
    double r2 = platform::services().rnd();
    cy[i] = static_cast<Single>(cy[i] + r2 * R / 100.0 - R / 200.0);
  }

  for (int i = 0; i < 3; ++i) {
    cx[i] = ClampToSquare(cx[i]);
    cy[i] = ClampToSquare(cy[i]);
  }

  // The channel value is shared: an effect that sets nothing passes on
  // what the previous channel left.
  Long w = 0;
  colour = 0;
  EvaluateColourEffect(plan.red, cx[0], cy[0], w);
  w = ClampChannel(w);
  colour = w;
  EvaluateColourEffect(plan.blue, cx[2], cy[2], w);
  w = ClampChannel(w);
  colour = colour + 65536 * w;
  EvaluateColourEffect(plan.green, cx[1], cy[1], w);
  w = ClampChannel(w);
  colour = colour + 256 * w;
}

// A "Self-colored" channel without jitter neither looks at the position nor
// draws a number, and cannot fail once its contrast exponent stands.
bool IgnoresThePosition(const ColourChannelPlan& c) {
  return c.settings->Effect == 0 && c.settings->Randomize <= 0 && !(c.settings->Contrast != 0 && c.contrastFault);
}

}  // namespace

void PlanColours(ColourPlan& plan) {
  const ColorSettingsRecord& settings = Module1::ColorSettings;
  plan.settings = &settings;
  PlanChannel(settings.Red, plan.red);
  PlanChannel(settings.Green, plan.green);
  PlanChannel(settings.Blue, plan.blue);
  // The preview colour is tested before the mirrors and the swap, which
  // only move the channels' coordinates.
  if (Module1::PreviewSettings.PreviewRadius < 0 && Module1::DrawingRunState.PreviewActive) {
    plan.fixed = true;
    plan.fixedColour = FrameForeground();
  } else {
    plan.fixed = IgnoresThePosition(plan.red) && IgnoresThePosition(plan.green) &&
                 IgnoresThePosition(plan.blue) &&
                 vb::Try([&] { ChannelColours(plan, 0, 0, plan.fixedColour); });
  }
}

bool SetChannelColours(const ColourPlan& plan, Single xkoord, Single ykoord) {
  try {
    ChannelColours(plan, xkoord, ykoord, Module1::DrawingColors.CurrentColor);
  } catch (const std::exception& failure) {
    return ReportColourFailure(vb::FailureOf(failure));
  }
  return false;
}

void FrmTegn::SætFarve(Single xkoord, Single ykoord) {
  ColourPlan plan;
  PlanColours(plan);
  SetColour(plan, xkoord, ykoord);
}
