#include "platform/Canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Numeric.h"

namespace platform {

Bitmap::Bitmap(int w, int h, std::uint32_t fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

namespace {

using i64 = std::int64_t;

inline std::uint32_t Rop(int mode, std::uint32_t pen, std::uint32_t dst) {
  std::uint32_t p = pen & 0xffffffu, d = dst & 0xffffffu, r;
  switch (mode) {
    case Blackness: r = 0; break;
    case NotMergePen: r = ~(d | p); break;
    case MaskNotPen: r = d & ~p; break;
    case NotCopyPen: r = ~p; break;
    case MaskPenNot: r = p & ~d; break;
    case Invert: r = ~d; break;
    case XorPen: r = d ^ p; break;
    case NotMaskPen: r = ~(d & p); break;
    case MaskPen: r = d & p; break;
    case NotXorPen: r = ~(d ^ p); break;
    case Nop: r = d; break;
    case MergeNotPen: r = d | ~p; break;
    case CopyPen: r = p; break;
    case MergePenNot: r = p | ~d; break;
    case MergePen: r = d | p; break;
    default: r = 0xffffffu; break;  // Whiteness
  }
  return 0xff000000u | (r & 0xffffffu);
}

// Runs of pixels take one mode for the whole run; instantiating the loop per
// mode keeps the switch out of it.
template <int M>
void RunOf(std::uint32_t* p, i64 n, std::uint32_t pen) {
  for (i64 i = 0; i < n; ++i) p[i] = Rop(M, pen, p[i]);
}
using RunFn = void (*)(std::uint32_t*, i64, std::uint32_t);
constexpr RunFn kRuns[17] = {  // by mode; the setter never lets 0 through
    RunOf<CopyPen>,     RunOf<Blackness>,  RunOf<NotMergePen>, RunOf<MaskNotPen>, RunOf<NotCopyPen>,
    RunOf<MaskPenNot>,  RunOf<Invert>,     RunOf<XorPen>,      RunOf<NotMaskPen>, RunOf<MaskPen>,
    RunOf<NotXorPen>,   RunOf<Nop>,        RunOf<MergeNotPen>, RunOf<CopyPen>,    RunOf<MergePenNot>,
    RunOf<MergePen>,    RunOf<Whiteness>};

// Single pixels likewise, chosen when the mode is set.
template <int M>
void PutOf(std::uint32_t& d, std::uint32_t pen) {
  d = Rop(M, pen, d);
}
constexpr PixelFn kPuts[17] = {  // by mode, as kRuns
    PutOf<CopyPen>,    PutOf<Blackness>, PutOf<NotMergePen>, PutOf<MaskNotPen>, PutOf<NotCopyPen>,
    PutOf<MaskPenNot>, PutOf<Invert>,    PutOf<XorPen>,      PutOf<NotMaskPen>, PutOf<MaskPen>,
    PutOf<NotXorPen>,  PutOf<Nop>,       PutOf<MergeNotPen>, PutOf<CopyPen>,    PutOf<MergePenNot>,
    PutOf<MergePen>,   PutOf<Whiteness>};

// Twips to whole pixels, half to even. Below 2^51 adding and taking away
// 1.5 * 2^52 is exactly that rounding in the default rounding mode, and it
// costs two additions where nearbyint is a library call on plain x86-64.
inline double ToPx(double twips) {
  const double v = twips / TwipsPerPixel;
  constexpr double kMagic = 6755399441055744.0;
  if (std::fabs(v) < 2251799813685248.0) return (v + kMagic) - kMagic;
  return std::nearbyint(v);  // whole already, or not finite
}

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// A line pattern: bit i of mask says whether step i of each period is drawn.
struct LinePattern {
  std::uint32_t mask;
  int period;
  bool solid() const { return period == 1; }
  bool on(int phase) const { return (mask >> phase) & 1u; }
};

constexpr LinePattern kDashes[] = {
    {0x1u, 1},                                    // solid
    {(1u << 18) - 1, 24},                         // dash: 18 on, 6 off
    {0x7u, 6},                                    // dot: 3 on, 3 off
    {0x1ffu | (0x7u << 15), 24},                  // dash-dot: 9, 6, 3, 6
    {0x1ffu | (0x7u << 12) | (0x7u << 18), 24},   // dash-dot-dot: 9, 3, 3, 3, 3, 3
};

// A position along a pattern, reduced to its period.
int PhaseOf(double pos, int period) {
  if (period == 1) return 0;  // solid: spares the library call
  double m = std::fmod(pos, static_cast<double>(period));
  if (m < 0) m += period;
  int ph = static_cast<int>(m);
  return ph >= period ? 0 : ph;
}

// Which columns of row y a hatch brush covers: bit (x % 8).
std::uint32_t HatchRow(int style, i64 y) {
  const unsigned r = static_cast<unsigned>(y & 7);
  const std::uint32_t up = 1u << ((8 - r) & 7), down = 1u << r;
  switch (style) {
    case FillHorizontal: return r == 0 ? 0xffu : 0u;
    case FillVertical: return 0x01u;
    case FillUpwardDiagonal: return up;
    case FillDownwardDiagonal: return down;
    case FillCross: return r == 0 ? 0xffu : 0x01u;
    case FillDiagonalCross: return up | down;
    default: return 0xffu;
  }
}

// Liang-Barsky: cuts the segment down to the rectangle; false when nothing
// of it is inside.
bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double xmin, double ymin,
                 double xmax, double ymax) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t0 = 0.0, t1 = 1.0;
  int edge0 = -1, edge1 = -1;  // which edge cut each end
  auto edge = [&](int which, double p, double q) {  // keeps the t with p * t <= q
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
      if (t > t1) return false;
      if (t > t0) t0 = t, edge0 = which;
    } else {
      if (t < t0) return false;
      if (t < t1) t1 = t, edge1 = which;
    }
    return true;
  };
  if (!edge(0, -dx, x0 - xmin) || !edge(1, dx, xmax - x0) || !edge(2, -dy, y0 - ymin) ||
      !edge(3, dy, ymax - y0))
    return false;
  // An end that an edge cut lies on that edge exactly: far out, start + t *
  // step no longer holds the few pixels that matter.
  auto place = [&](double t, int which, double& x, double& y, double sx, double sy) {
    x = sx + t * dx;
    y = sy + t * dy;
    if (which == 0) x = xmin;
    if (which == 1) x = xmax;
    if (which == 2) y = ymin;
    if (which == 3) y = ymax;
  };
  const double sx = x0, sy = y0;
  if (edge0 >= 0) place(t0, edge0, x0, y0, sx, sy);
  if (edge1 >= 0) place(t1, edge1, x1, y1, sx, sy);
  x0 = std::clamp(x0, xmin, xmax);
  x1 = std::clamp(x1, xmin, xmax);
  y0 = std::clamp(y0, ymin, ymax);
  y1 = std::clamp(y1, ymin, ymax);
  return true;
}

