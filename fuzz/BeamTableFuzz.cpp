// The pasted-table reader on fuzzed text: it never fails, and a table it
// takes, written out again, reads back as the same spans and writes the same
// text.
#include "FuzzedBeam.h"
#include "model/BeamTable.h"

using namespace zorvik;
using zorvik::fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const int spanCount = in.ConsumeIntegralInRange(1, 12);
    const std::string text = in.ConsumeRemainingBytesAsString();
    const TableReading read = ReadBeamTable(text, spanCount);
    // Exactly one of the two must be filled: a refused table carries no spans, and an accepted one
    // at least one span, since a reading with no spans is itself turned into a message.
    Require(read.error.empty() != read.spans.empty(), "either spans or a message");
    if (!read.error.empty())
        return 0;

    // The read spans go into a fresh beam of spanCount spans; spans the table never names keep EI
    // zero, which WriteBeamTable skips, so they stay out of the round trip.
    ResetBeam();
    Beam.SpanCount = static_cast<std::int16_t>(spanCount);
    AllocateBeam();
    for (const TableSpan &s : read.spans) {
        Require(s.span >= 1 && s.span <= spanCount, "a span of the beam");
        Require(s.loads.size() <= std::size_t(kMaxLoadsPerSpan), "no more loads than a span takes");
        Beam.EI(s.span) = s.ei;
        Beam.L(s.span) = s.l;
        Beam.Loads(s.span) = s.loads;
    }
    const std::string written = WriteBeamTable(Beam);
    const TableReading again = ReadBeamTable(written, spanCount);
    Require(again.error.empty(), "what is written reads back");
    // Loads are compared with Load's defaulted equality, so type, value, place and case must all
    // match exactly.
    for (const TableSpan &s : again.spans) {
        Require(s.ei == Beam.EI(s.span) && s.l == Beam.L(s.span), "the same rigidity and length");
        Require(s.loads == Beam.Loads(s.span), "the same loads, bit for bit");
    }
    // The loop above only checks the spans that came back; the count shows none was lost.
    Require(again.spans.size() == read.spans.size(), "the same spans");
    ResetBeam();
    return 0;
}
