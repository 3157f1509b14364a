// Faults a sixth sample of real blazons showed: a charge set on, in or
// about "each" of the charges before drawn once (or not at all) instead of
// once with each of them; pairs of charges drawn single; the points of an
// estoile read as a number of further charges.
// Judged from the charges drawn.
#include <string>

#include "charged_pipeline.h"
#include "drawn.h"
#include "shield_colour.h"
#include "svg_drawn.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

// The charges of group g drawn.
std::vector<coat_charge> of_group(int g) {
    std::vector<coat_charge> out;
    for (int i = 0; i < blazon_coat.charge_count; ++i)
        if (blazon_coat.charges[i].group == g) out.push_back(blazon_coat.charges[i]);
    return out;
}

TEST_F(Drawn, AChargeWithEachOfTheChargesBeforeLiesOnEachOfThem) {
    const struct {
        const char* blazon;
        int bearers, borne; // their groups
        bool as_large;      // drawn about each (as large), else on it (smaller)
    } rows[] = {
        {"Az. three crescents on each a mullet or.", 0, 1, false},
        {"Arg. on each of three crescents gu. a mullet or.", 0, 1, false},
        {"Sa. on three bezants a pheon arg.", 0, 1, false},
        {"Arg. on a mullet gu. a bezant.", 0, 1, false},
        {"Arg. a lion ramp. betw. three estoiles each enclosed by a crescent gu.", 1, 2, true},
        {"Gu. three crosiers each enfiled with a stag's head or.", 0, 1, true},
        {"Arg. three crescents sa. betw. the horns of each a fleur-de-lis or.", 0, 1, false},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        std::vector<coat_charge> under = of_group(r.bearers), over = of_group(r.borne);
        ASSERT_FALSE(under.empty()) << r.blazon;
        ASSERT_EQ(over.size(), under.size()) << r.blazon;
        for (const coat_charge& u : under) {
            bool met = false;
            for (const coat_charge& o : over)
                if (o.x == u.x && o.y == u.y) {
                    met = true;
                    if (r.as_large) // a larger scale draws smaller
                        EXPECT_LE(o.scale, u.scale) << r.blazon;
                    else
                        EXPECT_GT(o.scale, u.scale) << r.blazon;
                }
            EXPECT_TRUE(met) << r.blazon << " at " << u.x << "," << u.y;
        }
    }
}

TEST_F(Drawn, APairIsTwoChargesCrossedInSaltire) {
    const char* rows[] = {
        "Gu. three pairs of keys in saltire or.",
        "Gu. three pairs of keys or.",
        "Az. a pair of swords arg.",
    };
    for (const char* blazon : rows) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        std::vector<coat_charge> drawn = of_group(0);
        ASSERT_FALSE(drawn.empty()) << blazon;
        // Each charge has its fellow at its place, turned the other way.
        for (const coat_charge& a : drawn) {
            int fellows = 0;
            for (const coat_charge& b : drawn)
                fellows += b.x == a.x && b.y == a.y && b.bendwise && a.bendwise &&
                           b.mirrored != a.mirrored;
            EXPECT_EQ(fellows, 1) << blazon << " at " << a.x << "," << a.y;
        }
        EXPECT_TRUE(no_stand_by()) << blazon;
    }
}

TEST_F(Drawn, ThePointsOfAnEstoileAreNoCharges) {
    const struct {
        const char* blazon;
        int charges;
    } rows[] = {
        {"Az. three estoiles of twelve points or.", 3},
        {"Az. an estoile of eight points or.", 1},
        {"Arg. three mullets of six points gu.", 3},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_EQ(blazon_coat.charge_count, r.charges) << r.blazon;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
}

TEST_F(Drawn, AsTheFirstOnAFieldOfAPatternIsItsFirstTincture) {
    const struct {
        const char* blazon;
        int group, tincture;
    } rows[] = {
        {"Chequy or and az. a lion ramp. as the first.", 0, TINCTURE_OR},
        {"Chequy or and az. a lion ramp. as the second.", 0, TINCTURE_AZURE},
        {"Vair a lion ramp. gu. a chief as the first.", 1, TINCTURE_VAIR},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        const coat_group* group = coat_group_at(blazon_coat, r.group);
        ASSERT_NE(group, nullptr) << r.blazon;
        EXPECT_EQ(group->tincture, r.tincture) << r.blazon;
    }
}

TEST_F(Drawn, ChequyOfAFurShowsTheFur) {
    constexpr int WHITE = 15; // Ermine's ground
    const struct {
        const char* blazon;
        int x0, y0, x1, y1; // a region of the chequy piece
        int shows, never;   // a colour of the fur seen there, one not
    } rows[] = {
        {"Gu. a bend chequy erm. and sa.", 130, 110, 150, 130, WHITE, GULES},
        {"Chequy erminois and or.", 0, 0, 279, 239, SABLE, ARGENT},
        {"Chequy erm. and az.", 0, 0, 279, 239, WHITE, ARGENT},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_GT(share(r.shows, r.x0, r.y0, r.x1, r.y1), 0.01) << r.blazon;
        EXPECT_EQ(share(r.never, r.x0, r.y0, r.x1, r.y1), 0.0) << r.blazon;
    }
}

TEST_F(Drawn, AChiefPerFessIsHalvedAtItsOwnMiddle) {
    const struct {
        const char* blazon;
        int upper, lower; // the colours of its halves
    } rows[] = {
        {"Az. a chief per fess or and gu.", OR, GULES},
        {"Arg. a lion ramp. sa. a chief per fess indented of the first and second.", ARGENT, SABLE},
        {"Arg. a lion ramp. gu. a chief per fess indented of the first and sa.", ARGENT, SABLE},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_GT(share(r.upper, 20, 2, 260, 8), 0.9) << r.blazon;
        EXPECT_GT(share(r.lower, 20, 34, 260, 38), 0.9) << r.blazon;
    }
}

using Sample6Svg = SvgDrawn;

TEST_F(Sample6Svg, DropsOnAChargeAreItsOwn) {
    // The lion Or strewn with drops Gules: the drops are seen on it, and it
    // is never painted in the field's pair (Argent strewn with Azure).
    rgba_image im;
    std::string error;
    ASSERT_TRUE(render("Az. a lion ramp. or goutty de sang.", im, error)) << error;
    int gules = 0, argent = 0;
    for (int y = 40; y < 200; y += 2)
        for (int x = 60; x < 220; x += 2) {
            std::string c =
                colour_at(im, x * vec::SHIELD_WIDTH / 280, y * vec::SHIELD_HEIGHT / 240);
            gules += c == vec::heraldic_colour(TINCTURE_GULES);
            argent += c == vec::heraldic_colour(TINCTURE_ARGENT);
        }
    EXPECT_GT(gules, 10);
    EXPECT_EQ(argent, 0);
}

} // namespace
