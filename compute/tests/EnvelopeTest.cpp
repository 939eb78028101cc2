// Dead and live loads: the combination, and the envelope over every
// arrangement of the live loads against the textbooks' exact coefficients and
// against every arrangement computed on its own.
#include "compute/Envelope.h"
#include "DesignReference.h"
#include "Statics.h"
#include "TestBeams.h"
#include "compute/ModuleCompute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace zorvik;
using namespace zorvik::testing;

namespace {

// Each test leaves its results in the shared Beam, so TearDown resets it; without this a later
// test could read values left by an earlier one.
class EnvelopeTest : public ::testing::Test {
protected:
    void TearDown() override { ResetBeam(); }
};

// Equal spans, both ends pinned, each under a full uniform load of one case.
std::vector<SpanDef> EqualSpans(int n, double l, const Load &load)
{
    // Builds n identical spans, each of length l carrying the one given load, so with both ends
    // pinned the beam matches the textbook tables below.
    return std::vector<SpanDef>(std::size_t(n), SpanDef { 1, l, { load } });
}

// The envelope of equal pinned spans under a full uniform load, in units of
// qL^2 (moments) and qL (forces), from the exact fractions of the textbooks'
// tables (the live load arranged span by span). Top-fibre tension positive.
struct Coefficients {
    // Number of spans; each node vector below then holds spans + 1 entries and each span vector
    // holds spans entries.
    int spans;
    // Largest and smallest node moment over every live arrangement; the ends are pinned, so their
    // entries are 0.
    std::vector<double> mMax, mMin; // by node
    // Most sagging (most negative) span moment and its place as a fraction of L; for example, 9/20
    // puts the first span's peak at 0.45 L.
    std::vector<double> sag, xSag; // by span; x over L
    // Extremes of the shear at each span's left and right ends.
    std::vector<double> vLeftMax, vLeftMin, vRightMax, vRightMin; // by span
    // Extremes of each support reaction; for a live load, rMax + rMin at a node equals the
    // every-span-loaded value, e.g. 9/20 − 1/20 = 2/5 at node 1 of three spans.
    std::vector<double> rMax, rMin; // by node
};

// Three spans under live load, each result taken over every arrangement; the interior node moment
// ranges from −1/60 to 7/60 of qL², and these add to the dead-load 1/10.
const Coefficients kThreeSpans { 3, { 0, 7 / 60.0, 7 / 60.0, 0 }, { 0, -1 / 60.0, -1 / 60.0, 0 },
    { -81 / 800.0, -3 / 40.0, -81 / 800.0 }, { 9 / 20.0, 1 / 2.0, 11 / 20.0 },
    { 9 / 20.0, 7 / 12.0, 37 / 60.0 }, { -1 / 20.0, -1 / 12.0, -1 / 60.0 },
    { 1 / 60.0, 1 / 12.0, 1 / 20.0 }, { -37 / 60.0, -7 / 12.0, -9 / 20.0 },
    { 9 / 20.0, 6 / 5.0, 6 / 5.0, 9 / 20.0 }, { -1 / 20.0, -1 / 10.0, -1 / 10.0, -1 / 20.0 } };

// Four spans under live load; the end reactions range from −3/56 to 25/56 of qL, and these add to
// the every-span-loaded 11/28.
const Coefficients kFourSpans { 4, { 0, 27 / 224.0, 3 / 28.0, 27 / 224.0, 0 },
    { 0, -3 / 224.0, -1 / 28.0, -3 / 224.0, 0 },
    { -625 / 6272.0, -505 / 6272.0, -505 / 6272.0, -625 / 6272.0 },
    { 25 / 56.0, 29 / 56.0, 27 / 56.0, 31 / 56.0 },
    { 25 / 56.0, 135 / 224.0, 4 / 7.0, 139 / 224.0 },
    { -3 / 56.0, -15 / 224.0, -3 / 28.0, -3 / 224.0 },
    { 3 / 224.0, 3 / 28.0, 15 / 224.0, 3 / 56.0 },
    { -139 / 224.0, -4 / 7.0, -135 / 224.0, -25 / 56.0 },
    { 25 / 56.0, 137 / 112.0, 8 / 7.0, 137 / 112.0, 25 / 56.0 },
    { -3 / 56.0, -9 / 112.0, -3 / 14.0, -9 / 112.0, -3 / 56.0 } };

// With every span loaded, as a dead load acts.
const Coefficients kThreeSpansAllOn { 3, { 0, 1 / 10.0, 1 / 10.0, 0 }, { 0, 1 / 10.0, 1 / 10.0, 0 },
    { -2 / 25.0, -1 / 40.0, -2 / 25.0 }, { 2 / 5.0, 1 / 2.0, 3 / 5.0 },
    { 2 / 5.0, 1 / 2.0, 3 / 5.0 }, { 2 / 5.0, 1 / 2.0, 3 / 5.0 }, { -3 / 5.0, -1 / 2.0, -2 / 5.0 },
    { -3 / 5.0, -1 / 2.0, -2 / 5.0 }, { 2 / 5.0, 11 / 10.0, 11 / 10.0, 2 / 5.0 },
    { 2 / 5.0, 11 / 10.0, 11 / 10.0, 2 / 5.0 } };

// Dead load is always on, so each largest equals its smallest. The reactions sum to 4 qL: 2·11/28
// + 2·8/7 + 13/14 = 112/28.
const Coefficients kFourSpansAllOn { 4, { 0, 3 / 28.0, 1 / 14.0, 3 / 28.0, 0 },
    { 0, 3 / 28.0, 1 / 14.0, 3 / 28.0, 0 },
    { -121 / 1568.0, -57 / 1568.0, -57 / 1568.0, -121 / 1568.0 },
    { 11 / 28.0, 15 / 28.0, 13 / 28.0, 17 / 28.0 }, { 11 / 28.0, 15 / 28.0, 13 / 28.0, 17 / 28.0 },
    { 11 / 28.0, 15 / 28.0, 13 / 28.0, 17 / 28.0 },
    { -17 / 28.0, -13 / 28.0, -15 / 28.0, -11 / 28.0 },
    { -17 / 28.0, -13 / 28.0, -15 / 28.0, -11 / 28.0 },
    { 11 / 28.0, 8 / 7.0, 13 / 14.0, 8 / 7.0, 11 / 28.0 },
    { 11 / 28.0, 8 / 7.0, 13 / 14.0, 8 / 7.0, 11 / 28.0 } };

// Checks the envelope of equal pinned spans against the exact table fractions, for both the live
// case and the dead case.
TEST_F(EnvelopeTest, EqualSpansGiveTheTextbookCoefficients)
{
    // With q = 10 and L = 6, the moment unit for a factor f is f·360 and the force unit is f·60.
    const double q = 10, l = 6;
    struct Row {
        const char *name;
        const Coefficients &c;
        Load load;
        // The case factor the program applies to this load, so that the table fractions scale to
        // the program's factored results.
        double factor;
    };
    const Row rows[] = {
        { "three spans, live load", kThreeSpans, Live(UniformLoad(q)), kLiveFactor },
        { "four spans, live load", kFourSpans, Live(UniformLoad(q)), kLiveFactor },
        { "three spans, dead load", kThreeSpansAllOn, Dead(UniformLoad(q)), kDeadFactor },
        { "four spans, dead load", kFourSpansAllOn, Dead(UniformLoad(q)), kDeadFactor },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Both ends are pinned, matching the tables; each span carries the row's single load.
        SetBeam(false, false, EqualSpans(row.c.spans, l, row.load));
        ModuleCompute::RunComputation();
        // The envelope exists only when the beam holds dead or live loads, so this guards every
        // read below.
        ASSERT_TRUE(Beam.Env.Computed());
        // Units of the table fractions: moments in f·q·L² and forces in f·q·L.
        const double moment = row.factor * q * l * l, force = row.factor * q * l;
        const auto expect
            = [](double got, double coefficient, double unit, const char *what, int k) {
                  // The tolerance is relative to the unit (1e-13 of it), so a coefficient of 0 is
                  // still checked to a fixed width.
                  EXPECT_NEAR(got, coefficient * unit, 1e-13 * unit) << what << " " << k;
              };
        // Node results run over spans + 1 nodes; j is the zero-based index into the coefficient
        // vectors.
        for (int k = 1; k <= row.c.spans + 1; ++k) {
            const std::size_t j = std::size_t(k - 1);
            expect(Beam.Env.MMax(k), row.c.mMax[j], moment, "node moment, largest", k);
            expect(Beam.Env.MMin(k), row.c.mMin[j], moment, "node moment, smallest", k);
            expect(Beam.Env.RMax(k), row.c.rMax[j], force, "reaction, largest", k);
            expect(Beam.Env.RMin(k), row.c.rMin[j], force, "reaction, smallest", k);
        }
        for (int k = 1; k <= row.c.spans; ++k) {
            const std::size_t j = std::size_t(k - 1);
            expect(Beam.Env.MSag(k), row.c.sag[j], moment, "sagging", k);
            // The sagging place is measured in metres, so the unit here is L.
            expect(Beam.Env.XSag(k), row.c.xSag[j], l, "sagging place", k);
            expect(Beam.Env.VLeftMax(k), row.c.vLeftMax[j], force, "left shear, largest", k);
            expect(Beam.Env.VLeftMin(k), row.c.vLeftMin[j], force, "left shear, smallest", k);
            expect(Beam.Env.VRightMax(k), row.c.vRightMax[j], force, "right shear, largest", k);
            expect(Beam.Env.VRightMin(k), row.c.vRightMin[j], force, "right shear, smallest", k);
        }
    }
}

// The listed results are those of the design case with every live load on:
// the same, to the last bit, as the factored loads entered as design values.
TEST_F(EnvelopeTest, TheResultsAreEveryLoadOnFactored)
{
    // Span 1 mixes a dead uniform load, a live point load and a point load with no case wrapper.
    // Span 2 has a live uniform load over part of its length, and span 3 is unloaded.
    const std::vector<SpanDef> spans { SpanDef { 1, 7.2, { Dead(UniformLoad(12)) } }
                                           .With(Live(PointLoad(85, 1 / 3.0)))
                                           .With(PointLoad(40, 0.5)),
        SpanDef { 2, 5, { Live(UniformLoad(8, 0.6)) } }, Unloaded(4) };
    // The left end is fixed (flag0 true), so the results depend on the fixity, not on simple
    // statics alone.
    SetBeam(true, false, spans);
    ModuleCompute::RunComputation();
    // Takes a copy, because the next SetBeam and run overwrite the shared Beam.
    const BeamModel combined = Beam;
    ASSERT_TRUE(combined.Env.Computed());
    std::vector<SpanDef> factored = spans;
    for (SpanDef &s : factored)
        for (Load &load : s.loads) {
            // Multiplies each load by its case's factor; any other case keeps its value (factor
            // 1).
            load.q *= load.loadCase == kDeadCase ? kDeadFactor
                : load.loadCase == kLiveCase     ? kLiveFactor
                                                 : 1;
            // Relabelled as a design value, the load enters the run as given, with no further
            // factoring and no envelope.
            load.loadCase = kDesignCase;
        }
    SetBeam(true, false, factored);
    ModuleCompute::RunComputation();
    // With only design-case loads the program builds no envelope.
    EXPECT_FALSE(Beam.Env.Computed()) << "design values alone are not combined";
    // EXPECT_EQ rather than EXPECT_NEAR: the combined case must agree to the last bit, not just
    // within a tolerance. Three spans give four nodes.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(combined.M(k), Beam.M(k)) << "node " << k;
        EXPECT_EQ(combined.R(k), Beam.R(k)) << "node " << k;
    }
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(combined.VLeft(k), Beam.VLeft(k)) << "span " << k;
        EXPECT_EQ(combined.VRight(k), Beam.VRight(k)) << "span " << k;
        EXPECT_EQ(combined.MSag(k), Beam.MSag(k)) << "span " << k;
        EXPECT_EQ(combined.WMax(k), Beam.WMax(k)) << "span " << k;
    }
}

