// Faults a fifth sample of real blazons showed in how they draw: a charge
// over all lost on charges of its own tincture, two different charges in
// saltire drawn one over the other, and the arrangement of charges undone by
// a word about one of their parts.
// Judged from the pixels and the charges drawn.
#include <string>

#include "charged_pipeline.h"
#include "drawn.h"
#include "shield_colour.h"
#include "svg_drawn.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

TEST_F(Drawn, TwoDifferentChargesInSaltireAreCrossed) {
    const struct {
        const char* blazon;
        int first, second; // charge indices of the pair crossed
    } rows[] = {
        {"Az. a crosier and a sword in saltire arg. on a chief of the last a thistle vert.", 0, 1},
        {"Gu. a sword and a key in saltire or.", 0, 1},
        // A part of the keys pointing in chief leaves them crossed.
        {"Gu. two keys in saltire wards in chief addorsed arg. over all a sword in pale point "
         "upwards.",
         0, 1},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        ASSERT_GT(blazon_coat.charge_count, r.second) << r.blazon;
        const coat_charge& a = blazon_coat.charges[r.first];
        const coat_charge& b = blazon_coat.charges[r.second];
        EXPECT_TRUE(a.bendwise && b.bendwise) << r.blazon;
        EXPECT_NE(a.mirrored, b.mirrored) << r.blazon;
        EXPECT_EQ(a.x, 140) << r.blazon;
        EXPECT_EQ(b.x, 140) << r.blazon;
        EXPECT_EQ(a.y, b.y) << r.blazon;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
}

TEST_F(Drawn, AChargeOverAllOfTheTinctureBeneathIsOutlined) {
    // The lamb lies mostly on the keys, both Or: only its sable outline
    // tells it from them. Without it no sable is drawn at all.
    ASSERT_TRUE(draw("Az. two keys in saltire over all a lamb couchant all or."));
    EXPECT_EQ(blazon_coat.charge_count, 3);
    EXPECT_GT(pixels(SABLE, 90, 70, 190, 170), 40);
    ASSERT_TRUE(draw("Az. two keys in saltire or."));
    EXPECT_EQ(pixels(SABLE, 0, 0, 280, 240), 0);
}

TEST_F(Drawn, ChargesInNamedQuartersLieInEachQuarter) {
    // The quarters' middles: dexter chief, sinister chief, dexter base,
    // sinister base.
    const struct {
        const char* blazon;
        int quarters; // bit k: a charge in quarter k + 1
    } rows[] = {
        {"Quarterly gu. and az. in the first and fourth quarters a dove arg.", 0b1001},
        {"Quarterly or and gu. in the second and third quarters a mullet az.", 0b0110},
        {"Quarterly arg. and az. in the first quarter a lion pass. gu.", 0b0001},
        {"Quarterly or and gu. in the second quarter a lion pass. arg.", 0b0010},
        {"Quarterly per fess indented arg. and gu. in the first quarter a martlet sa.", 0b0001},
        {"Quarterly or and gu. in the first and fourth quarters three mullets az.", 0b1001},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        int seen = 0;
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            seen |= 1 << ((c.x < 140 ? 0 : 1) + (c.y < 120 ? 0 : 2));
            // Well inside its quarter, clear of the lines between them.
            EXPECT_GT(std::abs(c.x - 140), 20) << r.blazon;
            EXPECT_GT(std::abs(c.y - 120), 20) << r.blazon;
        }
        EXPECT_EQ(seen, r.quarters) << r.blazon;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
}

TEST_F(Drawn, ChargesOnAnOrdinaryWithinABordureLieOnTheOrdinary) {
    const struct {
        const char* blazon;
        int bordure; // its colour
    } rows[] = {
        {"Arg. on a bend gu. within a bordure or three mullets of the field.", OR},
        {"Az. on a bend or within a bordure arg. three bitterns sa. membered gu.", ARGENT},
        {"Arg. on a plain bend gu. within a bordure engr. of the second a lion pass. of the first.",
         GULES},
        // The bordure's own charges stay on it, the others go on the bend.
        {"Arg. on a bend sa. within a bordure engr. gu. charged with eight bezants three owls arg.",
         GULES},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        int on_bend = 0;
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            if (c.roundel) continue; // the bordure's bezants
            // The bend runs from dexter chief to sinister base: y near 0.86 x.
            on_bend += c.bendwise && std::abs(c.y - c.x * 240 / 280) < 20;
        }
        int roundels = 0;
        for (int i = 0; i < blazon_coat.charge_count; ++i)
            roundels += blazon_coat.charges[i].roundel;
        EXPECT_GE(on_bend, 1) << r.blazon;
        EXPECT_EQ(on_bend + roundels, blazon_coat.charge_count) << r.blazon;
        // The bordure is drawn all the same, down the dexter side.
        EXPECT_GT(share(r.bordure, 0, 100, 6, 140), 0.5) << r.blazon;
    }
}

