// RunComputation() on fuzzed beams within the accepted bounds: the moments
// checked against the three-moment equations in long double, the reactions
// and shears against the statics, every result finite.
#include "FuzzedBeam.h"
#include "Statics.h"
#include "ThreeMomentReference.h"
#include "compute/ModuleCompute.h"

using namespace zorvik;
using zorvik::fuzzing::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const fuzzing::FuzzedBeam beam = fuzzing::MakeBeam(in);
    ModuleCompute::RunComputation();

    const std::vector<testing::Real> exact
        = testing::ThreeMomentSolution(beam.flag0, beam.flagN, beam.spans, beam.ei0);
    testing::Real largest = 0;
    for (testing::Real m : exact)
        largest = std::max(largest, std::fabs(m));
    for (std::size_t j = 0; j < exact.size(); ++j) {
        const double m = Beam.M(static_cast<int>(j + 1));
        Require(std::isfinite(m), "every moment is finite");
        Require(std::fabs(m - exact[j]) <= 1e-9L * largest + 1e-300L,
            "every moment within 1e-9 of the largest of the exact solution");
    }
    for (int k = 1; k <= Beam.SpanCount; ++k)
        for (double v : { Beam.R(k), Beam.VLeft(k), Beam.VRight(k), Beam.MSag(k), Beam.XSag(k),
                 Beam.WMax(k), Beam.XW(k) })
            Require(std::isfinite(v), "every result is finite");
    Require(std::isfinite(Beam.R(Beam.SpanCount + 1)), "every reaction is finite");
    const testing::StaticsMisfit misfit = testing::Statics(beam.spans);
    Require(misfit.vertical <= 1e-9, "the reactions carry the loads");
    Require(misfit.turning <= 1e-9, "the moments about the left end balance");
    Require(misfit.spans <= 1e-9, "each span's shears carry its load");
    Require(misfit.jumps <= 1e-9, "the shear jumps by the reaction at each node");
    return 0;
}