// Each load of the beam made dead or live at random, some left design values.
void DrawCases(std::mt19937_64 &random, std::vector<SpanDef> &spans)
{
    // The drawn index is used directly as the load case, with weights 2:3:5, so about half the
    // loads become live and a fifth stay design values.
    std::discrete_distribution<int> pick { 2, 3, 5 }; // design, dead, live
    for (SpanDef &s : spans)
        for (Load &load : s.loads)
            load.loadCase = static_cast<std::int16_t>(pick(random));
}

// The loads of one arrangement as design values: what acts on every span,
// and the live loads of the spans whose bit in `on` is set, each factored.
std::vector<SpanDef> Arranged(const std::vector<SpanDef> &spans, const std::vector<int> &liveSpans,
    unsigned on, Combination base, double liveFactor)
{
    // Starts from a copy so that lengths, rigidities and span order stay as given; only the loads
    // are replaced.
    std::vector<SpanDef> arranged = spans;
    for (SpanDef &s : arranged)
        s.loads = base.Of(s.loads);
    for (std::size_t i = 0; i < liveSpans.size(); ++i) {
        // Bit i of on selects the i-th live span. For example, with liveSpans {2, 4} and on = 2,
        // only span 4 gets its live load.
        if (!(on >> i & 1u))
            continue;
        // liveSpans holds 1-based span numbers, hence the − 1.
        const SpanDef &s = spans[std::size_t(liveSpans[i] - 1)];
        // A combination that takes only the live loads, scaled by liveFactor (1 for service,
        // kLiveFactor for strength).
        const SpanLoads live = Combination { 0, 0, liveFactor }.Of(s.loads);
        SpanLoads &loads = arranged[std::size_t(liveSpans[i] - 1)].loads;
        loads.insert(loads.end(), live.begin(), live.end());
    }
    for (SpanDef &s : arranged)
        for (Load &load : s.loads)
            load.loadCase = kDesignCase;
    return arranged;
}