i64 FloorDiv(i64 a, i64 b) {  // b > 0
  if (a >= 0 && a < b) return 0;  // a line's first step, without a division
  i64 q = a / b;
  if (a % b < 0) --q;
  return q;
}

// The right half-width, in whole pixels, of the open ellipse with half-axes
// a and b (both > 0) on the row k >= 0 rows from its centre: the largest x
// with (x / a)^2 + (k / b)^2 < 1, or -1 when the row misses it.
double HalfRow(double a, double b, double k) {
  if (!(k < b)) return -1.0;
  const double q = k / b;
  return std::ceil(a * std::sqrt((1.0 - q) * (1.0 + q))) - 1.0;
}

// The same without the rounding, for the open span (c - w, c + w).
double HalfWidth(double a, double b, double k) {
  const double q = k / b;
  return a * std::sqrt((1.0 - q) * (1.0 + q));
}

// A thin line walked along its major axis u, one step per pixel (see
// ThinLine). `off` is the pixel offset of step (u, v), valid
// only while v is inside the surface. A line whose v falls is walked as one
// whose v rises: with rem' = 2n - 1 - rem, "rem += 2 dv, below 0 add 2n"
// becomes "rem' += 2 |dv|, from 2n on take 2n away", the same steps.
struct LineWalk {
  std::uint32_t* pixels;
  i64 off, uStride, vStride;  // vStride carries the direction of v
  i64 v, vDir, vLim;
  i64 rem, twoAbsDv, twoN;
  int ph, dir;
  LinePattern dash;
  // What was drawn, as steps from the walk's start: the drawn pixels run
  // monotonically in u and v, so the first and the last bound them all.
  i64 first = -1, firstV = 0, last = -1, lastV = 0;
};

