// The point plotter: one point of a figure in the current pen style.
//
// It traps no error: a failure ends the call before the previous point is
// updated, and the caller decides what that means.
#include <cmath>
#include <utility>

#include "app/Module1.h"
#include "drawing_window/FrmTegn.h"
#include "panel/FrmIndstil.h"

using namespace Module1;

namespace {

const Single WideAspects[10] = {0.9f, 0.8f, 0.7f, 0.6f, 0.51f, 0.4f, 0.3f, 0.2f, 0.1f, 0.01f};
const double TallDivisors[10] = {0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1, 0.01};

// Aspect of the ellipses -3..-22 drawn around the stroke start.
Single StrokeAspect(int code) {
  // Code -3 reads entry 0 (0.9) and -12 entry 9; -13 gives 1 / 0.9, about 1.11, and -22 gives 100.
  // Other codes would index outside the tables, so the caller handles -2 separately.
  if (code >= -12) return WideAspects[-3 - code];
  return vb::CSng(1.0 / TallDivisors[-13 - code]);
}

// Only the low 24 bits are kept, so a Long of -1 becomes 0xffffff.
platform::Color ToColor(Long c) { return static_cast<platform::Color>(c) & 0xffffffu; }

}  // namespace

void FrmTegn::CycloPSet(Integer X, Integer Y, Long forgrundsfarve) {
  PlotterStateRecord& S = PlotterState;
  const PenSettingsRecord& Pen = PenSettings;
  const platform::Color colour = ToColor(forgrundsfarve);
  int c = Pen.PenStyle;

  // Swapping before the branches means the stored previous point is swapped too; anchor and centre
  // are used as they stand.
  if (S.PlotSwapXY != 0) std::swap(X, Y);

  if (c == -1 && !DrawingRunState.PreviewActive) {
    canvas.pset(X, Y, colour);
  } else if (DrawingRunState.PreviewActive) {
    Long px = Long(vb::AddI(X, 250)) - DrawingLayout.DrawOffsetX;
    Long py = Long(vb::AddI(Y, 7000)) - DrawingLayout.DrawOffsetY;
    frmIndstil->canvas.pset(px, py, colour);
  } else {
    // The stroke start is chosen by rules of which the last one wins: the anchor, if neither
    // coordinate is -1, then the centre for a negative pen style value, then the origin of styles
    // -23 to -32.
    if (S.LineAnchorX != -1 && S.LineAnchorY != -1) {
      S.LastPenX = S.LineAnchorX;
      S.LastPenY = S.LineAnchorY;
    }
    if (Pen.PenStyleValueX < 0) {
      S.LastPenX = S.FigureCentreX;
      S.LastPenY = S.FigureCentreY;
    }

    if (c >= -32 && c <= -23) {
      // Only the origins on the window's edges need its size.
      const bool onEdge = c == -26 || c <= -29;
      Long W = onEdge ? vb::CLng(width()) : 0, H = onEdge ? vb::CLng(height()) : 0;
      Long cx = S.FigureCentreX, cy = S.FigureCentreY;
      switch (c) {
        case -23: S.LastPenX = cx; S.LastPenY = cy; break;
        case -24: S.LastPenX = 0; S.LastPenY = 0; break;
        case -25: S.LastPenX = cx; S.LastPenY = 0; break;
        case -26: S.LastPenX = W; S.LastPenY = 0; break;
        case -27: S.LastPenX = 0; S.LastPenY = cy; break;
        case -29: S.LastPenX = W; S.LastPenY = cy; break;
        case -30: S.LastPenX = 0; S.LastPenY = H; break;
        case -31: S.LastPenX = cx; S.LastPenY = H; break;
        case -32: S.LastPenX = W; S.LastPenY = H; break;
        default: break;  // -28 is in no list entry: its stroke start stays
      }
      // Continues as a plain line in draw style 0 from the origin just set.
      c = 0;
    }

    // These shapes stand on the point itself and need no previous one. Size varies fastest: -40
    // gives index 7, size 1 (medium) and shape 7 / 3 = 2, a diagonal.
    if (c <= -33) {
      const int index = -33 - c;
      const int size = index % 3;
      const Long divisor = size == 0 ? Pen.ShapeDivisorLarge
                                     : (size == 1 ? Pen.ShapeDivisorMedium : Pen.ShapeDivisorSmall);
      const double x = X, y = Y;
      if (index < 12) {
        const Single h = vb::CSng(vb::Div(height(), divisor));
        switch (index / 3) {
          case 0: canvas.line(x, vb::CSng(y - h), x, vb::CSng(y + h), colour); break;
          case 1: canvas.line(vb::CSng(x - h), y, vb::CSng(x + h), y, colour); break;
          case 2: canvas.line(vb::CSng(x - h), vb::CSng(y - h), vb::CSng(x + h), vb::CSng(y + h), colour); break;
          default: canvas.line(vb::CSng(x + h), vb::CSng(y - h), vb::CSng(x - h), vb::CSng(y + h), colour); break;
        }
      } else {
        const Single r = vb::CSng(vb::Div(width(), divisor));
        if (index < 15) {
          canvas.circle(x, y, r, colour);
        } else if (index <= 68) {
          // Nine aspects in three sizes each: -60 gives index 27, n = 5 and aspect 0.5; -87 gives
          // index 54, again n = 5, but the reciprocal 2. Codes below -101 draw nothing.
          const bool tall = index >= 42;
          const int n = (index - (tall ? 42 : 15)) / 3 + 1;
          const double wide = (10 - n) / 10.0;
          const Single aspect = tall ? vb::CSng(1.0 / wide) : vb::CSng(wide);
          canvas.circle(x, y, r, colour, aspect);
        }
      }
    } else if (S.LastPenX != -999 && S.LastPenY != -999) {
      // Codes 0 to 14 carry their draw style as c % 7: 9 is a box in style 2, 14 a filled box in
      // style 0.
      if (c >= 0 && c <= 14) {
        if (canvas.drawStyle() != c % 7) canvas.setDrawStyle(c % 7);
        if (c <= 6)
          canvas.line(S.LastPenX, S.LastPenY, X, Y, colour);
        else if (c <= 13)
          canvas.box(S.LastPenX, S.LastPenY, X, Y, colour);
        else
          canvas.boxFilled(S.LastPenX, S.LastPenY, X, Y, colour);
      } else if (c >= -22 && c <= -2) {
        // The radius is the distance from stroke start to point: offsets 3 and 4 give 5. The
        // squares are summed as Longs, so distances beyond about 46340 do not fit.
        Long dx = vb::SubL(X, S.LastPenX), dy = vb::SubL(Y, S.LastPenY);
        Long squares = vb::AddL(vb::MulL(dx, dx), vb::MulL(dy, dy));
        double r = std::sqrt(static_cast<double>(squares));
        if (c == -2)
          canvas.circle(S.LastPenX, S.LastPenY, vb::CSng(r), colour);
        else
          canvas.circle(S.LastPenX, S.LastPenY, vb::CSng(r), colour, StrokeAspect(c));
      }
    }
  }

  // Also reached when a previous coordinate of -999 suppressed the stroke, so the first point only
  // sets the start of the next one.
  S.LastPenX = X;
  S.LastPenY = Y;
}