// The envelope over every arrangement, each computed on its own by the
// reference in R, checked against the program's: each value within 1e-9 of
// the largest of its kind, each place within 1e-9 of its span unless another
// arrangement or place comes as close. Every arrangement, as the program
// computes it alone, is in equilibrium and inside the envelope.
template <typename R>
void ExpectEnvelopeOfEveryArrangement(
    bool flag0, bool flagN, const std::vector<SpanDef> &spans, double ei0)
{
    // Runs the beam with its load cases, so the program builds its own envelope for comparison.
    SetBeam(flag0, flagN, spans, ei0);
    ModuleCompute::RunComputation();
    // Design values alone are not combined: no envelope.
    ASSERT_EQ(Beam.Env.Computed(), HasLoadCases(Beam));
    if (!Beam.Env.Computed())
        return;
    // Takes a copy of the envelope, because each arrangement's run below overwrites Beam.
    const BeamModel::Envelope env = Beam.Env;
    const std::size_t n = spans.size();
    std::vector<SpanMoments::Extreme> highest; // of the envelope, span by span
    for (int k = 1; k <= int(n); ++k)
        highest.push_back(SpanEnvelopeOf(Beam, k).Highest());
    // A node moment of any single arrangement may exceed the envelope by 1e-9 of the envelope's
    // largest node moment.
    double inside = 0; // the tolerance of being inside the node moments' envelope
    for (int k = 1; k <= int(n) + 1; ++k)
        inside = std::max({ inside, 1e-9 * std::fabs(env.MMax(k)), 1e-9 * std::fabs(env.MMin(k)) });
    // Only spans that carry live loads are switched on and off, so the count of arrangements is 2
    // to the power of their number.
    std::vector<int> liveSpans;
    for (std::size_t j = 0; j < n; ++j)
        if (!kLiveAlone.Of(spans[j].loads).empty())
            liveSpans.push_back(int(j + 1));

    std::vector<R> mMax(n + 1), mMin = mMax, rMax = mMax, rMin = mMax;
    std::vector<R> vlMax(n), vlMin = vlMax, vrMax = vlMax, vrMin = vlMax;
    std::vector<std::vector<Found<R>>> sag(n), w(n);
    // Enumerates every subset of the live spans; on == 0 is the arrangement with no live load.
    for (unsigned on = 0; on < 1u << liveSpans.size(); ++on) {
        const auto widen = [&](R &largest, R &smallest, R value) {
            // The first arrangement seeds both extremes, so no starting value has to be guessed.
            if (on == 0 || value > largest)
                largest = value;
            if (on == 0 || value < smallest)
                smallest = value;
        };
        const std::vector<SpanDef> strength
            = Arranged(spans, liveSpans, on, kStrengthBase, kLiveFactor);
        // Strength results of this arrangement, computed by the reference in R.
        const ReferenceResults<R> ref = DesignReference<R>(flag0, flagN, strength, ei0, false);
        for (std::size_t j = 0; j <= n; ++j) {
            widen(mMax[j], mMin[j], ref.h[j]);
            widen(rMax[j], rMin[j], ref.r[j]);
        }
        for (std::size_t j = 0; j < n; ++j) {
            widen(vlMax[j], vlMin[j], ref.vLeft[j]);
            widen(vrMax[j], vrMin[j], ref.vRight[j]);
            // Sagging candidates from every arrangement are pooled per span; the envelope's sag is
            // the lowest over all of them.
            sag[j].insert(sag[j].end(), ref.moments[j].begin(), ref.moments[j].end());
        }
        // Deflection is only defined for a positive EI0; it uses the service base with the live
        // load unfactored.
        if (ei0 > 0) {
            const ReferenceResults<R> service = DesignReference<R>(
                flag0, flagN, Arranged(spans, liveSpans, on, kServiceBase, 1), ei0);
            for (std::size_t j = 0; j < n; ++j)
                w[j].insert(
                    w[j].end(), service.deflections[j].begin(), service.deflections[j].end());
        }

        // The program's own computation of this arrangement.
        SetBeam(flag0, flagN, strength, ei0);
        ModuleCompute::RunComputation();
        const StaticsMisfit misfit = Statics(strength);
        // The single arrangement must balance: vertical forces, turning moments, span shears and
        // the shear jumps at nodes, all within 1e-9.
        ASSERT_LE(std::max({ misfit.vertical, misfit.turning, misfit.spans, misfit.jumps }), 1e-9)
            << "arrangement " << on;
        for (int k = 1; k <= int(n) + 1; ++k) {
            // Every arrangement's node moment lies inside the envelope, within the inside
            // tolerance.
            ASSERT_LE(Beam.M(k), env.MMax(k) + inside) << "arrangement " << on << ", node " << k;
            ASSERT_GE(Beam.M(k), env.MMin(k) - inside) << "arrangement " << on << ", node " << k;
        }
    }

    const auto largest = [](std::initializer_list<const std::vector<R> *> kinds) {
        R m = 0;
        for (const std::vector<R> *values : kinds)
            for (R v : *values)
                m = std::max(m, Abs(v));
        // The tolerance is 1e-9 of the largest magnitude of its kind; adding 1e-300 keeps it above
        // zero when every value is 0.
        return 1e-9 * double(m) + 1e-300;
    };
    const double mTol = largest({ &mMax, &mMin }), rTol = largest({ &rMax, &rMin }),
                 vTol = largest({ &vlMax, &vlMin, &vrMax, &vrMin });
    // Node extremes: there are n + 1 nodes, each compared against the extreme over every
    // arrangement.
    for (std::size_t j = 0; j <= n; ++j) {
        const int k = int(j + 1);
        SCOPED_TRACE("node " + std::to_string(k));
        EXPECT_NEAR(env.MMax(k), double(mMax[j]), mTol) << "moment, largest";
        EXPECT_NEAR(env.MMin(k), double(mMin[j]), mTol) << "moment, smallest";
        EXPECT_NEAR(env.RMax(k), double(rMax[j]), rTol) << "reaction, largest";
        EXPECT_NEAR(env.RMin(k), double(rMin[j]), rTol) << "reaction, smallest";
    }

    // The best of each span's candidates, by `better`, and whether another
    // place comes within the tolerance.
    const auto best = [](const std::vector<Found<R>> &found, auto better) {
        // Keeps the first candidate and replaces it only on a strict improvement, so a tie goes to
        // the earlier candidate.
        Found<R> b = found.front();
        for (const Found<R> &f : found)
            if (better(f.value, b.value))
                b = f;
        return b;
    };
    const auto expectPlace = [](const std::vector<Found<R>> &found, Found<R> b, double tol,
                                 double z, double l, const char *what) {
        // If any candidate at a place more than 1e-9 L away is within 2·tol of the best value, the
        // place is ambiguous and is not checked. Equal point loads at the quarter points are a
        // case of this.
        for (const Found<R> &f : found)
            if (Abs(f.z - b.z) > R(1e-9 * l) && Abs(f.value - b.value) <= R(2 * tol))
                return;
        EXPECT_NEAR(z, double(b.z), 1e-9 * l) << what;
    };
    std::vector<Found<R>> lowest, most;
    // Tolerance for the highest span moment: 1e-9 of the largest such moment over all spans.
    double hTol = 0;
    for (std::size_t j = 0; j < n; ++j)
        hTol = std::max(
            hTol, 1e-9 * std::fabs(double(best(sag[j], [](R x, R y) { return x > y; }).value)));
    for (std::size_t j = 0; j < n; ++j) {
        // The largest (most hogging) pooled moment of each span must match the program's highest
        // value.
        EXPECT_NEAR(highest[j].value, double(best(sag[j], [](R x, R y) { return x > y; }).value),
            hTol + 1e-300)
            << "the largest moment of span " << j + 1;
        // The most negative pooled moment of each span is its sagging extreme.
        lowest.push_back(best(sag[j], [](R x, R y) { return x < y; }));
        if (ei0 > 0)
            most.push_back(best(w[j], [](R x, R y) { return Abs(x) > Abs(y); }));
    }
    // The sag and deflection tolerances scale with the largest extreme over every span, not with
    // each span's own.
    double sTol = 0, wTol = 0;
    for (std::size_t j = 0; j < n; ++j) {
        sTol = std::max(sTol, 1e-9 * std::fabs(double(lowest[j].value)));
        if (ei0 > 0)
            wTol = std::max(wTol, 1e-9 * std::fabs(double(most[j].value)));
    }
    for (std::size_t j = 0; j < n; ++j) {
        const int k = int(j + 1);
        SCOPED_TRACE("span " + std::to_string(k));
        EXPECT_NEAR(env.VLeftMax(k), double(vlMax[j]), vTol) << "left shear, largest";
        EXPECT_NEAR(env.VLeftMin(k), double(vlMin[j]), vTol) << "left shear, smallest";
        EXPECT_NEAR(env.VRightMax(k), double(vrMax[j]), vTol) << "right shear, largest";
        EXPECT_NEAR(env.VRightMin(k), double(vrMin[j]), vTol) << "right shear, smallest";
        // Adding 1e-300 keeps the tolerance above zero if no span sags at all.
        EXPECT_NEAR(env.MSag(k), double(lowest[j].value), sTol + 1e-300) << "sagging";
        expectPlace(sag[j], lowest[j], sTol, env.XSag(k), spans[j].l, "sagging place");
        if (ei0 > 0) {
            EXPECT_NEAR(env.W(k), double(most[j].value), wTol + 1e-300) << "deflection";
            expectPlace(w[j], most[j], wTol, env.XW(k), spans[j].l, "deflection place");
        } else {
            // With EI0 not positive the program reports no deflection, so the envelope's
            // deflection must be exactly 0.
            EXPECT_EQ(env.W(k), 0);
        }
    }
}

} // namespace