// The first and the last pixel that a thin line drew; the drawn pixels run
// monotonically between them.
struct LineExtent {
  bool drawn = false;
  i64 x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Walks `steps` steps, drawing in mode M; the first step only moves on when
// `skipFirst`. Inside: every v lies on the surface, so a solid line draws
// every step it walks.
template <int M, bool Solid, bool Inside>
void WalkLine(LineWalk& w, i64 steps, bool skipFirst, std::uint32_t pen) {
  static_assert(Solid || !Inside, "a patterned line takes the general walk");
  std::uint32_t* const pixels = w.pixels;
  i64 off = w.off, v = w.v, rem = w.rem;
  const i64 twoAbsDv = w.twoAbsDv, twoN = w.twoN, uStride = w.uStride, vStride = w.vStride;
  const i64 vDir = w.vDir;
  int ph = w.ph;
  // One step along u: rem moves on by 2 |dv|, and v with it (off by
  // vStride) when rem reaches 2n. Whether v moves follows no pattern that a
  // branch predictor could learn, so the step takes no jump: both
  // candidates for the new rem are formed and the sign of the carried one
  // chooses. (A jump measured from 6 % faster to 14 % slower on the
  // figures' lines, by where the code happened to lie.) It gives all ones
  // when v stays.
  const i64 twoAbsDvLessTwoN = twoAbsDv - twoN, stayStep = -vStride, diagonal = uStride + vStride;
  auto step = [&] {
    const i64 kept = rem + twoAbsDv, carried = rem + twoAbsDvLessTwoN;
    const i64 stay = carried >> 63;
    rem = carried >= 0 ? carried : kept;
    off += diagonal + (stayStep & stay);
    return stay;
  };
  auto advance = [&] {
    v += vDir & ~step();
    if (!Solid) {
      ph += w.dir;
      if (ph == w.dash.period) ph = 0;
      if (ph < 0) ph = w.dash.period - 1;
    }
  };
  i64 k = 0;
  if (skipFirst) {
    advance();
    k = 1;
  }
  if constexpr (Solid && Inside) {
    // Every step is drawn; v is not needed on the way, only the steps
    // where it stays are counted, and the walk stops on its last pixel
    // without moving on.
    if (k >= steps) return;
    w.first = k;
    w.firstV = v;
    i64 stays = 0;  // minus the steps after which v stayed
    for (i64 left = steps - k;;) {
      std::uint32_t& d = pixels[off];
      d = Rop(M, pen, d);
      if (--left == 0) break;
      stays += step();
    }
    w.last = steps - 1;
    w.lastV = w.firstV + vDir * (w.last - w.first + stays);
  } else {
    const std::uint64_t vLim = static_cast<std::uint64_t>(w.vLim);
    i64 first = -1, firstV = 0, last = -1, lastV = 0;
    for (; k < steps; ++k) {
      if (static_cast<std::uint64_t>(v) < vLim && (Solid || w.dash.on(ph))) {
        std::uint32_t& d = pixels[off];
        d = Rop(M, pen, d);
        if (first < 0) first = k, firstV = v;
        last = k;
        lastV = v;
      }
      advance();
    }
    w.first = first;
    w.firstV = firstV;
    w.last = last;
    w.lastV = lastV;
  }
}

// A thin line between whole pixels in mode M on bitmap b, its pattern
// starting phase0 steps in; instantiated whole per mode, so that its walk
// keeps its state in registers. It returns the first and the last pixel
// drawn.
template <int M>
LineExtent ThinLine(Bitmap& b, i64 x0, i64 y0, i64 x1, i64 y1, double phase0, std::uint32_t pen,
                    LinePattern dash) {
  const bool xMajor = std::llabs(x1 - x0) >= std::llabs(y1 - y0);
  // u runs along the major axis, v along the minor one.
  i64 u0 = xMajor ? x0 : y0, v0 = xMajor ? y0 : x0;
  i64 u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
  // Always from the lower major end, so a line and its reverse cover the
  // same pixels.
  const bool reversed = u1 < u0;
  if (reversed) {
    std::swap(u0, u1);
    std::swap(v0, v1);
  }
  const i64 n = u1 - u0, dv = v1 - v0, twoN = 2 * n;
  // From a pixel to itself the line is only its last point.
  if (n == 0) return {};
  const i64 uLim = xMajor ? b.width : b.height, vLim = xMajor ? b.height : b.width;
  const i64 uStride = xMajor ? 1 : b.width, vStep = xMajor ? b.width : 1, vDir = dv < 0 ? -1 : 1;
  // Step i lies on v0 + floor((2 dv i + n) / 2n): the pixel nearest to the
  // exact line, a tie going to the larger v. q and rem carry that quotient
  // from the walk's first step iFrom.
  auto walkFrom = [&](i64 iFrom, i64 q, i64 rem, int ph) {
    return LineWalk{b.pixels.data(), (u0 + iFrom) * uStride + (v0 + q) * vStep,
                    uStride,            vDir * vStep,
                    v0 + q,             vDir,
                    vLim,               dv < 0 ? twoN - 1 - rem : rem,
                    2 * std::llabs(dv), twoN,
                    ph,                 reversed ? -1 : 1,
                    dash};
  };
  // The line's last point is left out: step n, or step 0 when reversed.
  i64 iFrom = 0;
  LineWalk walk;
  if (dash.solid() && u0 >= 0 && u1 < uLim && v0 >= 0 && v0 < vLim && v1 >= 0 && v1 < vLim) {
    // Wholly inside the surface: every step from the first is walked, and
    // no step needs the test of v. At step 0 the quotient is 0 and the
    // remainder n.
    walk = walkFrom(0, 0, n, 0);
    WalkLine<M, true, true>(walk, reversed ? n + 1 : n, reversed, pen);
  } else {
    iFrom = std::max<i64>(0, -u0);
    const i64 iTo = std::min<i64>(n, uLim - 1 - u0);
    if (iFrom > iTo) return {};
    const i64 num = 2 * dv * iFrom + n;
    const i64 q = FloorDiv(num, twoN);
    const i64 idx = reversed ? n - iFrom : iFrom;  // steps from the line's first point
    const int ph = PhaseOf(phase0 + static_cast<double>(idx), dash.period);
    walk = walkFrom(iFrom, q, num - q * twoN, ph);
    const bool skipFirst = reversed && iFrom == 0;
    const i64 steps = (reversed ? iTo : std::min(iTo, n - 1)) - iFrom + 1;
    if (dash.solid())
      WalkLine<M, true, false>(walk, steps, skipFirst, pen);
    else
      WalkLine<M, false, false>(walk, steps, skipFirst, pen);
  }
  if (walk.first < 0) return {};
  const i64 uFirst = u0 + iFrom + walk.first, uLast = u0 + iFrom + walk.last;
  if (xMajor) return {true, uFirst, walk.firstV, uLast, walk.lastV};
  return {true, walk.firstV, uFirst, walk.lastV, uLast};
}

using ThinLineFn = LineExtent (*)(Bitmap&, i64, i64, i64, i64, double, std::uint32_t, LinePattern);
constexpr ThinLineFn kThinLines[17] = {  // by mode, as kRuns
    ThinLine<CopyPen>,     ThinLine<Blackness>,  ThinLine<NotMergePen>, ThinLine<MaskNotPen>,
    ThinLine<NotCopyPen>,  ThinLine<MaskPenNot>, ThinLine<Invert>,      ThinLine<XorPen>,
    ThinLine<NotMaskPen>,  ThinLine<MaskPen>,    ThinLine<NotXorPen>,   ThinLine<Nop>,
    ThinLine<MergeNotPen>, ThinLine<CopyPen>,    ThinLine<MergePenNot>, ThinLine<MergePen>,
    ThinLine<Whiteness>};

// Coordinates of a box or centre beyond this many pixels are pulled in to
// it: such edges are far outside any surface, and whole-number arithmetic
// on them stays exact.
constexpr double kFar = 1099511627776.0;  // 2^40

}  // namespace

