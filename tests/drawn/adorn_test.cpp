// Crowns and collars worn by charges: each blazon against the groups it
// gives, and the crown's or collar's tincture found where it belongs on the
// screen, on the head of each charge that wears it, at the neck for a
// collar, mirrored with a beast contourné; in vector form, shown at all.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "charged_pipeline.h"
#include "drawn.h"
#include "groups_said.h"
#include "interpreter/adorn.h"
#include "shield_colour.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

class Adorned : public Drawn {
  protected:
    // The charges of group g, as placed.
    static std::vector<coat_charge> charges_of(int g) {
        std::vector<coat_charge> out;
        for (int i = 0; i < blazon_coat.charge_count; ++i)
            if (blazon_coat.charges[i].group == g) out.push_back(blazon_coat.charges[i]);
        return out;
    }
    // The pixels of colour c within `reach` shield pixels (at scale 1) of a
    // charge's middle, above and below it, on its head side (dexter unless
    // mirrored) and on the other.
    struct quarters {
        int above_head = 0, above_other = 0, below = 0;
        double mean_y = 0; // of all of them, from the charge's middle, down positive
    };
    static quarters colour_about(const coat_charge& c, int colour, int reach = 60) {
        quarters q;
        int r = int(reach / c.scale);
        long sum = 0, n = 0;
        for (int y = c.y - r; y <= c.y + r; ++y)
            for (int x = c.x - r; x <= c.x + r; ++x) {
                if (x < 0 || x >= 280 || y < 0 || y >= 240 || shield_colour(x, y) != colour)
                    continue;
                bool dexter = x < c.x;
                if (y >= c.y)
                    ++q.below;
                else if (dexter != c.mirrored)
                    ++q.above_head;
                else
                    ++q.above_other;
                sum += y - c.y, ++n;
            }
        q.mean_y = n ? double(sum) / n : 0;
        return q;
    }
};

TEST_F(Adorned, WhatIsWornIsAGroupOfItsOwnAfterTheWearer) {
    const struct {
        const char* blazon;
        const char* groups;
    } cases[] = {
        {"Gu. a lion ramp. or crowned az.", "lion.1 1 Or; crown 1 Azure"},
        {"Arg. three leopards' heads gu. ducally crowned or", "leopards.hd 3 Gules; coronet 3 Or"},
        {"Arg. three hearts gu. crowned or", "hearts 3 Gules; crown 3 Or"},
        {"Gu. a lion pass. guard. or imperially crowned az.", "lion.23 1 Or; crown 1 Azure"},
        {"Or a lion ramp. double tailed gu. collared az.", "lion.1 1 Gules; ring 1 Azure"},
        {"Az. a greyhound courant arg. collared gu.", "greyhound.0 1 Argent; ring 1 Gules"},
        {"Gu. a swan arg. ducally gorged or", "swan 1 Argent; coronet 1 Or"},
        {"Gu. a swan arg. gorged with a ducal coronet az.", "swan 1 Argent; coronet 1 Azure"},
        {"Az. three lions pass. guard. or crowned with an antique crown gu.",
         "lions.23 3 Or; crown 3 Gules"},
        // The tincture named after another part, or after the field's.
        {"Or a lion ramp. gu. armed and crowned az.",
         "lion.1 1 Gules; lion.1c 1 Azure; crown 1 Azure"},
        {"Or a lion ramp. gu. crowned and armed az.",
         "lion.1 1 Gules; crown 1 Azure; lion.1c 1 Azure"},
        {"Az. a lion ramp. or crowned of the field", "lion.1 1 Or; crown 1 Azure"},
        // No tincture, or proper: a crown of gold.
        {"Gu. a lion ramp. arg. crowned", "lion.1 1 Argent; crown 1 Or"},
        {"Gu. a lion ramp. arg. royally crowned ppr.", "lion.1 1 Argent; crown 1 Or"},
        {"Arg. a lion ramp. sa. murally crowned", "lion.1 1 Sable; crown 1 Or"},
        // Crowned before its tincture: the charge's tincture is the crown's.
        {"Gu. a lion ramp, crowned or.", "lion.1 1 Or; crown 1 Or"},
        {"Az. an eagle displ. and crowned arg.", "eagle.1 1 Argent; crown 1 Argent"},
        {"Gu. three lions pass, guard, in pale crowned or.", "lions.23 3 Or in 3; crown 3 Or"},
        // Both, each a group.
        {"Gu. a lion ramp. or crowned az. and collared arg.",
         "lion.1 1 Or; crown 1 Azure; ring 1 Argent"},
        // What follows is read as before: the crosses about the lion, the
        // bordure round it.
        {"Gu. a lion ramp. or crowned az. betw. three crosses arg.",
         "lion.1 1 Or; cross 3 Argent between; crown 1 Azure"},
        {"Vert a lion ramp. crowned betw. three arrows or.",
         "lion.1 1 Or; arrows 3 Or between; crown 1 Or"},
        {"Arg. a lion ramp. gu. crowned or within a bordure sa.",
         "lion.1 1 Gules; crown 1 Or; bordure 1 Sable"},
        // No charge to wear it: nothing drawn for it.
        {"Gu. a fess or crowned az.", "fess 1 Or"},
        {"Gu. a lion ramp. or", "lion.1 1 Or"},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.blazon)) << c.blazon;
        EXPECT_EQ(groups_said(), c.groups) << c.blazon;
        EXPECT_TRUE(no_stand_by()) << c.blazon;
    }
}