TEST_F(EnvelopeTest, RandomBeamsMatchEveryArrangement)
{
    const unsigned seed = 20261214;
    std::mt19937_64 random(seed);
    // Up to 10 spans for the first 20 beams and 7 after, which caps the arrangements at 1024 and
    // 128 per beam.
    for (int beam = 0; beam < 200; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", beam " + std::to_string(beam));
        RandomBeam b = OrdinaryRandomBeam(random, 3);
        b.spans.resize(std::min<std::size_t>(b.spans.size(), beam < 20 ? 10 : 7));
        DrawCases(random, b.spans);
        ASSERT_NO_FATAL_FAILURE(
            ExpectEnvelopeOfEveryArrangement<Real>(b.flag0, b.flagN, b.spans, b.ei0));
    }
}

// Across the accepted range, where cancellations run deepest: in quadruple
// precision.
TEST_F(EnvelopeTest, BeamsAcrossTheAcceptedRangeMatchEveryArrangement)
{
    const unsigned seed = 20261215;
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> spanCount(1, 6);
    for (int beam = 0; beam < 100; ++beam) {
        SCOPED_TRACE("seed " + std::to_string(seed) + ", beam " + std::to_string(beam));
        // At most six spans, so the enumeration over live arrangements stays small even in
        // quadruple precision.
        RandomBeam b = AcceptedRandomBeam(random, spanCount(random), 2);
        DrawCases(random, b.spans);
        ASSERT_NO_FATAL_FAILURE(
            ExpectEnvelopeOfEveryArrangement<Quad>(b.flag0, b.flagN, b.spans, b.ei0));
    }
}

