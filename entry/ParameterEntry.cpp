#include "entry/ParameterEntry.h"

#include <exception>

#include "app/Module1.h"
#include "panel/FrmIndstil.h"
#include "platform/Services.h"

using namespace Module1;

namespace {

// Marks the handler that no other change handler runs around. Whatever way
// it leaves, the next change is handled afresh.
class RunningChange {
 public:
  explicit RunningChange(FrmIndstil::ChangeQueue& q) : q_(q) { q_.running = true; }
  ~RunningChange() { q_ = {}; }
  RunningChange(const RunningChange&) = delete;
  RunningChange& operator=(const RunningChange&) = delete;

 private:
  FrmIndstil::ChangeQueue& q_;
};

// A change that comes in while another change handler runs. It never yields:
// its yield would run the next waiting change inside it, and that one's the
// next, as deep as changes are waiting. Returns false when no handler runs
// and the caller is to handle the change itself.
bool Queued(FrmIndstil::ChangeQueue& q) {
  if (!q.running) return false;
  if (CurveEngine.CurveLoopBusy) {
    // A figure or a preview is being drawn. The refresh goes on as ever: its
    // figure set-up is nested, draws nothing and rewrites the records, so a
    // running drawing follows the texts from its next point on. A preview
    // being drawn is out of date from here on.
    RefreshPreview();
    q.stale = true;
  } else if (q.yielding) {
    // The running handler's refresh comes after its yield and reads the
    // texts as they stand then.
    q.stale = true;
  } else {
    // Neither a yield nor a run of the curve engine: the running refresh's
    // own figure set-up writes Rotation X (its "+" or the restore after a
    // failure). Its nested preview draws with the new text before the
    // set-up goes on, and the set-up reads that text itself, so nothing is
    // left out of date; asking for a further refresh here would restart a
    // set-up that fails on every try without end.
    RefreshPreview();
  }
  return true;
}

// Refreshes until no change came in during the last refresh, so that the
// preview left on the panel is that of the texts and switches as they stand.
void RefreshUntilCurrent(FrmIndstil::ChangeQueue& q) {
  RefreshPreview();
  while (q.stale) {
    q.stale = false;
    RefreshPreview();
  }
}

}  // namespace

void FrmIndstil::ParameterBox_Change() {
  if (Queued(changeQueue)) return;
  RunningChange running(changeQueue);
  // The yield comes first, also with the preview off, so that a fill of many
  // boxes by code keeps the program responsive between its writes.
  changeQueue.yielding = true;
  try {
    platform::services().yield();
  } catch (const std::exception&) {
  }
  changeQueue.yielding = false;
  RefreshUntilCurrent(changeQueue);
}

void FrmIndstil::OptionSwitch_Click() {
  if (Queued(changeQueue)) return;
  RunningChange running(changeQueue);
  RefreshUntilCurrent(changeQueue);
}

void FrmIndstil::QuadrantSwitch_Click(platform::CheckBox& box, Integer& hideFlag) {
  // The flag first, also for a queued click: a running figure applies it
  // from its next point on.
  hideFlag = box.value() == 1 ? 0 : 1;
  if (Queued(changeQueue)) return;
  RunningChange running(changeQueue);
  RefreshUntilCurrent(changeQueue);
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
