#pragma once

#include "model/Beam.h"

#include <cstdint>
#include <vector>

namespace zorvik::testing {

struct SpanDef {
    double ei = 1; // multiple of EI0
    double l = 1; // m
    std::int16_t loadType = kNoLoad;
    double q = 0; // kN/m or kN
    double a = 0;
};

inline SpanDef Unloaded(double l, double ei = 1)
{
    return { ei, l, kNoLoad, 0, 0 };
}
inline SpanDef Uniform(double l, double q, double a = 1, double ei = 1)
{
    return { ei, l, kUniformLoad, q, a };
}
inline SpanDef Point(double l, double p, double a, double ei = 1)
{
    return { ei, l, kPointLoad, p, a };
}

// Fills the global beam as the input windows would.
inline void SetBeam(bool flag0, bool flagN, const std::vector<SpanDef> &spans, double ei0 = 1)
{
    Beam.SpanCount = static_cast<std::int16_t>(spans.size());
    Beam.EI0 = ei0;
    Beam.Flag0 = flag0;
    Beam.FlagN = flagN;
    AllocateBeam();
    for (int k = 1; k <= Beam.SpanCount; ++k) {
        const SpanDef &s = spans[static_cast<std::size_t>(k - 1)];
        Beam.EI(k) = s.ei;
        Beam.L(k) = s.l;
        Beam.LoadType(k) = s.loadType;
        Beam.Q(k) = s.q;
        Beam.PosA(k) = s.a;
    }
}

} // namespace zorvik::testing
