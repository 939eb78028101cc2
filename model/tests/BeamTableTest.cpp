/*
 * Tests reading and writing the pasted beam table and the not-a-number message. A fixture resets
 * the global Beam after each test, because the round-trip and writer tests fill it through Beam,
 * AllocateBeam and ResetBeam. Spans flattens a TableReading into one line so that each case
 * compares a single string. The cases cover tables that must be accepted, each refusal with its
 * exact row-and-column message, a seeded random round trip of written and re-read beams, the
 * writer's exact output, and how NotANumberMessage trims and cuts what was typed.
 */
#include "model/BeamTable.h"
#include "model/Checks.h"
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace zorvik;

namespace {

class BeamTableTest : public ::testing::Test {
protected:
    // ResetBeam runs after every test so that spans, loads and the span count set by one test
    // cannot change the next.
    void TearDown() override { ResetBeam(); }
};

// The spans a table gives, written out: "1: 2 6; U 12 1; P 85 .333 Q", a
// dead or live load marked G or Q.
std::string Spans(const TableReading &read)
{
    std::string text;
    for (const TableSpan &s : read.spans) {
        text += text.empty() ? "" : " | ";
        // FullText gives the shortest text that reads back exactly, so the expected strings use
        // forms like .3333333333333333 and .25 with no zero before the point.
        text += std::to_string(s.span) + ": " + FullText(s.ei) + " " + FullText(s.l);
        for (const Load &load : s.loads)
            text += std::string("; ") + (load.type == kUniformLoad ? "U " : "P ") + FullText(load.q)
                + " " + FullText(load.a)
                + (load.loadCase == kDeadCase        ? " G"
                        : load.loadCase == kLiveCase ? " Q"
                                                     : "");
    }
    return text;
}

TEST_F(BeamTableTest, ReadsWhatASpreadsheetCopies)
{
    const struct {
        const char *name;
        const char *text;
        const char *spans;
    } cases[] = {
        { "the table's own header and rows",
            "跨编号\tEI(EI0)\tL(m)\t荷载类型\t集度q\t位置a/L\n"
            "第1跨\t1\t7.2\t均布荷载\t12\t1\n第1跨\t\t\t集中荷载\t85\t.3333333333333333\n",
            "1: 1 7.2; U 12 1; P 85 .3333333333333333" },
        { "no header, CRLF, span numbers alone", "2\t2\t6\t集中\t20\t0.25\r\n3\t1\t4\t无\r\n",
            "2: 2 6; P 20 .25 | 3: 1 4" },
        { "the table's blanks around 无荷载, empty load cells", "1\t1\t5\t 无荷载 \t\t\n",
            "1: 1 5" },
        { "zeros where the table shows them for no load", "1\t1\t5\t无荷载\t0.00\t0.00", "1: 1 5" },
        { "blanks around cells, blank lines, 第 k 跨 with blanks",
            "\n 第 3 跨 \t 2 \t 6 \t 均布 \t 5 \t 0.5 \n\n", "3: 2 6; U 5 .5" },
        { "a further row repeats EI and L, or leaves the span out",
            "1\t1\t6\t均布\t10\t1\n1\t1\t6\t集中\t50\t.5\n\t\t\t集中\t50\t1\n",
            "1: 1 6; U 10 1; P 50 .5; P 50 1" },
        { "a uniform load without a/L covers the span", "1\t1\t6\t均布荷载\t10\n",
            "1: 1 6; U 10 1" },
        { "the rows of a span need not stand together",
            "1\t1\t6\t均布\t10\t1\n2\t1\t4\t无\n1\t\t\t集中\t5\t.5\n",
            "1: 1 6; U 10 1; P 5 .5 | 2: 1 4" },
        { "the first line is a row when it names a span", "1\t1\t6\t无", "1: 1 6" },
        { "the cases, named in full, short or by letter; none is a design value",
            "跨编号\tEI(EI0)\tL(m)\t荷载类型\t集度q\t位置a/L\t工况\n"
            "1\t1\t7.2\t均布\t12\t1\t恒载\n1\t\t\t均布\t5\t1\t活载\n"
            "1\t\t\t集中\t85\t.5\t设计值\n2\t1\t6\t集中\t40\t.25\t恒\n2\t\t\t集中\t20\t.25\t活\n"
            "2\t\t\t集中\t1\t1\t设\n3\t1\t5\t均布\t1\t1\tG\n3\t\t\t均布\t2\t1\tq\n"
            "3\t\t\t均布\t3\t1\tD\n3\t\t\t均布\t4\t1\t\n3\t1\t5\t无\t\t\t\n",
            "1: 1 7.2; U 12 1 G; U 5 1 Q; P 85 .5 | 2: 1 6; P 40 .25 G; P 20 .25 Q; P 1 1 | 3: 1 "
            "5; "
            "U 1 1 G; U 2 1 Q; U 3 1; U 4 1" },
        { "ideographic blanks around a cell",
            "\xE3\x80\x80"
            "1\t1\t6\t均布\t10\t1",
            "1: 1 6; U 10 1" },
    };
    // Every table is read for a beam of 3 spans, so only spans 1 to 3 are accepted; an accepted
    // table must give no error and exactly the listed spans in first-appearance order.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TableReading read = ReadBeamTable(c.text, 3);
        EXPECT_EQ(read.error, "");
        EXPECT_EQ(Spans(read), c.spans);
    }
}

