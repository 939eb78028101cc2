#pragma once

#include "Beam.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

// A beam as a table of text, the way a spreadsheet copies and pastes it: one
// row per load, its cells separated by tabs, in the span table's columns
// (span, EI, L, load type, q or P, a/L) and the load's case. A span's first
// row gives its EI and L; its further rows may leave them empty or repeat
// them. An unloaded span is one row whose load type is 无 and whose load
// cells are empty.

// The columns' headings: the span table's, then the case's.
inline constexpr const char *kTableHeadings[]
    = { "跨编号", "EI(EI0)", "L(m)", "荷载类型", "集度q", "位置a/L", "工况" };

// One span as a table gives it.
struct TableSpan {
    int span; // 1..N
    double ei, l;
    SpanLoads loads;
};

// What a pasted table gives: the spans it names, in the order they first
// appear, or the one message that says which row and column are wrong.
struct TableReading {
    std::vector<TableSpan> spans;
    std::string error; // empty when the whole table was read
};

// Reads a table (UTF-8) for a beam of `spanCount` spans. Lines end in LF or
// CRLF; blank lines and a first line that is no row (a header) are skipped;
// blanks around a cell are ignored. A span is written "第k跨" or "k", and a
// row with no span continues the span above it. A load type is written as
// the table writes it (" 无荷载 ", 均布荷载, 集中荷载) or shortened (无,
// 均布, 集中); a uniform load without a/L covers its whole span. A case is
// written 设计值, 恒载 or 活载, 设, 恒 or 活, or D, G or Q; without one (a
// table of six columns) a load is a design value. Numbers are read whole and
// checked against the span dialog's bounds. Any bad row refuses the whole
// table.
TableReading ReadBeamTable(std::string_view text, int spanCount);

// The beam's defined spans as a table: the headings, then one row per load
// (one row for an unloaded span) with its case named in full, every number
// at full precision, so that reading it back gives the same beam to the last
// bit.
std::string WriteBeamTable(const BeamModel &beam);

} // namespace zorvik
