/*
 * Reads pasted tab-separated text into spans and writes a beam back in the same seven-column
 * layout. ReadBeamTable builds one Reader per call: Read splits lines, skips blank lines and a
 * leading header, then passes each row's trimmed cells to ReadRow, which keeps the current span in
 * span_ so later rows may leave the span cell blank. The first refused row ends reading and the
 * result carries only its message; otherwise it carries every span seen, in order of first
 * appearance. WriteBeamTable puts EI and L only on each span's first row, the form ReadRow
 * requires.
 */
#include "BeamTable.h"

#include "Checks.h"
#include "NumberText.h"

#include <cmath>
#include <optional>

namespace zorvik {

namespace {

enum Column { kSpan, kEI, kL, kLoadType, kQ, kPosA, kCase, kColumnCount };

constexpr std::string_view kNoLoadName = "无荷载";

std::string_view Trim(std::string_view s)
{
    // ASCII blanks, the no-break and the ideographic space.
    for (bool trimmed = true; trimmed;) {
        // Passes repeat until one removes nothing, since blanks of different kinds may alternate
        // at either end.
        trimmed = false;
        for (std::string_view blank : { " ", "\t", "\r", "\n", "\xC2\xA0", "\xE3\x80\x80" }) {
            if (s.starts_with(blank)) {
                s.remove_prefix(blank.size());
                trimmed = true;
            }
            if (s.ends_with(blank)) {
                s.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return s;
}

std::vector<std::string_view> Split(std::string_view s, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = s.find(separator, start);
        // An empty text or a trailing separator still yields a final empty part, so every line has
        // at least one cell and cells[kSpan] exists. Example: "a\t\tb" gives "a", "", "b".
        parts.push_back(s.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// "第k跨" or "k", with blanks anywhere between; nothing if it is neither.
std::optional<double> SpanNumber(std::string_view cell)
{
    // The marks are stripped only when both are present; what remains is trimmed, so blanks inside
    // them are allowed.
    if (cell.starts_with("第") && cell.ends_with("跨")) {
        cell.remove_prefix(std::string_view("第").size());
        cell.remove_suffix(std::string_view("跨").size());
    }
    return ReadWholeNumber(Trim(cell));
}

std::optional<std::int16_t> LoadTypeNamed(std::string_view cell)
{
    if (cell.empty() || cell == kNoLoadName || cell == "无")
        return kNoLoad;
    if (cell == "均布荷载" || cell == "均布")
        return kUniformLoad;
    if (cell == "集中荷载" || cell == "集中")
        return kPointLoad;
    return std::nullopt;
}

// An empty cell is a design value.
std::optional<std::int16_t> LoadCaseNamed(std::string_view cell)
{
    constexpr const char *kLetters[] = { "D", "G", "Q" };
    if (cell.empty())
        return kDesignCase;
    for (std::int16_t c : { kDesignCase, kDeadCase, kLiveCase }) {
        const std::string_view letter = kLetters[c];
        // The lowercase letter is also accepted by shifting the uppercase one, so "g" is dead and
        // "q" live.
        if (cell == kLoadCaseNames[c] || cell == kLoadCaseShortNames[c] || cell == letter
            || (cell.size() == 1 && cell[0] == letter[0] - 'A' + 'a'))
            return c;
    }
    return std::nullopt;
}

class Reader {
public:
    explicit Reader(int spanCount)
        : spanCount_(spanCount)
    {
    }

    TableReading Read(std::string_view text);

private:
    // False once a row is refused, with the message in error_.
    bool ReadRow(const std::vector<std::string_view> &cells);
    // A number cell, read whole and checked by `refusal`; empty is nothing.
    bool Number(const std::vector<std::string_view> &cells, Column column,
        std::optional<std::string> (*refusal)(double), const char *example,
        std::optional<double> &x);
    // Every message names the row, as counted in the pasted text, and the
    // column.
    bool Refuse(Column column, std::string_view why);

    int spanCount_;
    int row_ = 0; // the line being read, from 1
    int span_ = 0; // the span of the last row
    std::vector<TableSpan> spans_;
    std::string error_;
};

bool Reader::Refuse(Column column, std::string_view why)
{
    // row_ counts every line, blank and header lines included, so the message points at the line
    // as pasted.
    error_ = "粘贴的第" + std::to_string(row_) + "行，";
    error_ += kTableHeadings[column];
    error_ += "：";
    error_ += why;
    return false;
}

bool Reader::Number(const std::vector<std::string_view> &cells, Column column,
    std::optional<std::string> (*refusal)(double), const char *example, std::optional<double> &x)
{
    const std::string_view cell = cells[column];
    x.reset();
    if (cell.empty())
        return true;
    x = ReadWholeNumber(cell);
    if (!x)
        return Refuse(column, NotANumberMessage(cell, example));
    // A null refusal, as for a row without a load, accepts any number; the no-load check in
    // ReadRow then handles it.
    if (refusal)
        if (const auto why = refusal(*x))
            return Refuse(column, *why);
    return true;
}

bool Reader::ReadRow(const std::vector<std::string_view> &cells)
{
    // A blank span cell continues the previous row's span; only a row before any span has been
    // named is refused for it.
    if (cells[kSpan].empty()) {
        if (span_ == 0)
            return Refuse(kSpan, "缺少跨号");
    } else {
        const std::optional<double> k = SpanNumber(cells[kSpan]);
        const std::string typed(cells[kSpan]);
        // Whole numbers only: a cell reading 2.5 is refused here even though it parses.
        if (!k || *k != std::floor(*k))
            return Refuse(kSpan, "“" + typed + "”不是跨号，请写如 第2跨 或 2");
        if (*k < 1 || *k > spanCount_)
            return Refuse(kSpan,
                "本梁只有第1跨到第" + std::to_string(spanCount_) + "跨，没有“" + typed + "”");
        span_ = static_cast<int>(*k);
    }
    TableSpan *span = nullptr;
    // Rows of one span need not be adjacent: a later row for an earlier span finds its entry and
    // adds to it.
    for (TableSpan &s : spans_)
        if (s.span == span_)
            span = &s;

    std::optional<double> ei, l;
    // Both are read before the first-row check, so a malformed or out-of-range value is refused on
    // any row.
    if (!Number(cells, kEI, RefusalOfEI, "1.5", ei) || !Number(cells, kL, RefusalOfL, "7.5", l))
        return false;
    if (!span) {
        // The span's first row gives its rigidity and length.
        if (!ei)
            return Refuse(kEI, "每跨的第一行须给出EI");
        if (!l)
            return Refuse(kL, "每跨的第一行须给出L");
        spans_.push_back({ span_, *ei, *l, {} });
        span = &spans_.back();
    } else if (ei && *ei != span->ei) {
        return Refuse(kEI, "与本跨第一行的EI不同");
    } else if (l && *l != span->l) {
        return Refuse(kL, "与本跨第一行的L不同");
    }

    const std::optional<std::int16_t> type = LoadTypeNamed(cells[kLoadType]);
    if (!type)
        return Refuse(kLoadType,
            "“" + std::string(cells[kLoadType])
                + "”不是荷载类型，请写 无荷载、均布荷载 或 集中荷载");
    std::optional<double> q, a;
    if (!Number(cells, kQ, *type == kNoLoad ? nullptr : RefusalOfLoad, "1200", q)
        || !Number(cells, kPosA, *type == kNoLoad ? nullptr : RefusalOfPosA, "0.5", a))
        return false;
    const std::optional<std::int16_t> loadCase = LoadCaseNamed(cells[kCase]);
    if (!loadCase)
        return Refuse(
            kCase, "“" + std::string(cells[kCase]) + "”不是工况，请写 设计值、恒载 或 活载");
    // By here the span's entry exists, so a span given only by a no-load row is kept with no
    // loads.
    if (*type == kNoLoad) {
        // A row without a load has no load values (the table shows zeros).
        if ((q && *q != 0) || (a && *a != 0))
            return Refuse(q && *q != 0 ? kQ : kPosA, "无荷载的行不应有荷载值");
        if (!cells[kCase].empty())
            return Refuse(kCase, "无荷载的行不应有工况");
        return true;
    }
    if (!q)
        return Refuse(kQ, "缺少荷载值");
    // A uniform load without a/L covers the whole span; a point load has no such default.
    if (!a && *type == kUniformLoad)
        a = 1; // over the whole span
    if (!a)
        return Refuse(kPosA, "缺少集中荷载的位置");
    // The limit is checked per span, across all its rows, before the load is added.
    if (span->loads.size() >= std::size_t(kMaxLoadsPerSpan))
        return Refuse(kLoadType,
            "第" + std::to_string(span_) + "跨的荷载超过" + std::to_string(kMaxLoadsPerSpan)
                + "个");
    span->loads.push_back({ *type, *q, *a, *loadCase });
    return true;
}

TableReading Reader::Read(std::string_view text)
{
    bool first = true;
    for (std::string_view line : Split(text, '\n')) {
        ++row_;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (Trim(line).empty())
            continue;
        std::vector<std::string_view> cells = Split(line, '\t');
        for (std::string_view &cell : cells)
            cell = Trim(cell);
        // A first line whose first cell names no span is a header.
        const bool header = first && !cells[kSpan].empty() && !SpanNumber(cells[kSpan]);
        first = false;
        if (header)
            continue;
        // Empty cells past the seventh, such as trailing tabs, are ignored; any text there is
        // refused and reported under the last column.
        for (std::size_t c = kColumnCount; c < cells.size(); ++c)
            if (!cells[c].empty()) {
                Refuse(kCase, "表格只有七列，其后多出“" + std::string(cells[c]) + "”");
                return { {}, error_ };
            }
        // Short rows are padded with empty cells, which read as absent values, so a table without
        // the case column reads as design values.
        cells.resize(kColumnCount);
        if (!ReadRow(cells))
            return { {}, error_ };
    }
    // A text that is empty, blank or only a header gives a message rather than an empty success,
    // keeping spans and error exclusive.
    if (spans_.empty())
        return { {},
            "粘贴的内容中没有跨。请复制每个荷载一行的表格，各列为：跨编号、EI、L、荷载类型、"
            "集度、a/L，及工况（可省）" };
    return { spans_, {} };
}

} // namespace

TableReading ReadBeamTable(std::string_view text, int spanCount)
{
    return Reader(spanCount).Read(text);
}

std::string WriteBeamTable(const BeamModel &beam)
{
    std::string text;
    for (const char *heading : kTableHeadings) {
        text += heading;
        // Headings are tab-separated, with a line break after the case heading, the last column.
        text += heading == kTableHeadings[kCase] ? '\n' : '\t';
    }
    const auto row = [&](int k, bool first, const Load *load) {
        text += "第" + std::to_string(k) + "跨\t";
        if (first)
            text += FullText(beam.EI(k)) + '\t' + FullText(beam.L(k)) + '\t';
        else
            text += "\t\t";
        if (!load) {
            // The three tabs leave load value, a/L and case empty, which ReadRow takes as a row
            // without a load.
            text += std::string(kNoLoadName) + "\t\t\t\n";
            return;
        }
        text += load->type == kUniformLoad ? "均布荷载\t" : "集中荷载\t";
        text += FullText(load->q) + '\t' + FullText(load->a) + '\t';
        // The full case name is written, which LoadCaseNamed accepts on reading back.
        text += std::string(kLoadCaseNames[load->loadCase]) + '\n';
    };
    // Bounded by both SpanCount and EI's size, so a beam whose arrays do not match its span count
    // writes only spans that exist.
    for (int k = 1; k <= beam.SpanCount && k <= beam.EI.Count(); ++k) {
        // Spans with EI zero are left out, so reading back never produces them.
        if (beam.EI(k) == 0)
            continue; // not defined yet
        const SpanLoads &loads = beam.Loads(k);
        // An unloaded span still gets one row, to carry its EI and L.
        if (loads.empty())
            row(k, true, nullptr);
        for (std::size_t j = 0; j < loads.size(); ++j)
            row(k, j == 0, &loads[j]);
    }
    return text;
}

} // namespace zorvik