TEST_F(BeamTableTest, ABadRowRefusesTheWholeTableNamingRowAndColumn)
{
    // A uniform load followed by kMaxLoadsPerSpan point loads on span 1; the expected message
    // names row 21 and 20 loads, which matches a limit of 20.
    std::string twentyOne = "1\t1\t6\t均布\t1\t1\n";
    for (int i = 0; i < kMaxLoadsPerSpan; ++i)
        twentyOne += "1\t\t\t集中\t1\t.5\n";
    const struct {
        const char *name;
        std::string text;
        const char *error;
    } cases[] = {
        { "a span outside the beam", "header\n1\t1\t6\t无\n4\t1\t6\t无\n",
            "粘贴的第3行，跨编号：本梁只有第1跨到第3跨，没有“4”" },
        { "span 0", "第0跨\t1\t6\t无", "粘贴的第1行，跨编号：本梁只有第1跨到第3跨，没有“第0跨”" },
        { "not a span in a later line", "1\t1\t6\t无\nx\t1\t6\t无",
            "粘贴的第2行，跨编号：“x”不是跨号，请写如 第2跨 或 2" },
        { "a span that is no whole number", "1.5\t1\t6\t无",
            "粘贴的第1行，跨编号：“1.5”不是跨号，请写如 第2跨 或 2" },
        { "no span in the first row", "\t1\t6\t无", "粘贴的第1行，跨编号：缺少跨号" },
        { "a decimal comma", "1\t1\t7,5\t无",
            "粘贴的第1行，L(m)：“7,5”不是一个数，请输入如 7.5 的数" },
        { "EI out of bounds", "1\t2e6\t6\t无",
            "粘贴的第1行，EI(EI0)：EI必须在1E-06到1000000之间!" },
        { "L zero", "1\t1\t0\t无", "粘贴的第1行，L(m)：L必须大于零!" },
        { "a negative load", "1\t1\t6\t均布\t-3\t1", "粘贴的第1行，集度q：荷载必须大于零!" },
        { "a/L above one", "1\t1\t6\t集中\t3\t1.5", "粘贴的第1行，位置a/L：a必须在0-1之间!" },
        { "no EI in a span's first row", "1\t\t6\t无",
            "粘贴的第1行，EI(EI0)：每跨的第一行须给出EI" },
        { "another L in a further row", "1\t1\t6\t均布\t1\t1\n1\t1\t5\t均布\t1\t1",
            "粘贴的第2行，L(m)：与本跨第一行的L不同" },
        { "an unknown load type", "1\t1\t6\t三角形\t1\t1",
            "粘贴的第1行，荷载类型：“三角形”不是荷载类型，请写 无荷载、均布荷载 或 集中荷载" },
        { "a load value on a row without load", "1\t1\t6\t无\t5",
            "粘贴的第1行，集度q：无荷载的行不应有荷载值" },
        { "no load value", "1\t1\t6\t集中\t\t.5", "粘贴的第1行，集度q：缺少荷载值" },
        { "a point load without its place", "1\t1\t6\t集中\t5",
            "粘贴的第1行，位置a/L：缺少集中荷载的位置" },
        { "one load too many", twentyOne, "粘贴的第21行，荷载类型：第1跨的荷载超过20个" },
        { "an eighth column", "1\t1\t6\t均布\t1\t1\t恒载\t2",
            "粘贴的第1行，工况：表格只有七列，其后多出“2”" },
        { "an unknown case", "1\t1\t6\t均布\t1\t1\t风",
            "粘贴的第1行，工况：“风”不是工况，请写 设计值、恒载 或 活载" },
        { "a case on a row without load", "1\t1\t6\t无\t\t\t活载",
            "粘贴的第1行，工况：无荷载的行不应有工况" },
        { "nothing", "\n\n",
            "粘贴的内容中没有跨。请复制每个荷载一行的表格，各列为：跨编号、EI、L、荷载类型、集度、a"
            "/L，及工况（可省）" },
        { "a header alone", "跨编号\tEI",
            "粘贴的内容中没有跨。请复制每个荷载一行的表格，各列为：跨编号、EI、L、荷载类型、集度、a"
            "/L，及工况（可省）" },
    };
    // Each case must fail with its exact message and give no spans at all, because one bad row
    // refuses the whole table.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const TableReading read = ReadBeamTable(c.text, 3);
        EXPECT_EQ(read.error, c.error);
        EXPECT_TRUE(read.spans.empty());
    }
}

