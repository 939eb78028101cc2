// Reactions, shears, each span's largest sagging moment and deflection:
// textbook beams, statics, and an independent long-double reference.
#include "DesignReference.h"
#include "Statics.h"
#include "TestBeams.h"
#include "compute/ModuleCompute.h"
#include "model/Bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace zorvik;
using namespace zorvik::testing;

namespace {

class DesignResultsTest : public ::testing::Test {
protected:
    void TearDown() override { ResetBeam(); }
};

constexpr double kEI = 1e6; // kN m^2: EI0 = 1 (x10^6) and every EI(k) = 1
constexpr double kNone = 1e300; // no deflection expected

struct Textbook {
    const char *name;
    bool flag0, flagN;
    std::vector<SpanDef> spans;
    std::vector<double> r; // by node
    std::vector<double> vLeft, vRight; // by span
    std::vector<double> mSag, xSag; // by span; mSag >= 0: no sagging
    std::vector<double> w, xW; // by span, mm
};

TEST_F(DesignResultsTest, TextbookBeams)
{
    const double q = 10, l = 8, p = 24;
    const double propped = (39 + 55 * std::sqrt(33.0)) / 65536; // w EI / qL^4
    const double proppedX = (1 + std::sqrt(33.0)) / 16; // from the pinned end, / L
    const auto mm = [](double metres) { return metres * 1000; };
    const Textbook cases[] = {
        { "simple span under q", false, false, { Uniform(l, q) }, { q * l / 2, q * l / 2 },
            { q * l / 2 }, { -q * l / 2 }, { -q * l * l / 8 }, { l / 2 },
            { mm(5 * q * std::pow(l, 4) / (384 * kEI)) }, { l / 2 } },
        { "propped span under q, fixed at the left", true, false, { Uniform(l, q) },
            { 5 * q * l / 8, 3 * q * l / 8 }, { 5 * q * l / 8 }, { -3 * q * l / 8 },
            { -9 * q * l * l / 128 }, { 5 * l / 8 }, { mm(propped * q * std::pow(l, 4) / kEI) },
            { l * (1 - proppedX) } },
        { "two equal pinned spans under q", false, false, { Uniform(l, q), Uniform(l, q) },
            { 3 * q * l / 8, 10 * q * l / 8, 3 * q * l / 8 }, { 3 * q * l / 8, 5 * q * l / 8 },
            { -5 * q * l / 8, -3 * q * l / 8 }, { -9 * q * l * l / 128, -9 * q * l * l / 128 },
            { 3 * l / 8, 5 * l / 8 },
            { mm(propped * q * std::pow(l, 4) / kEI), mm(propped * q * std::pow(l, 4) / kEI) },
            { l * proppedX, l * (1 - proppedX) } },
        { "fixed-fixed span, central point load", true, true, { Point(l, p, 0.5) },
            { p / 2, p / 2 }, { p / 2 }, { -p / 2 }, { -p * l / 8 }, { l / 2 },
            { mm(p * std::pow(l, 3) / (192 * kEI)) }, { l / 2 } },
        // The peak at zero shear, 4.8 m in, inside the load over 8 m.
        { "partial uniform load, simple span", false, false, { Uniform(10, q, 0.8) }, { 48, 32 },
            { 48 }, { -32 }, { -115.2 }, { 4.8 }, { kNone }, { 0 } },
        // Span 1's load makes node 3 sag: span 2's light load does not turn
        // its line, whose extreme is at the load's end, the right support.
        { "light full load between hogging and sagging nodes", false, false,
            { Uniform(1, 100), Uniform(1, 1), Unloaded(1) }, {}, {}, {},
            { kNone, -1.6166666666666667, -1.6166666666666667 }, { kNone, 1, 0 }, {}, {} },
        // Node 2 hogs, node 3 is free: the unloaded span never sags.
        { "unloaded end span", false, false, { Uniform(l, q), Unloaded(l) }, {}, {}, {},
            { kNone, 0 }, { kNone, l }, {}, {} },
        // Several loads on a span add. Between the two loads the moment is
        // PL/3 throughout; the deflection is largest in the middle.
        { "simple span, equal point loads at the third points", false, false,
            { Point(l, p, 1 / 3.0).With(PointLoad(p, 2 / 3.0)) }, { p, p }, { p }, { -p },
            { -p * l / 3 }, { kNone }, { mm(23 * p * std::pow(l, 3) / (648 * kEI)) }, { l / 2 } },
        { "fixed-fixed span, equal point loads at the third points", true, true,
            { Point(l, p, 1 / 3.0).With(PointLoad(p, 2 / 3.0)) }, { p, p }, { p }, { -p },
            { -p * l / 9 }, { kNone }, {}, {} },
        { "simple span, full uniform load and a central point load", false, false,
            { Uniform(l, q).With(PointLoad(p, 0.5)) }, { q * l / 2 + p / 2, q * l / 2 + p / 2 },
            { q * l / 2 + p / 2 }, { -q * l / 2 - p / 2 }, { -q * l * l / 8 - p * l / 4 },
            { l / 2 },
            { mm(5 * q * std::pow(l, 4) / (384 * kEI) + p * std::pow(l, 3) / (48 * kEI)) },
            { l / 2 } },
        // Span 1's deflection is largest nearer the middle than its sagging
        // moment: each has its own place.
        { "one of two pinned spans loaded", false, false, { Uniform(6, 10), Unloaded(6) }, {}, {},
            {}, { -34.453125 }, { 2.625 }, { 0.118591206732536 }, { 2.83462930520813 } },
        // Equal sagging under both loads and between them: the place is the
        // first, nearest the left support.
        { "simple span, equal point loads at the quarter points", false, false,
            { Point(8, 4, 0.25).With(PointLoad(4, 0.75)) }, { 4, 4 }, { 4 }, { -4 }, { -8 }, { 2 },
            {}, {} },
        // A point load on a support goes straight into it: no section of the
        // span carries it.
        { "point load on the right support, pinned far end", false, false,
            { Point(6, 50, 1), Uniform(6, 10) }, { -3.75, 87.5, 26.25 }, { -3.75, 33.75 },
            { -3.75, -26.25 }, {}, {}, {}, {} },
        { "point load on a fixed right end", false, true, { Uniform(6, 10), Point(6, 50, 1) },
            { 30 - 540 / 21.0 / 6, 30 + 1350 / 21.0 / 6, 50 - 810 / 21.0 / 6 },
            { 30 - 540 / 21.0 / 6, 810 / 21.0 / 6 }, { -30 - 540 / 21.0 / 6, 810 / 21.0 / 6 }, {},
            {}, {}, {} },
    };
    for (const Textbook &c : cases) {
        SCOPED_TRACE(c.name);
        SetBeam(c.flag0, c.flagN, c.spans);
        ModuleCompute::RunComputation();
        const auto near
            = [](double expected) { return 1e-12 * std::max(1.0, std::fabs(expected)); };
        for (std::size_t j = 0; j < c.r.size(); ++j)
            EXPECT_NEAR(Beam.R(int(j + 1)), c.r[j], near(c.r[j])) << "node " << j + 1;
        for (std::size_t j = 0; j < c.spans.size(); ++j) {
            const int k = int(j + 1);
            SCOPED_TRACE("span " + std::to_string(k));
            if (j < c.vLeft.size()) {
                EXPECT_NEAR(Beam.VLeft(k), c.vLeft[j], near(c.vLeft[j]));
                EXPECT_NEAR(Beam.VRight(k), c.vRight[j], near(c.vRight[j]));
            }
            if (j < c.mSag.size() && c.mSag[j] != kNone) {
                EXPECT_NEAR(Beam.MSag(k), c.mSag[j], near(c.mSag[j]));
            }
            if (j < c.xSag.size() && c.xSag[j] != kNone) {
                EXPECT_NEAR(Beam.XSag(k), c.xSag[j], 1e-12 * c.spans[j].l);
            }
            if (j < c.w.size() && c.w[j] != kNone) {
                EXPECT_NEAR(Beam.WMax(k), c.w[j], near(c.w[j]));
                EXPECT_NEAR(Beam.XW(k), c.xW[j], 1e-9 * c.spans[j].l);
            }
        }
    }
}

TEST_F(DesignResultsTest, NegativeEI0KeepsTheForcesAndGivesNoDeflection)
{
    const std::vector spans { Uniform(6, 10), Point(4, 20, 0.25) };
    SetBeam(true, false, spans, 2);
    ModuleCompute::RunComputation();
    const BeamModel positive = Beam;
    SetBeam(true, false, spans, -2);
    ModuleCompute::RunComputation();
    for (int k = 1; k <= 2; ++k) {
        EXPECT_DOUBLE_EQ(Beam.R(k), positive.R(k));
        EXPECT_DOUBLE_EQ(Beam.VLeft(k), positive.VLeft(k));
        EXPECT_DOUBLE_EQ(Beam.MSag(k), positive.MSag(k));
        EXPECT_NE(positive.WMax(k), 0);
        EXPECT_EQ(Beam.WMax(k), 0);
        EXPECT_EQ(Beam.XW(k), 0);
    }
}

// Every result against the reference, computed in R: each value within 1e-9
// of the largest of its kind, each place within 1e-9 of its span, unless
// another extreme is as large to that accuracy; and the statics of the whole
// beam.
template <typename R>
void ExpectResultsMatchReference(
    bool flag0, bool flagN, const std::vector<SpanDef> &spans, double ei0)
{
    SetBeam(flag0, flagN, spans, ei0);
    ModuleCompute::RunComputation();
    const ReferenceResults<R> ref = DesignReference<R>(flag0, flagN, spans, ei0);
    const std::size_t n = spans.size();
    const auto largest = [](const std::vector<R> &values) {
        R m = 0;
        for (R v : values)
            m = std::max(m, Abs(v));
        return static_cast<double>(m);
    };
    // The best of each span's candidates, by `better`.
    const auto best = [](const std::vector<Found<R>> &found, auto better) {
        Found<R> b = found.front();
        for (const Found<R> &f : found)
            if (better(f.value, b.value))
                b = f;
        return b;
    };
    const auto lower = [](R x, R y) { return x < y; };
    const auto larger = [](R x, R y) { return Abs(x) > Abs(y); };
    std::vector<R> sag, w, shears = ref.vLeft;
    shears.insert(shears.end(), ref.vRight.begin(), ref.vRight.end());
    for (std::size_t j = 0; j < n; ++j) {
        sag.push_back(best(ref.moments[j], lower).value);
        w.push_back(best(ref.deflections[j], larger).value);
    }
    const double rTol = 1e-9 * largest(ref.r) + 1e-300, vTol = 1e-9 * largest(shears) + 1e-300,
                 mTol = 1e-9 * largest(sag) + 1e-300, wTol = 1e-9 * largest(w) + 1e-300;
    // A place is checked where no other extreme comes within the tolerance.
    const auto expectPlace = [](const std::vector<Found<R>> &found, Found<R> b, double tol,
                                 double z, double l, const char *what) {
        for (const Found<R> &f : found)
            if (Abs(f.z - b.z) > R(1e-9 * l) && Abs(f.value - b.value) <= R(2 * tol))
                return;
        EXPECT_NEAR(z, double(b.z), 1e-9 * l) << what;
    };

    for (std::size_t j = 0; j <= n; ++j) {
        const int k = int(j + 1);
        ASSERT_TRUE(std::isfinite(Beam.R(k)));
        ASSERT_NEAR(Beam.R(k), double(ref.r[j]), rTol) << "reaction, node " << k;
        if (j == n)
            break;
        SCOPED_TRACE("span " + std::to_string(k));
        for (double v :
            { Beam.VLeft(k), Beam.VRight(k), Beam.MSag(k), Beam.XSag(k), Beam.WMax(k), Beam.XW(k) })
            ASSERT_TRUE(std::isfinite(v));
        ASSERT_NEAR(Beam.VLeft(k), double(ref.vLeft[j]), vTol);
        ASSERT_NEAR(Beam.VRight(k), double(ref.vRight[j]), vTol);
        const Found<R> lowest = best(ref.moments[j], lower);
        ASSERT_NEAR(Beam.MSag(k), double(lowest.value), mTol);
        expectPlace(ref.moments[j], lowest, mTol, Beam.XSag(k), spans[j].l, "sagging place");
        if (ei0 > 0) {
            const Found<R> most = best(ref.deflections[j], larger);
            ASSERT_NEAR(Beam.WMax(k), double(most.value), wTol);
            expectPlace(ref.deflections[j], most, wTol, Beam.XW(k), spans[j].l, "deflection place");
        }
    }
    const StaticsMisfit misfit = Statics(spans);
    EXPECT_LE(misfit.vertical, 1e-9) << "the reactions carry the loads";
    EXPECT_LE(misfit.turning, 1e-9) << "moments about the left end";
    EXPECT_LE(misfit.spans, 1e-9) << "each span's shears carry its load";
    EXPECT_LE(misfit.jumps, 1e-9) << "the shear jumps by the reaction at each node";
}

TEST_F(DesignResultsTest, RandomBeamsMatchTheReference)
{
    const unsigned seed = 20261213;
    std::mt19937_64 random(seed);
    for (int beam = 0; beam < 1000; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", beam " + std::to_string(beam));
        const RandomBeam b = OrdinaryRandomBeam(random);
        ASSERT_NO_FATAL_FAILURE(
            ExpectResultsMatchReference<Real>(b.flag0, b.flagN, b.spans, b.ei0));
    }
}

