#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zorvik;

namespace {

struct ReadCase {
    const char *text;
    double value;
};

TEST(ReadNumber, ReadsTheLeadingNumber)
{
    const ReadCase cases[] = {
        { "", 0 },
        { "abc", 0 },
        { "12", 12 },
        { "1 2", 12 }, // blanks are dropped first
        { "\t-1\n.5", -1.5 },
        { "12abc", 12 },
        { "1,5", 1 }, // a comma ends the number
        { " 1.5", 1.5 }, // what GeneralText writes reads back
        { " .5", 0.5 },
        { "-.25", -0.25 },
        { "+3", 3 },
        { "5.", 5 },
        { ".", 0 },
        { "-", 0 },
        { "1e3", 1000 },
        { "1E-2", 0.01 },
        { "2D2", 200 }, // the old D exponent
        { "2d+1", 20 },
        { "12e", 12 }, // an exponent without digits is not part of the number
        { "12e+x", 12 },
        { "1.5E+20", 1.5e20 },
        { "0x10", 0 }, // no radix prefixes
        { "1e-400", 0 }, // underflow
        { "0e999999999999", 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadNumber(c.text), c.value);
    }
}

TEST(ReadNumber, TooLargeForADoubleReadsAsInfinity)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ReadNumber("1e400"), inf);
    EXPECT_EQ(ReadNumber("-1e400"), -inf);
    EXPECT_EQ(ReadNumber("0.0001e99999999999999999"), inf);
}

TEST(ReadWholeNumber, AcceptsOneNumberWithBlanksAround)
{
    const ReadCase cases[] = {
        { "", 0 }, // blank: the boxes' zero checks refuse it
        { "  ", 0 }, { "7.5", 7.5 }, { " .5", 0.5 }, // GeneralText's own forms
        { "-.25", -0.25 }, { "1.5E+20", 1.5e20 }, { "1E-06", 1e-6 }, { " 12 ", 12 },
        { "\t-3\n", -3 }, { "+2", 2 }, { "5.", 5 }, { "2D2", 200 }, { "  5", 5 },
        { "\t\t2.5", 2.5 }, // blanks and tabs before it
        { "1e400", std::numeric_limits<double>::infinity() }, // the bounds refuse it
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> read = ReadWholeNumber(c.text);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.value);
    }
}

TEST(ReadWholeNumber, RefusesTextReadOnlyInPart)
{
    for (const char *text : { "7,5", "1,200", "2m", "1 2", "--1", "1e", "1e+", "abc", ".", "-", "+",
             "1.2.3", "0x10", "12e+x", "INF", "NaN", "１２", "1 .5", "½" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadWholeNumber(text).has_value());
    }
}

// Every value a box is given back, in either form, reads back whole as itself.
TEST(ReadWholeNumber, ReadsBackTheProgramsOwnTexts)
{
    for (double x :
        { 1.0, 0.5, -0.25, 12.5, 1e-6, 1e6, 1e12, 1.5e20, 3.5e-15, 1.0 / 3, 123456.789 }) {
        SCOPED_TRACE(x);
        for (const std::string &text : { GeneralText(x), PlainText(x) }) {
            const std::optional<double> read = ReadWholeNumber(text);
            ASSERT_TRUE(read.has_value()) << text;
            EXPECT_EQ(*read, ReadNumber(text));
        }
    }
}

// What a screen reader hears of a table cell: the cell, or the value itself
// where the cell's two decimals hide digits.
TEST(ExactText, ShowsThePatternOnlyWhereItIsExact)
{
    const struct {
        double x;
        const char *text;
    } cases[] = {
        { 6, "6.00" },
        { 0.25, "0.25" },
        { 1000000, "1000000.00" },
        { 0.0004, ".0004" },
        { 12.345, "12.345" },
        { 0.125, ".125" },
        { -2.5, "-2.50" },
        { 1.0 / 3, ".333333333333333" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ExactText(c.x, "##0.00"), c.text);
    }
}

