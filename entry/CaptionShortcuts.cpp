// Captions that empty boxes: the quick way back to the defaults, since the
// figure set-up reads an empty box as its parameter's default (an empty Y box
// as its X partner). The shortcuts only write texts; each emptied box runs its
// own Change handler, so the preview follows the boxes one by one.
#include <functional>
#include <utility>
#include <vector>

#include "entry/ParameterEntry.h"
#include "panel/FrmIndstil.h"

namespace {

using Boxes = std::vector<platform::TextBox*>;

std::function<void()> Emptying(Boxes boxes) {
  return [boxes = std::move(boxes)] {
    for (platform::TextBox* box : boxes) box->setText("");
  };
}

}  // namespace

void WireCaptionShortcuts(FrmIndstil& p) {
  // "X" and the hidden area empty Amplitude X first, so every refresh of
  // their run clears the preview rather than drawing a half-emptied figure.
  const Boxes columnX = {&p.txtAmplitudeX,  &p.txtFrequencyX,   &p.txtPower1X,
                         &p.txtPower2X,     &p.txtRotationX,    &p.txtStretchX,
                         &p.txtRadiusX,     &p.txtOffsetX,      &p.txtSpiralFixedX,
                         &p.txtSpiralMoveX, &p.txtCombineX,     &p.txtCycloPowerX,
                         &p.txtCycloX};
  const Boxes columnY = {&p.txtAmplitudeY,  &p.txtFrequencyY,   &p.txtPower1Y,
                         &p.txtPower2Y,     &p.txtRotationY,    &p.txtStretchY,
                         &p.txtRadiusY,     &p.txtOffsetY,      &p.txtSpiralFixedY,
                         &p.txtSpiralMoveY, &p.txtCombineY,     &p.txtCycloPowerY,
                         &p.txtCycloY};
  p.Label1.onDblClick = Emptying(columnX);
  p.Label2.onDblClick = Emptying(columnY);

  // The hidden area on the top edge between the headings.
  p.Label11.onDblClick = Emptying({
      &p.txtAmplitudeX,   &p.txtFrequencyX,  &p.txtPower1X,      &p.txtPower2X,
      &p.txtRotationX,    &p.txtStretchX,    &p.txtRadiusX,      &p.txtOffsetX,
      &p.txtAmplitudeY,   &p.txtFrequencyY,  &p.txtPower1Y,      &p.txtPower2Y,
      &p.txtRotationY,    &p.txtStretchY,    &p.txtRadiusY,      &p.txtOffsetY,
      &p.txtCombineX,     &p.txtCycloPowerX, &p.txtCycloX,       &p.txtCombineY,
      &p.txtCycloPowerY,  &p.txtCycloY,      &p.txtSpiralFixedX, &p.txtSpiralMoveX,
      &p.txtSpiralFixedY, &p.txtSpiralMoveY,
  });

  // Row captions, X before Y. Three of them act on a single click.
  p.Label13.onDblClick = Emptying({&p.txtAmplitudeX, &p.txtAmplitudeY});
  p.Label14.onDblClick = Emptying({&p.txtFrequencyX, &p.txtFrequencyY});
  p.Label15.onDblClick = Emptying({&p.txtPower1X, &p.txtPower1Y});
  p.Label16.onDblClick = Emptying({&p.txtPower2X, &p.txtPower2Y});
  p.Label5.onClick = Emptying({&p.txtRotationX, &p.txtRotationY});
  p.Label6.onDblClick = Emptying({&p.txtStretchX, &p.txtStretchY});
  p.Label7.onDblClick = Emptying({&p.txtRadiusX, &p.txtRadiusY});
  p.Label8.onDblClick = Emptying({&p.txtOffsetX, &p.txtOffsetY});
  p.Label19.onClick = Emptying({&p.txtSpiralFixedX, &p.txtSpiralFixedY});
  p.Label20.onClick = Emptying({&p.txtSpiralMoveX, &p.txtSpiralMoveY});
}
