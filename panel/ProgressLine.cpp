#include "app/Module1.h"
#include "panel/FrmIndstil.h"

// One dot of the progress line; a preview draws none.
void FrmIndstil::VisProgress(Long& X) {
  if (Module1::DrawingRunState.PreviewActive) return;
  Long y = vb::AddL(7020, X);
  canvas.pset(1750, y, lblPattern.foreColor());
}