TEST_F(Drawn, ChargesBetweenAChevronOrAFessInAnyNumberAreDrawn) {
    const struct {
        const char* blazon;
        int charges, in_chief; // drawn, and of them above the fess point
    } rows[] = {
        {"Az. a chev. betw. four fleurs-de-lis and over all a pile or.", 4, 2},
        {"Arg. a chev. gu. betw. six mullets sa.", 6, 4},
        {"Arg. a chevron gu. betw. ten crosses crosslet sa.", 10, 6},
        {"Arg. a fess gu. betw. five mullets sa.", 5, 3},
        {"Arg. a fess gu. betw. seven martlets sa.", 7, 4},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        int charges = 0, in_chief = 0;
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            if (c.group != 1) continue;
            ++charges;
            in_chief += c.y < 120;
        }
        EXPECT_EQ(charges, r.charges) << r.blazon;
        EXPECT_EQ(in_chief, r.in_chief) << r.blazon;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
    // The chevron's charges in chief are shared alike by its two sides.
    ASSERT_TRUE(draw("Arg. a chevron gu. betw. ten crosses crosslet sa."));
    EXPECT_EQ(pixels(SABLE, 0, 0, 140, 100), pixels(SABLE, 140, 0, 280, 100));
}

TEST_F(Drawn, AnOrdinaryOfFusilsIsItsFusilsConjoined) {
    const struct {
        const char* blazon;
        int count;
        bool bendwise; // along a bend
    } rows[] = {
        {"Arg. a fess of four fusils gu.", 4, false},
        {"Arg. a fess of five lozenges gu.", 5, false},
        {"Arg. a bend of five fusils gu.", 5, true},
        {"Arg. a fess fusily gu.", 5, false},
        {"Arg. a bend lozengy sa.", 5, true},
        {"Arg. a pale fusily gu.", 4, false},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        // Charges, not an ordinary beneath them.
        EXPECT_EQ(blazon_coat.charge_count, r.count) << r.blazon;
        for (int i = 0; i < blazon_coat.paint_count; ++i)
            EXPECT_NE(blazon_coat.paints[i].op, PAINT_ORDINARY) << r.blazon;
        for (int i = 0; i < blazon_coat.charge_count; ++i)
            EXPECT_EQ(blazon_coat.charges[i].bendwise, r.bendwise) << r.blazon;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
    // Across a fess they meet: the line through their middles crosses one
    // run of gules, the fusils' sides touching.
    ASSERT_TRUE(draw("Arg. a fess of four fusils gu."));
    EXPECT_EQ(runs(GULES, 0, 120, 279, 120), 1);
    // Drawn at their own size, each of them is drawn, not the first alone:
    // gules about each one's middle.
    ASSERT_TRUE(draw("Argent three fusils conjoined in fess gules"));
    ASSERT_EQ(blazon_coat.charge_count, 3);
    for (int i = 0; i < blazon_coat.charge_count; ++i) {
        const coat_charge& c = blazon_coat.charges[i];
        EXPECT_GT(pixels(GULES, c.x - 3, c.y - 3, c.x + 4, c.y + 4), 20) << i;
    }
    // Of two tinctures it is the ordinary in the pattern.
    ASSERT_TRUE(draw("Arg. a bend lozengy or and gu."));
    EXPECT_EQ(blazon_coat.charge_count, 0);
}

TEST_F(Drawn, AFrettyFieldWithALineOrSharingTheNextTinctureIsDrawn) {
    // (40, 114) lies on a band of the lattice, away from any single fret.
    const struct {
        const char* blazon;
        int fret;
    } rows[] = {
        {"Gu. fretty engr. arg. a chief or.", ARGENT},
        {"Arg. fretty engr. and a chief az.", AZURE},
        {"Erm. fretty and a bordure indented gu.", GULES},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_EQ(blazon_coat.field.fretty, r.fret == ARGENT  ? TINCTURE_ARGENT
                                            : r.fret == AZURE ? TINCTURE_AZURE
                                                              : TINCTURE_GULES)
            << r.blazon;
        EXPECT_EQ(shield_colour(40, 114), r.fret) << r.blazon;
    }
}

TEST_F(Drawn, AMulletPiercedOfSixPointsHasSix) {
    for (const char* blazon :
         {"Az. a mullet pierced of six points or.", "Az. three mullets pierced of six points or.",
          "Az. a pierced mullet of six points or."}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        ASSERT_GT(picture.trace_count, 0) << blazon;
        for (int i = 0; i < picture.trace_count; ++i)
            EXPECT_NE(std::string(picture.trace[i].path).find("mullet6"), std::string::npos)
                << blazon << ": " << picture.trace[i].path;
        EXPECT_TRUE(no_stand_by()) << blazon;
    }
}

TEST_F(Drawn, ABirdStandingOnAChargeIsDrawnAboveIt) {
    const struct {
        const char* blazon;
        int bird, bearer; // their tinctures
    } rows[] = {
        {"Arg. a falcon perched on a hand gu.", GULES, GULES},
        {"Az. a falcon sa. preying on a cock or.", SABLE, OR},
        {"Arg. an eagle displ. sa. standing on a staff raguly fesswise in base vert.", SABLE, VERT},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        ASSERT_EQ(blazon_coat.charge_count, 2) << r.blazon;
        const coat_charge& bird = blazon_coat.charges[0];
        const coat_charge& bearer = blazon_coat.charges[1];
        EXPECT_LT(bird.y, 120) << r.blazon;
        EXPECT_GT(bearer.y, 150) << r.blazon;
        EXPECT_EQ(bird.x, bearer.x) << r.blazon;
        // Each in its own tincture, the bird mostly above the bearer.
        EXPECT_GT(pixels(r.bird, 60, 40, 220, 130), 300) << r.blazon;
        EXPECT_GT(pixels(r.bearer, 60, 150, 220, 235), 100) << r.blazon;
    }
}

TEST_F(Drawn, ABordureCounterchangedHasItsCornersCounterchanged) {
    const struct {
        const char* blazon;
        int x, y, colour; // a corner of the bordure
    } rows[] = {
        {"Per pale arg. and gu. a bordure counterchanged.", 4, 4, GULES},
        {"Per pale arg. and gu. a bordure counterchanged.", 275, 4, ARGENT},
        {"Per pale arg. and gu. a bordure counterchanged.", 4, 235, GULES},
        {"Per pale arg. and gu. a bordure counterchanged.", 275, 235, ARGENT},
        {"Per fess arg. and gu. a bordure counterchanged.", 4, 4, GULES},
        {"Per fess arg. and gu. a bordure counterchanged.", 275, 235, ARGENT},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_EQ(shield_colour(r.x, r.y), r.colour) << r.blazon << " at " << r.x << "," << r.y;
    }
}

TEST_F(Drawn, RemarksInBracketsAreNoPartOfTheArms) {
    const struct {
        const char* blazon;
        const char* without;
    } rows[] = {
        {"Arg. a saltire engr. betw. four roses (or cinquefoils) gu.",
         "Arg. a saltire engr. betw. four roses gu."},
        {"Gu. three bars (another a fess) or.", "Gu. three bars or."},
        {"Az. a mullet (sometimes pierced) arg. on a chief or.",
         "Az. a mullet arg. on a chief or."},
        // A mark of difference in brackets is the mark all the same.
        {"Sa. a wolf salient and in the dexter chief a crescent (for diff.) arg.",
         "Sa. a wolf salient and in the dexter chief a crescent for diff. arg."},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.without)) << r.without;
        std::vector<int> plain;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x) plain.push_back(shield_colour(x, y));
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        int differ = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x)
                differ += plain[size_t(y * 280 + x)] != shield_colour(x, y);
        EXPECT_EQ(differ, 0) << r.blazon;
    }
}