std::uint32_t ApplyMode(int mode, std::uint32_t pen, std::uint32_t dst) { return Rop(mode, pen, dst); }

double PixelOf(double twips) { return ToPx(twips); }

// Rasterises the primitives into the canvas's current target, clipped to it,
// and collects the rectangle that was touched.
class CanvasPainter {
 public:
  explicit CanvasPainter(Canvas& c)
      : canvas_(c), bmp_(c.target()), w_(bmp_.width), h_(bmp_.height), mode_(c.drawMode_) {}

  // Marks what was touched as changed.
  void finish() {
    if (x0_ <= x1_) canvas_.markDirty(x0_, y0_, x1_ + 1, y1_ + 1);
  }

  void thinLine(double ax, double ay, double bx, double by, std::uint32_t pen, LinePattern dash);
  // A thin line between whole pixels, its pattern starting phase0 steps in.
  void thinLine(i64 x0, i64 y0, i64 x1, i64 y1, double phase0, std::uint32_t pen,
                LinePattern dash);

  void stroke(double ax, double ay, double bx, double by, int width, std::uint32_t pen);
  void thinBox(i64 l, i64 t, i64 r, i64 b, bool outline, std::uint32_t pen, LinePattern dash,
               std::uint32_t fillPen, int fillStyle);
  void wideBox(double l, double t, double r, double b, int width, bool outline, std::uint32_t pen,
               std::uint32_t fillPen, int fillStyle);
  void thinEllipse(double cx, double cy, double a, double b, bool outline, std::uint32_t pen,
                   LinePattern dash, std::uint32_t fillPen, int fillStyle);
  void wideEllipse(double cx, double cy, double a, double b, int width, bool outline,
                   std::uint32_t pen, std::uint32_t fillPen, int fillStyle);
  void filledBox(double l, double t, double r, double b, std::uint32_t pen);

 private:
  void touch(i64 xa, i64 xb, i64 y) {
    x0_ = std::min(x0_, static_cast<int>(xa));
    x1_ = std::max(x1_, static_cast<int>(xb));
    y0_ = std::min(y0_, static_cast<int>(y));
    y1_ = std::max(y1_, static_cast<int>(y));
  }
  std::uint32_t* row(i64 y) { return bmp_.pixels.data() + y * static_cast<i64>(w_); }
  // Cuts [xa, xb] to the surface; false when nothing is left.
  bool cut(double& xa, double& xb) const {
    xa = std::max(xa, 0.0);
    xb = std::min(xb, w_ - 1.0);
    return xa <= xb;  // false for a NaN too
  }
  bool rowInside(i64 y) const { return y >= 0 && y < h_; }

  // Pixels xa..xb of row y.
  void span(i64 y, double xa, double xb, std::uint32_t pen) {
    if (!rowInside(y) || !cut(xa, xb)) return;
    const i64 a = static_cast<i64>(xa), b = static_cast<i64>(xb);
    kRuns[mode_](row(y) + a, b - a + 1, pen);
    touch(a, b, y);
  }
  // Pixels xa..xb of row y where the line pattern is on; posA is the pattern
  // position at xa and moves by dir per pixel to the right.
  void dashed(i64 y, double xa, double xb, std::uint32_t pen, LinePattern dash, double posA, int dir) {
    if (dash.solid()) return span(y, xa, xb, pen);
    const double from = xa;
    if (!rowInside(y) || !cut(xa, xb)) return;
    int ph = PhaseOf(posA + dir * (xa - from), dash.period);
    const i64 a = static_cast<i64>(xa), b = static_cast<i64>(xb);
    std::uint32_t* p = row(y);
    bool any = false;
    for (i64 x = a; x <= b; ++x) {
      if (dash.on(ph)) {
        p[x] = Rop(mode_, pen, p[x]);
        any = true;
      }
      ph += dir;
      if (ph == dash.period) ph = 0;
      if (ph < 0) ph = dash.period - 1;
    }
    if (any) touch(a, b, y);
  }
  // The inside of a shape on row y, in the fill style.
  void fill(i64 y, double xa, double xb, std::uint32_t pen, int style) {
    if (style == FillTransparent) return;
    if (style == FillSolid) return span(y, xa, xb, pen);
    if (!rowInside(y) || !cut(xa, xb)) return;
    const std::uint32_t bits = HatchRow(style, y);
    if (bits == 0) return;
    const i64 a = static_cast<i64>(xa), b = static_cast<i64>(xb);
    std::uint32_t* p = row(y);
    bool any = false;
    for (i64 x = a; x <= b; ++x) {
      if ((bits >> (x & 7)) & 1u) {
        p[x] = Rop(mode_, pen, p[x]);
        any = true;
      }
    }
    if (any) touch(a, b, y);
  }
  // A row of a solid-outlined shape: the outline from oa to ob, except the
  // hole ha..hb (empty when ha > hb), which takes the fill.
  void ring(i64 y, double oa, double ob, double ha, double hb, bool outline, std::uint32_t pen,
            std::uint32_t fillPen, int fillStyle) {
    if (ha <= hb) {
      if (outline) {
        span(y, oa, ha - 1, pen);
        span(y, hb + 1, ob, pen);
      }
      fill(y, ha, hb, fillPen, fillStyle);
    } else if (outline) {
      span(y, oa, ob, pen);
    }
  }
  // Rows lo..hi cut to the surface, as whole numbers.
  bool rows(double lo, double hi, i64& from, i64& to) const {
    lo = std::max(lo, 0.0);
    hi = std::min(hi, h_ - 1.0);
    if (!(lo <= hi)) return false;
    from = static_cast<i64>(std::ceil(lo));
    to = static_cast<i64>(std::floor(hi));
    return from <= to;
  }