// Crowned "between": the crosses are placed about the lion as about one
// uncrowned, and the crown follows the lion where that leaves it.
TEST_F(Adorned, TheWearerBetweenChargesIsPlacedAsUncrowned) {
    ASSERT_TRUE(draw("Gu. a lion ramp. or betw. three crosses arg."));
    std::vector<coat_charge> lion = charges_of(0), crosses = charges_of(1);
    SetUp();
    ASSERT_TRUE(draw("Gu. a lion ramp. or crowned az. betw. three crosses arg."));
    std::vector<coat_charge> crowned = charges_of(0), about = charges_of(1), crown = charges_of(2);
    ASSERT_EQ(crowned.size(), 1u);
    ASSERT_EQ(crown.size(), 1u);
    EXPECT_EQ(crowned[0].scale, lion[0].scale);
    ASSERT_EQ(about.size(), crosses.size());
    for (size_t i = 0; i < about.size(); ++i) {
        EXPECT_EQ(about[i].x, crosses[i].x);
        EXPECT_EQ(about[i].y, crosses[i].y);
    }
    quarters q = colour_about(crowned[0], colour::BLUE);
    EXPECT_GT(q.above_head, 8);
    EXPECT_EQ(q.below, 0);
}

// The crown's tincture at the head of each charge that wears it, above the
// charge's middle, on the side it faces; none below its middle.
TEST_F(Adorned, TheCrownSitsOnTheHeadOfEachWearer) {
    const struct {
        const char* blazon;
        int colour;
        bool head_side; // the head lies to one side (a beast), not in the middle
    } cases[] = {
        {"Gu. a lion ramp. or crowned az.", colour::BLUE, true},
        {"Gu. a lion pass. or crowned az.", colour::BLUE, true},
        {"Gu. a lion pass. guard. or crowned az.", colour::BLUE, true},
        {"Gu. a lion ramp. contourne or crowned az.", colour::BLUE, true},
        {"Gu. three lions ramp. or crowned az.", colour::BLUE, true},
        {"Az. an eagle displayed sa. crowned gu.", colour::RED, false},
        {"Arg. a leopard's face gu. crowned az.", colour::BLUE, false},
        {"Arg. three leopards' heads gu. ducally crowned az.", colour::BLUE, false},
        {"Arg. three hearts gu. crowned az.", colour::BLUE, false},
        {"Az. a swan arg. ducally crowned gu.", colour::RED, true},
        {"Az. a greyhound courant arg. crowned gu.", colour::RED, true},
        {"Arg. a griffin segreant sa. crowned gu.", colour::RED, true},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.blazon)) << c.blazon;
        std::vector<coat_charge> wearers = charges_of(0);
        ASSERT_FALSE(wearers.empty()) << c.blazon;
        EXPECT_EQ(charges_of(1).size(), wearers.size()) << c.blazon;
        for (const coat_charge& w : wearers) {
            quarters q = colour_about(w, c.colour);
            EXPECT_GT(q.above_head + q.above_other, 8) << c.blazon << " at " << w.x << "," << w.y;
            EXPECT_EQ(q.below, 0) << c.blazon << " at " << w.x << "," << w.y;
            if (c.head_side) { EXPECT_GT(q.above_head, q.above_other) << c.blazon; }
        }
    }
}

