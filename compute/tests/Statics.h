#pragma once

// How far the computed global Beam is from equilibrium, each misfit as a
// share of the largest force of its kind (and for the turning moments, of
// that force times the beam's length). The loads are taken from the spans.
#include "TestBeams.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvik::testing {

struct StaticsMisfit {
    double vertical = 0; // the reactions against all the loads
    double turning = 0; // moments about the left end, the end moments included
    double spans = 0; // each span's end shears against its load
    double jumps = 0; // the shear's jump at each node against its reaction
};

// The point loads a span puts on its right support, kN.
inline double OnRightSupport(const SpanDef &s)
{
    double p = 0;
    for (const Load &l : s.loads)
        if (l.type == kPointLoad && !(l.a < 1))
            p += l.q;
    return p;
}

inline StaticsMisfit Statics(const std::vector<SpanDef> &spans)
{
    const int n = static_cast<int>(spans.size());
    double largestR = 1e-300, largestV = 1e-300;
    for (int k = 1; k <= n + 1; ++k)
        largestR = std::max(largestR, std::fabs(Beam.R(k)));
    for (int k = 1; k <= n; ++k)
        largestV = std::max({ largestV, std::fabs(Beam.VLeft(k)), std::fabs(Beam.VRight(k)) });

    StaticsMisfit misfit;
    double loads = 0, reactions = 0, turning = Beam.M(1) - Beam.M(n + 1), xs = 0;
    for (int k = 1; k <= n + 1; ++k) {
        reactions += Beam.R(k);
        turning += Beam.R(k) * xs;
        if (k >= 2 && k <= n)
            misfit.jumps = std::max(misfit.jumps,
                std::fabs(
                    Beam.VLeft(k) - Beam.VRight(k - 1) + OnRightSupport(spans[k - 2]) - Beam.R(k))
                    / largestR);
        if (k > n)
            break;
        const SpanDef &s = spans[static_cast<std::size_t>(k - 1)];
        // The span's loads and their moment about its left support; those on
        // its right support are in the reaction, not in its shears.
        double inSpan = 0, moment = 0;
        for (const Load &l : s.loads) {
            if (l.type == kUniformLoad) {
                inSpan += l.q * l.a * s.l;
                moment += l.q * l.a * s.l * (l.a * s.l / 2);
            } else if (l.type == kPointLoad) {
                inSpan += l.a < 1 ? l.q : 0;
                moment += l.q * l.a * s.l;
            }
        }
        misfit.spans
            = std::max(misfit.spans, std::fabs(Beam.VLeft(k) - Beam.VRight(k) - inSpan) / largestV);
        const double load = inSpan + OnRightSupport(s);
        loads += load;
        turning -= load * xs + moment;
        xs += s.l;
    }
    misfit.vertical = std::fabs(reactions - loads) / largestR;
    misfit.turning = std::fabs(turning) / (largestR * xs);
    return misfit;
}

} // namespace zorvik::testing
