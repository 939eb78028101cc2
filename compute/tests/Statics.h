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
            misfit.jumps = std::max(
                misfit.jumps, std::fabs(Beam.VLeft(k) - Beam.VRight(k - 1) - Beam.R(k)) / largestR);
        if (k > n)
            break;
        const SpanDef &s = spans[static_cast<std::size_t>(k - 1)];
        double load = 0, at = 0; // the span's load and where it acts
        if (s.loadType == kUniformLoad)
            load = s.q * s.a * s.l, at = s.a * s.l / 2;
        else if (s.loadType == kPointLoad)
            load = s.q, at = s.a * s.l;
        misfit.spans
            = std::max(misfit.spans, std::fabs(Beam.VLeft(k) - Beam.VRight(k) - load) / largestV);
        loads += load;
        turning -= load * (xs + at);
        xs += s.l;
    }
    misfit.vertical = std::fabs(reactions - loads) / largestR;
    misfit.turning = std::fabs(turning) / (largestR * xs);
    return misfit;
}

} // namespace zorvik::testing
