// Pins the pixels that the canvas and the point plotter produce today.
//
// Each case draws a table of primitives (or plots a figure in every pen
// style) over a textured background in many modes, pen widths, line styles
// and fill patterns, and folds into one digest every resulting image, every
// changed area the canvas reports and every failure. The expected digests
// were taken from the code as it stood before the drawing path was made
// faster; a faster canvas must reproduce them bit for bit, so they are never
// to be re-recorded.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "ScriptedServices.h"
#include "TestWindows.h"
#include "app/Module1.h"
#include "platform/Canvas.h"
#include "platform/Numeric.h"

namespace {

using namespace platform;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// FNV-1a over 64-bit words.
class Digest {
 public:
  void add(std::uint64_t v) {
    h_ ^= v;
    h_ *= 0x100000001b3ull;
  }
  void add(const Bitmap& b) {
    add(static_cast<std::uint64_t>(b.width) << 32 | static_cast<std::uint32_t>(b.height));
    for (std::uint32_t p : b.pixels) add(p);
  }
  void add(const PixelRect& r) {
    add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.left)) << 32 |
        static_cast<std::uint32_t>(r.top));
    add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.right)) << 32 |
        static_cast<std::uint32_t>(r.bottom));
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// A background in which neighbouring pixels differ in every channel, so that
// each mode leaves its own mark.
Bitmap Texture(int w, int h) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.at(x, y) = ToPixel(static_cast<Color>(x * 0x2b1d37u + y * 0x71a3u + 0x5au) & 0xffffffu);
  return b;
}

constexpr int kW = 120, kH = 90;                    // the small surface, pixels
constexpr double kTw = kW * 15.0, kTh = kH * 15.0;  // and in twips

struct Settings {
  int mode = CopyPen;
  int width = 1;
  int style = Solid;
  int fill = FillTransparent;
  bool persistent = true;
};

// One drawing of a table of primitives over a textured background. The
// table calls one primitive at a time through `step`, which records the
// failure and the changed area that each one leaves.
class Scene {
 public:
  Scene(const Settings& s, int w = kW, int h = kH) {
    canvas_.resize(w, h);
    canvas_.setAutoRedraw(true);
    canvas_.setBackColor(0x102030);
    canvas_.setPicture(Texture(w, h));
    canvas_.setAutoRedraw(s.persistent);
    canvas_.setDrawMode(s.mode);
    canvas_.setDrawWidth(s.width);
    canvas_.setDrawStyle(s.style);
    canvas_.setFillStyle(s.fill);
    canvas_.setFillColor(0x35c06a);
    canvas_.takeDirty();
    canvas_.onDirty = [this] { ++dirtyCalls_; };
  }
  Canvas& canvas() { return canvas_; }

  template <class F>
  void step(F&& primitive) {
    int error = 0;
    try {
      primitive();
    } catch (const vb::Error& e) {
      error = e.number();
    }
    digest_.add(static_cast<std::uint64_t>(error));
    digest_.add(canvas_.takeDirty());
  }

  // The images and what was recorded, folded into `d`.
  void finish(Digest& d) {
    d.add(digest_.value());
    d.add(static_cast<std::uint64_t>(dirtyCalls_));
    d.add(canvas_.image());
    d.add(canvas_.shown());
  }

 private:
  Canvas canvas_;
  Digest digest_;
  int dirtyCalls_ = 0;
};

// Twips positions around every kind of pixel boundary: centres, ties
// (7.5 twips past a centre, half to even), just either side of them.
const std::vector<double>& Offsets() {
  static const std::vector<double> v = {0, 1, 7, 7.4999, 7.5, 7.5001, 8, 14, -7.5, -7.5001, -8};
  return v;
}

// Coordinates off the surface, from just outside to beyond any integer.
const std::vector<double>& FarValues() {
  static const std::vector<double> v = {
      -7.5,    -7.6,    -15,      -300,   kTw + 7.5, kTw - 7.5, kTw + 200, 32767,
      -32768,  1e5,     -1e6,     1e9,    -1e9,      536870912.0 * 15, -536870913.0 * 15,
      1e12,    -1e13,   1.7e16,   -4e17,  1e19,      1e300,    -1e300,    kInf,   -kInf, kNaN};
  return v;
}

