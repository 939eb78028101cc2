// Checks the node moments against an independent solution: the three-moment
// (Clapeyron) equations in flexibilities, solved in long double.
#include "TestBeams.h"
#include "ThreeMomentReference.h"
#include "compute/ModuleCompute.h"
#include "model/Bounds.h"
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// Every node moment within 1e-9 of the largest one (and a tiny floor where
// all are zero) of the independent solution.
void ExpectMomentsMatchReference(
    bool flag0, bool flagN, const std::vector<SpanDef> &spans, double ei0)
{
    SetBeam(flag0, flagN, spans, ei0);
    ModuleCompute::RunComputation();
    // The reference moments, one per node, computed in Real precision.
    const std::vector<Real> h = ThreeMomentSolution(flag0, flagN, spans, ei0);
    Real largest = 0;
    for (Real v : h)
        largest = std::max(largest, std::fabs(v));
    // The tolerance scales with the largest reference moment and is worked out before the cast to
    // double. A largest moment of 18 allows 1.8e-8 at every node.
    const double tolerance = static_cast<double>(1e-9L * largest) + 1e-300;
    for (std::size_t j = 0; j < h.size(); ++j) {
        const double m = Beam.M(static_cast<int>(j + 1));
        // A NaN or an infinity fails here with its own message rather than inside the near
        // comparison.
        ASSERT_TRUE(std::isfinite(m)) << "node " << j + 1;
        ASSERT_NEAR(m, static_cast<double>(h[j]), tolerance) << "node " << j + 1;
    }
}

class ReferenceTest : public ::testing::Test {
protected:
    void TearDown() override { ResetBeam(); }
};

TEST_F(ReferenceTest, RandomBeamsMatchTheThreeMomentEquations)
{
    // A fixed seed draws the same beams on each run. The trace names the seed and the beam index,
    // so a failing beam can be found again.
    const unsigned seed = 20261213;
    std::mt19937_64 random(seed);
    for (int beam = 0; beam < 3000; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", beam " + std::to_string(beam));
        const RandomBeam b = OrdinaryRandomBeam(random);
        // Stops at the first beam that fails instead of running the rest of the 3000.
        ASSERT_NO_FATAL_FAILURE(ExpectMomentsMatchReference(b.flag0, b.flagN, b.spans, b.ei0));
    }
}

TEST_F(ReferenceTest, LongAndAlternatingBeamsStayAccurate)
{
    const auto equal
        = [](int n) { return std::vector<SpanDef>(static_cast<std::size_t>(n), Uniform(6, 10)); };
    const auto alternating = [](int n) {
        std::vector<SpanDef> spans;
        for (int k = 0; k < n; ++k)
            spans.push_back(k % 2 ? Point(3, 40, 0.3, 0.01) : Uniform(5, 12, 0.7, 100));
        return spans;
    };
    const struct {
        const char *name;
        std::vector<SpanDef> spans;
    } cases[] = {
        { "20 equal spans", equal(20) },
        { "30 equal spans", equal(30) },
        { "600 equal spans, where the chain overflows", equal(600) },
        { "1000 equal spans", equal(kMaxSpans) },
        { "7 spans alternating EI 100 and 0.01", alternating(7) },
        { "1000 alternating spans", alternating(kMaxSpans) },
    };
    for (const auto &c : cases) {
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(std::string(c.name) + ", ends " + std::to_string(e));
            // Bit 0 of e fixes the left end and bit 1 the right, so the four values cover every
            // pair of end conditions.
            ExpectMomentsMatchReference(e & 1, e & 2, c.spans, 1);
        }
    }
}

TEST_F(ReferenceTest, BeamsAcrossTheAcceptedRangeMatch)
{
    const unsigned seed = 7;
    std::mt19937_64 random(seed);
    // Each beam has between 1 and 12 spans.
    std::uniform_int_distribution<int> spanCount(1, 12);
    for (int beam = 0; beam < 20000; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", beam " + std::to_string(beam));
        const RandomBeam b = AcceptedRandomBeam(random, spanCount(random));
        ASSERT_NO_FATAL_FAILURE(ExpectMomentsMatchReference(b.flag0, b.flagN, b.spans, b.ei0));
    }
}

// Found by the fuzz target: loads a hair's breadth from a support, where the
// moments are tiny differences.
TEST_F(ReferenceTest, LoadsNextToASupportMatch)
{
    const struct {
        const char *name;
        bool flag0, flagN;
        double ei0;
        std::vector<SpanDef> spans;
    } cases[] = {
        { "point load 1.6e-12 of the span from the right support, propped", true, false, 1e-6,
            { Point(0.001, 2.368379892762347e-06, 0.99999999999842937, 1e-6) } },
        { "point load next to the left support, fixed", true, true, 1,
            { Point(6, 100, 1e-6), Unloaded(4) } },
        { "uniform load ending next to the right support", false, true, 1,
            { Uniform(5, 10, 1 - 1e-12), Point(3, 20, 1 - 1e-13) } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // There is no ASSERT_NO_FATAL_FAILURE here, so a failed assertion ends only the helper and
        // the later cases still run.
        ExpectMomentsMatchReference(c.flag0, c.flagN, c.spans, c.ei0);
    }
}

// A stiff middle span between soft ones, loaded, with free ends: the node
// moments are tiny beside the span's fixed-end moments.
TEST_F(ReferenceTest, StiffnessContrastKeepsSymmetricMomentsEqual)
{
    for (double stiff : { 1e8, 1e12 }) {
        SCOPED_TRACE(stiff);
        // The outer spans are at 1e-6 of EI0 and the middle one at stiff·1e-6, so the contrast
        // between them is stiff itself: first 1e8, then 1e12.
        const std::vector spans { Unloaded(5, 1e-6), Uniform(5, 10, 1, stiff * 1e-6),
            Unloaded(5, 1e-6) };
        ASSERT_NO_FATAL_FAILURE(ExpectMomentsMatchReference(false, false, spans, 1));
        // The beam is symmetric about its middle, so its two interior moments must print the same,
        // not merely lie within the tolerance.
        EXPECT_EQ(GeneralText(Beam.M(2)), GeneralText(Beam.M(3)));
    }
}

} // namespace
