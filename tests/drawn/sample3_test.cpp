// Faults a third sample of real blazons showed in how their words are read:
// "the" as a single charge's article, drops named by their liquid after
// "de", a pair combatant wherever the pair is placed, a semé and fretty
// together, charges with no number strewn over the field or the ordinary
// before, and a charge on a beast's breast.
// Judged from the pixels and the charges drawn.
#include <cstring>

#include "drawn.h"

namespace {

TEST_F(Drawn, TheBeforeAChargeIsItsArticle) {
    for (const char* blazon : {"Or the sun in splendour gu.", "Az. the sun or."}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        ASSERT_EQ(blazon_coat.charge_count, 1) << blazon;
        EXPECT_NE(std::strstr(picture.trace[0].path, "sun"), nullptr) << blazon;
        EXPECT_TRUE(no_stand_by()) << blazon;
    }
    // "of the first", "the field" still name tinctures, not charges.
    ASSERT_TRUE(draw("Arg. on a chief gu. a mullet of the first."));
    EXPECT_GT(pixels(ARGENT, 100, 0, 180, 50), 50);
}

TEST_F(Drawn, DropsTakeTheTinctureOfTheirLiquid) {
    const struct {
        const char* blazon;
        int drops;
    } rows[] = {
        {"Gu. a cinquefoil arg. goutty de poix.", SABLE},
        {"Vert a cinquefoil arg. goutty de sang.", GULES},
        {"Gu. a cinquefoil arg. goutty d'or.", OR},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        // The drops lie on the cinquefoil at the shield's middle, and no Or
        // shows where they are of another tincture.
        EXPECT_GT(pixels(r.drops, 90, 70, 190, 170), 20) << r.blazon;
        if (r.drops != OR) { EXPECT_EQ(pixels(OR, 0, 0, 279, 239), 0) << r.blazon; }
    }
}

TEST_F(Drawn, CombatantPairsFaceEachOtherWhereverPlaced) {
    for (const char* blazon :
         {"Sa. two lions combatant or.", "Sa. two chev. arg. in chief as many lions combatant or.",
          "Az. a fess or in base two lions combatant or."}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        ASSERT_EQ(blazon_coat.charge_count, 2) << blazon;
        const coat_charge& a = blazon_coat.charges[0];
        const coat_charge& b = blazon_coat.charges[1];
        const coat_charge& dexter = a.x < b.x ? a : b;
        const coat_charge& sinister = a.x < b.x ? b : a;
        // The pictures face dexter: the dexter beast turned to the sinister
        // one, the sinister one as drawn.
        EXPECT_TRUE(dexter.mirrored) << blazon;
        EXPECT_FALSE(sinister.mirrored) << blazon;
    }
}

TEST_F(Drawn, ASemyAndFrettyDrawsBoth) {
    ASSERT_TRUE(draw("Vert semy of fleurs-de-lis or a chief erm."));
    double semy = share(OR, 0, 70, 279, 239);
    ASSERT_TRUE(draw("Vert semy of fleurs-de-lis and fretty of eight or a chief erm."));
    // The fleurs-de-lis still strewn, and the fretty's bands over them.
    EXPECT_EQ(blazon_coat.charge_count, 60);
    EXPECT_GT(share(OR, 0, 70, 279, 239), semy + 0.15);
    EXPECT_GT(share(VERT, 0, 70, 279, 239), 0.3);
}

TEST_F(Drawn, UnnumberedChargesAreStrewnOnTheOrdinaryBefore) {
    ASSERT_TRUE(draw("Arg. on a cross gu. gouttes d'or."));
    // Drops down the cross's pale and along its arms, none on the field.
    EXPECT_GT(pixels(OR, 120, 0, 160, 100), 50);
    EXPECT_GT(pixels(OR, 0, 100, 100, 140), 50);
    EXPECT_EQ(pixels(OR, 0, 0, 100, 90), 0);
    EXPECT_EQ(pixels(OR, 180, 150, 279, 239), 0);
}

TEST_F(Drawn, UnnumberedChargesAfterTheFieldAreStrewnOverIt) {
    ASSERT_TRUE(draw("Az. fleurs-de-lis or"));
    EXPECT_GT(blazon_coat.charge_count, 12);
    // Over the whole field, top to bottom and side to side.
    EXPECT_GT(pixels(OR, 0, 0, 139, 119), 100);
    EXPECT_GT(pixels(OR, 140, 120, 279, 239), 100);
}

TEST_F(Drawn, AChargeOnABeastsBreastIsSmallAtItsBreast) {
    for (const char* blazon :
         {"Arg. a crane sa. membered gu. on the breast a crescent or.",
          "Arg. a lion gu. a plate at the breast", "Az. a lion or on the shoulder a mullet gu.",
          "Arg. a lion ramp. contourne gu. a plate at the shoulder"}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        ASSERT_EQ(blazon_coat.charge_count, 2) << blazon;
        const coat_charge& beast = blazon_coat.charges[0];
        const coat_charge& on = blazon_coat.charges[1];
        // Smaller than the beast by far, and within its middle, before it.
        EXPECT_GE(on.scale, 3.5 * beast.scale) << blazon;
        EXPECT_LT(std::abs(on.x - beast.x), 25) << blazon;
        EXPECT_LT(std::abs(on.y - beast.y), 25) << blazon;
        EXPECT_EQ(on.x < beast.x, !beast.mirrored) << blazon;
    }
}

} // namespace
