/*
 * Converts between doubles and the texts the windows show and read. For writing, ToDecimal uses
 * std::to_chars in scientific form to get a value's significant digits and decimal exponent.
 * NumberForm lays these out in plain or E notation; GeneralText, PlainText and FullText differ
 * only in the leading blank, the zero before the point and how many digits they keep. PatternText
 * rounds the same digits to a digit pattern. For reading, Scan splits a text into sign, digits and
 * a capped exponent, and ValueOf rebuilds a normalized string for std::from_chars and turns its
 * out-of-range results into infinity or zero. ExactText joins the two directions by reading its
 * pattern text back.
 */
#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace zorvik {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A finite, nonzero magnitude as decimal digits d1 d2 ... with value
// 0.d1d2... * 10^pointPos, rounded to at most `significant` digits and
// without trailing zeros; with `significant` 0, the fewest digits that read
// back as the same double.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

// With significant 0, to_chars writes the shortest round-trip form; otherwise a precision of
// significant - 1 gives exactly that many digits. Example: 1234.5 at 15 digits is
// 1.23450000000000e+03, which leaves digits 12345 once the trailing zeros go, and pointPos 4.
Decimal ToDecimal(double magnitude, int significant)
{
    char buffer[64];
    auto result = significant == 0
        ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
            significant - 1);
    // Next to the largest double, rounding to nearest can give a text beyond
    // it, which would read back as infinity: cut the digits there instead.
    double readBack = 0;
    const bool cut
        = std::from_chars(buffer, result.ptr, readBack).ec == std::errc::result_out_of_range;
    // When the rounded text would overflow, 17 digits are written instead and then cut to
    // `significant`, which rounds down and so stays within the double range.
    if (cut)
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
            std::chars_format::scientific, std::numeric_limits<double>::max_digits10 - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    Decimal d;
    for (char c : text.substr(0, e))
        if (IsDigit(c))
            d.digits += c;
    if (cut)
        d.digits.resize(static_cast<std::size_t>(significant));
    int exponent = 0;
    // std::from_chars does not accept a leading '+', which to_chars writes on exponents that are
    // not negative, so the '+' is skipped.
    std::from_chars(
        text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    // d.ddd × 10^e equals 0.dddd × 10^(e+1).
    d.pointPos = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

std::string NonFiniteText(double x)
{
    if (std::isnan(x))
        return "NaN";
    return x < 0 ? "-INF" : "INF";
}

// Plain notation for decimal exponents (value = d.ddd * 10^e) from -5 to 14,
// E notation outside: 0.00001 stays readable, 3.5e-15 does not turn into
// a 20-character string of zeros.
constexpr int kPlainMinExponent = -5;
constexpr int kPlainMaxExponent = 14;

// Values are written with 15 significant digits, as typed values were.
constexpr int kShownDigits = 15;

std::string NumberForm(
    double x, bool leadingBlank, bool zeroBeforePoint, int significant = kShownDigits)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);
    std::string sign = x < 0 ? "-" : (leadingBlank ? " " : "");
    if (x == 0)
        return sign + "0"; // -0 shows as 0 (the sign test above is false for -0)
    const Decimal d = ToDecimal(std::fabs(x), significant);
    const int exponent = d.pointPos - 1;
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on
    // concatenated strings here.
    std::string body;
    // Exponents -5 to 14 are written plainly. Outside that range comes E notation with at least
    // two exponent digits, so 1e-6 becomes 1E-06.
    if (exponent < kPlainMinExponent || exponent > kPlainMaxExponent) {
        body.push_back(d.digits.front());
        if (d.digits.size() > 1) {
            body.push_back('.');
            body.append(d.digits.begin() + 1, d.digits.end());
        }
        const int absExp = std::abs(exponent);
        body += exponent < 0 ? "E-" : "E+";
        if (absExp < 10)
            body += '0';
        body += std::to_string(absExp);
    } else if (d.pointPos <= 0) {
        body = zeroBeforePoint ? "0." : ".";
        body.append(static_cast<std::size_t>(-d.pointPos), '0');
        body += d.digits;
    } else if (static_cast<std::size_t>(d.pointPos) >= d.digits.size()) {
        body = d.digits;
        body.append(static_cast<std::size_t>(d.pointPos) - d.digits.size(), '0');
    } else {
        body.assign(d.digits, 0, static_cast<std::size_t>(d.pointPos));
        body += '.';
        body.append(d.digits, static_cast<std::size_t>(d.pointPos));
    }
    return sign + body;
}