// A beam copied and pasted back is the same beam to the last bit; spans not
// yet defined are left out.
TEST_F(BeamTableTest, ACopiedBeamReadsBackBitForBit)
{
    // A fixed seed makes the 200 random beams the same on every run, so a failure can be repeated.
    std::mt19937_64 random(28);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto within = [&](double lo, double hi) {
        // Log-uniform between lo and hi: lo × (hi/lo)^u, so 1e-6 to 1e6 with u = 0.5 gives 1.
        // Clamping keeps pow's rounding from stepping just outside the bounds the reader checks.
        return std::min(hi, std::max(lo, lo * std::pow(hi / lo, unit(random))));
    };
    for (int beam = 0; beam < 200; ++beam) {
        SCOPED_TRACE(beam);
        ResetBeam();
        // Span counts cycle through 1 to 12.
        Beam.SpanCount = static_cast<std::int16_t>(1 + beam % 12);
        AllocateBeam();
        for (int k = 1; k <= Beam.SpanCount; ++k) {
            // About one span in ten is left unset; the check below treats a span whose EI is 0 as
            // undefined and expects the writer to leave it out.
            if (unit(random) < 0.1)
                continue; // undefined
            Beam.EI(k) = within(1e-6, 1e6);
            Beam.L(k) = within(1e-3, 1e4);
            // Because unit is below 1, this gives 0 to kMaxLoadsPerSpan loads, so the limit itself
            // is reached but never exceeded.
            const int loads = static_cast<int>(unit(random) * (kMaxLoadsPerSpan + 1));
            for (int i = 0; i < loads; ++i)
                Beam.Loads(k).push_back(
                    { unit(random) < 0.5 ? kUniformLoad : kPointLoad, within(1e-6, 1e6),
                        within(1e-6, 1), static_cast<std::int16_t>(unit(random) * 3) });
        }
        const std::string text = WriteBeamTable(Beam);
        const TableReading read = ReadBeamTable(text, Beam.SpanCount);
        // A text whose only line break is its last character is the headings alone; that happens
        // when every span was left unset, and reading it must give an error.
        if (text.find('\n') + 1 == text.size()) {
            EXPECT_NE(read.error, "") << "the headings alone give no spans";
            continue;
        }
        ASSERT_EQ(read.error, "") << text;
        std::size_t i = 0;
        // Written spans come in span order and the reader keeps first-appearance order, so the
        // spans read back are matched against the defined spans one by one.
        for (int k = 1; k <= Beam.SpanCount; ++k) {
            if (Beam.EI(k) == 0)
                continue;
            ASSERT_LT(i, read.spans.size());
            const TableSpan &s = read.spans[i++];
            EXPECT_EQ(s.span, k);
            EXPECT_EQ(s.ei, Beam.EI(k));
            EXPECT_EQ(s.l, Beam.L(k));
            // EXPECT_EQ on doubles compares exactly, so every EI, L, q and a/L must come back to
            // the last bit.
            EXPECT_EQ(s.loads, Beam.Loads(k));
        }
        EXPECT_EQ(i, read.spans.size());
    }
}