namespace {

// A long beam's envelope against one built in R from the reference's own
// solve of every case: node moments, reactions and shears exactly; each
// span's sagging moment and deflection where the program puts them, and
// nowhere along the span worse.
template <typename R>
void ExpectEnvelopeOfSuperposedCases(
    bool flag0, bool flagN, const std::vector<SpanDef> &spans, double ei0)
{
    // Here the envelope is rebuilt by superposition, one live case per span, rather than by
    // enumerating arrangements, so long beams stay affordable.
    SetBeam(flag0, flagN, spans, ei0);
    ModuleCompute::RunComputation();
    ASSERT_TRUE(Beam.Env.Computed());
    const BeamModel::Envelope env = Beam.Env;
    const std::size_t n = spans.size();
    // Keeps only the loads that the combination takes, as design values, on copies of the spans.
    const auto alone = [&](Combination c) {
        std::vector<SpanDef> acting = spans;
        for (SpanDef &s : acting) {
            s.loads = c.Of(s.loads);
            for (Load &load : s.loads)
                load.loadCase = kDesignCase;
        }
        return acting;
    };
    const std::vector<SpanDef> strengthSpans = alone(kStrengthBase);
    const ReferenceResults<R> strength
        = DesignReference<R>(flag0, flagN, strengthSpans, ei0, false);
    const std::vector<SpanDef> serviceSpans = alone(kServiceBase);
    // For service, only the node moments are needed; the deflections along each span are rebuilt
    // from them below.
    const std::vector<R> service = ThreeMomentSolution<R>(flag0, flagN, serviceSpans, ei0);
    const std::vector<SpanDef> live = alone(kLiveAlone);

    // Every extreme starts from the strength base, which always acts.
    std::vector<R> mMax = strength.h, mMin = mMax, rMax = strength.r, rMin = rMax;
    std::vector<R> vlMax = strength.vLeft, vlMin = vlMax, vrMax = strength.vRight, vrMin = vrMax;
    const auto widen = [](R &largest, R &smallest, R value) {
        // Each live case adds its factored value to the largest when positive and to the smallest
        // when negative. For example, +3 raises the maximum by 3·kLiveFactor and leaves the
        // minimum unchanged.
        value *= R(kLiveFactor);
        largest += value > 0 ? value : R(0);
        smallest += value < 0 ? value : R(0);
    };
    // Node moments of the live case of each span; left empty when that span has no live load.
    std::vector<std::vector<R>> cases(n); // each span's own case's node moments
    for (std::size_t j = 0; j < n; ++j) {
        if (live[j].loads.empty())
            continue;
        // Only span j keeps its live load, so this case is one span's live load alone on the beam.
        std::vector<SpanDef> one = live;
        for (std::size_t k = 0; k < n; ++k)
            if (k != j)
                one[k].loads.clear();
        const ReferenceResults<R> c = DesignReference<R>(flag0, flagN, one, ei0, false);
        for (std::size_t k = 0; k <= n; ++k) {
            widen(mMax[k], mMin[k], c.h[k]);
            widen(rMax[k], rMin[k], c.r[k]);
        }
        for (std::size_t k = 0; k < n; ++k) {
            widen(vlMax[k], vlMin[k], c.vLeft[k]);
            widen(vrMax[k], vrMin[k], c.vRight[k]);
        }
        cases[j] = c.h;
    }
    const auto tolerance = [](std::initializer_list<const std::vector<R> *> kinds) {
        R m = 0;
        for (const std::vector<R> *values : kinds)
            for (R v : *values)
                m = std::max(m, Abs(v));
        return 1e-9 * double(m) + 1e-300;
    };
    const double mTol = tolerance({ &mMax, &mMin }), rTol = tolerance({ &rMax, &rMin }),
                 vTol = tolerance({ &vlMax, &vlMin, &vrMax, &vrMin });
    // Nodes run to n, spans to n − 1; the break stops the span checks after the last node.
    for (std::size_t j = 0; j <= n; ++j) {
        const int k = int(j + 1);
        ASSERT_NEAR(env.MMax(k), double(mMax[j]), mTol) << "moment, largest, node " << k;
        ASSERT_NEAR(env.MMin(k), double(mMin[j]), mTol) << "moment, smallest, node " << k;
        ASSERT_NEAR(env.RMax(k), double(rMax[j]), rTol) << "reaction, largest, node " << k;
        ASSERT_NEAR(env.RMin(k), double(rMin[j]), rTol) << "reaction, smallest, node " << k;
        if (j == n)
            break;
        ASSERT_NEAR(env.VLeftMax(k), double(vlMax[j]), vTol) << "span " << k;
        ASSERT_NEAR(env.VLeftMin(k), double(vlMin[j]), vTol) << "span " << k;
        ASSERT_NEAR(env.VRightMax(k), double(vrMax[j]), vTol) << "span " << k;
        ASSERT_NEAR(env.VRightMin(k), double(vrMin[j]), vTol) << "span " << k;
    }

    // Along span k, the envelope's lowest moment and its largest and
    // smallest deflection times EI, from every case.
    struct Along {
        R lowest, down, up;
    };
    // Returns the envelope values at a point z metres into span k: the base value plus each live
    // case's contribution where it worsens the result.
    const auto along = [&](std::size_t k, R z) {
        const R l = spans[k].l, x = z / l;
        const ReferenceSpan<R> base(strengthSpans[k], strength.h[k], strength.h[k + 1]);
        const ReferenceSpan<R> serviceBase(serviceSpans[k], service[k], service[k + 1]);
        // The service base deflection seeds both the downward and the upward sum.
        Along a { base.Moment(z), serviceBase.EIw(z), serviceBase.EIw(z) };
        for (std::size_t j = 0; j < n; ++j) {
            if (cases[j].empty())
                continue;
            const R h0 = cases[j][k], h1 = cases[j][k + 1];
            // A case from another span leaves span k unloaded, so the moment is linear between the
            // node moments and the deflection comes from end moments only. At x = 1/2 with h0 = h1
            // = h, w = −l²h/8.
            R m = h0 + (h1 - h0) * x, w = -l * l / 6 * x * (1 - x) * (h0 * (2 - x) + h1 * (1 + x));
            // On its own span the case carries load, so the reference span computes the moment and
            // deflection exactly.
            if (j == k) {
                const ReferenceSpan<R> own(live[k], h0, h1);
                m = own.Moment(z);
                w = own.EIw(z);
            }
            // Moments are factored for strength; deflections stay unfactored, as for service.
            m *= R(kLiveFactor);
            // Only sagging contributions lower the envelope; positive deflections add to the
            // downward sum and negative ones to the upward sum.
            a.lowest += m < 0 ? m : R(0);
            (w > 0 ? a.down : a.up) += w;
        }
        return a;
    };
    double sTol = 0, wTol = 0;
    // The tolerances are 1e-9 of the program's largest sag and deflection over all spans.
    for (int k = 1; k <= int(n); ++k) {
        sTol = std::max(sTol, 1e-9 * std::fabs(env.MSag(k)));
        wTol = std::max(wTol, 1e-9 * std::fabs(env.W(k)));
    }
    for (std::size_t j = 0; j < n; ++j) {
        const int k = int(j + 1);
        SCOPED_TRACE("span " + std::to_string(k));
        // EI0 is in units of 10^6 kN m², scaled by the span's own rigidity factor; the deflection
        // is then converted to mm by the factor 1000.
        const double l = spans[j].l, ei = ei0 * 1e6 * spans[j].ei;
        const Along at = along(j, R(env.XSag(k)));
        ASSERT_NEAR(env.MSag(k), double(at.lowest), sTol) << "sagging where it is put";
        const Along atW = along(j, R(env.XW(k)));
        if (ei0 > 0) {
            // The sign of the reported deflection picks which sum, downward or upward, it must
            // equal at its place.
            ASSERT_NEAR(env.W(k), double((env.W(k) >= 0 ? atW.down : atW.up) / R(ei)) * 1000, wTol)
                << "deflection where it is put";
        }
        // Samples 65 evenly spaced points, both ends included; at none may the sag or the
        // deflection be worse than the reported extreme.
        constexpr int kSteps = 64;
        for (int i = 0; i <= kSteps; ++i) {
            const Along a = along(j, R(l * i / kSteps));
            ASSERT_GE(double(a.lowest), env.MSag(k) - sTol) << "sagging at " << i << "/64";
            if (ei0 > 0) {
                ASSERT_LE(
                    std::max(double(a.down), -double(a.up)) / ei * 1000, std::fabs(env.W(k)) + wTol)
                    << "deflection at " << i << "/64";
            }
        }
    }
}

} // namespace

