// A beast's part in a tincture of its own: "attired or", "armed and langued
// azure", "unguled or". Each blazon against the coat drawn without the
// part's words: what changes is the part's tincture only, lying where the
// bearer was and where its part is (the antlers above the stag's middle on
// the side it faces, the hooves below it), on each charge of the group,
// mirrored with a beast contourné; in vector form, on the bearer too.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "charged_pipeline.h"
#include "coat/anchors.h"
#include "drawn.h"
#include "groups_said.h"
#include "shield_colour.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

// Where a part lies on its beast, from the beast's middle.
enum region { ABOVE_HEAD_SIDE, BELOW, ANYWHERE };

class Parts : public Drawn {
  protected:
    static std::vector<int> shield_now() {
        std::vector<int> out;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x) out.push_back(shield_colour(x, y));
        return out;
    }
    static std::vector<coat_charge> charges_of(int g) {
        std::vector<coat_charge> out;
        for (int i = 0; i < blazon_coat.charge_count; ++i)
            if (blazon_coat.charges[i].group == g) out.push_back(blazon_coat.charges[i]);
        return out;
    }
};

TEST_F(Parts, ThePartIsAGroupWornByItsBeast) {
    const struct {
        const char* blazon;
        const char* groups;
    } cases[] = {
        {"Arg. three roebucks trippant gu. attired or", "bucks.2 3 Gules; buck.2a 3 Or"},
        {"Arg. three goats pass. sa. attired and unguled or",
         "goats.2 3 Sable; goat.2a 3 Or; goat.2u 3 Or"},
        {"Gu. a lion ramp. or armed and langued az.",
         "lion.1 1 Or; lion.1c 1 Azure; lion.1t 1 Azure"},
        {"Arg. a lion ramp. sa. armed or langued gu.",
         "lion.1 1 Sable; lion.1c 1 Or; lion.1t 1 Gules"},
        // Armed, of a beast with horns and no claws: its horns.
        {"Arg. a unicorn ramp. sa. armed or", "unicorn.1 1 Sable; unicorn.1a 1 Or"},
        {"Arg. a goat statant sa. armed or", "goat.5 1 Sable; goat.5a 1 Or"},
        // With a crown, each its own group, both of the tincture named.
        {"Or a lion ramp. gu. crowned and armed az.",
         "lion.1 1 Gules; crown 1 Azure; lion.1c 1 Azure"},
        // No picture of the part, or proper: read, nothing drawn.
        {"Or a buck's head cabossed gu. attired az.", "bucks.hd 1 Gules"},
        {"Az. an eagle displ. or armed gu.", "eagle.1 1 Or"},
        {"Arg. a stag trippant gu. attired ppr.", "buck.2 1 Gules"},
        // No tincture after the word: read as before.
        {"Arg. a lion ramp. gu. armed", "lion.1 1 Gules"},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.blazon)) << c.blazon;
        EXPECT_EQ(groups_said(), c.groups) << c.blazon;
        EXPECT_TRUE(no_stand_by()) << c.blazon;
        EXPECT_EQ(noted_words(false), "") << c.blazon;
    }
}

