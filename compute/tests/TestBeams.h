#pragma once

#include "model/Beam.h"
#include "model/Bounds.h"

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

// Span k of the allocated global beam, as the span dialog stores it.
inline void StoreSpan(int k, const SpanDef &s)
{
    Beam.EI(k) = s.ei;
    Beam.L(k) = s.l;
    Beam.LoadType(k) = s.loadType;
    Beam.Q(k) = s.q;
    Beam.PosA(k) = s.a;
}

// Fills the global beam as the input windows would.
inline void SetBeam(bool flag0, bool flagN, const std::vector<SpanDef> &spans, double ei0 = 1)
{
    Beam.SpanCount = static_cast<std::int16_t>(spans.size());
    Beam.EI0 = ei0;
    Beam.Flag0 = flag0;
    Beam.FlagN = flagN;
    AllocateBeam();
    for (int k = 1; k <= Beam.SpanCount; ++k)
        StoreSpan(k, spans[static_cast<std::size_t>(k - 1)]);
}

// Beams at the ends of the bounds the windows accept, and their contrasts.
struct NamedBeam {
    const char *name;
    double ei0;
    bool fixedEnds;
    std::vector<SpanDef> spans;
};

inline std::vector<NamedBeam> ExtremeAcceptedBeams()
{
    const Bounds ei = kEIBounds, l = kLBounds, q = kLoadBounds, a = kPosABounds;
    return {
        { "longest spans, heaviest loads", 1, true,
            { Uniform(l.max, q.max), Point(l.max, q.max, 0.5) } },
        { "shortest spans, lightest loads", 1, false,
            { Point(l.min, q.min, a.min), Uniform(l.min, q.min, a.min) } },
        { "stiffest span beside the softest, EI0 at its bound", kEI0Bounds.max, true,
            { Uniform(l.min, q.max, 1, ei.max), Unloaded(l.max, ei.min) } },
        { "softest spans, negative EI0", -kEI0Bounds.min, false,
            { Uniform(l.max, q.min, 1, ei.min), Point(l.min, q.max, a.max, ei.max),
                Uniform(l.max, q.max, a.min, ei.min) } },
        { "stiff middle span", 1, false,
            { Unloaded(l.max, ei.min), Uniform(l.min, q.max, 0.5, ei.max),
                Unloaded(l.max, ei.min) } },
    };
}

} // namespace zorvik::testing
