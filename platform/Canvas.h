// The drawing surface of a window: our own 32-bit pixel buffer.
//
// Coordinates are twips (15 to a pixel) with the origin at the top left of
// the window's inside. Every primitive touches each of its pixels exactly
// once, so an XOR figure drawn twice leaves the image as it was. The
// persistent image is what pictures are saved from; while it is switched off
// drawing goes only to what is shown, and is lost at the next clear.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// A colour as the program holds it: red + 256 * green + 65536 * blue.
using Color = std::uint32_t;

constexpr int TwipsPerPixel = 15;

// The two-operand raster operations, numbered as the pen-mode list numbers
// them (1 blackness ... 13 copy pen ... 16 whiteness).
enum DrawMode : int {
  Blackness = 1, NotMergePen, MaskNotPen, NotCopyPen, MaskPenNot, Invert, XorPen,
  NotMaskPen, MaskPen, NotXorPen, Nop, MergeNotPen, CopyPen, MergePenNot, MergePen, Whiteness
};

enum DrawStyle : int { Solid = 0, Dash, Dot, DashDot, DashDotDot, Transparent, InsideSolid };

enum FillStyle : int {
  FillSolid = 0, FillTransparent, FillHorizontal, FillVertical, FillUpwardDiagonal,
  FillDownwardDiagonal, FillCross, FillDiagonalCross
};

// A plain picture: pixels as 0xffRRGGBB (the layout Qt's RGB32 images use),
// row after row from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap() = default;
  Bitmap(int w, int h, std::uint32_t fill = 0xff000000u);
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Bitmap&) const = default;
};

// Converts between the program's colour and the pixel layout.
constexpr std::uint32_t ToPixel(Color c) {
  return 0xff000000u | ((c & 0xffu) << 16) | (c & 0xff00u) | ((c >> 16) & 0xffu);
}
constexpr Color FromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xffu) | (p & 0xff00u) | ((p & 0xffu) << 16);
}

// One pixel of the raster operation `mode` with pen colour `pen` (pixel
// layout) over destination `dst`.
std::uint32_t ApplyMode(int mode, std::uint32_t pen, std::uint32_t dst);

// The pixel a twips position falls on (see the primitives of Canvas): a
// whole number, or not finite.
double PixelOf(double twips);

// The same for whole twips, without the division. Whole twips t = 15k + r
// (0 <= r < 15) lie r/15 of a pixel past pixel k, never half way: r <= 7
// goes to k and r >= 8 to k + 1, and t / 15 in double precision is far
// too close to the exact quotient for its rounding to change that. The
// bias keeps the dividend positive, so the division is a multiplication.
inline std::int64_t PixelOf(std::int32_t twips) {
  constexpr std::int64_t kBias = 143165577;  // 15 * kBias > 2^31
  const auto dividend = static_cast<std::uint64_t>(std::int64_t{twips} + 7 + 15 * kBias);
  return static_cast<std::int64_t>(dividend / 15) - kBias;
}

// Puts one pixel of a drawing mode.
using PixelFn = void (*)(std::uint32_t& dst, std::uint32_t pen);

// Whole numbers of twips that a 32-bit signed integer holds.
template <class T>
concept WholeTwips =
    std::integral<T> && (sizeof(T) < 4 || (sizeof(T) == 4 && std::signed_integral<T>));

struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  bool empty() const { return right <= left || bottom <= top; }
};

class Canvas {
 public:
  Canvas();

  // Size of the inside in pixels. Growing keeps what was drawn; the
  // persistent image never shrinks, so a window made smaller and larger
  // again still shows its drawing.
  void resize(int widthPx, int heightPx);
  int widthPx() const { return width_; }
  int heightPx() const { return height_; }

