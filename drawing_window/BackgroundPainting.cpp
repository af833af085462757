// Paints the colour function over the whole drawing window, one grid point
// at a time through the point plotter, so the plotter's pen style and its
// x/y swap apply as they do to a figure.
#include <exception>

#include "drawing_window/FrmTegn.h"
#include "platform/Failure.h"
#include "platform/Services.h"

using namespace Module1;

void FrmTegn::TegnBaggrund() {
  try {
    Long xEnd = vb::CLng(width());
    for (Long x = 0; x <= xEnd; x += 15) {
      // Read per column and per point: a window resized while the painting
      // yields is painted to its new size from then on.
      Long yEnd = vb::CLng(height());
      for (Long y = 0; y <= yEnd; y += 14) {
        Single fx = vb::CSng(vb::Div(x, width()) * 2 - 1);
        Single fy = vb::CSng(vb::Div(y, height()) * 2 - 1);
        SætFarve(fx, fy);
        // The plotter takes 16-bit twips: a window beyond 32767 twips ends
        // the painting with an overflow at its first point past the limit.
        CycloPSet(vb::CInt(x), vb::CInt(y), DrawingColors.CurrentColor);
      }
      platform::services().yield();
    }
  } catch (const std::exception& e) {
    platform::services().msgBox("An error has occurred\r\n" + vb::DescriptionOf(e),
                                platform::OkOnly, "");
  }
}
