#include "panel/FrmIndstil.h"

#include "entry/ParameterEntry.h"
#include "panel/DrawCommand.h"
#include "panel/PanelCommands.h"
#include "panel/SaveLoad.h"

FrmIndstil::FrmIndstil() : platform::Form("frmIndstil") {
  setCaption("Parameters");
  fixedBorder = true;
  // The design is the inside: the window system's caption and border are
  // taller than the old ones and would hide the bottom row of commands.
  setSizeIsInside(true);
  move(9450, 1620, 3750, 8310);
  LayOutControls();
  // After the design values, so that setting them ran no handler.
  WireParameterEntry(*this);
  WireDrawCommands(*this);
  WirePanelCommands(*this);
  WireSaveLoad(*this);
}

std::array<platform::TextBox*, 26> FrmIndstil::parameterBoxes() {
  return {&txtAmplitudeX,   &txtFrequencyX,   &txtAmplitudeY,  &txtFrequencyY,  &txtPower1X,
          &txtPower2X,      &txtPower1Y,      &txtPower2Y,     &txtRotationX,   &txtStretchX,
          &txtRotationY,    &txtStretchY,     &txtRadiusX,     &txtRadiusY,     &txtOffsetX,
          &txtOffsetY,      &txtSpiralFixedX, &txtSpiralFixedY, &txtSpiralMoveX, &txtSpiralMoveY,
          &txtCycloX,       &txtCycloY,       &txtCycloPowerX, &txtCycloPowerY, &txtCombineX,
          &txtCombineY};
}
