#include "drawing_window/FrmTegn.h"

#include "platform/Services.h"

FrmTegn::FrmTegn() : platform::Form("frmTegn") {
  setCaption("Cyclotrace 4.2");
  canvas.setBackColor(0x000000);
  canvas.setForeColor(0xffffff);
  move(1395, 1620, 8055, 6990);
  onDblClick = [this] { Form_DblClick(); };
  onMouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
  onMouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
  onMouseUp = [this](int b, int s, double x, double y) { Form_MouseUp(b, s, x, y); };
  onClose = [this] { Form_Unload(); };
}

// Closing the drawing window ends the program at once; nothing is saved.
void FrmTegn::Form_Unload() { platform::services().endProcess(); }

void FrmTegn::setFillColorValue(platform::ColorValue v) {
  canvas.setFillColor(platform::ResolveColorValue(v));
  fillValue_ = v;
}

platform::ColorValue FrmTegn::fillColorValue() const {
  // Both sides name the same colour unless the colour was set since.
  if (platform::ResolveColorValue(fillValue_) == canvas.fillColor()) return fillValue_;
  return static_cast<platform::ColorValue>(canvas.fillColor());
}
