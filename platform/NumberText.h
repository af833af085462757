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
// the Double range is an overflow; one below the smallest denormal gives 0.
// "&H" and "&O" numbers are plain non-negative values (&HFFFF is 65535) and
// take no sign in front. Never gives a negative zero.
double Val(std::string_view text);

// True when the whole text is one number: optional blanks or tabs around it,
// an optional sign, digits with one "." as decimal sign (at least one digit,
// on either side: "5.", ".5" and "+.5" are numbers, "." is not), an optional
// exponent (E or D, an optional sign, at least one digit). An empty or blank
// text is no number; so are texts with blanks inside ("1 5"), a comma, group
// separators or an "&H"/"&O" prefix. A number beyond the Double range still
// passes the test; Val then reports the overflow.
bool IsNumeric(std::string_view text);

// The user's decimal separator, "." unless the locale says otherwise.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// A Double as the user sees it: shortest text to at most 15 significant
// digits, the user's decimal separator, a leading "-" for negative values,
// no blank, a zero before the separator between -1 and 1, no trailing zeros.
// The exponent form starts at a magnitude of 1E+15 and below 1E-04
// ("1E+15", "1.5E-05"). Any double that a text of at most 15 significant
// digits gives reads back unchanged.
std::string LocaleText(double value);
// The same for a Single, to at most 7 significant digits; its exponent form
// starts at 1E+07 (and below 1E-04), where seven digits no longer hold the
// whole part.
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