  Canvas& canvas_;
  Bitmap& bmp_;
  const int w_, h_, mode_;
  int x0_ = INT_MAX, y0_ = INT_MAX, x1_ = INT_MIN, y1_ = INT_MIN;
};

void CanvasPainter::thinLine(double ax, double ay, double bx, double by, std::uint32_t pen,
                             LinePattern dash) {
  // Up to 2^29 pixels the line is rasterised between its own end points, so
  // that clipping changes none of its visible pixels nor its pattern.
  constexpr double kExact = 536870912.0;
  double phase0 = 0.0;
  if (!(std::fabs(ax) <= kExact && std::fabs(ay) <= kExact && std::fabs(bx) <= kExact &&
        std::fabs(by) <= kExact)) {
    const double sx = ax, sy = ay;
    if (!ClipSegment(ax, ay, bx, by, -2.0, -2.0, w_ + 1.0, h_ + 1.0)) return;
    phase0 = std::nearbyint(std::max(std::fabs(ax - sx), std::fabs(ay - sy)));
    ax = std::nearbyint(ax);
    ay = std::nearbyint(ay);
    bx = std::nearbyint(bx);
    by = std::nearbyint(by);
  }
  thinLine(static_cast<i64>(ax), static_cast<i64>(ay), static_cast<i64>(bx), static_cast<i64>(by),
           phase0, pen, dash);
}

void CanvasPainter::thinLine(i64 x0, i64 y0, i64 x1, i64 y1, double phase0, std::uint32_t pen,
                             LinePattern dash) {
  const LineExtent e = kThinLines[mode_](bmp_, x0, y0, x1, y1, phase0, pen, dash);
  if (!e.drawn) return;
  touch(e.x0, e.x0, e.y0);
  touch(e.x1, e.x1, e.y1);
}

void CanvasPainter::stroke(double ax, double ay, double bx, double by, int width,
                           std::uint32_t pen) {
  const double r = width / 2.0, r2 = r * r, s = (width % 2 == 0) ? 0.5 : 0.0;
  ax += s;
  ay += s;
  bx += s;
  by += s;
  // Whatever lies further out than the pen reaches adds nothing.
  const double m = r + 2.0;
  if (!ClipSegment(ax, ay, bx, by, -m, -m, w_ - 1.0 + m, h_ - 1.0 + m)) return;
  const double dx = bx - ax, dy = by - ay, len = std::hypot(dx, dy);
  const double ux = len > 0 ? dx / len : 0.0, uy = len > 0 ? dy / len : 0.0;
  i64 from, to;
  if (!rows(std::floor(std::min(ay, by) - r), std::ceil(std::max(ay, by) + r), from, to)) return;
  for (i64 y = from; y <= to; ++y) {
    const double yc = static_cast<double>(y);
    // The row meets the stroke in one open interval (the stroke is convex):
    // the hull of what the two end discs and the band between them give.
    double lo = INFINITY, hi = -INFINITY;
    auto disc = [&](double px, double py) {
      const double e2 = r2 - (yc - py) * (yc - py);
      if (e2 > 0) {
        const double e = std::sqrt(e2);
        lo = std::min(lo, px - e);
        hi = std::max(hi, px + e);
      }
    };
    disc(ax, ay);
    disc(bx, by);
    if (len > 0) {
      double l = -INFINITY, h = INFINITY;
      bool inBand = true;
      // Across the spine: |(x - ax) uy - (y - ay) ux| < r.
      const double c = (yc - ay) * ux;
      if (uy == 0.0) {
        inBand = std::fabs(c) < r;
      } else {
        const double e0 = ax + (c - r) / uy, e1 = ax + (c + r) / uy;
        l = std::max(l, std::min(e0, e1));
        h = std::min(h, std::max(e0, e1));
      }
      // Along it: 0 <= (x - ax) ux + (y - ay) uy <= len.
      const double g = (yc - ay) * uy;
      if (ux == 0.0) {
        inBand = inBand && g >= 0 && g <= len;
      } else {
        const double e0 = ax - g / ux, e1 = ax + (len - g) / ux;
        l = std::max(l, std::min(e0, e1));
        h = std::min(h, std::max(e0, e1));
      }
      if (inBand && l < h) {
        lo = std::min(lo, l);
        hi = std::max(hi, h);
      }
    }
    if (lo < hi) span(y, std::floor(lo) + 1.0, std::ceil(hi) - 1.0, pen);
  }
}

