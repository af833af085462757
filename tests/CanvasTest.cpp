/*
 * Pins down which pixels platform::Canvas paints, and in which colour, by comparing whole small
 * pictures. A test takes a canvas, usually from Blank, sets pen, fill and mode, draws with twips
 * coordinates made by T, and turns the result into text with Picture to compare with Rows. Where a
 * picture would be too large or too plain, it compares bitmaps, drawing in XOR to see how often
 * pixels were touched. The drawing settings stay on a canvas until changed, so they must come
 * before the call they are meant for. Likewise takeDirty must empty the changed area before a test
 * can judge what the next call marked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Numeric.h"

namespace {

using namespace platform;

// White has all colour bits set and black none, so one XOR in white turns black into white and a
// second one turns it back.
constexpr Color kWhite = 0xffffff;
constexpr Color kInk = 0x0000ff;  // the fill colour of the pictures
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The twips of pixel i's centre.
constexpr double T(double i) { return i * TwipsPerPixel; }

// A black canvas of w x h pixels with the persistent image on.
Canvas Blank(int w, int h) {
  // The size comes first, then the switch and the black background, so that tests start from a
  // picture of dots and their drawing lands in image() as well as on the surface.
  Canvas c;
  c.resize(w, h);
  c.setAutoRedraw(true);
  c.setBackColor(0);
  return c;
}

// What the canvas shows, a row a line: '.' black, '#' white, 'o' the ink,
// '?' anything else.
std::string Picture(const Canvas& c) {
  // Goes through pixel(), which gives what is shown, not what is kept. The two differ while the
  // persistent image is off, and tests of the kept image read image() instead.
  std::string s;
  for (int y = 0; y < c.heightPx(); ++y) {
    for (int x = 0; x < c.widthPx(); ++x) {
      Color p = c.pixel(x, y);
      // The match is exact, so a blended or wrongly combined colour comes out as '?' and fails the
      // comparison instead of passing for a near one.
      s += p == 0 ? '.' : p == kWhite ? '#' : p == kInk ? 'o' : '?';
    }
    s += '\n';
  }
  return s;
}

std::string Rows(std::initializer_list<const char*> rows) {
  // Ends the last row with a line break too, as Picture does, so the two strings can be compared
  // whole and a missing or extra row shows as a difference.
  std::string s;
  for (const char* r : rows) (s += r) += '\n';
  return s;
}

// A background in which every pixel differs from its neighbours.
Bitmap Texture(int w, int h) {
  // A step right adds 0x2b1d37 and a step down 0x71a3, so a pixel restored from the wrong
  // neighbour would not match. The largest use here, 40 by 30, keeps the sum well inside an int.
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.at(x, y) = ToPixel(static_cast<Color>(x * 0x2b1d37 + y * 0x71a3 + 0x5a));
  return b;
}

// ---------------------------------------------------------------------------
// The sixteen modes

// With the pen's bits 1100 and the destination's 1010 in every byte, a mode's
// result byte is its truth table: mode m gives 0x11 * (m - 1).
struct ModeRow {
  // The table byte holds the four result bits twice, once in each half, because the pen's 1100 and
  // the destination's 1010 repeat in both halves of a byte.
  int mode;
  std::uint32_t table;
};
// XorPen shows the rule: 1100 xor 1010 is 0110, so its byte is 0x66, which is 0x11 times 6 for the
// seventh mode. A row needs both its mode and its byte right, as the tests take their expected
// colours from here.
constexpr ModeRow kModes[] = {
    {Blackness, 0x00},   {NotMergePen, 0x11}, {MaskNotPen, 0x22},  {NotCopyPen, 0x33},
    {MaskPenNot, 0x44},  {Invert, 0x55},      {XorPen, 0x66},      {NotMaskPen, 0x77},
    {MaskPen, 0x88},     {NotXorPen, 0x99},   {Nop, 0xaa},         {MergeNotPen, 0xbb},
    {CopyPen, 0xcc},     {MergePenNot, 0xdd}, {MergePen, 0xee},    {Whiteness, 0xff},
};

// One result bit of a mode for a pen bit p and a destination bit d, read off
// its truth table.
std::uint32_t TruthBit(std::uint32_t table, unsigned p, unsigned d) {
  // Reads the upper half of the byte, where bit 7 stands for p = 1, d = 1 and bit 4 for p = 0, d =
  // 0. For p = 1, d = 0 the shift is 6, and 0x66 has that bit set, as XOR should.
  return (table >> (4 + 2 * p + d)) & 1u;
}

TEST(CanvasModes, EachModeIsItsTruthTableOnEveryChannel) {
  for (const ModeRow& m : kModes) {
    // A destination without alpha: the result is still an opaque pixel.
    EXPECT_EQ(ApplyMode(m.mode, 0xffccccccu, 0x00aaaaaau), 0xff000000u | m.table * 0x010101u)
        << "mode " << m.mode;
    // The channels do not mix: each takes its own pen and destination byte.
    const std::uint32_t pen = 0xff00ff0fu, dst = 0xff0f33ffu;
    // The loop below fills in the 24 colour bits only, so the opaque top byte has to be there from
    // the start. For XorPen the loop gives 0x0f, 0xcc and 0xf0, hence 0xff0fccf0.
    std::uint32_t want = 0xff000000u;
    for (int bit = 0; bit < 24; ++bit)
      want |= TruthBit(m.table, (pen >> bit) & 1u, (dst >> bit) & 1u) << bit;
    EXPECT_EQ(ApplyMode(m.mode, pen, dst), want) << "mode " << m.mode;
  }
}

TEST(CanvasModes, EveryPrimitiveDrawsInTheCurrentMode) {
  // The bytes 0xaa and 0xcc are the destination and pen patterns of the truth tables, so a painted
  // pixel must show the mode's table byte in all three channels, whichever primitive painted it.
  const Color bg = 0xaaaaaa, pen = 0xcccccc;
  for (const ModeRow& m : kModes) {
    Canvas c = Blank(12, 6);
    // Replaces the black that Blank set. It has to happen before the drawing, because the modes
    // combine the pen with what is already on the surface.
    c.setBackColor(bg);
    c.setFillStyle(FillSolid);
    // The fill has the pen's colour, so outline and inside of the box and circle are expected to
    // give the same result.
    c.setFillColor(pen);
    c.setDrawMode(m.mode);
    c.pset(T(0), T(0), pen);
    // Covers columns 2 and 3 of row 0, as the last point at 4 is left out; the check below
    // therefore looks at (3, 0).
    c.line(T(2), T(0), T(4), T(0), pen);
    c.boxFilled(T(6), T(0), T(8), T(1), pen);
    c.box(T(0), T(2), T(4), T(5), pen);
    c.circle(T(9), T(3), T(1), pen);
    const Color want = m.table * 0x010101u;
    // In order: the point, the line, the far corner of the filled box, the box's outline and
    // inside, and the circle's outline and inside. Only the first pair names its type; the braces
    // after it take the same one.
    for (auto [x, y] : {std::pair{0, 0}, {3, 0}, {8, 1}, {0, 2}, {2, 4}, {9, 2}, {9, 3}})
      EXPECT_EQ(c.pixel(x, y), want) << "mode " << m.mode << " at " << x << "," << y;
    // Column 5 lies between the end of the line and the filled box, so it must keep the background
    // in all modes, including those that ignore the pen.
    EXPECT_EQ(c.pixel(5, 0), bg) << "mode " << m.mode;
  }
}

// ---------------------------------------------------------------------------
// Where the pixels go

TEST(CanvasPixels, TwipsRoundHalfToEven) {
  // With 15 twips to a pixel, 22.5 twips is 1.5 pixels and goes to 2, while 37.5 is 2.5 and goes
  // to 2 as well. At the edges, -7.5 is -0.5 and still lands on column 0, but 82.5 is 5.5, which
  // goes to 6 and misses the six columns.
  struct Case {
    double twips;
    int pixel;  // -1: off the surface
  } cases[] = {{0, 0},    {7.4, 0},  {7.5, 0},   {7.6, 1},  {22.5, 2},  {37.5, 2},
               {52.5, 4}, {67.5, 4}, {-7.5, 0},  {-7.6, -1}, {82.4, 5}, {82.5, -1}};
  for (const Case& k : cases) {
    Canvas c = Blank(6, 1);
    c.pset(k.twips, 0, kWhite);
    std::string want(6, '.');
    // For -1 the expected row stays all dots, so a point that is off the surface must not be moved
    // to the nearest edge.
    if (k.pixel >= 0) want[k.pixel] = '#';
    EXPECT_EQ(Picture(c), want + "\n") << k.twips << " twips";
  }
}

// Whole twips take their own conversion; it must land where the rounded
// quotient does for every 16-bit position and across the 32-bit range.
TEST(CanvasPixels, WholeTwipsFallOnThePixelsOfTheirQuotient) {
  // Picks the two overloads of PixelOf by argument type, 32-bit integer and double, and wants the
  // same pixel from both. A failed ASSERT leaves this lambda only, so the loops go on with the
  // next value.
  auto expectSame = [](std::int64_t t) {
    const auto twips = static_cast<std::int32_t>(t);
    ASSERT_EQ(static_cast<double>(PixelOf(twips)), PixelOf(static_cast<double>(twips))) << t;
  };
  // The 64-bit counter can hold 32768, the value that ends this loop, just as it can pass
  // INT32_MAX in the next one, where a 32-bit counter would overflow.
  for (std::int64_t t = -32768; t <= 32767; ++t) expectSame(t);
  for (std::int64_t t = INT32_MIN; t <= INT32_MAX; t += 65521) {
    // Fifteen neighbouring values meet all remainders of the division by 15, on both sides of the
    // point where the pixel changes: between 7 and 8 twips, for example.
    for (int r = 0; r < 15; ++r) expectSame(std::clamp<std::int64_t>(t + r, INT32_MIN, INT32_MAX));
  }
  expectSame(INT32_MIN);
  // The last stride starts 224 below this value and tests fifteen numbers from there, so the top
  // of the range is reached only by this call.
  expectSame(INT32_MAX);
}

// A thin line takes one pixel per step along its longer axis. Leaving out the last point lets
// lines be joined end to start without painting the joint twice, which the XOR test further down
// relies on.
TEST(CanvasPixels, ThinLineTakesTheNearestPixelsAndLeavesOutItsLastPoint) {
  Canvas c = Blank(10, 6);
  // Seven columns across and three rows down: column 3 lies at 1 + 6/7 = 1.86 and takes row 2,
  // column 7 lies at 3.57 and takes row 4. Column 8 would be the end and stays dark.
  c.line(T(1), T(1), T(8), T(4), kWhite);
  EXPECT_EQ(Picture(c), Rows({
                            "..........",
                            ".##.......",
                            "...##.....",
                            ".....##...",
                            ".......#..",
                            "..........",
                        }));

  // Drawn from its other end it leaves out (1, 1) instead and takes (8, 4).
  Canvas back = Blank(10, 6);
  back.line(T(8), T(4), T(1), T(1), kWhite);
  EXPECT_EQ(Picture(back), Rows({
                               "..........",
                               "..#.......",
                               "...##.....",
                               ".....##...",
                               ".......##.",
                               "..........",
                           }));
  // Apart from the left-out ends, a line and its reverse cover the same
  // pixels.
  c.pset(T(8), T(4), kWhite);
  // Each canvas gets the one end it left out, (8, 4) here and (1, 1) there. If the two pictures
  // still differed, rounding would depend on the direction of drawing.
  back.pset(T(1), T(1), kWhite);
  EXPECT_EQ(Picture(back), Picture(c));

  // Halfway between two pixels the larger coordinate wins, either way round,
  // and a steep line takes one pixel per row; (2, 1) and (3, 3) are the
  // last points.
  Canvas tie = Blank(5, 6);
  // Column 1 lies at row 0.5 and goes to row 1. In the line after it, row 4 lies at column 3.5 and
  // goes to column 4, although that line runs up and to the left.
  tie.line(T(0), T(0), T(2), T(1), kWhite);
  tie.line(T(4), T(5), T(3), T(3), kWhite);
  EXPECT_EQ(Picture(tie), Rows({"#....", ".#...", ".....", ".....", "....#", "....#"}));

  // The only pixel of a line from a point to itself is its last point.
  Canvas point = Blank(3, 3);
  point.line(T(1), T(1), T(1), T(1), kWhite);
  EXPECT_EQ(Picture(point), Rows({"...", "...", "..."}));
}

TEST(CanvasPixels, LineStylesFollowTheirPatternsFromTheFirstPoint) {
  // The pictures fix the lengths in pixels: a dash of 18 and a gap of 6 for Dash, 3 and 3 for Dot,
  // and a dash of 9 in the two mixed styles, with gaps of 6 in DashDot and 3 in DashDotDot.
  struct Case {
    int style;
    double from, to;  // pixel columns on row 0
    const char* want;
  } cases[] = {
      // Column 29, the last point, is left out whatever the pattern says.
      {Solid, 0, 29, "#############################."},
      {Dash, 0, 29, "##################......#####."},
      {Dot, 0, 29, "###...###...###...###...###..."},
      {DashDot, 0, 29, "#########......###......#####."},
      {DashDotDot, 0, 29, "#########...###...###...#####."},
      {InsideSolid, 0, 29, "#############################."},
      {Transparent, 0, 29, ".............................."},
      // Drawn leftwards, the pattern starts at the right and column 0 is
      // left out.
      {Dash, 29, 0, ".#####......##################"},
      // Starting off the surface, the pattern has run on for ten steps.
      {Dot, -10, 29, "..###...###...###...###...###."},
  };
  for (const Case& k : cases) {
    Canvas c = Blank(30, 1);
    c.setDrawStyle(k.style);
    // For the line from column -10, column 0 is step 10. Dot repeats after 6 steps, so this is
    // step 4 of the pattern and falls in a gap; column 2 is step 12 and starts a new dot.
    c.line(T(k.from), 0, T(k.to), 0, kWhite);
    EXPECT_EQ(Picture(c), std::string(k.want) + "\n") << "style " << k.style << " from " << k.from;
  }

  // Along a diagonal every step counts once; step 8 is the last point.
  Canvas d = Blank(9, 9);
  d.setDrawStyle(Dot);
  // Steps are counted in pixels, not in length along the slope: steps 0 to 2 are on, 3 to 5 off, 6
  // and 7 on, just as on a level line.
  d.line(0, 0, T(8), T(8), kWhite);
  EXPECT_EQ(Picture(d), Rows({"#........", ".#.......", "..#......", ".........", ".........",
                              ".........", "......#..", ".......#.", "........."}));
}

TEST(CanvasPixels, WiderPensIgnoreTheDashStyles) {
  for (int style : {Dash, Dot, DashDot, DashDotDot}) {
    Canvas c = Blank(30, 4);
    c.setDrawWidth(2);
    c.setDrawStyle(style);
    // The line ends at column 27 and the pen reaches one column further, to 28. Unlike a thin
    // line, a wide one covers its last point.
    c.line(0, T(1), T(27), T(1), kWhite);
    // Width 2 covers rows 1 and 2 and columns 0 to 28, with no gaps.
    const std::string row(29, '#');
    // Rows copies the text into its own string, so the temporaries behind c_str() need to live
    // only until the comparison is done.
    EXPECT_EQ(Picture(c), Rows({"..............................", (row + ".").c_str(),
                                (row + ".").c_str(), ".............................."}))
        << "style " << style;
  }
}

TEST(CanvasPixels, WidePointIsADiscOfThePenWidth) {
  // An odd width is centred on pixel (3, 3). An even one has no middle pixel and reaches one
  // further right and down: width 2 takes columns 3 and 4, width 4 takes 2 to 5.
  struct Case {
    int width;
    std::string want;
  } cases[] = {
      {1, Rows({".......", ".......", ".......", "...#...", ".......", ".......", "......."})},
      {2, Rows({".......", ".......", ".......", "...##..", "...##..", ".......", "......."})},
      {3, Rows({".......", ".......", "..###..", "..###..", "..###..", ".......", "......."})},
      {4, Rows({".......", ".......", "...##..", "..####.", "..####.", "...##..", "......."})},
      {5, Rows({".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."})},
  };
  for (const Case& k : cases) {
    Canvas c = Blank(7, 7);
    c.setDrawWidth(k.width);
    c.pset(T(3), T(3), kWhite);
    EXPECT_EQ(Picture(c), k.want) << "width " << k.width;

    // A circle of radius 0 is the same point.
    Canvas r0 = Blank(7, 7);
    r0.setDrawWidth(k.width);
    // With a solid fill chosen, the disc must still show wholly in the pen's colour, so at radius
    // 0 the outline takes all the pixels.
    r0.setFillStyle(FillSolid);
    r0.circle(T(3), T(3), 0, kWhite);
    EXPECT_EQ(Picture(r0), k.want) << "radius 0, width " << k.width;
  }
}

TEST(CanvasPixels, WideLineHasRoundEnds) {
  Canvas c = Blank(9, 7);
  c.setDrawWidth(5);
  // The ends are discs of width 5 around columns 2 and 6, so the line spans columns 0 to 8. The
  // top row of such a disc is three wide, which is why rows 1 and 5 run only from column 1 to 7.
  c.line(T(2), T(3), T(6), T(3), kWhite);
  EXPECT_EQ(Picture(c), Rows({
                            ".........",
                            ".#######.",
                            "#########",
                            "#########",
                            "#########",
                            ".#######.",
                            ".........",
                        }));
}

// The hatch is tied to the surface and not to the box, so hatches in neighbouring boxes would meet
// without a break. Moving a box must not move the lines inside it.
TEST(CanvasPixels, BoxHatchesAlignToTheSurfaceAndSpareTheOutline) {
  struct Case {
    int fill;
    std::string want;
  } cases[] = {
      {FillDownwardDiagonal, Rows({
                                 "............",
                                 ".##########.",
                                 ".#o.......#.",
                                 ".#.o......#.",
                                 ".#..o.....#.",
                                 ".#...o....#.",
                                 ".#....o...#.",
                                 ".#.....o..#.",
                                 ".#......o.#.",
                                 ".##########.",
                                 "............",
                             })},
      {FillUpwardDiagonal, Rows({
                               "............",
                               ".##########.",
                               ".#....o...#.",
                               ".#...o....#.",
                               ".#..o.....#.",
                               ".#.o......#.",
                               ".#o.......#.",
                               ".#.......o#.",
                               ".#......o.#.",
                               ".##########.",
                               "............",
                           })},
      {FillCross, Rows({
                      "............",
                      ".##########.",
                      ".#......o.#.",
                      ".#......o.#.",
                      ".#......o.#.",
                      ".#......o.#.",
                      ".#......o.#.",
                      ".#......o.#.",
                      ".#oooooooo#.",
                      ".##########.",
                      "............",
                  })},
      {FillTransparent, Rows({
                            "............",
                            ".##########.",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            ".#........#.",
                            ".##########.",
                            "............",
                        })},
  };
  for (const Case& k : cases) {
    Canvas c = Blank(12, 11);
    // Counted from the surface's corner, the downward line lies where x equals y, the upward ones
    // where x + y is 8 or 16, and the cross on column 8 and row 8. The box starts at (1, 1), so
    // counting from its own corner would shift them all.
    c.setFillStyle(k.fill);
    c.setFillColor(kInk);
    c.box(T(10), T(9), T(1), T(1), kWhite);  // corners in either order
    EXPECT_EQ(Picture(c), k.want) << "fill style " << k.fill;
  }
}

// The inside starts where the pen ends. For width 3 the edge at column 2 covers columns 1 to 3 and
// the one at 8 covers 7 to 9, which leaves columns 4 to 6 and the single row 4 for the fill.
TEST(CanvasPixels, WideBoxOutlineIsCentredOnTheEdges) {
  struct Case {
    int width;
    std::string want;
  } cases[] = {
      {2, Rows({
              "...........",
              "...........",
              "..########.",
              "..########.",
              "..##oooo##.",
              "..##oooo##.",
              "..########.",
              "..########.",
              "...........",
          })},
      {3, Rows({
              "...........",
              ".#########.",
              ".#########.",
              ".#########.",
              ".###ooo###.",
              ".#########.",
              ".#########.",
              ".#########.",
              "...........",
          })},
  };
  for (const Case& k : cases) {
    Canvas c = Blank(11, 9);
    c.setDrawWidth(k.width);
    c.setFillStyle(FillSolid);
    c.setFillColor(kInk);
    // With width 2 an edge takes its own line and the next one right or down: columns 2 and 3 on
    // the left, 8 and 9 on the right. The whole box is thus shifted towards the lower right by
    // half a pixel.
    c.box(T(2), T(2), T(8), T(6), kWhite);
    EXPECT_EQ(Picture(c), k.want) << "width " << k.width;
  }
}

TEST(CanvasPixels, BoxPatternRunsClockwiseFromTheTopLeft) {
  Canvas c = Blank(10, 6);
  c.setDrawStyle(Dot);
  c.setFillStyle(FillSolid);
  c.setFillColor(kInk);
  // The outline has 28 pixels, and a corner counts once. The top right corner is step 9, in a gap;
  // (9, 3) is step 12 and starts a dot; the last step, 27 at (0, 1), falls in a gap. The gaps stay
  // black, as the fill does not run under the outline.
  c.box(0, 0, T(9), T(5), kWhite);
  EXPECT_EQ(Picture(c), Rows({
                            "###...###.",
                            ".oooooooo.",
                            "#oooooooo.",
                            "#oooooooo#",
                            "#oooooooo#",
                            "...###...#",
                        }));
}

// The pen's width still counts when it paints nothing. The edges would cover columns 0, 1, 4 and 5
// and rows 0, 1, 3 and 4, so the fill is left with (2, 2) and (3, 2).
TEST(CanvasPixels, TransparentOutlineLeavesItsPixelsAndFillsTheInside) {
  Canvas c = Blank(6, 5);
  c.setDrawStyle(Transparent);
  c.setDrawWidth(3);  // transparent at any width
  c.setFillStyle(FillSolid);
  c.setFillColor(kInk);
  c.box(0, 0, T(5), T(4), kWhite);
  EXPECT_EQ(Picture(c), Rows({"......", "......", "..oo..", "......", "......"}));
}

TEST(CanvasPixels, FilledBoxCoversBothCornersWhateverThePen) {
  Canvas c = Blank(10, 6);
  c.setDrawWidth(4);
  c.setDrawStyle(Transparent);
  // Neither the width of 4 nor the transparent style matters to boxFilled. It takes columns 2 to 8
  // and rows 1 to 4, both ends included, although the corners are given from lower right to upper
  // left.
  c.boxFilled(T(8), T(4), T(2), T(1), kWhite);
  EXPECT_EQ(Picture(c), Rows({
                            "..........",
                            "..#######.",
                            "..#######.",
                            "..#######.",
                            "..#######.",
                            "..........",
                        }));
}

TEST(CanvasPixels, EllipseAxesFollowTheAspect) {
  // Radius 6 pixels: aspect 0.5 is 6 wide and 3 high, aspect 2 is 3 wide
  // and 6 high, the same shape on its side.
  Canvas wide = Blank(15, 9);
  wide.setFillStyle(FillSolid);
  wide.setFillColor(kInk);
  // Around (7, 4) the ellipse reaches columns 1 to 13 and rows 1 to 7. The radius always belongs
  // to the longer axis; the aspect shortens the other one.
  wide.circle(T(7), T(4), T(6), kWhite, 0.5);
  EXPECT_EQ(Picture(wide), Rows({
                               "...............",
                               "....#######....",
                               "..##ooooooo##..",
                               ".#ooooooooooo#.",
                               ".#ooooooooooo#.",
                               ".#ooooooooooo#.",
                               "..##ooooooo##..",
                               "....#######....",
                               "...............",
                           }));

  Canvas tall = Blank(9, 15);
  tall.setFillStyle(FillSolid);
  tall.setFillColor(kInk);
  // An aspect above 1 shortens the width, so the shape spans columns 1 to 7 and rows 1 to 13. It
  // is the picture above with rows and columns exchanged.
  tall.circle(T(4), T(7), T(6), kWhite, 2.0);
  EXPECT_EQ(Picture(tall), Rows({
                               ".........",
                               "...###...",
                               "..#ooo#..",
                               "..#ooo#..",
                               ".#ooooo#.",
                               ".#ooooo#.",
                               ".#ooooo#.",
                               ".#ooooo#.",
                               ".#ooooo#.",
                               ".#ooooo#.",
                               ".#ooooo#.",
                               "..#ooo#..",
                               "..#ooo#..",
                               "...###...",
                               ".........",
                           }));
}

TEST(CanvasPixels, WideCircleIsARingAroundItsInside) {
  Canvas c = Blank(11, 11);
  c.setDrawWidth(3);
  c.setFillStyle(FillSolid);
  c.setFillColor(kInk);
  // The pen lies half inside and half outside the radius: 3 + 1.5 pixels gives the outer edge at
  // columns 1 and 9, and 3 - 1.5 leaves an inside of three by three pixels.
  c.circle(T(5), T(5), T(3), kWhite);
  EXPECT_EQ(Picture(c), Rows({
                            "...........",
                            "...#####...",
                            "..#######..",
                            ".#########.",
                            ".###ooo###.",
                            ".###ooo###.",
                            ".###ooo###.",
                            ".#########.",
                            "..#######..",
                            "...#####...",
                            "...........",
                        }));
}

TEST(CanvasPixels, CirclePatternRunsClockwiseFromTheRight) {
  // The twelve outline pixels of radius 2, numbered clockwise from (5, 3):
  // dots on 0-2 and 6-8.
  Canvas c = Blank(7, 7);
  c.setDrawStyle(Dot);
  // Clockwise means downwards first, as rows grow towards the bottom: steps 0 to 2 are (5, 3), (5,
  // 4) and (4, 5), and steps 6 to 8 are (1, 3), (1, 2) and (2, 1).
  c.circle(T(3), T(3), T(2), kWhite);
  EXPECT_EQ(Picture(c), Rows({
                            ".......",
                            "..#....",
                            ".#.....",
                            ".#...#.",
                            ".....#.",
                            "....#..",
                            ".......",
                        }));
  // The same circle without a pattern shows all twelve pixels that the steps above are counted on.
  Canvas solid = Blank(7, 7);
  solid.circle(T(3), T(3), T(2), kWhite);
  EXPECT_EQ(Picture(solid), Rows({
                                ".......",
                                "..###..",
                                ".#...#.",
                                ".#...#.",
                                ".#...#.",
                                "..###..",
                                ".......",
                            }));
}

TEST(CanvasPixels, NegativeRadiusFailsAndDrawsNothing) {
  Canvas c = Blank(5, 5);
  try {
    // Minus 15 twips is a whole pixel, so the radius cannot round to 0 and pass for a point.
    c.circle(T(2), T(2), -15, kWhite);
    // Reached only if circle returns normally. FAIL records the failure and leaves the test, and
    // throws nothing that the handler below could take.
    FAIL() << "a negative radius is refused";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.number(), vb::ErrInvalidCall);
  }
  // The error must come before any pixel is painted, so a caller that handles it finds the picture
  // as it was.
  EXPECT_EQ(Picture(c), Rows({".....", ".....", ".....", ".....", "....."}));
}

// ---------------------------------------------------------------------------
// Each pixel once

struct Shape {
  // The name goes into failure messages only. The function sets up the pen and draws, so it can be
  // run again on the same canvas and gives the same shape.
  const char* name;
  std::function<void(Canvas&)> draw;
};

// Shapes with every kind of outline and inside, some reaching off the
// surface.
std::vector<Shape> Shapes() {
  // Returns a function that applies the settings later. It must hold width, style and fill by
  // value, because these parameters are gone by the time it runs.
  auto pen = [](int width, int style = Solid, int fill = FillTransparent) {
    return [=](Canvas& c) {
      c.setDrawWidth(width);
      c.setDrawStyle(style);
      c.setFillStyle(fill);
      c.setFillColor(0x3355ff);
    };
  };
  // Joins a setup and a drawing into one function that runs them in this order. It keeps copies of
  // both, since the lambdas passed in are temporaries.
  auto with = [](auto set, auto draw) {
    return [=](Canvas& c) {
      set(c);
      draw(c);
    };
  };
  // The lambdas below copy this colour, because the list outlives the function that builds it.
  const Color ink = 0x9a6b2c;
  // A thin line from a point to itself is not in the list: it paints nothing, and the test that
  // uses these shapes requires a visible change from the first drawing.
  return {
      {"point", with(pen(1), [=](Canvas& c) { c.pset(T(7), T(9), ink); })},
      {"point width 4", with(pen(4), [=](Canvas& c) { c.pset(T(7), T(9), ink); })},
      {"point width 7", with(pen(7), [=](Canvas& c) { c.pset(T(0), T(29), ink); })},
      {"thin line", with(pen(1), [=](Canvas& c) { c.line(T(1), T(2), T(37), T(21), ink); })},
      {"steep dashed line",
       with(pen(1, DashDot), [=](Canvas& c) { c.line(T(30), T(-5), T(22), T(40), ink); })},
      {"line width 2", with(pen(2), [=](Canvas& c) { c.line(T(3), T(25), T(35), T(4), ink); })},
      {"line width 7", with(pen(7), [=](Canvas& c) { c.line(T(-4), T(3), T(33), T(17), ink); })},
      {"zero line width 3", with(pen(3), [=](Canvas& c) { c.line(T(9), T(9), T(9), T(9), ink); })},
      {"box, solid inside",
       with(pen(1, Solid, FillSolid), [=](Canvas& c) { c.box(T(2), T(3), T(20), T(15), ink); })},
      {"dash-dot box, cross hatch",
       with(pen(1, DashDot, FillCross), [=](Canvas& c) { c.box(T(35), T(27), T(4), T(1), ink); })},
      {"box width 4, diagonal cross",
       with(pen(4, Solid, FillDiagonalCross), [=](Canvas& c) { c.box(T(5), T(5), T(30), T(22), ink); })},
      {"box width 5, no outline",
       with(pen(5, Transparent, FillHorizontal), [=](Canvas& c) { c.box(T(5), T(5), T(30), T(22), ink); })},
      {"flat box width 3",
       with(pen(3, Solid, FillSolid), [=](Canvas& c) { c.box(T(2), T(10), T(30), T(10), ink); })},
      {"box off the left edge",
       with(pen(6, Solid, FillUpwardDiagonal), [=](Canvas& c) { c.box(T(-9), T(-2), T(12), T(26), ink); })},
      {"filled box", with(pen(3), [=](Canvas& c) { c.boxFilled(T(-3), T(4), T(16), T(40), ink); })},
      {"circle, solid inside",
       with(pen(1, Solid, FillSolid), [=](Canvas& c) { c.circle(T(20), T(15), T(11), ink); })},
      {"dotted ellipse, vertical hatch",
       with(pen(1, Dot, FillVertical), [=](Canvas& c) { c.circle(T(19), T(14), T(17), ink, 0.3); })},
      {"ellipse width 6, solid inside",
       with(pen(6, Solid, FillSolid), [=](Canvas& c) { c.circle(T(20), T(14), T(13), ink, 3.0); })},
      {"circle width 2, downward hatch",
       with(pen(2, Solid, FillDownwardDiagonal), [=](Canvas& c) { c.circle(T(18), T(16), T(9.3), ink); })},
      {"circle across the corner",
       with(pen(1, DashDotDot, FillSolid), [=](Canvas& c) { c.circle(T(38), T(-3), T(25), ink); })},
      {"circle radius 0", with(pen(1), [=](Canvas& c) { c.circle(T(3), T(3), 0, ink); })},
  };
}

// The three modes undo themselves: a destination d becomes d xor p and then d again, and the same
// holds for the inverted forms. The picture comes back only if the second drawing touches the same
// pixels in the same way as the first.
TEST(CanvasOnce, XorTwiceRestoresTheImage) {
  const Bitmap texture = Texture(40, 30);
  for (const Shape& s : Shapes()) {
    for (int mode : {XorPen, NotXorPen, Invert}) {
      Canvas c = Blank(40, 30);
      c.setPicture(texture);
      // Taken after setPicture, so the texture is part of the image that has to come back.
      const Bitmap before = c.image();
      c.setDrawMode(mode);
      s.draw(c);
      // Without this check a shape that painted nothing would pass the comparison after the second
      // drawing.
      EXPECT_NE(c.image(), before) << s.name << " drew nothing in mode " << mode;
      s.draw(c);
      EXPECT_EQ(c.image(), before) << s.name << " in mode " << mode;
    }
  }
}

TEST(CanvasOnce, OutlineAndInsideNeverShareAPixel) {
  // Drawn with XOR on black, a pixel touched once shows its colour, one
  // touched by outline and fill shows neither: the picture must be the one
  // that Copy Pen gives. Outline and fill colours share no bits.
  const Color outline = 0x00f0f0, inside = 0x0f0f0f;
  struct Case {
    const char* name;
    int width, style, fill;
    std::function<void(Canvas&)> draw;
  } cases[] = {
      {"box", 1, Solid, FillSolid, [&](Canvas& c) { c.box(T(3), T(3), T(20), T(12), outline); }},
      {"dashed box", 1, Dash, FillSolid, [&](Canvas& c) { c.box(T(3), T(3), T(20), T(12), outline); }},
      {"box width 3", 3, Solid, FillSolid, [&](Canvas& c) { c.box(T(3), T(3), T(20), T(12), outline); }},
      {"box width 6", 6, Solid, FillCross, [&](Canvas& c) { c.box(T(4), T(4), T(19), T(13), outline); }},
      {"circle", 1, Solid, FillSolid, [&](Canvas& c) { c.circle(T(12), T(8), T(6.6), outline); }},
      {"dotted ellipse", 1, Dot, FillSolid, [&](Canvas& c) { c.circle(T(12), T(8), T(11), outline, 0.6); }},
      {"ellipse width 4", 4, Solid, FillSolid, [&](Canvas& c) { c.circle(T(12), T(8), T(7), outline, 1.7); }},
      {"circle width 9", 9, Solid, FillSolid, [&](Canvas& c) { c.circle(T(12), T(8), T(6), outline); }},
  };
  for (const Case& k : cases) {
    // Builds a new canvas for the given mode with the rest unchanged, so any difference between
    // the two pictures comes from the mode alone.
    auto draw = [&](int mode) {
      Canvas c = Blank(24, 17);
      c.setDrawMode(mode);
      c.setDrawWidth(k.width);
      c.setDrawStyle(k.style);
      c.setFillStyle(k.fill);
      c.setFillColor(inside);
      k.draw(c);
      return c;
    };
    const Canvas copied = draw(CopyPen), xored = draw(XorPen);
    EXPECT_EQ(xored.image(), copied.image()) << k.name;
    // Two pictures without an outline or without an inside would be equal as well, so both colours
    // must be present. The tightest case is the circle of width 9: radius 6 less half the width
    // leaves 1.5 pixels of inside.
    int outlinePixels = 0, insidePixels = 0;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 24; ++x) {
        outlinePixels += copied.pixel(x, y) == outline;
        insidePixels += copied.pixel(x, y) == inside;
      }
    EXPECT_GT(outlinePixels, 0) << k.name;
    EXPECT_GT(insidePixels, 0) << k.name;
  }
}

TEST(CanvasOnce, ThinLinesJoinedEndToStartTouchTheJointOnce) {
  // Drawn with XOR on black, a joint touched by both lines would go dark.
  // A = (1, 1), B = (6, 3), C = (2, 6).
  const double a[] = {T(1), T(1)}, b[] = {T(6), T(3)}, cc[] = {T(2), T(6)};
  // Draws A to B to C, and back to A when closed. A line starts on the exact point where the one
  // before it ended, and the left-out last points make sure that such a joint is painted by the
  // later line alone.
  auto draw = [&](int mode, bool closed) {
    Canvas c = Blank(8, 8);
    c.setDrawMode(mode);
    c.line(a[0], a[1], b[0], b[1], kWhite);
    c.line(b[0], b[1], cc[0], cc[1], kWhite);
    // Runs from (2, 6) up to row 2 and stops short of A. Row 4 lies at column 1.6 and takes column
    // 2, row 3 at 1.4 and takes column 1.
    if (closed) c.line(cc[0], cc[1], a[0], a[1], kWhite);
    return c;
  };

  // A to B ends on (5, 3); B to C starts on B and leaves out C.
  const Canvas copied = draw(CopyPen, false), xored = draw(XorPen, false);
  EXPECT_EQ(Picture(xored), Rows({
                                "........",
                                ".##.....",
                                "...##...",
                                ".....##.",
                                ".....#..",
                                "...##...",
                                "........",
                                "........",
                            }));
  EXPECT_EQ(xored.pixel(6, 3), kWhite);
  EXPECT_EQ(xored.image(), copied.image());

  // Closing the figure back to A lights C and A once each as well.
  const Canvas copiedClosed = draw(CopyPen, true), xoredClosed = draw(XorPen, true);
  EXPECT_EQ(Picture(xoredClosed), Rows({
                                      "........",
                                      ".##.....",
                                      ".#.##...",
                                      ".#...##.",
                                      "..#..#..",
                                      "..###...",
                                      "..#.....",
                                      "........",
                                  }));
  EXPECT_EQ(xoredClosed.image(), copiedClosed.image());

  // A line from a point to itself, or to another place on the same pixel,
  // draws nothing and changes nothing.
  for (int mode : {CopyPen, XorPen}) {
    Canvas c = Blank(5, 5);
    c.setDrawMode(mode);
    // Takes away what the setup may have marked, so that the empty area checked below speaks for
    // the two lines only.
    c.takeDirty();
    const Bitmap before = c.image();
    c.line(T(2), T(2), T(2), T(2), kWhite);
    // These are 35 and 25 twips, or 2.33 and 1.67 pixels, which both round to 2. The test for a
    // line without length thus goes by pixels, not by twips.
    c.line(T(2), T(2), T(2) + 5, T(2) - 5, kWhite);
    EXPECT_EQ(c.image(), before) << "mode " << mode;
    EXPECT_TRUE(c.takeDirty().empty()) << "mode " << mode;
  }
}

// ---------------------------------------------------------------------------
// The persistent image, clearing and the changed area

TEST(CanvasImage, DrawingGoesToThePersistentImageOnlyWhileItIsOn) {
  Canvas c = Blank(4, 3);
  c.pset(T(1), T(1), kWhite);
  EXPECT_EQ(Picture(c), Rows({"....", ".#..", "...."}));
  // While the switch is on, the surface and the kept image must be the same after a drawing.
  EXPECT_EQ(c.shown(), c.image());

  c.setAutoRedraw(false);
  // Goes to the surface alone. It covers columns 0 to 2 of row 2, and the checks below look for
  // black in the kept image at one of them.
  c.line(0, T(2), T(3), T(2), kWhite);
  EXPECT_EQ(Picture(c), Rows({"....", ".#..", "###."}));
  EXPECT_EQ(FromPixel(c.image().at(0, 2)), 0u) << "kept while the switch was off";
  EXPECT_EQ(FromPixel(c.image().at(1, 1)), kWhite);

  // Clearing while off shows the persistent image again.
  c.cls();
  EXPECT_EQ(Picture(c), Rows({"....", ".#..", "...."}));

  // Switching on drops what was drawn while off.
  c.line(0, 0, T(3), 0, kWhite);
  c.setAutoRedraw(true);
  EXPECT_EQ(Picture(c), Rows({"....", ".#..", "...."}));
}

TEST(CanvasImage, AKeptPictureIsCutToTheInsideAsItIsNow) {
  Canvas c = Blank(4, 3);
  // This corner lies outside the 2 by 2 inside set below, so it tells apart what is cut from the
  // copy and what is lost from the image.
  c.pset(T(3), T(2), kWhite);
  c.pset(T(0), T(0), kWhite);
  c.resize(2, 2);
  // The kept image stays large, so growing again brings the corner back.
  EXPECT_EQ(c.image().width, 4);
  // A copy of the inside at its present size, taken from the larger kept image: 2 by 2 out of 4 by
  // 3.
  const Bitmap kept = c.keptPicture();
  ASSERT_EQ(kept.width, 2);
  ASSERT_EQ(kept.height, 2);
  EXPECT_EQ(FromPixel(kept.at(0, 0)), kWhite);
  EXPECT_EQ(FromPixel(kept.at(1, 1)), 0u);
  c.resize(4, 3);
  EXPECT_EQ(FromPixel(c.keptPicture().at(3, 2)), kWhite);
}

TEST(CanvasImage, ClearingKeepsTheBackgroundPictureAndAFilledBoxCoversIt) {
  Canvas c = Blank(5, 3);
  // Smaller than the canvas, so the pictures show both the part it covers and the plain background
  // beside it.
  Bitmap picture(2, 2, ToPixel(kInk));
  c.setPicture(picture);
  c.setDrawMode(XorPen);
  // The ink under an XOR with white becomes 0xffff00, which Picture shows as '?', and black
  // becomes white. This is how the picture's place can still be seen under the box.
  c.boxFilled(0, 0, T(4), T(2), kWhite);
  EXPECT_EQ(Picture(c), Rows({"??###", "??###", "#####"}));
  // XorPen is still set. Clearing puts the background and its picture back as they are, without
  // combining them with what was drawn.
  c.cls();
  EXPECT_EQ(Picture(c), Rows({"oo...", "oo...", "....."}));

  // A box over the whole window, beyond its edges, in Copy Pen.
  c.setDrawMode(CopyPen);
  // The far corner is pixel (537, 466), far outside the five by three surface. Black in Copy Pen
  // must hide the background picture too, which cls alone would bring back.
  c.boxFilled(0, 0, 8055, 6990, 0);
  EXPECT_EQ(Picture(c), Rows({".....", ".....", "....."}));
}

TEST(CanvasImage, MarksTheTouchedAreaAsChanged) {
  Canvas c = Blank(20, 20);
  int calls = 0;
  // Counts the announcements of a change. It is set after Blank, so the setup of the canvas is not
  // counted.
  c.onDirty = [&] { ++calls; };
  c.takeDirty();

  // (2, 3) to (5, 5): the last point (6, 5) is not touched.
  c.line(T(2), T(3), T(6), T(5), kWhite);
  PixelRect r = c.takeDirty();
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.top, 3);
  // The right and bottom edges are one past the last touched pixel: column 5 gives 6, and row 5
  // gives 6.
  EXPECT_EQ(r.right, 6);
  EXPECT_EQ(r.bottom, 6);
  EXPECT_EQ(calls, 1);

  c.setDrawWidth(3);
  c.pset(T(10), T(10), kWhite);
  // The point covers 9 to 11 and the circle, 2 + 1.5 pixels around 15, covers 12 to 18. The area
  // below is the box around both, from 9 up to but not including 19.
  c.circle(T(15), T(15), T(2), kWhite);
  r = c.takeDirty();
  EXPECT_EQ(r.left, 9);
  EXPECT_EQ(r.top, 9);
  EXPECT_EQ(r.right, 19);
  EXPECT_EQ(r.bottom, 19);
  // Two drawings but one more call: the callback comes when the area stops being empty, and
  // further changes join it silently until takeDirty.
  EXPECT_EQ(calls, 2);

  // Nothing on the surface, nothing changed.
  c.pset(T(-10), T(5), kWhite);
  // Columns 30 to 40 lie beyond the 20 of this surface, so the line is clipped away entirely and
  // must not mark a clipped remainder.
  c.line(T(30), 0, T(40), T(19), kWhite);
  c.setDrawStyle(Transparent);
  c.box(T(1), T(1), T(5), T(5), kWhite);  // no outline, no fill
  EXPECT_TRUE(c.takeDirty().empty());
  EXPECT_EQ(calls, 2);
}

// ---------------------------------------------------------------------------
// Far away and not numbers

TEST(CanvasFar, NotANumberOrInfinityDrawsNothing) {
  // Each entry spoils one or more arguments of a primitive. The infinite box and circle matter
  // most: taken as merely very large, they would enclose the surface and fill it, which finite
  // ones are expected to do in a later test.
  const std::function<void(Canvas&)> calls[] = {
      [](Canvas& c) { c.pset(kNaN, T(2), kWhite); },
      [](Canvas& c) { c.pset(T(2), -kInf, kWhite); },
      [](Canvas& c) { c.line(T(1), T(1), kNaN, T(3), kWhite); },
      [](Canvas& c) { c.line(-kInf, T(1), T(3), T(3), kWhite); },
      [](Canvas& c) { c.line(kInf, kInf, -kInf, -kInf, kWhite); },
      [](Canvas& c) { c.box(T(1), kNaN, T(3), T(3), kWhite); },
      [](Canvas& c) { c.box(-kInf, -kInf, kInf, kInf, kWhite); },
      [](Canvas& c) { c.boxFilled(-kInf, 0, T(3), T(3), kWhite); },
      [](Canvas& c) { c.boxFilled(0, 0, kNaN, T(3), kWhite); },
      [](Canvas& c) { c.circle(kNaN, T(2), T(1), kWhite); },
      [](Canvas& c) { c.circle(T(2), T(2), kNaN, kWhite); },
      [](Canvas& c) { c.circle(T(2), T(2), -kNaN, kWhite); },
      [](Canvas& c) { c.circle(T(2), T(2), kInf, kWhite); },
      [](Canvas& c) { c.circle(T(2), T(2), T(1), kWhite, kNaN); },
      [](Canvas& c) { c.circle(kInf, T(2), T(1), kWhite); },
  };
  for (int width : {1, 4}) {
    int i = 0;
    for (const auto& call : calls) {
      Canvas c = Blank(5, 5);
      c.setDrawWidth(width);
      // A fill makes a wrongly accepted box or circle visible even where its outline would fall
      // off the surface.
      c.setFillStyle(FillSolid);
      c.takeDirty();
      const Bitmap before = c.image();
      call(c);
      EXPECT_EQ(c.image(), before) << "call " << i << " width " << width;
      // An unchanged picture is not enough: a repaint of an untouched surface would be asked for
      // if the area were marked.
      EXPECT_TRUE(c.takeDirty().empty()) << "call " << i << " width " << width;
      ++i;
    }
  }
}

TEST(CanvasFar, LinesToFarPointsKeepTheirPixels) {
  // From pixel (0, 0) to (2e8, 1e8): step i lies on row (i + 1) / 2. Drawn
  // back towards (0, 0), that is the last point and is left out.
  for (bool reversed : {false, true}) {
    // 3e9 twips do not fit a signed 32-bit integer, so the coordinates must stay doubles until
    // they are in pixels.
    Canvas c = Blank(40, 30);
    if (reversed)
      c.line(3e9, 1.5e9, 0, 0, kWhite);
    else
      c.line(0, 0, 3e9, 1.5e9, kWhite);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        EXPECT_EQ(c.pixel(x, y) == kWhite, y == (x + 1) / 2 && !(reversed && x == 0))
            << x << "," << y << " reversed " << reversed;
  }

  // Far beyond a billion pixels, thin and wide lines still end at the edges.
  Canvas c = Blank(12, 7);
  c.line(T(2), T(1), 1e9, T(1), kWhite);
  // Enters and leaves beyond both sides, about 6.7e11 pixels out, which is more than a 32-bit
  // pixel number can hold either.
  c.line(-1e13, T(3), 1e13, T(3), kWhite);
  c.setDrawWidth(3);
  c.line(1e12, T(5), -1e9, T(5), kWhite);
  const std::string picture = Picture(c);
  // A row of the picture is 13 characters, twelve columns and the line break, so offset 13 is row
  // 1, 39 is row 3, and the 39 characters from 52 are rows 4 to 6 of the wide line.
  EXPECT_EQ(picture.substr(13, 13), "..##########\n");
  EXPECT_EQ(picture.substr(39, 13), "############\n");
  EXPECT_EQ(picture.substr(52, 39), "############\n############\n############\n");

  // So far out that no double places a line exactly, it still touches each
  // of its pixels once, and one along a row stays on that row.
  for (int width : {1, 3}) {
    Canvas any = Blank(12, 7);
    any.setPicture(Texture(12, 7));
    any.setDrawWidth(width);
    any.setDrawMode(XorPen);
    const Bitmap before = any.image();
    // The exact pixels of these lines cannot be foretold, so the test asks only that a second pass
    // undoes the first on a textured background.
    for (int pass = 0; pass < 2; ++pass) {
      any.line(-1e300, -1e300, 1e300, 1e300, kWhite);
      // From one end to the other is 3.4e308 twips, more than the largest double, about 1.8e308. A
      // plain difference of the ends would become infinite.
      any.line(1.7e308, -1.7e308, -1.7e308, 1.7e308, kWhite);
      any.line(-1.7e308, T(3), 1.7e308, T(3), kWhite);
    }
    EXPECT_EQ(any.image(), before) << "width " << width;

    Canvas row = Blank(12, 7);
    row.setDrawWidth(width);
    row.line(1.7e308, T(3), -1.7e308, T(3), kWhite);
    const char *on = "############", *off = "............";
    // Row 3 for the thin pen, rows 2 to 4 for width 3, and from edge to edge in both cases, as the
    // left-out end is far away.
    EXPECT_EQ(Picture(row), width == 1 ? Rows({off, off, off, on, off, off, off})
                                       : Rows({off, off, on, on, on, off, off}));
  }
}

TEST(CanvasFar, HugeBoxesAndCirclesClipToTheSurface) {
  Canvas c = Blank(10, 8);
  c.setFillStyle(FillSolid);
  c.setFillColor(kInk);
  // Only the left and top edges cross the surface. The other two lie some 67 million pixels away,
  // so the fill runs on to the right and bottom borders.
  c.box(T(2), T(2), 1e9, 1e9, kWhite);
  EXPECT_EQ(Picture(c), Rows({
                            "..........",
                            "..........",
                            "..########",
                            "..#ooooooo",
                            "..#ooooooo",
                            "..#ooooooo",
                            "..#ooooooo",
                            "..#ooooooo",
                        }));

  // The whole surface inside a box or circle a billion twips across.
  for (int width : {1, 6}) {
    Canvas b = Blank(10, 8);
    b.setDrawWidth(width);
    b.setFillStyle(FillSolid);
    b.setFillColor(kInk);
    // The outline is off the surface on all four sides, even at width 6, so the fill alone is seen
    // and covers the lot.
    b.box(-1e9, -1e9, 1e9, 1e9, kWhite);
    const char* full = "oooooooooo";
    EXPECT_EQ(Picture(b), Rows({full, full, full, full, full, full, full, full}))
        << "box width " << width;
    Canvas e = Blank(10, 8);
    e.setDrawWidth(width);
    e.setFillStyle(FillSolid);
    e.setFillColor(kInk);
    e.circle(T(5), T(4), 1e9, kWhite);
    // The curve is as far away as the box's edges, so both shapes must give the same full picture.
    EXPECT_EQ(Picture(e), Picture(b)) << "circle width " << width;
  }

  // A circle centred a billion twips off to the left whose edge passes
  // through column 5: its centre rounds to pixel -66666667, its radius is
  // 66666671.67 pixels.
  Canvas edge = Blank(10, 8);
  edge.setFillStyle(FillSolid);
  edge.setFillColor(kInk);
  // The edge lies at -66666667 + 66666671.67 = 4.67 and takes column 5. Four rows above or below
  // the centre the curve has moved by about a ten-millionth of a pixel, so all eight rows look the
  // same.
  edge.circle(-1e9, T(4), 1e9 + 75, kWhite);
  const char* row = "ooooo#....";
  EXPECT_EQ(Picture(edge), Rows({row, row, row, row, row, row, row, row}));

  // An ellipse 1e300 twips wide and a fraction of a pixel high is one row.
  Canvas flat = Blank(10, 5);
  // The height comes to 1e300 times 1e-300, one twip or a fifteenth of a pixel, which leaves the
  // centre row alone. The product has to be formed without losing either factor on the way.
  flat.circle(T(5), T(2), 1e300, kWhite, 1e-300);
  EXPECT_EQ(Picture(flat), Rows({"..........", "..........", "##########", "..........", ".........."}));

  // Far beyond any surface nothing is drawn, and quickly.
  Canvas far = Blank(10, 8);
  // Keeping the dots in step by walking such an outline pixel by pixel would never end, so the
  // test finishing at all is part of what it shows.
  far.setDrawStyle(Dot);
  far.setFillStyle(FillSolid);
  far.circle(1e300, 1e300, 1e300, kWhite, 0.5);
  far.circle(-1e300, T(4), 1e299, kWhite, 3);
  // As wide as the surface and far beyond, but both of its horizontal edges lie 1e300 twips below,
  // so no part of it comes near.
  far.box(-1e300, 1e300, 1e300, 1e300, kWhite);
  far.setDrawWidth(9);
  // The same above the surface, now with a wide pen: nine pixels are nothing against the distance.
  far.box(-1e300, -1e300, 1e300, -1e300, kWhite);
  far.circle(T(5), -1e300, 1e299, kWhite, 0.2);
  EXPECT_EQ(Picture(far).find('#'), std::string::npos);
}

TEST(CanvasFar, AnEmptySurfaceTakesEveryPrimitive) {
  // Not made by Blank and never resized, so there is no pixel at all, and even (0, 0) lies
  // outside. The calls must return without touching or marking anything.
  Canvas c;
  for (int width : {1, 5}) {
    c.setDrawWidth(width);
    c.setFillStyle(FillCross);
    c.pset(0, 0, kWhite);
    c.line(0, 0, T(5), T(5), kWhite);
    c.box(0, 0, T(5), T(5), kWhite);
    c.boxFilled(0, 0, T(5), T(5), kWhite);
    c.circle(0, 0, T(5), kWhite);
  }
  EXPECT_TRUE(c.takeDirty().empty());
}

}  // namespace
