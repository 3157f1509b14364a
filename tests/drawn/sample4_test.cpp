// Faults a fourth sample of real blazons showed in how they draw: a mark of
// difference drawn at full size over the arms, and "as many" after cotises
// counted as the field's pieces, two wings apart drawn as one, and a pair
// "argent and or" drawn all argent.
// Judged from the pixels and the charges drawn.
#include "drawn.h"

namespace {

TEST_F(Drawn, AMarkOfDifferenceIsSmallAtTheFessPointOrInChief) {
    const struct {
        const char* blazon;
        int y; // where the mark's centre lies: the fess point, or chief centre
    } rows[] = {
        {"Barry of six arg. and az. a fleur-de-lis or for diff.", 120},
        {"Az. a bend or, a crescent for difference argent", 120},
        {"Az. a lion ramp. or a crescent for diff.", 40},
        {"Gu. a lion statant guard. arg. a mullet for diff.", 40},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        const coat_charge& mark = blazon_coat.charges[blazon_coat.charge_count - 1];
        EXPECT_GE(mark.scale, 5.0) << r.blazon;
        EXPECT_EQ(mark.x, 140) << r.blazon;
        EXPECT_EQ(mark.y, r.y) << r.blazon;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
    // The fleur-de-lis alone: a little Or at the middle, none elsewhere.
    ASSERT_TRUE(draw("Barry of six arg. and az. a fleur-de-lis or for diff."));
    EXPECT_GT(pixels(OR, 110, 90, 170, 150), 20);
    EXPECT_EQ(pixels(OR, 0, 0, 279, 80), 0);
    EXPECT_EQ(pixels(OR, 0, 160, 279, 239), 0);
    // A mark on a chief charged with it stays on the chief.
    ASSERT_TRUE(draw("Gu. two bars gemel arg. a chief of the second charged with a mascle sa. "
                     "for diff."));
    EXPECT_LT(blazon_coat.charges[blazon_coat.charge_count - 1].y, 50);
}

TEST_F(Drawn, AsManyAfterCotisesIsTheCotisesNumber) {
    for (const char* blazon : {"Az. a bend betw. two cotises and as many garbs or.",
                               "Sa. a fess betw. two cotises and as many lions or.",
                               "Gu. a chev. or betw. two cotises and as many mullets arg."}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        EXPECT_EQ(blazon_coat.charge_count, 2) << blazon;
        EXPECT_TRUE(no_stand_by()) << blazon;
    }
}

TEST_F(Drawn, TwoWingsApartAreTwoAndAPairConjoinedIsOne) {
    const struct {
        const char* blazon;
        int charges;
    } rows[] = {
        {"Gu. two wings in pale arg.", 2},
        {"Gu. two wings in pale arg. each charged with a mullet sa.", 4},
        {"Az. two wings conjoined or.", 1},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_EQ(blazon_coat.charge_count, r.charges) << r.blazon;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
    // The wings in pale one above the other, a mullet on each.
    ASSERT_TRUE(draw("Gu. two wings in pale arg. each charged with a mullet sa."));
    EXPECT_GT(pixels(SABLE, 100, 40, 180, 110), 20);
    EXPECT_GT(pixels(SABLE, 100, 130, 180, 200), 20);
}

TEST_F(Drawn, APairOfTwoTincturesDrawsTheSecondInTheSecond) {
    for (const char* blazon :
         {"Gu. two keys in saltire arg. and or.", "Az. two lions combatant or and arg."}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        EXPECT_EQ(blazon_coat.charge_count, 2) << blazon;
        EXPECT_GT(pixels(OR, 0, 0, 279, 239), 100) << blazon;
        EXPECT_GT(pixels(ARGENT, 0, 0, 279, 239), 100) << blazon;
    }
    // One tincture named: both charges in it.
    ASSERT_TRUE(draw("Gu. two keys in saltire arg."));
    EXPECT_EQ(pixels(OR, 0, 0, 279, 239), 0);
}

} // namespace