TEST_F(BeamTableTest, WritesOneRowPerLoadUnderTheHeadings)
{
    // Span 2 stays undefined and must not be written; span 3 has no loads, so it gets one 无荷载 row
    // with empty load and case cells.
    Beam.SpanCount = 3;
    AllocateBeam();
    Beam.EI(1) = 1;
    Beam.L(1) = 7.2;
    // The middle load names no case and is expected as 设计值. Further rows of a span leave EI and L
    // empty, and .5 is written without the zero before the point.
    Beam.Loads(1) = { { kUniformLoad, 12, 1, kDeadCase }, { kPointLoad, 85, 0.5 },
        { kPointLoad, 30, 0.5, kLiveCase } };
    Beam.EI(3) = 2;
    Beam.L(3) = 6;
    EXPECT_EQ(WriteBeamTable(Beam),
        "跨编号\tEI(EI0)\tL(m)\t荷载类型\t集度q\t位置a/L\t工况\n"
        "第1跨\t1\t7.2\t均布荷载\t12\t1\t恒载\n"
        "第1跨\t\t\t集中荷载\t85\t.5\t设计值\n"
        "第1跨\t\t\t集中荷载\t30\t.5\t活载\n"
        "第3跨\t2\t6\t无荷载\t\t\t\n");
}

// Cutting counts characters, not bytes. Twenty three-byte characters are shown whole, followed by
// the ellipsis. 123456789012345678😀x is twenty characters, the four-byte emoji counting as one, so
// it is shown whole. One more digit makes it twenty-one, so the cut falls after the emoji and
// never inside it.
TEST(NotANumberMessage, CutsWholeCharactersAndDropsTheBlanksAround)
{
    const struct {
        const char *typed;
        const char *message;
    } cases[] = {
        { "7,5", "“7,5”不是一个数，请输入如 7.5 的数" },
        { "  \t7,5 \t", "“7,5”不是一个数，请输入如 7.5 的数" },
        { "\xE3\x80\x80"
          "7,5"
          "\xE3\x80\x80",
            "“7,5”不是一个数，请输入如 7.5 的数" },
        { "12345678901234567890", "“12345678901234567890”不是一个数，请输入如 7.5 的数" },
        { "123456789012345678901", "“12345678901234567890…”不是一个数，请输入如 7.5 的数" },
        // Twenty characters of three bytes each, then more: none is split.
        { "一二三四五六七八九十一二三四五六七八九十多",
            "“一二三四五六七八九十一二三四五六七八九十…”不是一个数，请输入如 7.5 的数" },
        { "123456789012345678😀x", "“123456789012345678😀x”不是一个数，请输入如 7.5 的数" },
        { "1234567890123456789😀x", "“1234567890123456789😀…”不是一个数，请输入如 7.5 的数" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(NotANumberMessage(c.typed, "7.5"), c.message);
    }
}

} // namespace
