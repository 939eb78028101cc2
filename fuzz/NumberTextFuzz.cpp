// The number-text operations on fuzzed texts and fuzzed doubles.
#include "FuzzedBeam.h"
#include "model/NumberText.h"

#include <cstring>
#include <limits>
#include <optional>

using namespace zorvik;
using zorvik::fuzzing::Require;

namespace {

// The patterns the windows use.
constexpr const char *kPatterns[] = { "##", "##0.00", "#0.##", "#####0.00000" };

void CheckValue(double x)
{
    const std::int16_t rounded = RoundToInt16(x);
    if (x > -32768.5 && x < 32767.5)
        Require(std::fabs(rounded - x) <= 0.5, "RoundToInt16 is the nearest integer");

    for (const char *pattern : kPatterns) {
        const std::string text = PatternText(x, pattern);
        if (std::isfinite(x))
            Require(text.find_first_not_of("-0123456789.") == std::string::npos,
                "PatternText writes digits, a sign and a point");
    }

    const std::string general = GeneralText(x);
    const std::string plain = PlainText(x);
    if (!std::isfinite(x))
        return;
    const double shown = ReadNumber(general);
    Require(std::isfinite(shown), "a finite value's text reads back finite");
    Require(ReadNumber(plain) == shown, "GeneralText and PlainText show one value");
    Require(ReadWholeNumber(general) == shown && ReadWholeNumber(plain) == shown,
        "the program's own texts read back whole");
    // Within one unit of the 15th significant digit (the cut next to the
    // largest double included); a subnormal is as near as a double can be.
    const double tolerance = 1e-14 * std::fabs(x) + std::numeric_limits<double>::denorm_min();
    Require(std::fabs(shown - x) <= tolerance, "the text is x to 15 significant digits");
    // A value of 15 digits reads back exactly, and its text is stable.
    Require(GeneralText(shown) == general, "text read and shown again is stable");
    Require(ReadNumber(GeneralText(shown)) == shown, "a 15-digit value reads back exactly");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        // A typed text: whatever it is, it reads as some number; read whole,
        // if it does, as the same number.
        const std::string text = in.ConsumeRemainingBytesAsString();
        const std::optional<double> whole = ReadWholeNumber(text);
        Require(
            !whole || *whole == ReadNumber(text), "a text read whole reads as its leading number");
        CheckValue(ReadNumber(text));
    } else {
        // Any double, NaN and infinities included.
        double x = 0;
        const auto bytes = in.ConsumeBytes<std::uint8_t>(sizeof x);
        if (!bytes.empty())
            std::memcpy(&x, bytes.data(), bytes.size());
        CheckValue(x);
    }
    return 0;
}