// ---------------------------------------------------------------------------
// The primitive tables

void Points(Scene& s) {
  Canvas& c = s.canvas();
  int k = 0;
  for (double ox : Offsets())
    for (double oy : Offsets()) {
      const double x = 15.0 * (3 + 7 * (k % 15)) + ox, y = 15.0 * (3 + 6 * (k / 15 % 13)) + oy;
      s.step([&] { c.pset(x, y, 0xff8040u + k); });
      ++k;
    }
  // Along the edges and corners, on and off.
  for (double x : {0.0, 7.4, 7.5, 22.5, kTw - 22.5, kTw - 15, kTw - 7.6, kTw - 7.5})
    for (double y : {0.0, -7.5, 7.5, kTh - 15, kTh - 7.5, kTh})
      s.step([&] { c.pset(x, y, 0x00ffffu); });
  for (double far : FarValues()) {
    s.step([&] { c.pset(far, 600, 0xffffffu); });
    s.step([&] { c.pset(600, far, 0xffffffu); });
    s.step([&] { c.pset(far, far, 0xffffffu); });
  }
}

// Lines from a few centres in 24 directions, of lengths from nothing to
// across the surface.
void Lines(Scene& s, const std::vector<double>& lengths) {
  Canvas& c = s.canvas();
  const double centres[][2] = {{kTw / 2 + 3, kTh / 2 - 4}, {120, 97.5}, {kTw - 150, kTh - 112.5}};
  int k = 0;
  for (const auto& at : centres)
    for (double len : lengths)
      for (int dir = 0; dir < 24; ++dir) {
        const double a = dir * (3.14159265358979 / 12);
        const double x2 = at[0] + len * std::cos(a), y2 = at[1] + len * std::sin(a);
        s.step([&] { c.line(at[0], at[1], x2, y2, 0x4080c0u + 0x010203u * k); });
        ++k;
      }
}

// Lines that leave the surface, cross it from outside, miss it, run along
// its edges, or reach huge and non-finite coordinates.
void ClippedLines(Scene& s) {
  Canvas& c = s.canvas();
  const double in[][2] = {{600, 450}, {22.5, kTh - 30}};
  for (const auto& p : in)
    for (double far : FarValues()) {
      s.step([&] { c.line(p[0], p[1], far, p[1] + 100, 0xe0e0e0u); });
      s.step([&] { c.line(far, p[1] - 50, p[0], p[1], 0xe0e0e0u); });
      s.step([&] { c.line(p[0], p[1], p[0] - 30, far, 0xe0e0e0u); });
      s.step([&] { c.line(p[0], p[1], far, far, 0xe0e0e0u); });
      s.step([&] { c.line(p[0], p[1], -far, far, 0xe0e0e0u); });
    }
  const double crossings[][4] = {
      {-3000, -2000, kTw + 4000, kTh + 1500}, {kTw + 50, -600, -900, kTh + 70},
      {-1e7, 300, 1e7, 420},                  {500, -1e8, 530, 1e8},
      {-1e15, -1e15, 1e15, 1e15},             {-1e18, 5e17, 1e18, -5e17},
      {-5000, -100, -100, -5000},             {kTw + 10, kTh + 10, kTw + 900, kTh + 2000},
      {-7.5, -200, -7.5, kTh + 200},          {-200, kTh - 7.5, kTw + 200, kTh - 7.5},
      {-200, kTh - 7.6, kTw + 200, kTh - 7.4}, {0, -1e12, 1, 1e12},
      {-1e300, 450, 1e300, 450},              {kNaN, 300, 600, 300},
      {-kInf, 300, kInf, 300},                {300, kInf, 300, 200}};
  for (const auto& l : crossings) s.step([&] { c.line(l[0], l[1], l[2], l[3], 0x7f3fffu); });
}

