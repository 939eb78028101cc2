/*
 * Tests ModuleCompute on the global Beam: fixed-end moments, the node load vector, the banded
 * stiffness matrix, node rotations, node moments and the report of a bad matrix. Each test fills
 * Beam with SetBeam and then calls RunComputation. Where a test must look at or alter a stage, it
 * instead calls BuildStiffness, BuildLoadVector, CheckAndSolve and ComputeMoments in that order.
 * Results are read from Beam's arrays, which count from 1, with one more node than spans. An end
 * flag set to true holds that end's rotation at zero.
 */
#include "compute/ModuleCompute.h"
#include "TestBeams.h"
#include "model/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace zorvik;
using namespace zorvik::testing;
namespace mc = zorvik::ModuleCompute;

namespace {

class ComputeTest : public ::testing::Test {
protected:
    // Every test writes into the shared global Beam, so it is reset after each one.
    void TearDown() override { ResetBeam(); }
};

TEST_F(ComputeTest, FixedEndMomentsOfOneSpan)
{
    // Expected left and right fixed-end moments, the left one negative. For Uniform(3, 8), qL²/12
    // = 8·9/12 = 6 gives -6 and 6. For 64 at a quarter of 1 m, Pab²/L² = 64·0.25·0.75² = 9 and
    // Pa²b/L² = 64·0.0625·0.75 = 3.
    const struct {
        const char *name;
        SpanDef span;
        double left, right;
    } cases[] = {
        { "full uniform load", Uniform(3, 8), -8 * 9 / 12.0, 8 * 9 / 12.0 },
        { "central point load", Point(4, 10, 0.5), -10 * 4 / 8.0, 10 * 4 / 8.0 },
        { "point load on the right support", Point(2, 10, 1), 0, 0 },
        { "uniform load over the left half", Uniform(1, 1, 0.5), -11 / 192.0, 5 / 192.0 },
        { "point load at a quarter", Point(1, 64, 0.25), -9, 3 },
        { "no load", Unloaded(5), 0, 0 },
        // The loads of a span add.
        { "two point loads at the third points", Point(9, 4, 1 / 3.0).With(PointLoad(4, 2 / 3.0)),
            -2 * 4 * 9 / 9.0, 2 * 4 * 9 / 9.0 },
        { "full uniform load and a central point load", Uniform(4, 3).With(PointLoad(10, 0.5)),
            -3 * 16 / 12.0 - 10 * 4 / 8.0, 3 * 16 / 12.0 + 10 * 4 / 8.0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetBeam(false, false, { c.span });
        mc::RunComputation();
        EXPECT_NEAR(Beam.MFLeft(1), c.left, 1e-14);
        EXPECT_NEAR(Beam.MFRight(1), c.right, 1e-14);
        // With one span, node 1 takes only the left fixed-end moment and node 2 only the right,
        // each with its sign turned.
        EXPECT_EQ(Beam.F(1), -Beam.MFLeft(1));
        EXPECT_EQ(Beam.F(2), -Beam.MFRight(1));
    }
}

TEST_F(ComputeTest, NodeLoadsSumTheSpanEndsThatMeet)
{
    // F(1) = -(-4) from qL²/12 = 12·4/12 on span 1. F(2) = -4 - 0. F(3) = 0 + 9 and F(4) = -3 come
    // from the point load at a quarter of span 3.
    SetBeam(false, false, { Uniform(2, 12), Unloaded(3), Point(1, 64, 0.25) });
    mc::RunComputation();
    EXPECT_EQ(Beam.F(1), 4);
    EXPECT_EQ(Beam.F(2), -4); // the unloaded span adds nothing
    EXPECT_EQ(Beam.F(3), 9);
    EXPECT_EQ(Beam.F(4), -3);
}

TEST_F(ComputeTest, StiffnessIsASymmetricBand)
{
    SetBeam(false, false, { Unloaded(2, 3), Unloaded(4, 2), Unloaded(1, 1) }, 2);
    mc::RunComputation();
    // EI0 = 2 enters the line stiffness i = ei·EI0/L: 3·2/2 = 3, 2·2/4 = 1 and 1·2/1 = 2.
    EXPECT_EQ(Beam.LineI(1), 3);
    EXPECT_EQ(Beam.LineI(2), 1);
    EXPECT_EQ(Beam.LineI(3), 2);
    // A diagonal entry is 4 times the sum of the i of the spans meeting at that node, e.g. K(2,2)
    // = 4·(3 + 1) = 16. A span's off-diagonal entry is 2i.
    EXPECT_EQ(Beam.K(1, 1), 12);
    EXPECT_EQ(Beam.K(2, 2), 16);
    EXPECT_EQ(Beam.K(3, 3), 12);
    EXPECT_EQ(Beam.K(4, 4), 8);
    EXPECT_EQ(Beam.K(1, 2), 6);
    EXPECT_EQ(Beam.K(3, 4), 4);
    // The band is one wide on each side, so every entry more than one off the diagonal must be
    // zero.
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c) {
            EXPECT_EQ(Beam.K(r, c), Beam.K(c, r));
            if (std::abs(r - c) > 1) {
                EXPECT_EQ(Beam.K(r, c), 0);
            }
        }
}

TEST_F(ComputeTest, RotationsOfSimpleCases)
{
    // With i = 1/2 and qL²/12 = 4, the free-free system is [[2,1],[1,2]]·θ = [4,-4], so θ = (4,
    // -4). Fixing one end leaves a single equation, θ = ±4/(4i) = ±2.
    const double i = 1 / 2.0; // EI0 = EI = 1, L = 2
    const struct {
        const char *name;
        bool flag0, flagN;
        double theta1, theta2;
    } cases[] = {
        { "both ends fixed", true, true, 0, 0 },
        { "left end fixed", true, false, 0, -4.0 / (4 * i) },
        { "right end fixed", false, true, 4.0 / (4 * i), 0 },
        { "both ends free", false, false, 4, -4 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetBeam(c.flag0, c.flagN, { Uniform(2, 12) });
        mc::RunComputation();
        EXPECT_DOUBLE_EQ(Beam.Theta(1), c.theta1);
        EXPECT_DOUBLE_EQ(Beam.Theta(2), c.theta2);
    }
}

TEST_F(ComputeTest, TwoFixedSpansSolveOnlyTheMiddleNode)
{
    SetBeam(true, true, { Uniform(2, 12), Point(3, 10, 0.5, 2) });
    mc::BuildStiffness(Beam.K, Beam.LineI, Beam.EI0, Beam.EI, Beam.L);
    mc::BuildLoadVector(Beam.F, Beam.MFLeft, Beam.MFRight, Beam.L, Beam.Loads);
    // Read before the solve, which rewrites the fixed ends' rows of K. With both ends fixed only
    // node 2 is free, so its rotation must equal F(2)/K(2,2) bit for bit.
    const double expected = Beam.F(2) / Beam.K(2, 2);
    mc::RunComputation();
    EXPECT_EQ(Beam.Theta(1), 0);
    EXPECT_EQ(Beam.Theta(2), expected);
    EXPECT_EQ(Beam.Theta(3), 0);
}

TEST_F(ComputeTest, FixedEndsLeaveTheirMarkInTheSharedMatrix)
{
    SetBeam(true, true, { Uniform(2, 12), Uniform(2, 12), Uniform(2, 12) });
    mc::RunComputation();
    // After a solve with fixed ends, the fixed nodes' rows and columns hold 1 on the diagonal and
    // 0 beside it.
    EXPECT_EQ(Beam.K(1, 1), 1);
    EXPECT_EQ(Beam.K(1, 2), 0);
    EXPECT_EQ(Beam.K(2, 1), 0);
    EXPECT_EQ(Beam.K(4, 4), 1);
    EXPECT_EQ(Beam.K(3, 4), 0);
    EXPECT_EQ(Beam.K(4, 3), 0);
    EXPECT_EQ(Beam.K(2, 2), 4); // interior band untouched
    // The next computation rebuilds the band before the symmetry check.
    Beam.Flag0 = Beam.FlagN = false;
    mc::RunComputation();
    // With free ends again, K(1,1) = 4·(1/2) = 2 and K(1,2) = 2·(1/2) = 1, so nothing of the fixed
    // ends is carried over.
    EXPECT_EQ(Beam.K(1, 1), 2);
    EXPECT_EQ(Beam.K(1, 2), 1);
}

// A reference beam and its expected node moments, one per node. For example, a fixed-free 2 m span
// under 12 gives qL²/8 = 12·4/8 = 6 at the fixed end and 0 at the free one.
struct MomentCase {
    const char *name;
    bool flag0, flagN;
    std::vector<SpanDef> spans;
    std::vector<double> m;
};

const MomentCase kMomentTable[] = {
    { "1 span L=1 fixed-fixed q=12", true, true, { Uniform(1, 12) }, { 1, 1 } },
    { "1 span L=2 fixed-fixed q=12", true, true, { Uniform(2, 12) }, { 4, 4 } },
    { "1 span L=2 fixed-free q=12", true, false, { Uniform(2, 12) }, { 6, 0 } },
    { "1 span L=2 free-fixed q=12", false, true, { Uniform(2, 12) }, { 0, 6 } },
    { "1 span L=2 free-free q=12", false, false, { Uniform(2, 12) }, { 0, 0 } },
    { "1 span L=1 fixed-fixed P=64 a=0.25", true, true, { Point(1, 64, 0.25) }, { 9, 3 } },
    { "1 span L=1 fixed-fixed q=96 a=0.5", true, true, { Uniform(1, 96, 0.5) }, { 5.5, 2.5 } },
    { "2 spans L=2,4 free-free q=12", false, false, { Uniform(2, 12), Uniform(4, 12) },
        { 0, 18, 0 } },
    { "2 spans L=1,1 free-fixed q=84 on span 1", false, true, { Uniform(1, 84), Unloaded(1) },
        { 0, 6, -3 } },
    { "2 spans L=1,1 fixed-fixed P=8 a=0.5 on span 1", true, true,
        { Point(1, 8, 0.5), Unloaded(1) }, { 1.25, 0.5, -0.25 } },
    { "3 spans L=2 free-free q=15", false, false,
        { Uniform(2, 15), Uniform(2, 15), Uniform(2, 15) }, { 0, 6, 6, 0 } },
    { "no loads", true, false, { Unloaded(2), Unloaded(3) }, { 0, 0, 0 } },
    // 2PL/9 at both ends under P at the third points.
    { "1 span L=9 fixed-fixed P=4 at a=1/3 and 2/3", true, true,
        { Point(9, 4, 1 / 3.0).With(PointLoad(4, 2 / 3.0)) }, { 8, 8 } },
};

TEST_F(ComputeTest, NodeMomentsOfTheReferenceBeams)
{
    for (const auto &c : kMomentTable) {
        SCOPED_TRACE(c.name);
        SetBeam(c.flag0, c.flagN, c.spans);
        mc::RunComputation();
        // Stops the case before c.m is indexed past its end if the node counts differ.
        ASSERT_EQ(Beam.M.Count(), static_cast<int>(c.m.size()));
        for (int k = 1; k <= Beam.M.Count(); ++k) {
            EXPECT_NEAR(Beam.M(k), c.m[static_cast<std::size_t>(k - 1)], 1e-12) << "node " << k;
            // The results list shows 15 significant digits: the text must be exact.
            EXPECT_EQ(GeneralText(Beam.M(k)), GeneralText(c.m[static_cast<std::size_t>(k - 1)]))
                << "node " << k;
        }
    }
}

TEST_F(ComputeTest, MomentsDoNotDependOnEI0)
{
    for (const auto &c : kMomentTable) {
        SCOPED_TRACE(c.name);
        // The moments and rotations at EI0 = 1 serve as the reference for every other EI0, tiny
        // and negative ones included.
        SetBeam(c.flag0, c.flagN, c.spans, 1);
        mc::RunComputation();
        const Array1<double> m = Beam.M, theta = Beam.Theta;
        for (double ei0 : { 250.0, 1e-6, -1.0, -37.5 }) {
            SCOPED_TRACE(ei0);
            SetBeam(c.flag0, c.flagN, c.spans, ei0);
            mc::RunComputation();
            for (int k = 1; k <= m.Count(); ++k) {
                EXPECT_NEAR(Beam.M(k), m(k), 1e-12) << "node " << k;
                // Rotations scale with 1/EI0, so a negative EI0 flips their sign.
                EXPECT_NEAR(Beam.Theta(k) * ei0, theta(k), 1e-12) << "node " << k;
            }
        }
    }
}

TEST_F(ComputeTest, AFreeRightEndKeepsItsZeroMoment)
{
    SetBeam(true, false, { Uniform(2, 12), Uniform(300, 12, 1, 0.01), Point(1, 50, 0.9, 100) });
    mc::RunComputation();
    // The free end's zero must be +0. EXPECT_EQ treats -0.0 as equal to 0, so only std::signbit
    // tells them apart.
    EXPECT_EQ(Beam.M(4), 0);
    EXPECT_FALSE(std::signbit(Beam.M(4)));
}

TEST_F(ComputeTest, OrdinaryBeamsKeepTheChainedSolveDigitForDigit)
{
    SetBeam(true, false,
        { Uniform(4, 10), Point(6, 20, 0.3, 2), Uniform(5, 8, 0.6, 1.5), Unloaded(3),
            Uniform(4, 10), Point(2, 7, 0.5, 0.8), Uniform(6, 3) });
    // The four stages run by hand in their order. RunComputation must give the same bits at every
    // node.
    mc::BuildStiffness(Beam.K, Beam.LineI, Beam.EI0, Beam.EI, Beam.L);
    mc::BuildLoadVector(Beam.F, Beam.MFLeft, Beam.MFRight, Beam.L, Beam.Loads);
    mc::CheckAndSolve(Beam.Theta, Beam.K, Beam.F, Beam.Flag0, Beam.FlagN);
    mc::ComputeMoments(Beam.M, Beam.LineI, Beam.Theta, Beam.F, Beam.MFLeft, Beam.Flag0, Beam.FlagN);
    const Array1<double> chained = Beam.M;
    mc::RunComputation();
    for (int k = 1; k <= chained.Count(); ++k)
        EXPECT_EQ(Beam.M(k), chained(k)) << "node " << k;
}

// Two spans sit at the edge between the one-span formula and the chain. For
// these beams the stable solve lists other last digits, so a chain that broke
// and fell back to it would show here.
TEST_F(ComputeTest, TwoSpanBeamsListTheChainsDigits)
{
    const struct {
        const char *name;
        bool flag0, flagN;
        std::vector<SpanDef> spans;
        // Moments as GeneralText prints them, with 15 significant digits after a leading blank.
        std::vector<std::string> listed;
    } cases[] = {
        { "free-free", false, false, { Point(3, 10, 0.5), Uniform(4.5, 11, 1, 2.2) },
            { " 0", " 14.6326013513514", " 0" } },
        { "fixed-free", true, false, { Point(3, 10, 0.5), Uniform(3, 11, 1, 2.2) },
            { " 2.12264150943396", " 7.00471698113207", " 0" } },
        { "free-fixed", false, true, { Point(3, 10, 0.3), Uniform(3, 11) },
            { " 0", " 5.87571428571429", " 9.43714285714286" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SetBeam(c.flag0, c.flagN, c.spans);
        mc::RunComputation();
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(GeneralText(Beam.M(k)), c.listed[std::size_t(k - 1)]) << "node " << k;
    }
}

TEST_F(ComputeTest, AnAsymmetricMatrixIsReportedAndLeavesTheRotations)
{
    std::string reported;
    // The reporter writes by reference into a local, so it is cleared at the end, before that
    // local goes out of scope.
    mc::SetErrorReporter([&](const std::string &text) { reported = text; });
    SetBeam(false, false, { Uniform(2, 12), Uniform(4, 12) });
    mc::BuildStiffness(Beam.K, Beam.LineI, Beam.EI0, Beam.EI, Beam.L);
    mc::BuildLoadVector(Beam.F, Beam.MFLeft, Beam.MFRight, Beam.L, Beam.Loads);
    // K is built by hand so that one entry can be put off by 1e-12 before the check;
    // RunComputation would rebuild the band first.
    Beam.K(2, 3) += 1e-12;
    // A sentinel value: if it is still 42 afterwards, the failed check returned before writing any
    // rotation.
    Beam.Theta(2) = 42;
    EXPECT_FALSE(mc::CheckAndSolve(Beam.Theta, Beam.K, Beam.F, Beam.Flag0, Beam.FlagN));
    EXPECT_EQ(reported, "刚度矩阵不对称！");
    EXPECT_EQ(Beam.Theta(2), 42);
    mc::SetErrorReporter(nullptr);
}

} // namespace
