// Ordinaries and placements that common blazons show: an ordinary on one of
// its own kind, crosses couped, charges about an ordinary with or without a
// number, charges kept within a chief, a charge on a mount with charges
// about it or on its top, a cross made of charges, ordinaries named in
// chief. Judged on the screen's pixels and the charges drawn (the trace).
#include <cstdlib>

#include "drawn.h"

namespace {

// The charges of the trace whose picture path holds `part`.
std::vector<charge_trace_entry> traced(const char* part) {
    std::vector<charge_trace_entry> out;
    for (int i = 0; i < picture.trace_count; ++i)
        if (std::strstr(picture.trace[i].path, part)) out.push_back(picture.trace[i]);
    return out;
}

// Where a colour shows on the screen's shield.
TEST_F(Drawn, OrdinariesOfTheirOwnKindAndCoupedCrossesShowWhereAHeraldDrawsThem) {
    const struct {
        const char* blazon;
        int x, y, colour;
        const char* what;
    } rows[] = {
        // A cross on a cross: narrower and reaching the ends of the first.
        {"Arg. on a cross gu. another of the first.", 140, 8, ARGENT, "to the top edge"},
        {"Arg. on a cross gu. another of the first.", 8, 120, ARGENT, "to the dexter edge"},
        {"Or on a saltire az. another arg.", 18, 16, ARGENT, "to the dexter chief corner"},
        {"Or on a saltire az. another arg.", 262, 224, ARGENT, "to the sinister base corner"},
        // Humetty: short of every edge.
        {"Or on a cross humetty with engr. sides az. five pierced mullets arg.", 140, 3, OR,
         "above the upper arm"},
        {"Or on a cross humetty with engr. sides az. five pierced mullets arg.", 3, 120, OR,
         "beyond the dexter arm"},
        // Charged, a cross couped is the ordinary its charges lie on.
        {"Or on a cross couped az. five bezants.", 110, 30, AZURE, "the upper arm"},
        // A voided cross of a form is the ordinary couped, not a small picture.
        {"Arg. a cross patty flory voided gu.", 140, 40, GULES, "the upper arm's end"},
        // A position after charges is theirs: the chief named next is drawn.
        {"Sa. five bezants in saltire a chief or.", 20, 10, OR, "the chief"},
        // A cross of charges draws no plain cross under them.
        {"Quarterly gu. and az. a cross of four pheons the points to the centre arg.", 20, 105,
         GULES, "the dexter flank"},
    };
    for (const auto& r : rows) {
        SetUp();
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_EQ(shield_colour(r.x, r.y), r.colour) << r.blazon << ": " << r.what;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
}

// Whether a charge centred at (x, y) comes within `margin` of the chevron
// as the screen draws it (its upper edge at 85 in the middle, 70 deep).
bool near_chevron(int x, int y, int margin) {
    int below_top = y - (85 + std::abs(x - 140) * 120 / 140);
    return below_top >= -margin && below_top <= 70 + margin;
}

TEST_F(Drawn, ChargesAboutAnOrdinaryAreDrawnNumberedOrNot) {
    // Eight about a bend: four on either side, none on it.
    ASSERT_TRUE(draw("Gu. a bend arg. betw. eight bezants."));
    ASSERT_EQ(picture.trace_count, 8);
    int above = 0;
    for (int i = 0; i < picture.trace_count; ++i) {
        const charge_trace_entry& c = picture.trace[i];
        double across = (240.0 * c.x - 280.0 * c.y) / 368.78; // from the bend's middle line
        EXPECT_GT(std::abs(across), 45) << "bezant " << i << " on the bend";
        above += across > 0;
    }
    EXPECT_EQ(above, 4);
    // No number: the field strewn round the chevron, clear of it.
    SetUp();
    ASSERT_TRUE(draw("Sa. a chev. betw. crosses croslet arg."));
    EXPECT_GE(picture.trace_count, 12);
    for (int i = 0; i < picture.trace_count; ++i)
        EXPECT_FALSE(near_chevron(picture.trace[i].x, picture.trace[i].y, 8))
            << "cross " << i << " at " << picture.trace[i].x << "," << picture.trace[i].y;
}

TEST_F(Drawn, ChargesBetweenACrossOnACrossStandInItsAngles) {
    ASSERT_TRUE(draw("Gu. on a cross arg. another sa. betw. four lions ramp. or."));
    auto lions = traced("lion");
    ASSERT_EQ(lions.size(), 4u);
    for (const auto& l : lions) {
        EXPECT_GT(std::abs(l.x - 140), 50) << "a lion on the cross at " << l.x << "," << l.y;
        EXPECT_GT(std::abs(l.y - 120), 40) << "a lion on the cross at " << l.x << "," << l.y;
    }
}

TEST_F(Drawn, ChargesOnAChiefStayWithinIt) {
    // The keys come three groups after the chief: they are on it still.
    ASSERT_TRUE(draw("Arg. a chev. gu. betw. three bucks trippant ppr. on a chief az. a sword "
                     "erect of the first hilt or enclosed by two double keys endorsed and linked "
                     "of the third."));
    EXPECT_EQ(pixels(OR, 0, 41, 280, 70), 0) << "the keys' gold below the chief";
    EXPECT_EQ(traced("key").size(), 2u);
}

TEST_F(Drawn, ChargesOnAMountAndAboutOneShowEachOther) {
    // The tree on the mount, smaller, its foot on the crest; the crosses on
    // the flanks clear of it.
    ASSERT_TRUE(draw("Az. an oak tree or growing out of a mount in base ppr. betw. two crosses "
                     "crosslet fitchy of the second."));
    auto tree = traced("tree"), crosses = traced("cros");
    ASSERT_EQ(tree.size(), 1u);
    ASSERT_EQ(crosses.size(), 2u);
    EXPECT_GT(tree[0].y, 140) << "the tree stands on the mount";
    for (const auto& c : crosses) EXPECT_GT(std::abs(c.x - 140), 80) << "a cross over the tree";
    // The owl on the top of the tree: above it and smaller.
    SetUp();
    ASSERT_TRUE(draw("Arg. on a mount a tree on the top an owl ppr. in chief two mullets gu."));
    tree = traced("tree");
    auto owl = traced("owl");
    ASSERT_EQ(tree.size(), 1u);
    ASSERT_EQ(owl.size(), 1u);
    EXPECT_LT(owl[0].y, tree[0].y - 20);
    EXPECT_GT(owl[0].scale, tree[0].scale);
}

TEST_F(Drawn, AnOrdinaryOnACantonAndItsChargesStayWithinIt) {
    // The bend lies within the canton, not across the field.
    ASSERT_TRUE(draw("Or on a canton gu. a bend arg."));
    EXPECT_EQ(shield_colour(210, 180), OR);
    EXPECT_EQ(shield_colour(35, 30), ARGENT);
    SetUp();
    ASSERT_TRUE(draw("Gyronny of eight or and sa. on a canton arg. a bend sa. betw. in chief an "
                     "unicorn's head erased and in base a cross croslet fitchy gu."));
    auto head = traced("unicorn");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_LT(head[0].x, 70);
    EXPECT_LT(head[0].y, 60);
    EXPECT_GT(head[0].x * 60, head[0].y * 70) << "on the canton's chief side of its bend";
}

TEST_F(Drawn, ACrossOfChargesStandsInCross) {
    ASSERT_TRUE(draw("Quarterly gu. and az. a cross of four pheons the points to the centre arg."));
    auto pheons = traced("pheon");
    ASSERT_EQ(pheons.size(), 4u);
    int upright = 0, across = 0;
    for (const auto& p : pheons) upright += p.x == 140, across += p.y == 120;
    EXPECT_EQ(upright, 2);
    EXPECT_EQ(across, 2);
}

TEST_F(Drawn, OrdinariesInChiefAreDrawnAsThemselves) {
    const struct {
        const char* blazon;
        int colour, x0, y0, x1, y1, bands;
    } rows[] = {
        {"Or an eagle displ. gu. in chief two barrulets az.", AZURE, 20, 0, 20, 60, 2},
        {"Or a lion pass. and in chief three piles sa.", SABLE, 0, 10, 279, 10, 3},
    };
    for (const auto& r : rows) {
        SetUp();
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_TRUE(no_stand_by()) << r.blazon;
        EXPECT_EQ(runs(r.colour, r.x0, r.y0, r.x1, r.y1), r.bands) << r.blazon;
    }
}

} // namespace