// Boxes in both corner orders, degenerate to a line or a point, clipped,
// huge and not finite.
const std::vector<std::vector<double>>& BoxTable() {
  static const std::vector<std::vector<double>> v = {
      {150, 150, 600, 450},    {600, 450, 150, 150},      {700, 97.5, 1200, 112.5},
      {900, 300, 900, 800},    {300, 900, 1000, 900},     {450, 450, 450, 450},
      {1000, 1000, 1015, 1015}, {1100, 200, 1130, 235},   {-300, -300, 400, 500},
      {kTw - 400, 600, kTw + 700, kTh + 800}, {-1e6, -1e6, 1e6, 1e6},
      {-1e13, 200, 1e13, 700}, {100, -1e300, 700, 1e300}, {-5000, -5000, -100, -100},
      {kTw + 100, 0, kTw + 500, 300}, {kNaN, 0, 300, 300}, {0, 0, kInf, 300},
      {7.5, 7.5, 97.5, 67.5},  {-7.5, -7.5, kTw - 7.5, kTh - 7.5}};
  return v;
}

void Boxes(Scene& s) {
  Canvas& c = s.canvas();
  int k = 0;
  for (const auto& b : BoxTable()) {
    s.step([&] { c.box(b[0], b[1], b[2], b[3], 0xc03080u + 0x030507u * k); });
    ++k;
  }
}

void FilledBoxes(Scene& s) {
  Canvas& c = s.canvas();
  int k = 0;
  for (const auto& b : BoxTable()) {
    s.step([&] { c.boxFilled(b[0], b[1], b[2], b[3], 0x2fd0a0u + 0x070301u * k); });
    ++k;
  }
}

// Circles and ellipses of every size and aspect, centred inside, on the
// edges and outside; zero, negative and non-finite radii.
void Circles(Scene& s) {
  Canvas& c = s.canvas();
  const double centres[][2] = {{900, 667.5}, {22.5, 30}, {kTw + 120, kTh / 2}, {-1e9, 300}};
  const double radii[] = {0, 7, 7.5, 15, 37.5, 150, 450, 1500, 40000, 1e9, 1e15};
  const double aspects[] = {1, 0.9, 0.51, 0.5, 0.1, 0.01, 1.0 / 0.5, 1.0 / 0.1, 100, -0.5, 0, 1e-9};
  int k = 0;
  for (const auto& at : centres)
    for (double r : radii)
      for (double a : aspects) {
        s.step([&] { c.circle(at[0], at[1], r, 0x60a0e0u ^ (0x0a0b0cu * k), a); });
        ++k;
      }
  for (double bad : {-1.0, -1e300, kNaN, kInf, -kInf}) {
    s.step([&] { c.circle(600, 450, bad, 0xffffffu); });
    s.step([&] { c.circle(bad, 450, 300, 0xffffffu); });
    s.step([&] { c.circle(600, 450, 300, 0xffffffu, bad); });
  }
}

using Table = void (*)(Scene&);

// The digest of a table drawn under each of the settings.
std::uint64_t DigestOf(Table table, const std::vector<Settings>& settings, int w = kW, int h = kH) {
  Digest d;
  for (const Settings& s : settings) {
    Scene scene(s, w, h);
    table(scene);
    scene.finish(d);
  }
  return d.value();
}

// Every mode in a few pens; then the line styles and fill patterns crossed
// with several widths in a mode that overwrites and one that inverts; and once with
// the persistent image off.
std::vector<Settings> Sweep(bool styles, bool fills) {
  std::vector<Settings> v;
  for (int mode = 1; mode <= 16; ++mode)
    for (int width : {1, 3})
      v.push_back({mode, width, styles ? DashDot : Solid, fills ? FillCross : FillTransparent});
  for (int mode : {CopyPen, XorPen})
    for (int width : {1, 2, 4, 7})
      for (int style = 0; style <= (styles ? 6 : 0); ++style)
        for (int fill = 0; fill <= (fills ? 7 : 0); ++fill)
          v.push_back({mode, width, style, fill});
  v.push_back(
      {XorPen, 1, styles ? Dash : Solid, fills ? FillDiagonalCross : FillTransparent, false});
  v.push_back({XorPen, 5, Solid, fills ? FillSolid : FillTransparent, false});
  return v;
}

struct GuardCase {
  const char* name;
  Table table;
  bool styles, fills;
  int w, h;
  std::uint64_t expected;
};