// A number's parts as typed: [sign] digits [. digits] [E|D [sign] digits].
// `end` is where they stop; an exponent mark without digits after it is not
// part of them ("12e" is 12 and stops at the e).
struct TypedNumber {
    bool negative = false;
    std::string intDigits, fracDigits;
    long long exponent = 0;
    std::size_t end = 0;
};

TypedNumber Scan(std::string_view s)
{
    TypedNumber n;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        n.negative = s[i++] == '-';
    while (i < s.size() && IsDigit(s[i]))
        n.intDigits += s[i++];
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            n.fracDigits += s[i++];
    }
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            expNegative = s[j++] == '-';
        // The exponent is taken and `end` moved past it only when a digit follows the mark and its
        // optional sign.
        if (j < s.size() && IsDigit(s[j])) {
            for (; j < s.size() && IsDigit(s[j]); ++j)
                n.exponent = std::min(n.exponent * 10 + (s[j] - '0'), 1'000'000'000LL);
            if (expNegative)
                n.exponent = -n.exponent;
            i = j;
        }
    }
    n.end = i;
    return n;
}

double ValueOf(const TypedNumber &n)
{
    // No digits at all, such as a sign or a point on its own, gives 0.
    if (n.intDigits.empty() && n.fracDigits.empty())
        return 0;
    // Empty digit runs become 0 so that from_chars always sees the form i.f e x; .5, for example,
    // becomes 0.5e0.
    const std::string mantissa = (n.intDigits.empty() ? "0" : n.intDigits) + "."
        + (n.fracDigits.empty() ? "0" : n.fracDigits);
    const std::string normal = mantissa + "e" + std::to_string(n.exponent);
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    // On out_of_range, from_chars leaves value unchanged, so the decimal place of the first
    // significant digit decides instead. For 5e400 it is 1 - 0 + 400 = 401, giving infinity; for
    // 0.0001e-400 it is 1 - 4 - 400 = -403, giving zero.
    if (result.ec == std::errc::result_out_of_range) {
        // Overflow or underflow: tell them apart by the decimal magnitude.
        const std::string all = n.intDigits + n.fracDigits;
        const auto firstNonZero = all.find_first_not_of('0');
        if (firstNonZero == std::string::npos) {
            value = 0;
        } else {
            const long long magnitude = static_cast<long long>(n.intDigits.size())
                - static_cast<long long>(firstNonZero) + n.exponent;
            value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    }
    return n.negative ? -value : value;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

double ReadNumber(std::string_view text)
{
    std::string s;
    // Blanks inside the number are dropped as well, so "1 2" reads as 12.
    for (char c : text)
        if (!IsBlank(c))
            s += c;
    return ValueOf(Scan(s));
}

std::optional<double> ReadWholeNumber(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return 0.0;
    const TypedNumber n = Scan(text);
    // A number needs at least one digit and a scan that reaches the end of the text: 7,5 stops at
    // the comma and 12e at the e, so both give nothing.
    if ((n.intDigits.empty() && n.fracDigits.empty()) || n.end != text.size())
        return std::nullopt;
    return ValueOf(n);
}

std::int16_t RoundToInt16(double x)
{
    if (std::isnan(x))
        return 0;
    // Ties to even would turn 32767.5 into 32768, which lies outside the range, so the bounds are
    // tested before rounding.
    if (x >= 32767.5)
        return 32767;
    if (x <= -32768.5)
        return -32768;
    const double below = std::floor(x);
    const double fraction = x - below;
    double rounded = below;
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, below is -3 and the
    // fraction is .5; -3 is odd, so the result is -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0))
        rounded = below + 1;
    return static_cast<std::int16_t>(rounded);
}

std::string GeneralText(double x)
{
    return NumberForm(x, true, false);
}

std::string PlainText(double x)
{
    return NumberForm(x, false, true);
}

std::string FullText(double x)
{
    return NumberForm(x, false, false, 0);
}

std::string PatternText(double x, std::string_view pattern)
{
    if (!std::isfinite(x))
        return NonFiniteText(x);

    const auto point = pattern.find('.');
    const std::string_view intPart = pattern.substr(0, point);
    const std::string_view fracPart
        = point == std::string_view::npos ? std::string_view {} : pattern.substr(point + 1);
    // Each '0' counts as a required digit, and every character after the point counts toward the
    // most decimals kept. For ##0.00 that means 1 integer digit and exactly 2 decimals.
    const auto minIntDigits
        = static_cast<std::size_t>(std::count(intPart.begin(), intPart.end(), '0'));
    const auto minFracDigits
        = static_cast<std::size_t>(std::count(fracPart.begin(), fracPart.end(), '0'));
    const std::size_t maxFracDigits = fracPart.size();

    // The value's decimal digits (15 significant, as typed values were), then
    // rounded to the pattern's decimals, halves away from zero.
    std::string intDigits, fracDigits;
    if (x != 0) {
        const Decimal d = ToDecimal(std::fabs(x), kShownDigits);
        if (d.pointPos > 0) {
            std::string digits = d.digits;
            if (digits.size() < static_cast<std::size_t>(d.pointPos))
                digits.append(static_cast<std::size_t>(d.pointPos) - digits.size(), '0');
            intDigits = digits.substr(0, static_cast<std::size_t>(d.pointPos));
            fracDigits = digits.substr(static_cast<std::size_t>(d.pointPos));
        } else {
            fracDigits = std::string(static_cast<std::size_t>(-d.pointPos), '0') + d.digits;
        }
    }
    // Only the first dropped digit decides, so 2.345 with 0.00 gives 2.35. A carry runs into the
    // integer digits: 9.996 keeps 999, which becomes 1000 with a new leading 1, split as 10 and
    // 00.
    if (fracDigits.size() > maxFracDigits) {
        const bool roundUp = fracDigits[maxFracDigits] >= '5';
        fracDigits.resize(maxFracDigits);
        if (roundUp) {
            std::string all = intDigits + fracDigits;
            int k = static_cast<int>(all.size()) - 1;
            for (; k >= 0 && all[static_cast<std::size_t>(k)] == '9'; --k)
                all[static_cast<std::size_t>(k)] = '0';
            if (k >= 0)
                ++all[static_cast<std::size_t>(k)];
            else
                all.insert(all.begin(), '1');
            const std::size_t intCount = all.size() - fracDigits.size();
            intDigits = all.substr(0, intCount);
            fracDigits = all.substr(intCount);
        }
    }
    // Trailing zeros beyond the required decimals are dropped and missing required ones are added.
    // With #.##, 0.5 gives .5, because no integer digit is required.
    while (fracDigits.size() > minFracDigits && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    if (fracDigits.size() < minFracDigits)
        fracDigits.append(minFracDigits - fracDigits.size(), '0');
    const auto firstSignificant = intDigits.find_first_not_of('0');
    intDigits = firstSignificant == std::string::npos ? "" : intDigits.substr(firstSignificant);
    if (intDigits.size() < minIntDigits)
        intDigits.insert(0, minIntDigits - intDigits.size(), '0');

    // A value that rounds to zero, such as -0.001 with 0.00, is written 0.00 without a minus.
    const bool isZero = intDigits.find_first_not_of('0') == std::string::npos
        && fracDigits.find_first_not_of('0') == std::string::npos;
    std::string text = (x < 0 && !isZero) ? "-" : "";
    text += intDigits;
    if (point != std::string_view::npos)
        text += "." + fracDigits;
    return text;
}

std::string ExactText(double x, std::string_view pattern)
{
    const std::string shown = PatternText(x, pattern);
    // The comparison is exact: the pattern text is kept only if it reads back as x itself.
    if (ReadNumber(shown) == x)
        return shown;
    const std::string general = GeneralText(x);
    return general.front() == ' ' ? general.substr(1) : general;
}

} // namespace zorvik
