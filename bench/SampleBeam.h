#pragma once

#include "model/Beam.h"

namespace zorvik::bench {

// Fills the allocated spans with mixed spans and loads, the kind an engineer
// types in.
inline void FillMixedSpans()
{
    for (int k = 1; k <= Beam.SpanCount; ++k) {
        Beam.EI(k) = 1 + (k % 3) * 0.5;
        Beam.L(k) = 4 + (k % 4);
        Beam.LoadType(k) = static_cast<std::int16_t>(k % 3);
        Beam.Q(k) = Beam.LoadType(k) == kNoLoad ? 0 : 10 + k % 7;
        Beam.PosA(k) = Beam.LoadType(k) == kNoLoad ? 0 : 0.25 + 0.25 * (k % 4);
    }
}

// A beam of mixed spans, fixed at the left end.
inline void SetMixedBeam(int spans)
{
    Beam.SpanCount = static_cast<std::int16_t>(spans);
    Beam.EI0 = 1;
    Beam.Flag0 = true;
    Beam.FlagN = false;
    AllocateBeam();
    FillMixedSpans();
}

} // namespace zorvik::bench
