#include "entry/ParameterEntry.h"

#include <exception>

#include "app/Module1.h"
#include "panel/FrmIndstil.h"
#include "platform/Services.h"

using namespace Module1;

void FrmIndstil::ParameterBox_Change() {
  // The yield comes first, also with the preview off, so that a fill of many
  // boxes by code keeps the program responsive between its writes.
  try {
    platform::services().yield();
  } catch (const std::exception&) {
  }
  RefreshPreview();
}

void FrmIndstil::OptionSwitch_Click() { RefreshPreview(); }

void FrmIndstil::QuadrantSwitch_Click(platform::CheckBox& box, Integer& hideFlag) {
  hideFlag = box.value() == 1 ? 0 : 1;
  RefreshPreview();
}

void FrmIndstil::chkAutoClean_Click() {
  if (chkAutoClean.value() == 1) {
    Command3.setEnabled(false);
    DrawingRunState.AutoClean = 1;
  } else {
    Command3.setEnabled(true);
    DrawingRunState.AutoClean = 0;
  }
}

void WireParameterEntry(FrmIndstil& panel) {
  for (platform::TextBox* box : panel.parameterBoxes())
    box->onChange = [&panel] { panel.ParameterBox_Change(); };

  platform::CheckBox* options[] = {&panel.chkXMirror,  &panel.chkYMirror,      &panel.chkRotate,
                                   &panel.chkCentreMirror, &panel.chkAltPower, &panel.chkAltSpiral,
                                   &panel.chkPropeller, &panel.chkSqueeze,     &panel.chkRibbon,
                                   &panel.chkFlower};
  for (platform::CheckBox* option : options)
    option->onClick = [&panel] { panel.OptionSwitch_Click(); };

  struct Quadrant {
    platform::CheckBox* box;
    Integer* flag;
  };
  const Quadrant quadrants[] = {
      {&panel.Check1, &QuadrantSwitches.HideQuadrantTopLeft},
      {&panel.Check2, &QuadrantSwitches.HideQuadrantTopRight},
      {&panel.Check3, &QuadrantSwitches.HideQuadrantBottomRight},
      {&panel.Check4, &QuadrantSwitches.HideQuadrantBottomLeft},
  };
  for (const Quadrant& q : quadrants)
    q.box->onClick = [&panel, q] { panel.QuadrantSwitch_Click(*q.box, *q.flag); };

  panel.chkAutoClean.onClick = [&panel] { panel.chkAutoClean_Click(); };

  WireKeyFilters(panel);
  WireSliders(panel);
  WireCaptionShortcuts(panel);
}