// Random beams across the accepted range, half their values at an end of it,
// where cancellations run deepest; a few of them long, the longest 1000
// spans. Quadruple precision keeps the reference exact there.
TEST_F(DesignResultsTest, BeamsAcrossTheAcceptedRangeMatch)
{
    const unsigned seed = 11;
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> shortBeam(1, 12), longBeam(100, kMaxSpans);
    for (int beam = 0; beam < 1200; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", beam " + std::to_string(beam));
        const int n = beam == 0 ? kMaxSpans
            : beam % 400 == 399 ? longBeam(random)
                                : shortBeam(random);
        const RandomBeam b = AcceptedRandomBeam(random, n);
        ASSERT_NO_FATAL_FAILURE(
            ExpectResultsMatchReference<Quad>(b.flag0, b.flagN, b.spans, b.ei0));
    }
}

// Several loads a span: ordinary beams, and beams across the accepted range
// with up to the most loads a span takes. The long ones are few: the
// reference is slow in quadruple precision.
TEST_F(DesignResultsTest, BeamsOfSeveralLoadsMatchTheReference)
{
    const unsigned seed = 27;
    std::mt19937_64 random(seed);
    for (int beam = 0; beam < 300; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", ordinary beam " + std::to_string(beam));
        const RandomBeam b = OrdinaryRandomBeam(random, 5);
        ASSERT_NO_FATAL_FAILURE(
            ExpectResultsMatchReference<Real>(b.flag0, b.flagN, b.spans, b.ei0));
    }
    std::uniform_int_distribution<int> shortBeam(1, 8);
    for (int beam = 0; beam < 100; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", beam " + std::to_string(beam));
        const int n = beam == 0 ? kMaxSpans : shortBeam(random);
        const RandomBeam b = AcceptedRandomBeam(random, n, beam == 0 ? 5 : kMaxLoadsPerSpan);
        ASSERT_NO_FATAL_FAILURE(
            ExpectResultsMatchReference<Quad>(b.flag0, b.flagN, b.spans, b.ei0));
    }
}