void CanvasPainter::thinBox(i64 l, i64 t, i64 r, i64 b, bool outline, std::uint32_t pen,
                            LinePattern dash, std::uint32_t fillPen, int fillStyle) {
  // Pattern positions run clockwise from the top-left corner: the top row,
  // the right column, the bottom row leftwards, the left column upwards.
  const i64 wd = r - l, ht = b - t;
  const double L = static_cast<double>(l), R = static_cast<double>(r);
  i64 from, to;
  if (!rows(static_cast<double>(t), static_cast<double>(b), from, to)) return;
  for (i64 y = from; y <= to; ++y) {
    if (y == t) {
      if (outline) dashed(y, L, R, pen, dash, 0.0, 1);
    } else if (y == b) {
      if (outline) dashed(y, L, R, pen, dash, static_cast<double>(2 * wd + ht), -1);
    } else {
      if (outline) {
        dashed(y, R, R, pen, dash, static_cast<double>(wd + (y - t)), 1);
        if (l < r) dashed(y, L, L, pen, dash, static_cast<double>(2 * wd + ht + (b - y)), 1);
      }
      fill(y, L + 1, R - 1, fillPen, fillStyle);
    }
  }
}

void CanvasPainter::wideBox(double l, double t, double r, double b, int width, bool outline,
                            std::uint32_t pen, std::uint32_t fillPen, int fillStyle) {
  const double rad = width / 2.0, s = (width % 2 == 0) ? 0.5 : 0.0;
  l += s;
  t += s;
  r += s;
  b += s;
  i64 from, to;
  if (!rows(std::floor(t - rad), std::ceil(b + rad), from, to)) return;
  for (i64 y = from; y <= to; ++y) {
    const double yc = static_cast<double>(y);
    // Closer than rad to the box's edge: within rad of it outside, with
    // round corners, and within rad of it inside.
    const double out = std::max({t - yc, yc - b, 0.0});
    if (!(out < rad)) continue;
    const double e = std::sqrt(rad * rad - out * out);
    double ha = 1.0, hb = 0.0;
    if (yc > t + rad && yc < b - rad) {
      ha = std::floor(l + rad) + 1.0;
      hb = std::ceil(r - rad) - 1.0;
    }
    ring(y, std::floor(l - e) + 1.0, std::ceil(r + e) - 1.0, ha, hb, outline, pen, fillPen,
         fillStyle);
  }
}

void CanvasPainter::filledBox(double l, double t, double r, double b, std::uint32_t pen) {
  i64 from, to;
  if (!rows(t, b, from, to)) return;
  for (i64 y = from; y <= to; ++y) span(y, l, r, pen);
}

void CanvasPainter::thinEllipse(double cx, double cy, double a, double b, bool outline,
                                std::uint32_t pen, LinePattern dash, std::uint32_t fillPen,
                                int fillStyle) {
  // The ellipse is the open one whose half-axes reach half a pixel beyond
  // a and b (for a circle: x^2 + y^2 <= r^2 + r, the classic midpoint
  // circle). Its outline is the pixels with a side-neighbour outside it, a
  // closed chain with no doubled corners; the rest is the inside.
  a += 0.5;
  b += 0.5;
  const double ym = std::ceil(b) - 1.0;  // rows from the centre to the last one
  // For the pattern: positions along the outline run clockwise from the
  // rightmost point, a quarter of M each. In the quarter below and right
  // of the centre, row k holds max(R(k) - R(k+1), 1) outline pixels. While
  // the rows step by at most one pixel that is 1 a row; from the first row
  // kt where the exact half-width falls by more than one pixel (they fall
  // faster and faster) it is the fall of R. So before row k lie k outline
  // pixels for k <= kt, and kt + R(kt) - R(k) after it.
  double kt = 0.0, quarter = 0.0;
  const bool patterned = outline && !dash.solid() && ym < 4503599627370496.0 && a < 4503599627370496.0;
  auto before = [&](double k) { return k <= kt ? k : kt + HalfRow(a, b, kt) - HalfRow(a, b, k); };
  if (patterned) {
    double lo = 0.0, hi = ym;
    while (lo < hi) {
      const double mid = std::floor((lo + hi) / 2.0);
      if (HalfWidth(a, b, mid) - HalfWidth(a, b, mid + 1.0) > 1.0)
        hi = mid;
      else
        lo = mid + 1.0;
    }
    kt = lo;
    quarter = before(ym) + HalfRow(a, b, ym);
  }
  i64 from, to;
  if (!rows(cy - ym, cy + ym, from, to)) return;
  for (i64 y = from; y <= to; ++y) {
    const double dy = static_cast<double>(y) - cy, k = std::fabs(dy);
    const double rr = HalfRow(a, b, k);
    if (rr < 0) continue;
    const double inner = std::min(HalfRow(a, b, k + 1.0), rr - 1.0);
    // Pattern position of the pixel at the centre column, and its direction.
    double posRight = 0, posLeft = 0;
    int dir = 1;
    if (patterned) {
      const double c = before(k) + rr;
      if (dy >= 0) {
        posRight = c;
        posLeft = 2 * quarter - c;
        dir = -1;
      } else {
        posRight = 4 * quarter - c;
        posLeft = 2 * quarter + c;
        dir = 1;
      }
    }
    if (inner < 0) {
      // One run through the centre column: the first or last row, or a
      // row one pixel wide. Both halves' positions meet on it.
      const double pos = dy >= 0 ? posRight : posLeft;
      if (outline) dashed(y, cx - rr, cx + rr, pen, dash, pos - dir * rr, dir);
      continue;
    }
    if (outline) {
      dashed(y, cx - rr, cx - inner - 1.0, pen, dash, posLeft - dir * rr, dir);
      dashed(y, cx + inner + 1.0, cx + rr, pen, dash, posRight + dir * (inner + 1.0), dir);
    }
    fill(y, cx - inner, cx + inner, fillPen, fillStyle);
  }
}