// Against the coat without the part's words: every pixel that changes is
// the part's tincture and was the beast's; each beast of the group gets its
// part, on the side of it where the part lies.
TEST_F(Parts, OnlyThePartChangesWhereItLiesOnEachBeast) {
    const struct {
        const char* plain;
        const char* with_part;
        int beast, part;
        region where;
    } cases[] = {
        {"Arg. three roebucks trippant gu.", "Arg. three roebucks trippant gu. attired or",
         colour::RED, colour::YELLOW, ABOVE_HEAD_SIDE},
        {"Or a stag trippant contourne gu.", "Or a stag trippant contourne gu. attired az.",
         colour::RED, colour::BLUE, ABOVE_HEAD_SIDE},
        {"Az. a stag statant arg.", "Az. a stag statant arg. attired or", colour::GREY,
         colour::YELLOW, ABOVE_HEAD_SIDE},
        {"Arg. three goats pass. sa.", "Arg. three goats pass. sa. attired or", colour::BLACK,
         colour::YELLOW, ABOVE_HEAD_SIDE},
        {"Arg. three goats statant sa.", "Arg. three goats statant sa. unguled or", colour::BLACK,
         colour::YELLOW, BELOW},
        {"Arg. a unicorn ramp. sa.", "Arg. a unicorn ramp. sa. armed or", colour::BLACK,
         colour::YELLOW, ABOVE_HEAD_SIDE},
        {"Gu. a lion ramp. or", "Gu. a lion ramp. or armed az.", colour::YELLOW, colour::BLUE,
         ANYWHERE},
        {"Arg. a lion ramp. sa.", "Arg. a lion ramp. sa. langued gu.", colour::BLACK, colour::RED,
         ABOVE_HEAD_SIDE},
        {"Vert a lion pass. contourne arg.", "Vert a lion pass. contourne arg. langued gu.",
         colour::GREY, colour::RED, ABOVE_HEAD_SIDE},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.plain)) << c.plain;
        std::vector<int> plain = shield_now();
        std::vector<coat_charge> beasts = charges_of(0);
        SetUp();
        ASSERT_TRUE(draw(c.with_part)) << c.with_part;
        std::vector<int> parted = shield_now();
        ASSERT_FALSE(beasts.empty()) << c.plain;
        std::vector<int> near(beasts.size(), 0), head_side(beasts.size(), 0),
            misplaced(beasts.size(), 0);
        int off_part = 0, off_beast = 0, changed = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x) {
                size_t i = size_t(y) * 280 + size_t(x);
                if (parted[i] == plain[i]) continue;
                ++changed;
                off_part += parted[i] != c.part;
                // The beast's own pixels, or its outline.
                off_beast += plain[i] != c.beast && plain[i] != colour::BLACK;
                // The nearest beast's.
                size_t b = 0;
                long best = -1;
                for (size_t k = 0; k < beasts.size(); ++k) {
                    long dx = x - beasts[k].x, dy = y - beasts[k].y, d = dx * dx + dy * dy;
                    if (best < 0 || d < best) best = d, b = k;
                }
                ++near[b];
                bool above = y < beasts[b].y, dexter = x < beasts[b].x;
                if (c.where == ABOVE_HEAD_SIDE) {
                    misplaced[b] += !above;
                    head_side[b] += dexter != beasts[b].mirrored;
                } else if (c.where == BELOW) {
                    misplaced[b] += above;
                }
            }
        EXPECT_GT(changed, 0) << c.with_part;
        EXPECT_EQ(off_part, 0) << c.with_part;
        EXPECT_LE(off_beast, changed / 20) << c.with_part;
        for (size_t k = 0; k < beasts.size(); ++k) {
            EXPECT_GT(near[k], 4) << c.with_part << " beast " << k;
            EXPECT_LE(misplaced[k], near[k] / 10) << c.with_part << " beast " << k;
            if (c.where == ABOVE_HEAD_SIDE) {
                EXPECT_GT(head_side[k], near[k] / 2) << c.with_part << " beast " << k;
            }
        }
    }
}

// What is named after something worn is worn by the beast, not by what it
// wears: "armed or langued gu.", "crowned az. collared arg.".
TEST_F(Parts, TheBeastWearsEachNotWhatItWears) {
    for (const char* blazon_text : {"Arg. a lion ramp. sa. armed or langued gu.",
                                    "Gu. a lion ramp. or crowned az. collared arg."}) {
        SetUp();
        ASSERT_TRUE(draw(blazon_text)) << blazon_text;
        ASSERT_EQ(blazon_coat.group_count, 3) << blazon_text;
        EXPECT_EQ(blazon_coat.groups[1].wearer, 0) << blazon_text;
        EXPECT_EQ(blazon_coat.groups[2].wearer, 0) << blazon_text;
    }
}

// A coat whose tables are full drops the part and names its word.
TEST_F(Parts, NoRoomForThePartDropsIt) {
    const char* full = "Arg. a chief gu. a bordure az. a canton or a fess sa. a pale vert a "
                       "bend purp. a chevron or a saltire gu. a lion ramp. or armed az.";
    ASSERT_TRUE(draw(full));
    EXPECT_NE(noted_words(false).find("armed"), std::string::npos) << noted_words(false);
    EXPECT_LE(blazon_coat.group_count, COAT_MAX_GROUPS);
    for (int g = 0; g < blazon_coat.group_count; ++g)
        EXPECT_EQ(blazon_coat.groups[g].wearer, COAT_NO_GROUP) << g;
}