// The node moments, reactions and shears of a beam are the sums of those of
// its loads, each on the beam alone. On beams whose listed moments keep the
// chained solve's digits to 1e-13: few spans of like rigidities (elsewhere
// the chain's digits are listed while they agree with the stable solve's to
// 1e-10 of the largest).
TEST_F(DesignResultsTest, SeveralLoadsAddUp)
{
    const unsigned seed = 5;
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> spanCount(1, 6);
    std::uniform_real_distribution<double> rigidity(0.5, 2);
    for (int beam = 0; beam < 200; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", beam " + std::to_string(beam));
        RandomBeam b = OrdinaryRandomBeam(random, 6);
        b.spans.resize(std::min<std::size_t>(b.spans.size(), std::size_t(spanCount(random))));
        for (SpanDef &s : b.spans)
            s.ei = rigidity(random);
        const int n = int(b.spans.size());
        SetBeam(b.flag0, b.flagN, b.spans, b.ei0);
        ModuleCompute::RunComputation();
        const BeamModel whole = Beam;

        BeamModel sum = whole;
        for (Array1<double> *a : { &sum.M, &sum.R })
            for (int k = 1; k <= n + 1; ++k)
                (*a)(k) = 0;
        for (int k = 1; k <= n; ++k)
            sum.VLeft(k) = sum.VRight(k) = 0;
        for (int span = 0; span < n; ++span) {
            for (const Load &load : b.spans[std::size_t(span)].loads) {
                std::vector<SpanDef> alone = b.spans;
                for (SpanDef &s : alone)
                    s.loads.clear();
                alone[std::size_t(span)].loads = { load };
                SetBeam(b.flag0, b.flagN, alone, b.ei0);
                ModuleCompute::RunComputation();
                for (int k = 1; k <= n + 1; ++k) {
                    sum.M(k) += Beam.M(k);
                    sum.R(k) += Beam.R(k);
                }
                for (int k = 1; k <= n; ++k) {
                    sum.VLeft(k) += Beam.VLeft(k);
                    sum.VRight(k) += Beam.VRight(k);
                }
            }
        }
        const auto expectSum
            = [](const char *what, std::vector<double> whole, std::vector<double> summed) {
                  double largest = 1e-300;
                  for (double v : whole)
                      largest = std::max(largest, std::fabs(v));
                  for (std::size_t i = 0; i < whole.size(); ++i)
                      EXPECT_NEAR(whole[i], summed[i], 1e-12 * largest) << what << " " << i + 1;
              };
        const auto values = [](const Array1<double> &a) {
            std::vector<double> v;
            for (int k = 1; k <= a.Count(); ++k)
                v.push_back(a(k));
            return v;
        };
        expectSum("node moment", values(whole.M), values(sum.M));
        expectSum("reaction", values(whole.R), values(sum.R));
        std::vector<double> shears = values(whole.VLeft), summedShears = values(sum.VLeft);
        for (int k = 1; k <= n; ++k) {
            shears.push_back(whole.VRight(k));
            summedShears.push_back(sum.VRight(k));
        }
        expectSum("shear", shears, summedShears);
    }
}

TEST_F(DesignResultsTest, ExtremeAcceptedBeamsMatch)
{
    for (const NamedBeam &b : ExtremeAcceptedBeams()) {
        for (int e = 0; e < 4; ++e) {
            SCOPED_TRACE(std::string(b.name) + ", ends " + std::to_string(e));
            ASSERT_NO_FATAL_FAILURE(
                ExpectResultsMatchReference<Quad>(e & 1, e & 2, b.spans, b.ei0));
        }
    }
}

} // namespace
