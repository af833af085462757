// The live preview after a parameter change. Nothing here may fail to the
// caller: the handlers that run it are called from every box write.
#include <cmath>
#include <exception>
#include <string>

#include "app/Module1.h"
#include "panel/FrmIndstil.h"
#include "platform/NumberText.h"

using namespace Module1;

void RefreshPreview() {
  if (!frmIndstil) return;
  FrmIndstil& panel = *frmIndstil;

  try {
    if (!(std::fabs(PreviewSettings.PreviewRadius) > 0.0f)) return;
  } catch (const std::exception&) {
  }

  // A text that cannot be read (a number beyond the Double range) does not
  // stop the preview: the figure set-up deals with the text itself.
  bool drawable = true;
  try {
    const std::string kept = panel.txtFrequencyX.text();
    double amplitude = 0, frequency = 0;
    bool readable = true;
    try {
      amplitude = vb::Val(panel.txtAmplitudeX.text());
    } catch (const std::exception&) {
      readable = false;
    }
    try {
      frequency = vb::Val(panel.txtFrequencyX.text());
    } catch (const std::exception&) {
      readable = false;
    }
    if (readable)
      drawable = amplitude != 0 && (frequency != 0 || (!kept.empty() && kept[0] == '/'));
  } catch (const std::exception&) {
    drawable = true;
  }

  try {
    if (drawable) {
      bool isPreview = true;
      panel.TegnFigur(isPreview);
    } else {
      panel.canvas.cls();
    }
  } catch (const std::exception&) {
  }
}
