/*
 * Checks the conversions between numbers and text: a lenient reader that takes whatever number a
 * text begins with, a strict test of whether a whole text is one number, and writers for Double
 * and Single. One writer family follows the decimal separator, while the others keep the point so
 * that the reader can take their output back. The separator is state shared by the process, so a
 * test that changes it must restore it. The last tests send many values through writer and reader
 * and demand the same value back.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/Numeric.h"

namespace {

struct ValCase {
  const char* text;
  double expected;
};

// Text that holds no number gives 0 instead of an error. An exponent without digits is dropped, so
// "1E+" is 1, and one that is too small gives 0.
TEST(Val, ReadsTheNumberATextBeginsWith) {
  const ValCase cases[] = {
      {"", 0},
      {"0", 0},
      {"15", 15},
      {"007", 7},
      {"+3", 3},
      {"-2.5", -2.5},
      {".5", 0.5},
      {"-.25", -0.25},
      {"5.", 5},
      {"0.000123", 0.000123},
      {"0.1", 0.1},
      // Blanks, tabs and line feeds are skipped wherever they stand.
      {"1 5", 15},
      {" \t-2.5\n", -2.5},
      {"- 3", -3},
      {"3 E 2", 300},
      {"1\n0", 10},
      // Reading stops at the first character that cannot continue it.
      {"0,5", 0},
      {"2,5", 2},
      {"1<2<9", 1},
      {"/3", 0},
      {"3/4", 3},
      {"1.2.3", 1.2},
      {"12abc", 12},
      {"abc", 0},
      {".", 0},
      {"-", 0},
      {"+-5", 0},
      {"--5", 0},
      {"\r5", 0},
      // Exponents: E or D in either case, an optional sign, digits.
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2.5e-2", 0.025},
      {"1D2", 100},
      {"1d-1", 0.1},
      {"1E", 1},
      {"1E+", 1},
      {"1Ex", 1},
      {"E5", 0},
      {".E5", 0},
      {"1e-400", 0},
      {"0e999", 0},
      {"1e-99999999999999999999", 0},
      // Hexadecimal and octal whole numbers.
      {"&H1F", 31},
      {"&hff", 255},
      {" & H 1 0", 16},
      {"&O17", 15},
      {"&o8", 0},
      {"&H", 0},
      {"&X12", 0},
      {"&", 0},
      {"-&H10", 0},
      // Extremes of the Double range and long digit strings.
      {"1.7976931348623157E308", std::numeric_limits<double>::max()},
      {"4.9e-324", std::numeric_limits<double>::denorm_min()},
      {"00000000000000000000000000001", 1},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"0.0000000000000000000000000000015", 1.5e-30},
  };
  // Compared exactly, not within a tolerance: the reader must give the very double the compiler
  // gives for the literal. The quotes in the message make blanks visible.
  for (const auto& c : cases) {
    EXPECT_EQ(vb::Val(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(Val, NeverGivesANegativeZero) {
  for (const char* text : {"-0", "-0.000", "-0e5", "-.0"}) {
    double v = vb::Val(text);
    EXPECT_EQ(v, 0) << text;
    // Needed as well as the comparison above, because -0.0 == 0 is true.
    EXPECT_FALSE(std::signbit(v)) << text;
  }
}

// The largest double is about 1.797E308, so 1.8e308 is just too big. Long digit strings count too:
// 300 hexadecimal F digits are nearly 16^300, about 1E361.
TEST(Val, OverflowsBeyondTheDoubleRange) {
  const std::string texts[] = {
      "1E309", "1.8e308", "-1e400", "1e99999999999999999999", "1" + std::string(400, '0'),
      "&H" + std::string(300, 'F'),
  };
  for (const auto& text : texts) {
    try {
      vb::Val(text);
      // Reached only when the reader returns normally. An exception of another type is not caught
      // here and fails the test by itself.
      ADD_FAILURE() << text.substr(0, 30) << " should overflow";
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.number(), vb::ErrOverflow) << text.substr(0, 30);
    }
  }
}

// Stricter than the reader: "1 5" and "&H1F" are refused here though Val gives 15 and 31. Only the
// form counts, not the range, so "1e400" passes although Val overflows on it. Blanks and tabs may
// stand in front, but not a line feed.
TEST(IsNumeric, AcceptsOnlyAWholeTextThatIsOneNumber) {
  const char* numbers[] = {"0",   "15",   " 15 ",   "\t-2.5 ", "+0.5",    "+.5", "-.5",
                           ".5",  "5.",   "1e5",    "1E+5",    "1.5e-05", "2D3", "007",
                           "1e400"};
  for (const char* text : numbers) EXPECT_TRUE(vb::IsNumeric(text)) << '"' << text << '"';

  const char* others[] = {"",    "   ", ".",    "+",     "-",     "+.",   "-.",   "1 5",
                          "1,5", "1.2.3", "1e", "1e+",   "e5",    "abc",  "12abc", "3/4",
                          "&H1F", "--5", "1e5.5", "1e 5", "+ 5",  "5-",   "\n5"};
  for (const char* text : others) EXPECT_FALSE(vb::IsNumeric(text)) << '"' << text << '"';
}

struct TextCase {
  double value;
  const char* expected;
};

// Fifteen significant digits with trailing zeros dropped hide binary noise: 0.1 + 0.2 is slightly
// more than 0.3 but is written as 0.3. Exponents carry a sign and at least two digits.
TEST(LocaleText, WritesTheShortestFormToFifteenDigits) {
  const TextCase cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {0.02, "0.02"},
      {2.5, "2.5"},
      {100, "100"},
      {-1234.5, "-1234.5"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {0.1 + 0.2, "0.3"},
      {1.0000000149011612, "1.00000001490116"},
      {123456789012345, "123456789012345"},
      {999999999999999, "999999999999999"},
      // The exponent form begins at 1E+15 and below 1E-04.
      {1e15, "1E+15"},
      {9999999999999999.0, "1E+16"},
      {1.5e20, "1.5E+20"},
      {1e300, "1E+300"},
      {0.0001, "0.0001"},
      {0.00015, "0.00015"},
      {1.5e-5, "1.5E-05"},
      {-1.5e-5, "-1.5E-05"},
      {1e-100, "1E-100"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::LocaleText(c.value), c.expected) << c.value;
}

struct SingleTextCase {
  float value;
  const char* expected;
};

// With seven digits, 1234567 is still written plainly, while 12345678 needs the exponent form and
// is rounded to 1.234568E+07.
TEST(LocaleText, WritesASingleToSevenDigits) {
  const SingleTextCase cases[] = {
      {0.69f, "0.69"},
      {0.1f, "0.1"},
      {-2.5f, "-2.5"},
      {1.0f / 3, "0.3333333"},
      {1234567.0f, "1234567"},
      {0.0001f, "0.0001"},
      {-0.0f, "0"},
      // A Single switches to the exponent form at 1E+07.
      {1e7f, "1E+07"},
      {12345678.0f, "1.234568E+07"},
      {16777216.0f, "1.677722E+07"},
      {3.4028235e38f, "3.402823E+38"},
      {1.5e-5f, "1.5E-05"},
  };
  for (const auto& c : cases) {
    // The two writers differ only in the separator, so one table serves both as long as the point
    // is set.
    EXPECT_EQ(vb::LocaleTextSingle(c.value), c.expected) << c.value;
    EXPECT_EQ(vb::PointTextSingle(c.value), c.expected) << c.value;
  }
}

// A value that is not negative gets a blank where the minus would stand, and the zero before the
// point is left out: 0.5 becomes " .5" and -0.25 becomes "-.25". Negative zero counts as zero and
// gets the blank.
TEST(SignText, PutsTheSignInItsOwnColumn) {
  const TextCase cases[] = {
      {0.5, " .5"},
      {-0.25, "-.25"},
      {0, " 0"},
      {-0.0, " 0"},
      {3, " 3"},
      {1.5, " 1.5"},
      {-2, "-2"},
      {0.0001, " .0001"},
      {1.0000000149011612, " 1.00000001490116"},
      {1.0 / 3, " .333333333333333"},
      {1e20, " 1E+20"},
      {-1.5e-5, "-1.5E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(vb::SignText(c.value), c.expected) << c.value;

  const SingleTextCase singles[] = {
      {0.69f, " .69"}, {-0.1f, "-.1"}, {1.0f / 3, " .3333333"}, {100.5f, " 100.5"}, {0.0f, " 0"},
  };
  for (const auto& c : singles) EXPECT_EQ(vb::SignTextSingle(c.value), c.expected) << c.value;
}

// Sets the comma for one test and restores the point afterwards, even when an ASSERT ends the test
// early; the other tests here expect the point.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override { vb::SetDecimalSeparator(','); }
  void TearDown() override { vb::SetDecimalSeparator('.'); }
};

TEST_F(CommaLocale, LocaleTextTakesTheCommaAndTheOthersKeepThePoint) {
  EXPECT_EQ(vb::DecimalSeparator(), ',');
  const TextCase locale[] = {
      {2.5, "2,5"}, {-0.5, "-0,5"}, {3, "3"}, {1.5e-5, "1,5E-05"}, {1.5e20, "1,5E+20"},
  };
  for (const auto& c : locale) EXPECT_EQ(vb::LocaleText(c.value), c.expected) << c.value;
  // Has to be written as a Single: the same value taken as a Double would show 0,689999997615814.
  EXPECT_EQ(vb::LocaleTextSingle(0.69f), "0,69");

  EXPECT_EQ(vb::PointText(2.5), "2.5");
  EXPECT_EQ(vb::PointText(-1.5e-5), "-1.5E-05");
  EXPECT_EQ(vb::PointTextSingle(0.69f), "0.69");
  EXPECT_EQ(vb::SignText(0.5), " .5");
  EXPECT_EQ(vb::SignTextSingle(-2.25f), "-2.25");
  // The reader never takes the locale's comma.
  EXPECT_EQ(vb::Val(vb::LocaleText(2.5)), 2);
}

TEST(PointText, ReadsBackToTheSameDouble) {
  const double assorted[] = {
      0,      1,       -1,      0.5,     0.1,      -0.3,    2.5,      1e-5,    1.5e-5,
      0.0001, 1e15,    -1e15,   1.5e20,  1e300,    -1e-300, 1e-320,   123456789012345,
      999999999999999.0, 0.123456789012345, -98765.4321, 3.1415926536,
      std::numeric_limits<double>::denorm_min(),
  };
  for (double v : assorted) {
    EXPECT_EQ(vb::Val(vb::PointText(v)), v) << vb::PointText(v);
    // The reader must also cope with the leading blank and the missing zero of this form.
    EXPECT_EQ(vb::Val(vb::SignText(v)), v) << vb::SignText(v);
  }

  // Every double read from a text of at most 15 significant digits comes
  // back exactly, over the whole exponent range.
  std::mt19937_64 gen(20240611);
  // Fifteen digits with exponents from -320 to 290 give values from 1E-306 to just under 1E305.
  // They neither overflow nor fall among the denormal numbers, where fifteen digits would no
  // longer survive.
  std::uniform_int_distribution<long long> mantissa(100000000000000LL, 999999999999999LL);
  std::uniform_int_distribution<int> exponent(-320, 290);
  for (int i = 0; i < 20000; ++i) {
    std::string text = (i % 2 ? "-" : "") + std::to_string(mantissa(gen)) + "e" +
                       std::to_string(exponent(gen));
    double v = 0;
    // The reference value comes from the standard library, not from Val, so a mistake in Val
    // cannot hide by appearing on both sides.
    std::from_chars(text.data(), text.data() + text.size(), v);
    ASSERT_EQ(vb::Val(vb::PointText(v)), v) << text << " -> " << vb::PointText(v);
  }
}

TEST(PointText, SingleReadsBackFromSixDigitTexts) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> mantissa(100000, 999999);
  // Keeps the values between 1E-35 and just under 1E38, inside the normal range of a Single, where
  // six digits survive the trip.
  std::uniform_int_distribution<int> exponent(-40, 32);
  for (int i = 0; i < 20000; ++i) {
    std::string text = std::to_string(mantissa(gen)) + "e" + std::to_string(exponent(gen));
    // Read as a Double and then narrowed, the same way as the text is read back below.
    float f = static_cast<float>(vb::Val(text));
    ASSERT_EQ(static_cast<float>(vb::Val(vb::PointTextSingle(f))), f)
        << text << " -> " << vb::PointTextSingle(f);
  }
}

}  // namespace