void ShortLines(Scene& s) { Lines(s, {0, 7, 8, 15, 22.5, 30, 45, 60, 75, 105}); }
void LongLines(Scene& s) { Lines(s, {300, 900, 2500, 9000}); }

const GuardCase kCanvasCases[] = {
    {"points", Points, false, false, kW, kH, 0xbbc0987b10e0c1eaull},
    {"short lines", ShortLines, true, false, kW, kH, 0xaffa24332ed8b6e1ull},
    {"long lines", LongLines, true, false, 537, 466, 0x5e9b14f73ba8478eull},
    {"clipped lines", ClippedLines, true, false, kW, kH, 0x70bcf10e4d859fd3ull},
    {"boxes", Boxes, true, true, kW, kH, 0x1cc6dc9b689f9086ull},
    {"filled boxes", FilledBoxes, true, true, kW, kH, 0xb0233f21898c79c5ull},
    {"circles and ellipses", Circles, true, true, kW, kH, 0x4d160c0dcc5bf463ull},
};

TEST(CanvasGuard, PrimitiveTablesDrawWhatTheyDrewBefore) {
  for (const GuardCase& g : kCanvasCases) {
    const std::uint64_t got = DigestOf(g.table, Sweep(g.styles, g.fills), g.w, g.h);
    EXPECT_EQ(got, g.expected) << g.name << ": 0x" << std::hex << got;
  }
}

// The digests above would also match a table that draws nothing at all if
// every primitive were a no-op; each table must change the picture.
TEST(CanvasGuard, EveryTableDraws) {
  for (const GuardCase& g : kCanvasCases) {
    Scene drawn({XorPen, 1, Solid, FillSolid}, g.w, g.h);
    g.table(drawn);
    const Bitmap blank = Texture(g.w, g.h);
    int changed = 0;
    const Bitmap& image = drawn.canvas().image();
    for (std::size_t i = 0; i < blank.pixels.size(); ++i)
      changed += image.pixels[i] != blank.pixels[i];
    EXPECT_GT(changed, 100) << g.name;
  }
}

// ---------------------------------------------------------------------------
// The point plotter over a figure

using namespace Module1;

// A figure of short steps, as the curve engine makes them, with a jump far
// out every so often (off the window, past the 16-bit preview sums, and far
// enough for a stroke length whose square leaves 32 bits).
std::vector<std::pair<Integer, Integer>> Figure() {
  std::vector<std::pair<Integer, Integer>> v;
  auto tri = [](int t, int a) { return std::abs(t % (2 * a) - a); };
  const std::pair<Integer, Integer> jumps[] = {
      {-3000, 200}, {32767, 32767}, {-32768, 7000}, {4000, -20000}, {31000, -31000}, {8055, 6990}};
  for (int i = 0; i < 420; ++i) {
    if (i % 53 == 52) {
      v.push_back(jumps[(i / 53) % 6]);
      continue;
    }
    v.push_back({static_cast<Integer>(250 + tri(i * 37 + 1100, 7600)),
                 static_cast<Integer>(250 + tri(i * 53 + 400, 6400))});
  }
  return v;
}

struct PlotterSettings {
  int mode, width, fill;
  bool swap, anchor, fromCentre, preview;
  Long divisorLarge = 50;  // 0: the stamps fail, as before any pen style value is read
};

class PlotterGuard : public ::testing::Test, protected TestWindows {
 protected:
  void SetUp() override {
    OpenWindows();
    tegn->canvas.setAutoRedraw(true);
    tegn->canvas.setBackColor(0);
    tegn->canvas.setPicture(Texture(tegn->canvas.widthPx(), tegn->canvas.heightPx()));
    panel->canvas.setAutoRedraw(true);
    panel->canvas.setBackColor(0x203040);
    PenSettings.PenStyleValueX = PenSettings.PenStyleValueY = 1;
    PenSettings.ShapeDivisorLarge = 50;
    PenSettings.ShapeDivisorMedium = 100;
    PenSettings.ShapeDivisorSmall = 200;
    PlotterState.FigureCentreX = 4100;
    PlotterState.FigureCentreY = 3350;
    DrawingLayout.DrawOffsetX = DrawingLayout.DrawOffsetY = 250;
  }
  void TearDown() override { CloseWindows(); }

