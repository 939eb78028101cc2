#include "SampleBeam.h"
#include "compute/ModuleCompute.h"

#include <benchmark/benchmark.h>

using namespace zorvik;
using zorvik::bench::SetMixedBeam;

namespace {

void BM_RunComputation(benchmark::State &state)
{
    SetMixedBeam(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ModuleCompute::RunComputation();
        benchmark::DoNotOptimize(Beam.M(1));
    }
}
BENCHMARK(BM_RunComputation)->Arg(7)->Arg(100)->Arg(kMaxSpans)->Unit(benchmark::kMicrosecond);

} // namespace