  // Drawing properties. The setters refuse values the old platform refused
  // (vb::ErrInvalidProperty): a mode outside 1..16, a width below 1, a style
  // outside 0..6, a fill style outside 0..7.
  int drawMode() const { return drawMode_; }
  void setDrawMode(int mode);
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int width);
  int drawStyle() const { return drawStyle_; }
  void setDrawStyle(int style);
  int fillStyle() const { return fillStyle_; }
  void setFillStyle(int style);
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color c) { fillColor_ = c; }
  Color foreColor() const { return foreColor_; }
  void setForeColor(Color c) { foreColor_ = c; }
  Color backColor() const { return backColor_; }
  // Setting the background colour clears the surface, as it always did.
  void setBackColor(Color c);

  // The persistent-image switch.
  bool autoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on);

  // Primitives, in twips, drawn with the current mode, width and style.
  //
  // A twip position t falls on pixel nearbyint(t / 15): pixel i covers the
  // twips from 15i - 7.5 to 15i + 7.5, and a position exactly between two
  // pixels goes to the even one. Shapes are built from these rounded
  // points, so the same figure lands on the same pixels wherever it is.
  // A NaN or infinite coordinate draws nothing; huge ones are clipped to
  // the surface before anything is rasterised.
  //
  // Pen width w (pixels): a point is a disc of diameter w; lines and
  // outlines are strokes of width w with round ends, each the set of
  // pixels whose centres lie closer than w / 2 to the stroke's spine. For
  // an even w the spine runs half a pixel right of and below the pixel
  // centres, so that the stroke is exactly w pixels across.
  //
  // Line styles hold at width 1 only (wider pens draw solid, as the old
  // platform did): dash 18 on 6 off, dot 3 on 3 off, dash-dot 9 on 6 off
  // 3 on 6 off, dash-dot-dot 9 on then 3 off 3 on twice and 3 off. The
  // pattern starts at a line's first point and runs on unbroken to its
  // last; round a box it starts at the top-left corner and runs clockwise,
  // round an ellipse it starts at the rightmost point and runs clockwise.
  // Pixels in the gaps are left alone. Transparent draws no line or
  // outline at any width; inside solid draws solid.
  //
  // Fill patterns are 8 pixels apart and aligned to the surface's top-left
  // corner: horizontal lines on rows y % 8 == 0, vertical lines on columns
  // x % 8 == 0, upward diagonals ("/") where (x + y) % 8 == 0, downward
  // diagonals ("\") where (x - y) % 8 == 0, and their unions for the two
  // crosses. The gaps are left alone.
  //
  // No pixel is touched twice by one primitive, outline and inside included.

  // One point; the line style does not apply.
  void pset(double x, double y, Color c);
  // A thin line leaves out its last point, so strokes joined end to start
  // touch the joint once and do not cancel there in an inverting mode; a
  // line from a point to itself draws nothing. Wide lines are whole strokes.
  void line(double x1, double y1, double x2, double y2, Color c);
  // The same at whole twips, as the point plotter and the panel pass them:
  // the same pixels, reached without the floating-point detour.
  template <WholeTwips X, WholeTwips Y>
  void pset(X x, Y y, Color c) {
    psetWhole(x, y, c);
  }
  template <WholeTwips X1, WholeTwips Y1, WholeTwips X2, WholeTwips Y2>
  void line(X1 x1, Y1 y1, X2 x2, Y2 y2, Color c) {
    lineWhole(x1, y1, x2, y2, c);
  }
  // Box outline through both corners; its inside (the pixels that are not
  // outline) takes the fill style and fill colour.
  void box(double x1, double y1, double x2, double y2, Color c);
  // Box filled solid in the line colour, both corners included, whatever
  // the pen width and line style.
  void boxFilled(double x1, double y1, double x2, double y2, Color c);
  // Circle (aspect 1) or ellipse: below 1 the horizontal half-axis is r and
  // the vertical r * aspect; above 1 the vertical is r and the horizontal
  // r / aspect; a negative aspect counts by its size. The inside takes the
  // fill style and fill colour. Radius 0 draws a point as pset does; a
  // negative radius fails with vb::ErrInvalidCall and draws nothing. A NaN
  // or infinite centre, radius or aspect draws nothing.
  void circle(double x, double y, double r, Color c, double aspect = 1.0);
  // Removes everything drawn; shows the background colour, or the
  // background picture where there is one.
  void cls();

  // Background picture, kept by cls(); drawn at the top left.
  void setPicture(const Bitmap& picture);
  void clearPicture();
  bool hasPicture() const { return hasPicture_; }

  // What a saved picture holds, and what the screen shows.
  const Bitmap& image() const { return image_; }
  // The persistent image cut to the window's inside as it is now: what a
  // saved or printed picture holds. The kept image itself never shrinks.
  Bitmap keptPicture() const;
  const Bitmap& shown() const { return autoRedraw_ ? image_ : screen_; }
  // The colour shown at a pixel (for tests and the colour picker).
  Color pixel(int x, int y) const { return FromPixel(shown().at(x, y)); }

  // Changed area since the last call, for the window to repaint.
  PixelRect takeDirty();
  // Called when the surface goes from clean to dirty.
  std::function<void()> onDirty;

 private:
  Bitmap& target() { return autoRedraw_ ? image_ : screen_; }
  // Adds the pixels x0..x1-1, y0..y1-1 to the changed area. Inline: a
  // point costs one of these.
  void markDirty(int x0, int y0, int x1, int y1) {
    x0 = x0 < 0 ? 0 : x0;
    y0 = y0 < 0 ? 0 : y0;
    x1 = x1 > width_ ? width_ : x1;
    y1 = y1 > height_ ? height_ : y1;
    if (x1 <= x0 || y1 <= y0) return;
    if (!isDirty_) return firstDirty(x0, y0, x1, y1);
    if (x0 < dirty_.left) dirty_.left = x0;
    if (y0 < dirty_.top) dirty_.top = y0;
    if (x1 > dirty_.right) dirty_.right = x1;
    if (y1 > dirty_.bottom) dirty_.bottom = y1;
  }
  void firstDirty(int x0, int y0, int x1, int y1);
  // One pixel at width 1, when it lies on the target: the curve engine's
  // path, one check and one write, inline in the plotter.
  void setPixel(std::int64_t x, std::int64_t y, std::uint32_t pen) {
    Bitmap& b = target();
    if (!(x >= 0 && y >= 0 && x < b.width && y < b.height)) return;
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    put_(b.pixels[static_cast<std::size_t>(iy) * b.width + ix], pen);
    markDirty(ix, iy, ix + 1, iy + 1);
  }
  void wideLine(double ax, double ay, double bx, double by, Color c);
  void psetWhole(std::int32_t x, std::int32_t y, Color c) {
    const std::int64_t px = PixelOf(x), py = PixelOf(y);
    if (drawWidth_ > 1) return wideLine(px, py, px, py, c);
    setPixel(px, py, ToPixel(c));
  }
  void lineWhole(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Color c);
  void fillWithBackground(Bitmap& b);

  int width_ = 0, height_ = 0;
  int drawMode_ = CopyPen;
  PixelFn put_;  // the pixel of drawMode_, chosen once per mode
  int drawWidth_ = 1;
  int drawStyle_ = Solid;
  int fillStyle_ = FillTransparent;
  Color fillColor_ = 0;
  Color foreColor_ = 0;
  Color backColor_ = 0xffffff;
  bool autoRedraw_ = false;
  bool hasPicture_ = false;
  Bitmap picture_;
  Bitmap image_;   // the persistent image
  Bitmap screen_;  // what is shown while the persistent image is off
  PixelRect dirty_;
  bool isDirty_ = false;

  friend class CanvasPainter;
};

}  // namespace platform
