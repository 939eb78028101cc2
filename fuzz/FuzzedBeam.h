#pragma once

// A beam made of fuzz bytes, within the bounds the windows accept.
#include "TestBeams.h"
#include "model/Bounds.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zorvik::fuzzing {

using testing::SpanDef;

// Stops the run with a message: libFuzzer keeps the input that did it.
inline void Require(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// A value within the bounds: one of the ends, or spread evenly in its
// logarithm between them.
inline double Within(FuzzedDataProvider &in, Bounds b)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return b.min;
    case 1:
        return b.max;
    default: {
        const double lo = std::log10(b.min), hi = std::log10(b.max);
        return std::clamp(
            std::pow(10.0, lo + in.ConsumeProbability<double>() * (hi - lo)), b.min, b.max);
    }
    }
}

struct FuzzedBeam {
    bool flag0, flagN;
    double ei0;
    std::vector<SpanDef> spans;
};

inline FuzzedBeam MakeBeam(FuzzedDataProvider &in, int maxSpans = kMaxSpans)
{
    FuzzedBeam beam;
    beam.flag0 = in.ConsumeBool();
    beam.flagN = in.ConsumeBool();
    beam.ei0 = Within(in, kEI0Bounds) * (in.ConsumeBool() ? -1 : 1);
    // Short beams half the time: they are quick, and most contrasts fit in them.
    const int spans = in.ConsumeBool() ? in.ConsumeIntegralInRange(1, std::min(12, maxSpans))
                                       : in.ConsumeIntegralInRange(1, maxSpans);
    beam.spans.resize(static_cast<std::size_t>(spans));
    for (SpanDef &s : beam.spans) {
        s.ei = Within(in, kEIBounds);
        s.l = Within(in, kLBounds);
        // Mostly no load or one, as most spans have; up to the most a span
        // takes.
        const int loads = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 1)
                                           : in.ConsumeIntegralInRange(0, kMaxLoadsPerSpan);
        for (int i = 0; i < loads; ++i) {
            const auto type = in.ConsumeBool() ? kUniformLoad : kPointLoad;
            const double q = Within(in, kLoadBounds);
            const double a = Within(in, kPosABounds);
            const auto loadCase = static_cast<std::int16_t>(in.ConsumeIntegralInRange(0, 2));
            s.loads.push_back({ type, q, a, loadCase });
        }
    }
    testing::SetBeam(beam.flag0, beam.flagN, beam.spans, beam.ei0);
    return beam;
}

} // namespace zorvik::fuzzing