// A collar lies lower than a crown on the same beast: at its neck, not on
// its head; and on the side it faces.
TEST_F(Adorned, TheCollarIsRoundTheNeck) {
    const struct {
        const char* collared;
        const char* crowned;
    } cases[] = {
        {"Or a lion ramp. gu. collared az.", "Or a lion ramp. gu. crowned az."},
        {"Or a lion pass. gu. collared az.", "Or a lion pass. gu. crowned az."},
        {"Gu. a greyhound courant arg. collared az.", "Gu. a greyhound courant arg. crowned az."},
        {"Gu. a swan arg. ducally gorged az.", "Gu. a swan arg. ducally crowned az."},
        {"Or a bear ramp. sa. collared az.", "Or a bear ramp. sa. crowned az."},
        {"Gu. a talbot pass. arg. collared az.", "Gu. a talbot pass. arg. crowned az."},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.collared)) << c.collared;
        ASSERT_EQ(charges_of(0).size(), 1u) << c.collared;
        quarters collar = colour_about(charges_of(0)[0], colour::BLUE);
        SetUp();
        ASSERT_TRUE(draw(c.crowned)) << c.crowned;
        quarters crown = colour_about(charges_of(0)[0], colour::BLUE);
        EXPECT_GT(collar.above_head, 4) << c.collared;
        EXPECT_GT(collar.mean_y, crown.mean_y) << c.collared;
    }
}

// The crown covers only its own place: the crowned lion is the lion
// uncrowned, but where the crown lies.
TEST_F(Adorned, TheWearerIsDrawnAsUncrowned) {
    const struct {
        const char* plain;
        const char* crowned;
        int colour;
    } cases[] = {
        {"Gu. a lion ramp. or", "Gu. a lion ramp. or crowned az.", colour::BLUE},
        {"Arg. three hearts gu.", "Arg. three hearts gu. crowned az.", colour::BLUE},
        {"Az. a greyhound courant arg.", "Az. a greyhound courant arg. collared gu.", colour::RED},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.plain));
        std::vector<int> plain;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x) plain.push_back(shield_colour(x, y));
        SetUp();
        ASSERT_TRUE(draw(c.crowned));
        int differ = 0, elsewhere = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x) {
                if (shield_colour(x, y) == plain[size_t(y) * 280 + size_t(x)]) continue;
                ++differ;
                elsewhere += shield_colour(x, y) != c.colour;
            }
        EXPECT_GT(differ, 0) << c.crowned;
        EXPECT_EQ(elsewhere, 0) << c.crowned;
    }
}