TEST(PartPictures, APartsFileIsItsBeastsWithThePartsLetter) {
    const struct {
        const char* whole;
        char part;
        const char* file; // "" when there is none
    } cases[] = {
        {"pics\\buck.2", PART_ATTIRES, "pics\\buck.2a"},
        {"pics\\lion.blz", PART_CLAWS, "pics\\lion.c"},
        {"pics\\lion.13", PART_CLAWS, "pics\\lion.13c"},
        {"pics\\lion.hd", PART_TONGUE, "pics\\lion.hdt"},
        {"pics\\lion.123", PART_CLAWS, ""}, // no room in the extension
        {"pics\\lion", PART_CLAWS, ""},
        {"", PART_CLAWS, ""},
    };
    for (const auto& c : cases) {
        char out[32] = "";
        bool made = part_picture_path(c.whole, c.part, out, sizeof out);
        EXPECT_EQ(made, *c.file != 0) << c.whole;
        if (made) {
            EXPECT_STREQ(out, c.file) << c.whole;
            EXPECT_TRUE(is_part_picture_of(out, c.whole)) << c.whole;
        }
    }
    EXPECT_FALSE(is_part_picture_of("pics\\lion.fc", "pics\\lion.blz"));
    EXPECT_FALSE(is_part_picture_of("pics\\crown.blz", "pics\\lion.blz"));
    char tiny[8];
    EXPECT_FALSE(part_picture_path("pics\\lion.2", PART_CLAWS, tiny, sizeof tiny));
}

class PartsSvg : public ChargedPipeline {
  protected:
    void render(const char* text, rgba_image& im) {
        SetUp();
        interpret(text);
        std::string error;
        ASSERT_TRUE(
            svg_render(vec::coat_svg(blazon_coat, vec::SHIELD_HEATER, &charges), 400, im, error))
            << error;
    }
};

// In vector form the part lies on its beast: what shows the part's
// tincture was the beast's, and lies to the side of the beast it faces.
TEST_F(PartsSvg, ThePartLiesOnTheBeastAsDrawn) {
    const struct {
        const char* plain;
        const char* with_part;
        int beast, part;
        bool head_dexter; // the part lies on the dexter side of the beast's middle
    } cases[] = {
        {"Arg. a stag trippant gu.", "Arg. a stag trippant gu. attired or", TINCTURE_GULES,
         TINCTURE_OR, true},
        {"Or a stag trippant contourne gu.", "Or a stag trippant contourne gu. attired az.",
         TINCTURE_GULES, TINCTURE_AZURE, false},
        {"Arg. a goat pass. sa.", "Arg. a goat pass. sa. attired or", TINCTURE_SABLE, TINCTURE_OR,
         true},
        {"Arg. a unicorn ramp. sa.", "Arg. a unicorn ramp. sa. armed or", TINCTURE_SABLE,
         TINCTURE_OR, true},
    };
    constexpr double STEP = 1; // shield units between the points looked at
    for (const auto& c : cases) {
        rgba_image plain, parted;
        render(c.plain, plain);
        render(c.with_part, parted);
        std::string part = vec::heraldic_colour(c.part), beast = vec::heraldic_colour(c.beast);
        int n = 0, over = 0, beast_n = 0;
        double part_x = 0, beast_x = 0;
        for (double y = 0; y < vec::SHIELD_HEIGHT; y += STEP)
            for (double x = 0; x < vec::SHIELD_WIDTH; x += STEP) {
                if (colour_at(plain, x, y) == beast) ++beast_n, beast_x += x;
                if (colour_at(parted, x, y) != part) continue;
                ++n, part_x += x;
                over += colour_at(plain, x, y) == beast;
            }
        ASSERT_GT(n, 0) << c.with_part;
        ASSERT_GT(beast_n, 0) << c.plain;
        EXPECT_GT(double(over) / n, 0.6) << c.with_part;
        EXPECT_EQ(part_x / n < beast_x / beast_n, c.head_dexter) << c.with_part;
    }
}

} // namespace
