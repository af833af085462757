// Reading numbers from texts and writing numbers as texts.
//
// The reader is locale-free on purpose: the panel's texts always carry a
// point, whatever the user's locale. The writers that show numbers to the
// user take the user's decimal separator (injected, so tests can use a comma
// locale); the writers for files always write a point.
#pragma once

#include <string>
#include <string_view>

namespace vb {

// The value of the number that a text begins with. Blanks, tabs and line
// feeds are ignored wherever they stand; then an optional sign, digits with
// one "." as decimal sign, an optional exponent (E or D); or a hexadecimal or
// octal whole number after "&H" or "&O". Reading stops at the first other
// character; a text that does not begin with a number gives 0. A value beyond
// the Double range is an overflow.
double Val(std::string_view text);

// True when the whole text is one number: optional blanks around it, an
// optional sign, digits with one decimal sign, an optional exponent. An empty
// or blank text is no number.
bool IsNumeric(std::string_view text);

// The user's decimal separator, "." unless the locale says otherwise.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// A Double as the user sees it: shortest text to at most 15 significant
// digits, the user's decimal separator, a leading "-" for negative values,
// no blank, a zero before the separator between -1 and 1, exponent form for
// very large and very small magnitudes ("1E+20", "1E-05").
std::string LocaleText(double value);
// The same for a Single, to at most 7 significant digits.
std::string LocaleTextSingle(float value);

// LocaleText with a point as decimal sign, in every locale.
std::string PointText(double value);
std::string PointTextSingle(float value);

// The sign-column form: a leading blank for a value of 0 or more, "-"
// otherwise, a point as decimal sign, no zero before the point below 1
// (" .5", "-.25"), at most 15 significant digits (7 for a Single).
std::string SignText(double value);
std::string SignTextSingle(float value);

}  // namespace vb