void CanvasPainter::wideEllipse(double cx, double cy, double a, double b, int width, bool outline,
                                std::uint32_t pen, std::uint32_t fillPen, int fillStyle) {
  // The ring between the ellipses with half-axes grown and shrunk by half
  // the pen width; what the inner one holds is the inside.
  const double rad = width / 2.0, s = (width % 2 == 0) ? 0.5 : 0.0;
  cx += s;
  cy += s;
  const double ao = a + rad, bo = b + rad, ai = a - rad, bi = b - rad;
  const bool hole = ai > 0 && bi > 0;
  i64 from, to;
  if (!rows(std::floor(cy - bo), std::ceil(cy + bo), from, to)) return;
  for (i64 y = from; y <= to; ++y) {
    const double k = std::fabs(static_cast<double>(y) - cy);
    if (!(k < bo)) continue;
    const double wo = HalfWidth(ao, bo, k);
    double ha = 1.0, hb = 0.0;
    if (hole && k < bi) {
      const double wi = HalfWidth(ai, bi, k);
      ha = std::floor(cx - wi) + 1.0;
      hb = std::ceil(cx + wi) - 1.0;
    }
    ring(y, std::floor(cx - wo) + 1.0, std::ceil(cx + wo) - 1.0, ha, hb, outline, pen, fillPen,
         fillStyle);
  }
}

Canvas::Canvas() : put_(kPuts[CopyPen]) {}

void Canvas::resize(int widthPx, int heightPx) {
  widthPx = std::max(0, widthPx);
  heightPx = std::max(0, heightPx);
  width_ = widthPx;
  height_ = heightPx;
  auto grow = [&](Bitmap& b) {
    int w = std::max(b.width, widthPx), h = std::max(b.height, heightPx);
    if (w == b.width && h == b.height) return;
    Bitmap n(w, h, ToPixel(backColor_));
    for (int y = 0; y < b.height; ++y)
      std::copy_n(&b.pixels[static_cast<std::size_t>(y) * b.width], b.width,
                  &n.pixels[static_cast<std::size_t>(y) * w]);
    b = std::move(n);
  };
  grow(image_);
  grow(screen_);
  markDirty(0, 0, width_, height_);
}

void Canvas::setDrawMode(int mode) {
  if (mode < 1 || mode > 16) vb::Raise(vb::ErrInvalidProperty);
  drawMode_ = mode;
  put_ = kPuts[mode];
}

void Canvas::setDrawWidth(int width) {
  if (width < 1 || width > 32767) vb::Raise(vb::ErrInvalidProperty);
  drawWidth_ = width;
}

void Canvas::setDrawStyle(int style) {
  if (style < 0 || style > 6) vb::Raise(vb::ErrInvalidProperty);
  drawStyle_ = style;
}

void Canvas::setFillStyle(int style) {
  if (style < 0 || style > 7) vb::Raise(vb::ErrInvalidProperty);
  fillStyle_ = style;
}

void Canvas::setBackColor(Color c) {
  backColor_ = c & 0xffffff;
  // A new background erases everything drawn, the persistent image too,
  // whatever the switch: a plain cls() with the switch off would show the
  // old persistent image in the old colour again.
  fillWithBackground(image_);
  if (!autoRedraw_) screen_ = image_;
  markDirty(0, 0, width_, height_);
}

void Canvas::setAutoRedraw(bool on) {
  if (on == autoRedraw_) return;
  if (!on) screen_ = image_;
  autoRedraw_ = on;
  markDirty(0, 0, width_, height_);
}

void Canvas::fillWithBackground(Bitmap& b) {
  std::fill(b.pixels.begin(), b.pixels.end(), ToPixel(backColor_));
  if (!hasPicture_) return;
  int w = std::min(b.width, picture_.width), h = std::min(b.height, picture_.height);
  for (int y = 0; y < h; ++y)
    std::copy_n(&picture_.pixels[static_cast<std::size_t>(y) * picture_.width], w,
                &b.pixels[static_cast<std::size_t>(y) * b.width]);
}

void Canvas::cls() {
  if (autoRedraw_) {
    fillWithBackground(image_);
  } else {
    // What was kept while the persistent image was on stays.
    screen_ = image_;
  }
  markDirty(0, 0, width_, height_);
}

void Canvas::setPicture(const Bitmap& picture) {
  picture_ = picture;
  hasPicture_ = true;
  fillWithBackground(image_);
  if (!autoRedraw_) screen_ = image_;
  markDirty(0, 0, width_, height_);
}

void Canvas::clearPicture() {
  hasPicture_ = false;
  picture_ = Bitmap();
}

void Canvas::firstDirty(int x0, int y0, int x1, int y1) {
  dirty_ = {x0, y0, x1, y1};
  isDirty_ = true;
  if (onDirty) onDirty();
}

