#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorvik {

// Reads the number at the start of a typed text, leniently: blanks, tabs and
// line breaks are dropped first, reading stops at the first character that
// cannot continue the number, and a text without a leading number reads as 0.
// Accepts an optional sign, digits, a decimal point and an exponent with E or
// D. No radix prefixes. Too large for a double reads as +-infinity.
double ReadNumber(std::string_view text);

// Reads a typed text that must be one number as a whole: blanks around it
// are fine, anything else in it (a comma, a unit, a second number) is not,
// and gives nothing. A blank text reads as 0, so that the boxes' own checks
// refuse it where 0 is not allowed. Every text the program writes reads back.
std::optional<double> ReadWholeNumber(std::string_view text);

// Nearest integer, ties to even. Outside -32768..32767 the result saturates at
// the nearer bound, and NaN gives 0, so the caller can refuse it.
std::int16_t RoundToInt16(double x);

// The general number form: a blank before values >= 0, the shortest decimal
// form with at most 15 significant digits, no zero before the point (" .5").
std::string GeneralText(double x);

// As GeneralText, without the leading blank and with the zero before the point.
std::string PlainText(double x);

// The general form at full precision, without the leading blank: the
// fewest digits that read back as x exactly (".1", "-2.5", "1E-06"), for
// text that goes out and comes back, such as the clipboard's.
std::string FullText(double x);

// Formats with a digit pattern such as "##", "##0.00", "#0.##", "#####0.00000":
// '0' is a digit always shown, '#' one shown only when significant. Halves
// round away from zero; a value that rounds to zero has no minus sign.
std::string PatternText(double x, std::string_view pattern);

// As PatternText where that shows x exactly, else x in the general form
// without its leading blank: for a screen reader, whose user cannot see that
// a pattern hides digits (".0004" rather than "0.00").
std::string ExactText(double x, std::string_view pattern);

} // namespace zorvik