  // Plots the figure in pen code `code`, folding every failure and previous
  // point into `d`.
  void PlotFigure(int code, const PlotterSettings& s, Digest& d) {
    tegn->canvas.cls();
    panel->canvas.cls();
    tegn->canvas.setDrawMode(s.mode);
    tegn->canvas.setDrawWidth(s.width);
    tegn->canvas.setDrawStyle(Solid);
    tegn->canvas.setFillStyle(s.fill);
    tegn->canvas.setFillColor(0x35c06a);
    PenSettings.PenStyle = static_cast<Integer>(code);
    PenSettings.PenStyleValueX = s.fromCentre ? -1 : 1;
    PenSettings.ShapeDivisorLarge = s.divisorLarge;
    PlotterState.PlotSwapXY = s.swap ? vb::True : vb::False;
    PlotterState.LineAnchorX = s.anchor ? 1300 : -1;
    PlotterState.LineAnchorY = s.anchor ? 5200 : -1;
    PlotterState.LastPenX = PlotterState.LastPenY = -999;
    DrawingRunState.PreviewActive = s.preview;
    // Unsigned, so the sequence wraps instead of overflowing a Long.
    std::uint32_t colour = 0x2040ff;
    for (auto [x, y] : Figure()) {
      colour = (colour * 69069u + 1u) & 0xffffffu;
      int error = 0;
      try {
        tegn->CycloPSet(x, y, static_cast<Long>(colour));
      } catch (const vb::Error& e) {
        error = e.number();
        if (!s.preview && s.divisorLarge != 0) ++failures;
      }
      d.add(static_cast<std::uint64_t>(error));
      d.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(PlotterState.LastPenX)) << 32 |
            static_cast<std::uint32_t>(PlotterState.LastPenY));
    }
    d.add(static_cast<std::uint64_t>(tegn->canvas.drawStyle()));
    d.add(tegn->canvas.image());
    if (s.preview) d.add(panel->canvas.image());
    DrawingRunState.PreviewActive = false;
  }

  ScriptedServices services;
  int failures = 0;
};

struct FamilyCase {
  const char* name;
  int first, last;  // pen codes, from first up to last
  bool fails;       // some points fail in a drawing with its divisors set
  std::uint64_t expected;
};

const FamilyCase kFamilies[] = {
    {"dot", -1, -1, false, 0xf7da14fedf8a695aull},
    {"lines", 0, 6, false, 0x7024cbe14b51ca33ull},
    {"boxes", 7, 14, false, 0x837e8aea34d9f4faull},
    {"circles and ellipses", -22, -2, true, 0xa6a8c1d9be0822a3ull},  // squared lengths past 32 bits
    {"radiate", -32, -23, false, 0xe47cb7d206d06b7dull},
    {"line stamps", -44, -33, false, 0xa34e7b33e9dcdfd9ull},
    {"circle and ellipse stamps", -101, -45, false, 0x8ed46dc834d0e0d5ull},
};

const PlotterSettings kPlotterSettings[] = {
    {CopyPen, 1, FillTransparent, false, false, false, false},
    {XorPen, 1, FillCross, false, false, false, false},
    {XorPen, 3, FillSolid, false, false, false, false},
    {NotMergePen, 2, FillUpwardDiagonal, true, false, false, false},
    {XorPen, 1, FillHorizontal, false, true, false, false},
    {MergePen, 1, FillTransparent, false, true, true, false},
    {XorPen, 1, FillTransparent, false, false, false, true},
    {CopyPen, 1, FillSolid, false, false, false, false, 0},
};

TEST_F(PlotterGuard, EveryFamilyPlotsWhatItPlottedBefore) {
  for (const FamilyCase& f : kFamilies) {
    Digest d;
    failures = 0;
    for (const PlotterSettings& s : kPlotterSettings)
      for (int code = f.first; code <= f.last; ++code) PlotFigure(code, s, d);
    EXPECT_EQ(d.value(), f.expected) << f.name << ": 0x" << std::hex << d.value();
    EXPECT_EQ(failures > 0, f.fails) << f.name << ": " << std::dec << failures << " failures";
  }
}

}  // namespace