// The longest beams: every span live, or a few; ordinary values, and values
// across the accepted range in quadruple precision.
TEST_F(EnvelopeTest, LongBeamsMatchTheirCasesSuperposed)
{
    const unsigned seed = 20261216;
    std::mt19937_64 random(seed);
    {
        SCOPED_TRACE("every span live");
        RandomBeam b = OrdinaryRandomBeam(random, 2);
        // resize pads the beam to kMaxSpans with copies of a uniform span, and each span then gets
        // a live uniform load, so every span is live.
        b.spans.resize(kMaxSpans, Uniform(5, 10));
        for (SpanDef &s : b.spans)
            s.loads.push_back(Live(UniformLoad(12, 1)));
        ASSERT_NO_FATAL_FAILURE(
            ExpectEnvelopeOfSuperposedCases<Real>(b.flag0, b.flagN, b.spans, b.ei0));
    }
    {
        SCOPED_TRACE("ordinary values");
        RandomBeam b = OrdinaryRandomBeam(random, 3);
        // Padding with point-load spans, whose loads DrawCases then assigns to random cases.
        b.spans.resize(kMaxSpans, Point(7, 40, 0.3));
        DrawCases(random, b.spans);
        ASSERT_NO_FATAL_FAILURE(
            ExpectEnvelopeOfSuperposedCases<Real>(b.flag0, b.flagN, b.spans, b.ei0));
    }
    for (int beam = 0; beam < 2; ++beam) {
        SCOPED_TRACE("accepted range, beam " + std::to_string(beam));
        // 300 and 60 spans across the accepted range, in quadruple precision, where cancellations
        // run deepest.
        RandomBeam b = AcceptedRandomBeam(random, beam == 0 ? 300 : 60, 2);
        DrawCases(random, b.spans);
        ASSERT_NO_FATAL_FAILURE(
            ExpectEnvelopeOfSuperposedCases<Quad>(b.flag0, b.flagN, b.spans, b.ei0));
    }
}