TEST_F(Drawn, FloryAndAChargeStrewsTheFieldWithFleursDeLis) {
    ASSERT_TRUE(draw("Az. flory and a lion ramp. or, over all a bend compony arg. and gu."));
    ASSERT_GE(blazon_coat.group_count, 1);
    EXPECT_TRUE(blazon_coat.groups[0].semy);
    // Fleurs in the dexter base corner, clear of the lion and the bend.
    EXPECT_GT(pixels(OR, 0, 150, 60, 239), 20);
    EXPECT_TRUE(no_stand_by());
}

TEST_F(Drawn, AnOrdinaryLozengyHasItsLozengesAlongItsBand) {
    // Lozenges laid along the band mirror about its middle line; upright on
    // the shield they do not, on a bend.
    const struct {
        const char* blazon;
        double ux, uy; // the band's direction from the fess point
    } rows[] = {
        {"Arg. a bend lozengy or and gu.", 280, 240},
        {"Arg. a bend sinister fusily or and az.", -280, 240},
        {"Arg. a fess lozengy or and gu.", 1, 0},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        double n = std::hypot(r.ux, r.uy), ux = r.ux / n, uy = r.uy / n;
        int pairs = 0, alike = 0;
        for (double t = -100; t <= 100; t += 3)
            for (double d = 4; d <= 18; d += 7) {
                auto at = [&](double side) {
                    return shield_colour(int(std::lround(140 + t * ux - side * d * uy)),
                                         int(std::lround(120 + t * uy + side * d * ux)));
                };
                ++pairs;
                alike += at(1) == at(-1);
            }
        EXPECT_GT(double(alike) / pairs, 0.9) << r.blazon;
    }
}