Bitmap Canvas::keptPicture() const {
  const int w = std::min(width_, image_.width), h = std::min(height_, image_.height);
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    std::copy_n(&image_.pixels[static_cast<std::size_t>(y) * image_.width], w,
                &b.pixels[static_cast<std::size_t>(y) * w]);
  return b;
}

PixelRect Canvas::takeDirty() {
  PixelRect r = isDirty_ ? dirty_ : PixelRect{};
  isDirty_ = false;
  return r;
}

namespace {
LinePattern DashFor(int style, int width) {
  if (width == 1 && style >= DrawStyle::Dash && style <= DashDotDot) return kDashes[style];
  return kDashes[0];
}
}  // namespace

// Strokes between pixel positions (a point is a stroke from itself).
void Canvas::wideLine(double ax, double ay, double bx, double by, Color c) {
  CanvasPainter p(*this);
  p.stroke(ax, ay, bx, by, drawWidth_, ToPixel(c));
  p.finish();
}

void Canvas::pset(double x, double y, Color c) {
  const double px = ToPx(x), py = ToPx(y);
  if (!Finite(px, py)) return;
  if (drawWidth_ > 1) return wideLine(px, py, px, py, c);
  // Beyond 2^62 pixels a position is off any surface, and stays so cast.
  constexpr double kOff = 4611686018427387904.0;
  if (!(std::fabs(px) < kOff && std::fabs(py) < kOff)) return;
  setPixel(static_cast<i64>(px), static_cast<i64>(py), ToPixel(c));
}

void Canvas::line(double x1, double y1, double x2, double y2, Color c) {
  if (drawStyle_ == Transparent) return;
  const double ax = ToPx(x1), ay = ToPx(y1), bx = ToPx(x2), by = ToPx(y2);
  if (!Finite(ax, ay) || !Finite(bx, by)) return;
  if (drawWidth_ > 1) return wideLine(ax, ay, bx, by, c);
  CanvasPainter p(*this);
  p.thinLine(ax, ay, bx, by, ToPixel(c), DashFor(drawStyle_, 1));
  p.finish();
}

void Canvas::lineWhole(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       Color c) {
  if (drawStyle_ == Transparent) return;
  const i64 ax = PixelOf(x1), ay = PixelOf(y1), bx = PixelOf(x2), by = PixelOf(y2);
  if (drawWidth_ > 1) return wideLine(ax, ay, bx, by, c);
  // Whole twips lie within 2^28 pixels, where the line needs no clipping
  // before it is walked.
  const LineExtent e =
      kThinLines[drawMode_](target(), ax, ay, bx, by, 0.0, ToPixel(c), DashFor(drawStyle_, 1));
  if (!e.drawn) return;
  const int xa = static_cast<int>(e.x0), ya = static_cast<int>(e.y0);
  const int xb = static_cast<int>(e.x1), yb = static_cast<int>(e.y1);
  markDirty(std::min(xa, xb), std::min(ya, yb), std::max(xa, xb) + 1, std::max(ya, yb) + 1);
}

void Canvas::box(double x1, double y1, double x2, double y2, Color c) {
  double l = ToPx(x1), t = ToPx(y1), r = ToPx(x2), b = ToPx(y2);
  if (!Finite(l, t) || !Finite(r, b)) return;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  l = std::clamp(l, -kFar, kFar);
  r = std::clamp(r, -kFar, kFar);
  t = std::clamp(t, -kFar, kFar);
  b = std::clamp(b, -kFar, kFar);
  const bool outline = drawStyle_ != Transparent;
  CanvasPainter p(*this);
  if (drawWidth_ == 1)
    p.thinBox(static_cast<i64>(l), static_cast<i64>(t), static_cast<i64>(r), static_cast<i64>(b),
              outline, ToPixel(c), DashFor(drawStyle_, 1), ToPixel(fillColor_), fillStyle_);
  else
    p.wideBox(l, t, r, b, drawWidth_, outline, ToPixel(c), ToPixel(fillColor_), fillStyle_);
  p.finish();
}

void Canvas::boxFilled(double x1, double y1, double x2, double y2, Color c) {
  double l = ToPx(x1), t = ToPx(y1), r = ToPx(x2), b = ToPx(y2);
  if (!Finite(l, t) || !Finite(r, b)) return;
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
  CanvasPainter p(*this);
  p.filledBox(l, t, r, b, ToPixel(c));
  p.finish();
}

void Canvas::circle(double x, double y, double r, Color c, double aspect) {
  if (std::isnan(x) || std::isnan(y) || std::isnan(r) || std::isnan(aspect)) return;
  if (r < 0) vb::Raise(vb::ErrInvalidCall);
  const double cx = ToPx(x), cy = ToPx(y);
  if (!Finite(cx, cy) || !std::isfinite(r)) return;
  aspect = std::fabs(aspect);
  double a = r / TwipsPerPixel, b = a;
  if (aspect < 1.0)
    b = a * aspect;
  else if (aspect > 1.0)
    a = a / aspect;
  const bool outline = drawStyle_ != Transparent;
  CanvasPainter p(*this);
  if (drawWidth_ == 1)
    p.thinEllipse(cx, cy, a, b, outline, ToPixel(c), DashFor(drawStyle_, 1), ToPixel(fillColor_),
                  fillStyle_);
  else
    p.wideEllipse(cx, cy, a, b, drawWidth_, outline, ToPixel(c), ToPixel(fillColor_), fillStyle_);
  p.finish();
}

}  // namespace platform
