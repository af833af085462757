// Clean: wipes the drawing window to the background colour.
#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"

using namespace Module1;

// Failures go to the caller's handling; nothing here traps them.
void FrmIndstil::Command3_Click() {
  platform::Canvas& c = frmTegn->canvas;
  // Copy Pen for the wipe, whatever pen mode the user chose: an XOR or
  // inverting mode would otherwise mix the background into the picture.
  int mode = c.drawMode();
  c.setDrawMode(platform::CopyPen);
  c.setBackColor(static_cast<platform::Color>(DrawingColors.BackgroundColor));
  c.cls();
  // "slet": a loaded or saved picture may lie under the drawing, and a
  // clear alone would show it again.
  if (Command3.tag == "slet") frmTegn->TegnBoks();
  c.setDrawMode(mode);
}
