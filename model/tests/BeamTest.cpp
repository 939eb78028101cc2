/*
 * Tests the global Beam record through two calls: ResetBeam returns it to its program-start state,
 * and AllocateBeam sizes its per-span arrays from SpanCount. Arrays are indexed from 1, and node
 * arrays (M, K) take one more entry than there are spans. The tests set SpanCount before calling
 * AllocateBeam.
 */
#include "model/Beam.h"

#include <gtest/gtest.h>

using namespace zorvik;

namespace {

class BeamTest : public ::testing::Test {
protected:
    // Beam is one global shared by every test, so it is reset on both sides of each test to keep
    // values from leaking between them.
    void SetUp() override { ResetBeam(); }
    void TearDown() override { ResetBeam(); }
};

TEST_F(BeamTest, ProgramStartHasNoBeam)
{
    EXPECT_EQ(Beam.SpanCount, 0);
    EXPECT_EQ(Beam.CurrentI, 0);
    EXPECT_EQ(Beam.EI0, 0);
    EXPECT_FALSE(Beam.Flag0);
    EXPECT_FALSE(Beam.FlagN);
    EXPECT_EQ(Beam.EI.Count(), 0);
    EXPECT_EQ(Beam.K.Order(), 0);
}

TEST_F(BeamTest, AFirstAllocationGivesZeroFilledArraysOfTheRightSize)
{
    Beam.SpanCount = 3;
    AllocateBeam();
    EXPECT_EQ(Beam.EI.Count(), 3);
    EXPECT_EQ(Beam.Loads.Count(), 3);
    // Three spans meet at four nodes, so M and the square K both get SpanCount + 1 entries.
    EXPECT_EQ(Beam.M.Count(), 4);
    EXPECT_EQ(Beam.K.Order(), 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Beam.EI(k), 0);
        EXPECT_EQ(Beam.L(k), 0);
        EXPECT_EQ(Beam.Q(k), 0);
        EXPECT_EQ(Beam.PosA(k), 0);
        EXPECT_EQ(Beam.LoadType(k), 0);
        EXPECT_TRUE(Beam.Loads(k).empty());
    }
}

// Allocating again keeps every span that still exists, as the user gave it,
// and clears every result.
TEST_F(BeamTest, AllocatingAgainKeepsTheSpansThatStillExist)
{
    const struct {
        const char *name;
        std::int16_t before, after;
    } cases[] = {
        { "same count", 3, 3 },
        { "more spans", 3, 5 },
        { "fewer spans", 3, 2 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ResetBeam();
        Beam.SpanCount = c.before;
        AllocateBeam();
        // The checks below expect LoadType, Q and PosA to follow each span's first load; for
        // example, span 2 reads kPointLoad, 22 and 0.25.
        for (int k = 1; k <= c.before; ++k) {
            Beam.EI(k) = k;
            Beam.L(k) = 10 + k;
            Beam.Loads(k) = { { kPointLoad, 20.0 + k, 0.25 }, { kUniformLoad, 3, 1, kLiveCase } };
        }
        // These results get nonzero values so that the second allocation can be seen clearing
        // them.
        Beam.Env.MMax.Allocate(c.before + 1);
        Beam.K(2, 3) = 7;
        Beam.M(3) = 5;
        Beam.R(1) = 4;
        Beam.WMax(1) = 2;
        // For "fewer spans" (3 to 2), span 3 is dropped. For "more spans" (3 to 5), spans 4 and 5
        // arrive zero-filled.
        Beam.SpanCount = c.after;
        AllocateBeam();
        ASSERT_EQ(Beam.EI.Count(), c.after);
        for (int k = 1; k <= c.after; ++k) {
            const bool kept = k <= c.before;
            EXPECT_EQ(Beam.EI(k), kept ? k : 0);
            EXPECT_EQ(Beam.L(k), kept ? 10 + k : 0);
            EXPECT_EQ(Beam.LoadType(k), kept ? kPointLoad : kNoLoad);
            EXPECT_EQ(Beam.Q(k), kept ? 20 + k : 0);
            EXPECT_EQ(Beam.PosA(k), kept ? 0.25 : 0);
            EXPECT_EQ(Beam.Loads(k).size(), kept ? 2u : 0u);
            if (kept) {
                EXPECT_EQ(Beam.Loads(k)[1].loadCase, kLiveCase);
            }
        }
        EXPECT_FALSE(Beam.Env.Computed());
        EXPECT_EQ(Beam.K(2, 3), 0);
        EXPECT_EQ(Beam.M(3), 0);
        EXPECT_EQ(Beam.R(1), 0);
        EXPECT_EQ(Beam.WMax(1), 0);
    }
}

TEST_F(BeamTest, TheLargestBeamFits)
{
    Beam.SpanCount = kMaxSpans;
    AllocateBeam();
    EXPECT_EQ(Beam.K.Order(), kMaxSpans + 1);
    // The last diagonal entry of the largest K must be addressable and zero.
    EXPECT_EQ(Beam.K(kMaxSpans + 1, kMaxSpans + 1), 0);
}

} // namespace
