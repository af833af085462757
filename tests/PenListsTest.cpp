/*
 * Checks the pen-style, pen-mode and pattern tables entry by entry, and the rule that turns a
 * pen-style code into an enabled state for pattern and ink. The pen-style table is compared with
 * an independent numbering rule, so a shifted, duplicated or missing entry shows up at its index.
 * The later tests reuse the same 111 positions: the texts are tied to positions, and the enabling
 * rule is fed the codes stored there. The tests only read the tables, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel/PenLists.h"
#include "panel/PenStyleEnabling.h"

namespace {

// The code of pen-style entry i by the rule the list is numbered by.
int CodeForIndex(int i) {
  // Each branch covers one unbroken run, and the jumps between runs are the gaps in the codes.
  // Positions 1 to 5 give 0 to 4, 6 to 10 give 7 to 11, 12 to 37 give -2 to -27, and 38 to 110
  // give -29 to -101.
  if (i == 0) return -1;
  if (i <= 5) return i - 1;
  if (i <= 10) return i + 1;
  if (i == 11) return 14;
  if (i <= 37) return 10 - i;
  return 9 - i;
}

TEST(PenStyleList, CodesFollowTheNumberingRuleForEveryEntry) {
  // The assertion stops the test on a wrong size, because the loop below indexes all 111
  // positions.
  ASSERT_EQ(PenStyleEntries.size(), 111u);
  std::set<int> seen;
  for (int i = 0; i < 111; ++i) {
    EXPECT_EQ(PenStyleEntries[i].code, CodeForIndex(i)) << "index " << i << " "
                                                        << PenStyleEntries[i].text;
    seen.insert(PenStyleEntries[i].code);
  }
  // A set drops duplicates, so 111 members mean that no code occurs twice. From -101 to 14 there
  // are 116 integers; without the five gaps 111 remain, so these checks together fix the exact set
  // of codes.
  EXPECT_EQ(seen.size(), 111u);
  for (int missing : {5, 6, 12, 13, -28}) EXPECT_EQ(seen.count(missing), 0u) << missing;
  EXPECT_EQ(*seen.begin(), -101);
  EXPECT_EQ(*seen.rbegin(), 14);
}

TEST(PenStyleList, TextsNameEachFamilyInListOrder) {
  auto text = [](int i) { return std::string(PenStyleEntries[i].text); };
  const char* styles[] = {"", " -", " .", " -.", " -.."};
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(text(1 + s), std::string("Line") + styles[s]);
    EXPECT_EQ(text(6 + s), std::string("Rectangle") + styles[s]);
  }
  EXPECT_EQ(text(0), "Dot");
  EXPECT_EQ(text(11), "Rectangle Fill");
  EXPECT_EQ(text(12), "Circle");
  // Shapes 1 to 9 and then 0.
  for (int n = 0; n < 10; ++n) {
    // The remainder puts 0 last: n = 0 gives "1", n = 8 gives "9" and n = 9 gives "0".
    std::string shape = std::to_string((n + 1) % 10);
    EXPECT_EQ(text(13 + n), "Ellipse hor. " + shape);
    EXPECT_EQ(text(23 + n), "Ellipse vert. " + shape);
  }
  const char* radiate[] = {"from centre", "left/upper", "middle/upper", "right/upper",
                           "left/middle", "right/middle", "left/down", "middle/down",
                           "right/down"};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(text(33 + r), std::string("Radiate ") + radiate[r]);
  EXPECT_EQ(PenStyleEntries[38].code, -29) << "right/middle skips -28";

  const char* sizes[] = {"large", "med.", "small"};
  const char* lines[] = {"hor.", "vert.", "\\", "/"};
  for (int k = 0; k < 4; ++k)
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(text(42 + 3 * k + s), std::string("Line ") + lines[k] + " " + sizes[s]);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(text(54 + s), std::string("Circle ") + sizes[s]);
  // In the sized ellipses the size changes fastest.
  for (int n = 1; n <= 9; ++n) {
    for (int s = 0; s < 3; ++s) {
      // Each shape takes three neighbouring positions. For shape 5, medium (n = 5, s = 1), h is 57
      // + 12 + 1 = 70 with code -61, and v is 97 with code -88.
      int h = 57 + 3 * (n - 1) + s, v = 84 + 3 * (n - 1) + s;
      EXPECT_EQ(text(h), "Ellipse hor. " + std::string(sizes[s]) + " " + std::to_string(n));
      EXPECT_EQ(PenStyleEntries[h].code, -48 - 3 * (n - 1) - s);
      EXPECT_EQ(text(v), "Ellipse vert. " + std::string(sizes[s]) + " " + std::to_string(n));
      EXPECT_EQ(PenStyleEntries[v].code, -75 - 3 * (n - 1) - s);
    }
  }
  EXPECT_EQ(text(110), "Ellipse vert. small 9");
  EXPECT_EQ(PenStyleEntries[110].code, -101);
}

TEST(PenModeAndPatternLists, CarryTheirRasterOperationsAndFillStyles) {
  const PenListEntry modes[] = {
      {"Copy Pen", 13},     {"Not Copy Pen", 4}, {"Invert", 6},       {"Merge Pen", 15},
      {"Merge Pen Not", 14}, {"Merge Not Pen", 12}, {"Not Merge Pen", 2}, {"XOR Pen", 7},
      {"Not XOR Pen", 10},  {"Mask Pen", 9},     {"Mask Pen Not", 5}, {"Mask Not Pen", 3},
      {"Not Mask Pen", 8}};
  // Equal sizes are required before the loop, which indexes both arrays with one counter.
  ASSERT_EQ(PenModeEntries.size(), std::size(modes));
  for (std::size_t i = 0; i < std::size(modes); ++i) {
    EXPECT_STREQ(PenModeEntries[i].text, modes[i].text) << i;
    EXPECT_EQ(PenModeEntries[i].code, modes[i].code) << modes[i].text;
  }
  // The position is not the code here: "Transparent" comes first with code 1 and "Solid" second
  // with code 0.
  const PenListEntry patterns[] = {{"Transparent", 1}, {"Solid", 0},       {"Horisontal", 2},
                                   {"Vertical", 3},    {"Diagonal Up", 4}, {"Diagonal Down", 5},
                                   {"Cross", 6},       {"Diagonal Cross", 7}};
  ASSERT_EQ(PatternEntries.size(), std::size(patterns));
  for (std::size_t i = 0; i < std::size(patterns); ++i) {
    EXPECT_STREQ(PatternEntries[i].text, patterns[i].text) << i;
    EXPECT_EQ(PatternEntries[i].code, patterns[i].code) << patterns[i].text;
  }
}

// Which list positions draw a closed shape: rectangles, circles, ellipses and
// their sized stamps.
bool DrawsAnInside(int index) {
  // Positions 33 to 53, the radiate lines and the sized straight lines, lie between the two ranges
  // and draw no inside.
  return (index >= 6 && index <= 32) || index >= 54;
}

TEST(PenStyleEnablingRule, EnablesPatternAndInkExactlyForClosedShapes) {
  int enabled = 0, disabled = 0;
  for (int i = 0; i < 111; ++i) {
    PatternInkState s = PatternInkStateFor(PenStyleEntries[i].code);
    EXPECT_EQ(s, DrawsAnInside(i) ? PatternInkState::Enabled : PatternInkState::Disabled)
        << PenStyleEntries[i].text;
    (s == PatternInkState::Enabled ? enabled : disabled)++;
  }
  // The totals guard the expectation itself: positions 6 to 32 are 27 entries and 54 to 110 are
  // 57, together 84, which leaves 27 of 111.
  EXPECT_EQ(enabled, 84);
  EXPECT_EQ(disabled, 27);
}

TEST(PenStyleEnablingRule, CoversCodesNoEntryCarriesAndIgnoresFarOnes) {
  // The cases sit on both sides of each boundary, such as -44 and -45, or 199 and 200. Codes in
  // the numbering gaps still get a definite state, while from 200 and -200 outwards the rule
  // answers Unchanged.
  struct {
    long code;
    PatternInkState state;
  } cases[] = {
      {5, PatternInkState::Disabled},     {6, PatternInkState::Disabled},
      {-28, PatternInkState::Disabled},   {-23, PatternInkState::Disabled},
      {-44, PatternInkState::Disabled},   {-1, PatternInkState::Disabled},
      {7, PatternInkState::Enabled},      {12, PatternInkState::Enabled},
      {13, PatternInkState::Enabled},     {199, PatternInkState::Enabled},
      {-2, PatternInkState::Enabled},     {-22, PatternInkState::Enabled},
      {-45, PatternInkState::Enabled},    {-102, PatternInkState::Enabled},
      {-199, PatternInkState::Enabled},   {200, PatternInkState::Unchanged},
      {-200, PatternInkState::Unchanged}, {100000, PatternInkState::Unchanged},
  };
  for (const auto& c : cases) EXPECT_EQ(PatternInkStateFor(c.code), c.state) << c.code;
}

}  // namespace
