#pragma once

#include "model/Beam.h"

namespace zorvik::bench {

// Fills the allocated spans with mixed spans and loads, the kind an engineer
// types in: one load a span or none, or `loads` loads on every span, of
// both kinds (a main beam's own weight and its secondary beams).
inline void FillMixedSpans(int loads = 1)
{
    for (int k = 1; k <= Beam.SpanCount; ++k) {
        Beam.EI(k) = 1 + (k % 3) * 0.5;
        Beam.L(k) = 4 + (k % 4);
        Beam.Loads(k).clear();
        if (loads == 1) {
            const auto type = static_cast<std::int16_t>(k % 3);
            if (type != kNoLoad)
                Beam.Loads(k).push_back({ type, 10.0 + k % 7, 0.25 + 0.25 * (k % 4) });
            continue;
        }
        for (int i = 0; i < loads; ++i)
            Beam.Loads(k).push_back({ i == 0 ? kUniformLoad : kPointLoad, 10.0 + (k + i) % 7,
                i == 0 ? 1 : double(i) / loads });
    }
}

// A beam of mixed spans, fixed at the left end.
inline void SetMixedBeam(int spans, int loads = 1)
{
    Beam.SpanCount = static_cast<std::int16_t>(spans);
    Beam.EI0 = 1;
    Beam.Flag0 = true;
    Beam.FlagN = false;
    AllocateBeam();
    FillMixedSpans(loads);
}

// A main beam of `spans` spans with dead and live loads on every one: its
// own weight and floor load, and two secondary beams, each with a dead and a
// live part.
inline void SetLoadCaseBeam(int spans)
{
    SetMixedBeam(spans, 0);
    for (int k = 1; k <= Beam.SpanCount; ++k) {
        Beam.Loads(k) = {
            { kUniformLoad, 12, 1, kDeadCase },
            { kUniformLoad, 6, 1, kLiveCase },
        };
        for (double a : { 1 / 3.0, 2 / 3.0 }) {
            Beam.Loads(k).push_back({ kPointLoad, 60, a, kDeadCase });
            Beam.Loads(k).push_back({ kPointLoad, 25, a, kLiveCase });
        }
    }
}

} // namespace zorvik::bench
