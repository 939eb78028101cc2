/*
 * Checks a span's values against the shared bounds and builds the UTF-8 refusal messages that the
 * span dialog and the pasted table show. Each RefusalOf function hands its bounds and texts to
 * Refusal. Refusal gives nothing for a value inside the bounds, the not-positive text for zero or
 * a negative value, and otherwise a range message whose bounds are written by PlainText.
 * NotANumberMessage trims the typed text and cuts it after 20 whole UTF-8 characters.
 */
#include "Checks.h"

#include "Bounds.h"
#include "NumberText.h"

namespace zorvik {

namespace {

// A positive value outside its bounds.
std::string OutsideMessage(std::string_view name, Bounds bounds)
{
    std::string text(name);
    text += "必须在";
    text += PlainText(bounds.min);
    text += "到";
    text += PlainText(bounds.max);
    text += "之间!";
    return text;
}

// NaN fails both the bounds test and the x <= 0 test, so it gets the range message rather than the
// not-positive one.
std::optional<std::string> Refusal(
    double x, Bounds bounds, std::string_view name, std::string_view notPositive)
{
    if (bounds.Contain(x))
        return std::nullopt;
    if (x <= 0)
        return std::string(notPositive);
    return OutsideMessage(name, bounds);
}

// The length in bytes of the UTF-8 character that starts with `lead`.
std::size_t CharacterLength(unsigned char lead)
{
    // Continuation bytes, 0x80 to 0xBF, count as one byte, so a scan over malformed text still
    // moves forward.
    return lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Blanks typed around a text: ASCII blanks, the no-break and the ideographic
// space.
std::string_view Trimmed(std::string_view s)
{
    // Gives the byte length of the blank starting at i, or 0. The suffix loop below tries lengths
    // 1 to 3 and removes a blank only when it ends exactly at the text's end.
    const auto blankAt = [](std::string_view t, std::size_t i) -> std::size_t {
        if (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r'))
            return 1;
        if (t.substr(i, 2) == "\xC2\xA0")
            return 2;
        if (t.substr(i, 3) == "\xE3\x80\x80")
            return 3;
        return 0;
    };
    while (const std::size_t n = blankAt(s, 0))
        s.remove_prefix(n);
    for (bool trimmed = true; trimmed && !s.empty();) {
        trimmed = false;
        for (std::size_t n = 1; n <= 3 && n <= s.size(); ++n)
            if (blankAt(s, s.size() - n) == n) {
                s.remove_suffix(n);
                trimmed = true;
                break;
            }
    }
    return s;
}

} // namespace

std::optional<std::string> RefusalOfEI(double x)
{
    return Refusal(x, kEIBounds, "EI", "EI必须大于零!");
}

std::optional<std::string> RefusalOfL(double x)
{
    return Refusal(x, kLBounds, "L", "L必须大于零!");
}

std::optional<std::string> RefusalOfLoad(double x)
{
    return Refusal(x, kLoadBounds, "荷载", "荷载必须大于零!");
}

std::optional<std::string> RefusalOfPosA(double x)
{
    if (kPosABounds.Contain(x))
        return std::nullopt;
    if (x <= 0 || x > 1)
        return std::string("a必须在0-1之间!");
    // Only an x in (0, 1] below the minimum gets here: 5e-7, for example, gives a不能小于1E-06!.
    return "a不能小于" + PlainText(kPosABounds.min) + "!";
}

std::string NotANumberMessage(std::string_view typed, std::string_view example)
{
    // Longer texts are cut, so that the message stays a short box.
    constexpr int kShownCharacters = 20;
    std::string_view shown = Trimmed(typed);
    std::size_t end = 0;
    int characters = 0;
    // Advancing by whole characters means a multibyte character is never split, and the ellipsis
    // is added only when bytes remain after the cut.
    while (end < shown.size() && characters < kShownCharacters) {
        end += CharacterLength(static_cast<unsigned char>(shown[end]));
        ++characters;
    }
    std::string text = "“";
    text += shown.substr(0, end);
    if (end < shown.size())
        text += "…";
    text += "”不是一个数，请输入如 ";
    text += example;
    text += " 的数";
    return text;
}

} // namespace zorvik