// The anchors: a picture's own, its attitude's, its kind's, then the top of
// its box; a picture of the same drawing as another reads the other's.
TEST(AdornmentAnchors, APictureFindsItsOwnElseTheNearest) {
    const struct {
        const char* path;
        const char* found;
    } cases[] = {
        {"pics\\lion.23", "lion.23"},
        {"pics\\lion.35", "lion.3"},   // guardant, then its first attitude
        {"pics\\lion.blz", "lion"},    // the plain picture: the lion's own
        {"pics\\hound.2", "talbot.2"}, // drawn as the talbot
        {"pics\\leopard.hd", "leopard.hd"},
        {"pics\\leopard.blz", "leopard"},
        {"pics\\anchor.blz", ""}, // none: the top of its box
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(adornment_anchor_of(c.path)->picture, c.found) << c.path;
}

// A coat whose tables are full keeps what it has: the crown is dropped and
// its word named as not understood, never written past the tables.
TEST_F(Adorned, NoRoomForTheCrownDropsIt) {
    const char* full = "Arg. a chief gu. a bordure az. a canton or a fess sa. a pale vert a "
                       "bend purp. a chevron or a saltire gu. a lion ramp. or crowned az.";
    ASSERT_TRUE(draw(full));
    EXPECT_NE(noted_words(false).find("crowned"), std::string::npos) << noted_words(false);
    EXPECT_LE(blazon_coat.group_count, COAT_MAX_GROUPS);
    for (int g = 0; g < blazon_coat.group_count; ++g)
        EXPECT_STRNE(blazon_coat.groups[g].name, "crown");
    // Charges without end: every crown or none, the charge table bounded.
    SetUp();
    ASSERT_TRUE(draw("Az. semy of fleurs-de-lis or twelve lions arg. crowned gu."));
    EXPECT_LE(blazon_coat.charge_count, COAT_MAX_CHARGES);
    size_t lions = 0, crowns = 0;
    for (int i = 0; i < blazon_coat.charge_count; ++i) {
        const coat_group& g = blazon_coat.groups[blazon_coat.charges[i].group];
        lions += std::strcmp(g.name, "lions") == 0;
        crowns += std::strcmp(g.name, "crown") == 0;
    }
    EXPECT_TRUE(crowns == 0 || crowns == lions) << lions << " lions, " << crowns << " crowns";
}

class AdornedSvg : public ChargedPipeline {};

// In vector form, where the vector shield draws the wearer (larger than the
// screen, laid in its space): the crown shows in its tincture and stands on
// the wearer as drawn uncrowned: its foot on it, the most of it above.
TEST_F(AdornedSvg, TheCrownSitsOnTheWearerAsDrawn) {
    // `most`: the share of the crown that may lie over the wearer; a crown
    // drawn where the screen's places alone put it, sunk into the face of
    // the larger vector wearer, covers more.
    const struct {
        const char* plain;
        const char* crowned;
        int worn, wearer;
        double most;
    } cases[] = {
        {"Gu. a lion ramp. or", "Gu. a lion ramp. or crowned az.", TINCTURE_AZURE, TINCTURE_OR,
         0.3},
        {"Gu. a lion pass. guard. or", "Gu. a lion pass. guard. or crowned az.", TINCTURE_AZURE,
         TINCTURE_OR, 0.13},
        {"Vert a lion ramp. contourne or", "Vert a lion ramp. contourne or crowned az.",
         TINCTURE_AZURE, TINCTURE_OR, 0.3},
        {"Arg. a heart gu.", "Arg. a heart gu. crowned az.", TINCTURE_AZURE, TINCTURE_GULES, 0.6},
        {"Arg. a leopard's head gu.", "Arg. a leopard's head gu. ducally crowned az.",
         TINCTURE_AZURE, TINCTURE_GULES, 0.45},
        {"Gu. a swan arg.", "Gu. a swan arg. ducally crowned az.", TINCTURE_AZURE, TINCTURE_ARGENT,
         0.55},
    };
    constexpr double STEP = 2; // shield units between the points looked at
    auto render = [&](const char* blazon_text, rgba_image& im) {
        SetUp();
        interpret(blazon_text);
        std::string error;
        ASSERT_TRUE(
            svg_render(vec::coat_svg(blazon_coat, vec::SHIELD_HEATER, &charges), 400, im, error))
            << error;
    };
    for (const auto& c : cases) {
        rgba_image plain, crowned;
        render(c.plain, plain);
        render(c.crowned, crowned);
        std::string worn = vec::heraldic_colour(c.worn), wearer = vec::heraldic_colour(c.wearer);
        double x0 = 1e9, x1 = -1, y0 = 1e9, y1 = -1, mean_y = 0;
        int n = 0;
        for (double y = 0; y < vec::SHIELD_HEIGHT; y += STEP)
            for (double x = 0; x < vec::SHIELD_WIDTH; x += STEP) {
                if (colour_at(crowned, x, y) != worn) continue;
                ++n, mean_y += y;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                y1 = std::max(y1, y);
            }
        ASSERT_GT(n, 0) << c.crowned;
        mean_y /= n;
        // What the crown covers of the wearer drawn uncrowned: its foot on
        // the head, the rest above it.
        int over = 0;
        for (double y = y0; y <= y1; y += STEP)
            for (double x = x0; x <= x1; x += STEP)
                over += colour_at(crowned, x, y) == worn && colour_at(plain, x, y) == wearer;
        double share = double(over) / n;
        EXPECT_GT(share, 0.0) << c.crowned;
        EXPECT_LT(share, c.most) << c.crowned;
    }
}

} // namespace