TEST_F(Drawn, ANumberAfterRowsAndTheirTinctureOpensTheNextGroup) {
    for (const char* blazon :
         {"Arg. on a fess betw. four fleurs-de-lis two and two gu. two fleurs-de-lis of the first.",
          "Or on a fess betw. four fleurs-de-lis two and two gu. two fleurs-de-lis of the "
          "field."}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        EXPECT_EQ(blazon_coat.charge_count, 6) << blazon;
        EXPECT_TRUE(no_stand_by()) << blazon;
        // The last two on the fess.
        for (int i = 4; i < blazon_coat.charge_count; ++i)
            EXPECT_EQ(blazon_coat.charges[i].y, 120) << blazon;
    }
}

TEST_F(Drawn, AnOrdinaryOfPiecesIsDrawnInItsStripes) {
    const struct {
        const char* blazon;
        int x0, y0, x1, y1; // a line across the stripes, inside the ordinary
        std::vector<int> seen;
    } rows[] = {
        {"Arg. a chief paly of six or and gu.", 0, 20, 279, 20, {OR, GULES, OR, GULES, OR, GULES}},
        {"Arg. a chevron paly or and gu.", 30, 205, 130, 130, {OR, GULES, OR}},
        {"Az. a fess barry of six arg. and gu.",
         140,
         92,
         140,
         148,
         {ARGENT, GULES, ARGENT, GULES, ARGENT, GULES}},
        {"Arg. a chief bendy or and az.", 0, 30, 279, 30, {OR, AZURE, OR, AZURE}},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_EQ(pieces_along(r.x0, r.y0, r.x1, r.y1), r.seen) << r.blazon;
    }
}

using Sample5Svg = SvgDrawn;

TEST_F(Sample5Svg, AFrettyFieldIsTheLatticeNotOneFret) {
    rgba_image im;
    std::string error;
    ASSERT_TRUE(render("Sa. fretty or.", im, error)) << error;
    // Screen pixel (x, y) is (x / 280, y / 240) of the shield's units.
    auto at = [&](double x, double y) {
        return colour_at(im, x * vec::SHIELD_WIDTH / 280, y * vec::SHIELD_HEIGHT / 240);
    };
    const std::string fret = vec::heraldic_colour(TINCTURE_OR);
    const std::string field = vec::heraldic_colour(TINCTURE_SABLE);
    EXPECT_EQ(at(40, 114), fret);   // a band no single fret has
    EXPECT_EQ(at(140, 120), fret);  // the crossing at the fess point
    EXPECT_EQ(at(140, 80), field);  // inside a mesh
    EXPECT_EQ(at(100, 200), field); // inside another
}

} // namespace
