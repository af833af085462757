// The panel's hidden toggles and window events: presses on its free area,
// the marker label at its top edge, and closing it.
#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"
#include "platform/Services.h"

using namespace Module1;

void FrmIndstil::Form_MouseDown(int Button, int Shift, double X, double Y) {
  auto& svc = platform::services();
  // One modifier alone, compared exactly: a combination does nothing.
  if (Shift == platform::ShiftMask) {
    if (PreviewSettings.PreviewRadius != 0) {
      canvas.cls();
      svc.msgBox("Preview off", platform::OkOnly, "");
      PreviewSettings.PreviewRadius = 0;
    } else {
      svc.msgBox("Preview on", platform::OkOnly, "");
      PreviewSettings.PreviewRadius = 0.12f;
    }
  } else if (Shift == platform::AltMask) {
    svc.msgBox("File name: " + FilesAndTools.ParameterFileName, platform::OkOnly, "");
  } else if (Shift == platform::CtrlMask) {
    platform::Canvas& c = frmTegn->canvas;
    c.setAutoRedraw(!c.autoRedraw());
    svc.msgBox(c.autoRedraw() ? "Autoredraw on"
                              : "Autoredraw off - images cannot be saved or printed!",
               platform::OkOnly, "");
  }
}

void FrmIndstil::Label12_Click() {
  platform::Canvas& c = frmTegn->canvas;
  c.setAutoRedraw(!c.autoRedraw());
  Label12.setCaption(c.autoRedraw() ? "" : "\u00a4");
}

// Closing the panel ends the program at once: nothing is saved, the defaults
// file is not written, and a running drawing is abandoned.
void FrmIndstil::Form_Unload() { platform::services().endProcess(); }