TEST(RoundToInt16, RoundsHalvesToEvenAndSaturates)
{
    const struct {
        double x;
        int expected;
    } cases[] = {
        { 2.5, 2 },
        { 3.5, 4 },
        { -2.5, -2 },
        { 0.4, 0 },
        { 0.6, 1 },
        { 2.49, 2 },
        { 32767.4, 32767 },
        { 32767.5, 32767 }, // out of range: saturates
        { 1e9, 32767 },
        { -32768.4, -32768 },
        { -1e9, -32768 },
        { std::numeric_limits<double>::infinity(), 32767 },
        { std::nan(""), 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(RoundToInt16(c.x), c.expected);
    }
}

struct FormCase {
    double x;
    const char *general;
    const char *plain;
};

TEST(GeneralAndPlainText, WriteTheShortestForm)
{
    const FormCase cases[] = {
        { 0, " 0", "0" },
        { -0.0, " 0", "0" }, // -0 from the arithmetic lists as 0
        { 3, " 3", "3" },
        { -3, "-3", "-3" },
        { 12.5, " 12.5", "12.5" },
        { 0.5, " .5", "0.5" },
        { -0.25, "-.25", "-0.25" },
        { 1, " 1", "1" },
        { 0.1 + 0.2, " .3", "0.3" }, // 15 significant digits
        { 1.0 / 3, " .333333333333333", "0.333333333333333" },
        { 123456789012345, " 123456789012345", "123456789012345" },
        { 1e15, " 1E+15", "1E+15" },
        { 0.00001, " .00001", "0.00001" },
        { 0.000001, " 1E-06", "1E-06" },
        { 3.5e-15, " 3.5E-15", "3.5E-15" }, // a rounding residue stays short
        { -1.25e20, "-1.25E+20", "-1.25E+20" },
        { 18, " 18", "18" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(GeneralText(c.x), c.general);
        EXPECT_EQ(PlainText(c.x), c.plain);
        EXPECT_EQ(ReadNumber(GeneralText(c.x)), ReadNumber(PlainText(c.x)));
    }
}

// What goes out to the clipboard comes back bit for bit: the fewest digits
// that do it, in the general form without its blank.
TEST(FullText, ReadsBackExactly)
{
    const struct {
        double x;
        const char *text;
    } cases[] = {
        { 0, "0" },
        { 7.5, "7.5" },
        { 0.5, ".5" },
        { -0.25, "-.25" },
        { 0.1 + 0.2, ".30000000000000004" }, // 17 digits where 15 would lose it
        { 1.0 / 3, ".3333333333333333" },
        { 1e-6, "1E-06" },
        { 1e6, "1000000" },
        { 9999.999999999999, "9999.999999999998" }, // the shortest text of that double
        { std::nextafter(1.0, 0.0), ".9999999999999999" },
        { std::numeric_limits<double>::max(), "1.7976931348623157E+308" },
        { std::numeric_limits<double>::denorm_min(), "5E-324" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FullText(c.x), c.text);
        const std::optional<double> read = ReadWholeNumber(FullText(c.x));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.x);
    }
}

TEST(GeneralAndPlainText, FiniteValuesReadBackFinite)
{
    const double largest = std::numeric_limits<double>::max();
    const struct {
        double x;
        const char *general;
    } cases[] = {
        // Rounded to 15 digits these would read 1.79769313486232E+308: infinity.
        { largest, " 1.79769313486231E+308" },
        { -largest, "-1.79769313486231E+308" },
        { std::nextafter(largest, 0.0), " 1.79769313486231E+308" },
        { 1.797693134862315e308, " 1.79769313486231E+308" },
        { 1.79769313486231e308, " 1.79769313486231E+308" }, // already 15 digits: unchanged
        { 1.7976931348623e308, " 1.7976931348623E+308" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.general);
        EXPECT_EQ(GeneralText(c.x), c.general);
        EXPECT_TRUE(std::isfinite(ReadNumber(GeneralText(c.x))));
        EXPECT_TRUE(std::isfinite(ReadNumber(PlainText(c.x))));
        EXPECT_TRUE(std::isfinite(ReadNumber(PatternText(c.x, "##0.00"))));
    }
}

TEST(PatternText, FollowsThePatterns)
{
    const struct {
        double x;
        const char *pattern;
        const char *expected;
    } cases[] = {
        { 3, "##", "3" },
        { 12, "##", "12" },
        { 1234, "##", "1234" }, // extra integer digits are all written
        { 0.5, "##0.00", "0.50" },
        { 6, "##0.00", "6.00" },
        { 1000, "##0.00", "1000.00" },
        { 0, "##0.00", "0.00" },
        { 1.005, "##0.00", "1.01" }, // halves away from zero on the typed digits
        { 2.675, "##0.00", "2.68" },
        { 9.999, "##0.00", "10.00" },
        { -0.001, "##0.00", "0.00" }, // rounds to zero: no minus sign
        { -0.005, "##0.00", "-0.01" },
        { 1.5, "#0.##", "1.5" },
        { 0.5, "#0.##", "0.5" },
        { 2, "#0.##", "2." }, // the point stays
        { 1.256, "#0.##", "1.26" },
        { 0.001, "#0.##", "0." },
        { 1, "#####0.00000", "1.00000" },
        { -0.25, "#####0.00000", "-0.25000" },
        { -0.5, "#####0.00000", "-0.50000" },
        { 18, "#####0.00000", "18.00000" },
        { 1234567.123456, "#####0.00000", "1234567.12346" },
        { -4e-16, "#####0.00000", "0.00000" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + c.pattern);
        EXPECT_EQ(PatternText(c.x, c.pattern), c.expected);
    }
}

} // namespace
