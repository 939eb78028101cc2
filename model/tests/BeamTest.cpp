#include "model/Beam.h"

#include <gtest/gtest.h>

using namespace zorvik;

namespace {

class BeamTest : public ::testing::Test {
protected:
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

TEST_F(BeamTest, AllocateGivesZeroFilledArraysOfTheRightSize)
{
    Beam.SpanCount = 3;
    AllocateBeam();
    EXPECT_EQ(Beam.EI.Count(), 3);
    EXPECT_EQ(Beam.LoadType.Count(), 3);
    EXPECT_EQ(Beam.M.Count(), 4);
    EXPECT_EQ(Beam.K.Order(), 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Beam.EI(k), 0);
        EXPECT_EQ(Beam.L(k), 0);
        EXPECT_EQ(Beam.Q(k), 0);
        EXPECT_EQ(Beam.PosA(k), 0);
        EXPECT_EQ(Beam.LoadType(k), 0);
    }
}

TEST_F(BeamTest, AllocatingAgainWithTheSameCountDiscardsEverything)
{
    Beam.SpanCount = 2;
    AllocateBeam();
    Beam.EI(2) = 3;
    Beam.LoadType(1) = kPointLoad;
    Beam.K(2, 3) = 7;
    Beam.M(3) = 5;
    AllocateBeam();
    EXPECT_EQ(Beam.EI(2), 0);
    EXPECT_EQ(Beam.LoadType(1), 0);
    EXPECT_EQ(Beam.K(2, 3), 0);
    EXPECT_EQ(Beam.M(3), 0);
}

TEST_F(BeamTest, TheLargestBeamFits)
{
    Beam.SpanCount = kMaxSpans;
    AllocateBeam();
    EXPECT_EQ(Beam.K.Order(), kMaxSpans + 1);
    EXPECT_EQ(Beam.K(kMaxSpans + 1, kMaxSpans + 1), 0);
}

} // namespace
