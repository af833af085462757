#include "drawing_window/FrmTegn.h"

#include "platform/Services.h"

FrmTegn::FrmTegn() : platform::Form("frmTegn") {
  setCaption("Cyclotrace 4.2");
  canvas.setBackColor(0x000000);
  canvas.setForeColor(0xffffff);
  move(1395, 1620, 8055, 6990);
  onClose = [this] { Form_Unload(); };
}

// Closing the drawing window ends the program at once; nothing is saved.
void FrmTegn::Form_Unload() { platform::services().endProcess(); }
