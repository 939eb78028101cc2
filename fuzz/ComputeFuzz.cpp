// RunComputation() on fuzzed beams within the accepted bounds: the moments
// checked against the three-moment equations in long double, the reactions
// and shears against the statics, every result finite. With dead and live
// loads, the results with every load on lie inside the envelope.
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
    // MakeBeam has already put the fuzzed beam into Beam through SetBeam, so the computation runs
    // on exactly the spans kept in beam.
    ModuleCompute::RunComputation();

    // The loads as the results take them: every one on, factored.
    std::vector<testing::SpanDef> acting = beam.spans;
    // kStrength keeps design loads at 1, dead at 1.3 and live at 1.5, so a live load of 10 enters
    // the reference as 15.
    for (testing::SpanDef &s : acting)
        s.loads = kStrength.Of(s.loads);
    const std::vector<testing::Real> exact
        = testing::ThreeMomentSolution(beam.flag0, beam.flagN, acting, beam.ei0);
    // The tolerance scales with the largest exact moment rather than each moment's own size: a
    // support moment near zero beside large ones carries rounding error of the large ones' order.
    // Example: largest 800 kNm allows 8e-7 kNm everywhere; the 1e-300 lets an all-zero solution
    // pass.
    testing::Real largest = 0;
    for (testing::Real m : exact)
        largest = std::max(largest, std::fabs(m));
    for (std::size_t j = 0; j < exact.size(); ++j) {
        // Beam nodes count from 1, the reference's from 0, so node j+1 is entry j.
        const double m = Beam.M(static_cast<int>(j + 1));
        Require(std::isfinite(m), "every moment is finite");
        Require(std::fabs(m - exact[j]) <= 1e-9L * largest + 1e-300L,
            "every moment within 1e-9 of the largest of the exact solution");
    }
    for (int k = 1; k <= Beam.SpanCount; ++k)
        for (double v : { Beam.R(k), Beam.VLeft(k), Beam.VRight(k), Beam.MSag(k), Beam.XSag(k),
                 Beam.WMax(k), Beam.XW(k) })
            Require(std::isfinite(v), "every result is finite");
    // Reactions have one more entry than spans, so the last node is checked apart from the span
    // loop.
    Require(std::isfinite(Beam.R(Beam.SpanCount + 1)), "every reaction is finite");
    // The misfits are measured on the same factored loads the moments were checked against.
    const testing::StaticsMisfit misfit = testing::Statics(acting);
    Require(misfit.vertical <= 1e-9, "the reactions carry the loads");
    Require(misfit.turning <= 1e-9, "the moments about the left end balance");
    Require(misfit.spans <= 1e-9, "each span's shears carry its load");
    Require(misfit.jumps <= 1e-9, "the shear jumps by the reaction at each node");

    const BeamModel::Envelope &env = Beam.Env;
    // HasLoadCases is true when any load is dead or live, so a beam of design values alone must
    // have no envelope and every other beam must have one.
    Require(env.Computed() == HasLoadCases(Beam), "an envelope exactly for dead or live loads");
    if (!env.Computed())
        return 0;
    // Every load on is one of the arrangements.
    const int n = Beam.SpanCount;
    const auto inside = [](double value, double largest, double smallest, double tolerance) {
        return std::isfinite(largest) && std::isfinite(smallest) && value <= largest + tolerance
            && value >= smallest - tolerance;
    };
    // One tolerance per kind of result, 1e-9 of the largest magnitude across all its arrays: MMax
    // up to 500 and MMin down to -800 give 8e-7 for every node.
    const auto tolerance = [&](std::initializer_list<const Array1<double> *> kinds, int count) {
        double m = 0;
        for (const Array1<double> *values : kinds)
            for (int k = 1; k <= count; ++k)
                m = std::max(m, std::fabs((*values)(k)));
        return 1e-9 * m + 1e-300;
    };
    const double mTol = tolerance({ &env.MMax, &env.MMin }, n + 1),
                 rTol = tolerance({ &env.RMax, &env.RMin }, n + 1),
                 vTol
        = tolerance({ &env.VLeftMax, &env.VLeftMin, &env.VRightMax, &env.VRightMin }, n),
                 sTol = tolerance({ &env.MSag }, n);
    for (int k = 1; k <= n + 1; ++k) {
        Require(inside(Beam.M(k), env.MMax(k), env.MMin(k), mTol), "node moments inside");
        Require(inside(Beam.R(k), env.RMax(k), env.RMin(k), rTol), "reactions inside");
    }
    for (int k = 1; k <= n; ++k) {
        Require(inside(Beam.VLeft(k), env.VLeftMax(k), env.VLeftMin(k), vTol), "shears inside");
        Require(inside(Beam.VRight(k), env.VRightMax(k), env.VRightMin(k), vTol), "shears inside");
        // MSag is a smallest moment, so only its lower side is bounded: the all-on result may not
        // sag further than the envelope's worst arrangement.
        Require(std::isfinite(env.MSag(k)) && Beam.MSag(k) >= env.MSag(k) - sTol,
            "no sagging beyond the envelope's");
        Require(env.XSag(k) >= 0 && env.XSag(k) <= Beam.L(k), "the sagging's place on its span");
        Require(std::isfinite(env.W(k)) && env.XW(k) >= 0 && env.XW(k) <= Beam.L(k),
            "a finite deflection on its span");
    }
    return 0;
}
