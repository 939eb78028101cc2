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

// Every span with several loads: a uniform load and point loads.
void BM_RunComputationSeveralLoads(benchmark::State &state)
{
    SetMixedBeam(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        ModuleCompute::RunComputation();
        benchmark::DoNotOptimize(Beam.M(1));
    }
}
BENCHMARK(BM_RunComputationSeveralLoads)
    ->Args({ 7, 5 })
    ->Args({ kMaxSpans, 5 })
    ->Args({ kMaxSpans, kMaxLoadsPerSpan })
    ->Unit(benchmark::kMicrosecond);

// Dead and live loads on every span: the all-on results and the envelope of
// every arrangement of the live loads.
void BM_RunComputationLoadCases(benchmark::State &state)
{
    zorvik::bench::SetLoadCaseBeam(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ModuleCompute::RunComputation();
        benchmark::DoNotOptimize(Beam.Env.MMax(1));
    }
}
BENCHMARK(BM_RunComputationLoadCases)
    ->Arg(7)
    ->Arg(100)
    ->Arg(kMaxSpans)
    ->Unit(benchmark::kMillisecond);

// The part of it that follows from the node moments: reactions, shears,
// sagging and deflections.
void BM_DesignResults(benchmark::State &state)
{
    SetMixedBeam(static_cast<int>(state.range(0)));
    ModuleCompute::RunComputation();
    BeamModel &b = Beam;
    for (auto _ : state) {
        ModuleCompute::ComputeDesignResults(
            b.R, b.VLeft, b.VRight, b.MSag, b.XSag, b.WMax, b.XW, b.EI0, b.EI, b.L, b.Loads, b.M);
        benchmark::DoNotOptimize(b.WMax(1));
    }
}
BENCHMARK(BM_DesignResults)->Arg(7)->Arg(100)->Arg(kMaxSpans)->Unit(benchmark::kMicrosecond);

} // namespace
