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

}  // namespace

void FrmTegn::SætFarve(Single xkoord, Single ykoord) {
  const ColorSettingsRecord& settings = Module1::ColorSettings;
  Long& colour = Module1::DrawingColors.CurrentColor;
  try {
    Single x = xkoord;
    Single y = ykoord;
    if (settings.ColorMirrorX != 0) x = -x;
    if (settings.ColorMirrorY != 0) y = -y;
    if (settings.ColorSwapXY != 0) {
      Single t = x;
      x = y;
      y = t;
    }

    if (Module1::PreviewSettings.PreviewRadius < 0 && Module1::DrawingRunState.PreviewActive) {
      colour = FrameForeground();
      return;
    }

    // Red, green, blue: the order in which the coordinates are prepared and
    // the jitter is drawn.
    const ColorChannelSettings* channel[3] = {&settings.Red, &settings.Green, &settings.Blue};
    Single cx[3], cy[3];

    for (int i = 0; i < 3; ++i) {
      if (channel[i]->Effect != 0) {
        cx[i] = x;
        cy[i] = y;
      } else {
        cx[i] = 0.0f;
        cy[i] = 0.0f;
      }
    }

    for (int i = 0; i < 3; ++i) {
      const Single C = channel[i]->Contrast;
      if (C == 0) continue;
      Single k;
      if (C > 0)
        k = SignedPower(10.0f, vb::CSng(C / 100.0));
      else
        k = vb::CSng(1.0 / SignedPower(10.0f, vb::CSng(std::fabs(C) / 100.0)));
      cx[i] = SignedPower(cx[i], k);
      cy[i] = SignedPower(cy[i], k);
    }

    for (int i = 0; i < 3; ++i) {
      const Integer R = channel[i]->Randomize;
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
    EvaluateColourEffect(settings.Red, cx[0], cy[0], w);
    w = ClampChannel(w);
    colour = w;
    EvaluateColourEffect(settings.Blue, cx[2], cy[2], w);
    w = ClampChannel(w);
    colour = colour + 65536 * w;
    EvaluateColourEffect(settings.Green, cx[1], cy[1], w);
    w = ClampChannel(w);
    colour = colour + 256 * w;
  } catch (const std::exception& failure) {
    ReportColourFailure(vb::FailureOf(failure));
  }
}
