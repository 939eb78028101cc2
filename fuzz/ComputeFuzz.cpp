// RunComputation() on fuzzed beams within the accepted bounds, checked against
// the three-moment equations in long double.
#include "FuzzedBeam.h"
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
    return 0;
}
