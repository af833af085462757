#include "platform/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "platform/Numeric.h"

namespace vb {

namespace {

char decimalSeparator = '.';

bool IsIgnoredInNumber(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Hands out the characters of a text with the blanks, tabs and line feeds
// skipped, so that the reader never has to think about them.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) { skip(); }
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  void next() {
    ++pos_;
    skip();
  }

 private:
  void skip() {
    while (pos_ < text_.size() && IsIgnoredInNumber(text_[pos_])) ++pos_;
  }
  std::string_view text_;
  std::size_t pos_ = 0;
};

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  c = Upper(c);
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "&H" and "&O" whole numbers, read as plain non-negative values.
double ReadRadix(Cursor& in, int radix) {
  double value = 0;
  for (;;) {
    int d = HexDigit(in.peek());
    if (d < 0 || d >= radix) break;
    value = value * radix + d;
    in.next();
  }
  return Checked(value);
}

// Far enough beyond the Double range (about 1E+308 to 4.9E-324) that any
// larger exponent gives the same answer; keeps the exponent sum from
// overflowing on absurdly long exponents.
constexpr std::int64_t ExponentCap = 100000;

double ReadDecimal(Cursor& in) {
  bool negative = false;
  if (in.peek() == '+' || in.peek() == '-') {
    negative = in.peek() == '-';
    in.next();
  }

  // The significant digits without leading zeros, and the power of ten of
  // the first of them as 0.ddd x 10^scale.
  std::string digits;
  std::int64_t scale = 0;
  bool anyDigit = false, seenPoint = false;
  for (;;) {
    char c = in.peek();
    if (IsDigit(c)) {
      anyDigit = true;
      if (digits.empty() && c == '0') {
        if (seenPoint) --scale;
      } else {
        digits.push_back(c);
        if (!seenPoint) ++scale;
      }
      in.next();
    } else if (c == '.' && !seenPoint) {
      seenPoint = true;
      in.next();
    } else {
      break;
    }
  }
  if (!anyDigit) return 0;

  char marker = Upper(in.peek());
  if (marker == 'E' || marker == 'D') {
    in.next();
    bool negativeExponent = false;
    if (in.peek() == '+' || in.peek() == '-') {
      negativeExponent = in.peek() == '-';
      in.next();
    }
    std::int64_t exponent = 0;
    while (IsDigit(in.peek())) {
      if (exponent < ExponentCap) exponent = exponent * 10 + (in.peek() - '0');
      in.next();
    }
    scale += negativeExponent ? -exponent : exponent;
  }

  if (digits.empty()) return 0;  // only zeros: never a negative zero either
  if (scale > 310) Raise(ErrOverflow);
  if (scale < -330) return 0;

  std::string normal = "0." + digits + "e" + std::to_string(scale);
  double value = 0;
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (scale > 0) Raise(ErrOverflow);
    return 0;  // below the smallest denormal
  }
  if (ec != std::errc() || !std::isfinite(value)) Raise(ErrOverflow);
  return negative ? -value : value;
}

// The shortest text of v to at most `digits` significant digits, with a
// point. The exponent form starts where the whole part would need more
// digits than are kept (1E+15 for a Double, 1E+07 for a Single) and below
// 1E-04, exactly where the C "%G" conversion switches.
std::string Format(double v, int digits) {
  if (v == 0) return "0";  // also for -0: no "-0" on the panel
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general,
                                 digits);
  if (ec != std::errc()) return "0";  // cannot happen with 64 characters
  std::string s(buffer, end);
  for (char& c : s) c = Upper(c);
  return s;
}

std::string WithSeparator(std::string s, char separator) {
  if (separator != '.')
    for (char& c : s)
      if (c == '.') c = separator;
  return s;
}

std::string SignColumn(double v, int digits) {
  std::string magnitude = Format(std::fabs(v), digits);
  if (magnitude.size() > 1 && magnitude[0] == '0' && magnitude[1] == '.') magnitude.erase(0, 1);
  return (v < 0 ? "-" : " ") + magnitude;
}

}  // namespace

double Val(std::string_view text) {
  Cursor in(text);
  if (in.peek() == '&') {
    in.next();
    char kind = Upper(in.peek());
    if (kind == 'H' || kind == 'O') {
      in.next();
      return ReadRadix(in, kind == 'H' ? 16 : 8);
    }
    return 0;
  }
  return ReadDecimal(in);
}

bool IsNumeric(std::string_view text) {
  // Blanks and tabs may surround the number but not stand inside it, so
  // "1 5" is no number although Val reads it as 15.
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t i = 0, n = text.size();
  while (i < n && isBlank(text[i])) ++i;
  while (n > i && isBlank(text[n - 1])) --n;
  if (i == n) return false;

  if (text[i] == '+' || text[i] == '-') ++i;
  bool anyDigit = false, seenPoint = false;
  for (; i < n; ++i) {
    if (IsDigit(text[i])) {
      anyDigit = true;
    } else if (text[i] == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return false;  // "", "+", ".", "-." are no numbers
  if (i == n) return true;

  char marker = Upper(text[i]);
  if (marker != 'E' && marker != 'D') return false;
  ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  if (i == n) return false;  // "1E", "1E+": the exponent needs digits
  for (; i < n; ++i)
    if (!IsDigit(text[i])) return false;
  return true;
}

char DecimalSeparator() { return decimalSeparator; }
void SetDecimalSeparator(char separator) { decimalSeparator = separator; }

std::string LocaleText(double value) { return WithSeparator(Format(value, 15), decimalSeparator); }
std::string LocaleTextSingle(float value) {
  return WithSeparator(Format(value, 7), decimalSeparator);
}

std::string PointText(double value) { return Format(value, 15); }
std::string PointTextSingle(float value) { return Format(value, 7); }

std::string SignText(double value) { return SignColumn(value, 15); }
std::string SignTextSingle(float value) { return SignColumn(value, 7); }

}  // namespace vb
