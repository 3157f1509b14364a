// Ordinaries, bordures, charges and fields drawn in pieces of two
// tinctures, on the screen: compony and counter-compony cut along the band
// or round the bordure, lozengy, fusily and masculy as a lattice, fretty
// laid over what it is said of; each in both tinctures inside, and nothing
// of the pattern outside.
#include <vector>

#include "drawn.h"

namespace {

using Patterns = Drawn;
using namespace colour;

// The pieces met along a walk alternate between the two colours only, at
// least `least` of them.
struct alternation_case {
    const char* blazon;
    int x0, y0, x1, y1; // the walk, along the band or the bordure
    int first, second;  // the two colours, in any order
    int least;          // pieces met at least
};

TEST_F(Patterns, ComponyIsCutIntoPiecesOfItsTwoTinctures) {
    const alternation_case cases[] = {
        // Seen drawn plain azure, and plain argent.
        {"Arg. a cross compony az. and or.", 140, 0, 140, 239, BLUE, YELLOW, 4},
        {"Arg. a cross compony az. and or.", 0, 120, 279, 120, BLUE, YELLOW, 4},
        {"Gu. a fess or in chief three griffin's heads erased of the second within a bordure "
         "gobonated arg. and az.",
         0, 4, 279, 4, GREY, BLUE, 4},
        {"Gu. a fess or in chief three griffin's heads erased of the second within a bordure "
         "gobonated arg. and az.",
         4, 0, 4, 239, GREY, BLUE, 4},
        {"Or a bordure compony az. and arg.", 279, 236, 0, 236, GREY, BLUE, 4},
        // Each band cut across its length: squares about as long as it is broad.
        {"Or a fess compony az. and arg.", 0, 120, 279, 120, BLUE, GREY, 5},
        {"Or a pale gobony gu. and arg.", 140, 0, 140, 239, RED, GREY, 4},
        {"Or a bend compony arg. and gu.", 0, 0, 279, 239, GREY, RED, 6},
        {"Or a bend sinister compony az. and arg.", 279, 0, 0, 239, BLUE, GREY, 6},
        {"Or a saltire compony gu. and arg.", 0, 0, 279, 239, RED, GREY, 6},
        {"Or a saltire compony gu. and arg.", 279, 0, 0, 239, RED, GREY, 6},
        {"Arg. a chevron compony gu. and or.", 4, 236, 138, 122, RED, YELLOW, 3},
        {"Arg. a bendlet compony or and az.", 0, 0, 279, 239, YELLOW, BLUE, 10},
        // Counter-compony: each row alternates too.
        {"Or a fess countercompony az. and arg.", 0, 105, 279, 105, BLUE, GREY, 8},
        {"Or a fess countercompony az. and arg.", 0, 135, 279, 135, BLUE, GREY, 8},
        {"Az. a bordure countercompony or and gu.", 0, 4, 279, 4, YELLOW, RED, 4},
        {"Az. a bordure countercompony or and gu.", 0, 15, 279, 15, YELLOW, RED, 4},
    };
    for (const alternation_case& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.blazon)) << c.blazon;
        std::vector<int> seen = pieces_along(c.x0, c.y0, c.x1, c.y1);
        EXPECT_GE(int(seen.size()), c.least) << c.blazon;
        for (int colour : seen)
            EXPECT_TRUE(colour == c.first || colour == c.second)
                << c.blazon << ": colour " << colour << " on the walk";
    }
}

TEST_F(Patterns, CounterComponyIsChequeredInTwoRows) {
    const struct {
        const char* blazon;
        int outer_y, inner_y; // rows of the band's two rows, walked across
    } cases[] = {
        {"Or a fess countercompony az. and arg.", 105, 135},
        {"Az. a bordure countercompony or and gu.", 4, 15},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.blazon)) << c.blazon;
        int differ = 0, n = 0;
        for (int x = 30; x < 250; ++x, ++n)
            differ += shield_colour(x, c.outer_y) != shield_colour(x, c.inner_y);
        EXPECT_GT(differ, n * 8 / 10) << c.blazon << ": the rows are not chequered";
    }
}

// A lattice (or the fret) of two colours inside a region, and nothing of
// its second colour in a region outside it.
struct lattice_case {
    const char* blazon;
    int first, second;      // both shown inside
    int ix0, iy0, ix1, iy1; // a rectangle inside the patterned piece
    int absent;             // a colour of the pattern that must not show outside it
    int ox0, oy0, ox1, oy1; // a rectangle outside (ox1 < 0: the piece is the field)
};

TEST_F(Patterns, LatticesShowBothTincturesWithinWhatTheyAreSaidOf) {
    const lattice_case cases[] = {
        // Fields, today refused as not known.
        {"Lozengy or and az.", YELLOW, BLUE, 0, 0, 279, 239, 0, 0, 0, -1, 0},
        {"Lozengy arg. and gu.", GREY, RED, 0, 0, 279, 239, 0, 0, 0, -1, 0},
        {"Fusily arg. and gu.", GREY, RED, 0, 0, 279, 239, 0, 0, 0, -1, 0},
        {"Masculy or and vert", YELLOW, GREEN, 0, 0, 279, 239, 0, 0, 0, -1, 0},
        // Ordinaries, within them only.
        {"Or a bend lozengy arg. and gu.", GREY, RED, 100, 80, 180, 160, RED, 200, 10, 270, 60},
        {"Or a chief fusily arg. and az.", GREY, BLUE, 0, 0, 279, 36, BLUE, 0, 60, 279, 239},
        // Fretty of an ordinary and of a charge.
        {"Or a chief gu. fretty arg.", RED, GREY, 0, 0, 279, 36, GREY, 0, 60, 279, 239},
        {"Or an escutcheon arg. fretty gu.", GREY, RED, 110, 90, 170, 150, RED, 0, 0, 60, 60},
        {"Erm. a lion ramp. gu. within a bordure sa. fretty or.", BLACK, YELLOW, 0, 0, 279, 15,
         YELLOW, 100, 60, 180, 75},
    };
    for (const lattice_case& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.blazon)) << c.blazon;
        EXPECT_GT(share(c.first, c.ix0, c.iy0, c.ix1, c.iy1), 0.15) << c.blazon;
        EXPECT_GT(share(c.second, c.ix0, c.iy0, c.ix1, c.iy1), 0.15) << c.blazon;
        if (c.ox1 < 0) continue;
        EXPECT_EQ(share(c.absent, c.ox0, c.oy0, c.ox1, c.oy1), 0.0) << c.blazon << ": outside";
    }
}

// Lozenges are taller than wide, fusils narrower still: a row across the
// field meets more pieces than a column of the same length down it, and
// fusily more than lozengy.
TEST_F(Patterns, LozengesStandTallerThanWideAndFusilsNarrower) {
    auto across_and_down = [&](const char* blazon, int& across, int& down) {
        SetUp();
        ASSERT_TRUE(draw(blazon)) << blazon;
        across = int(pieces_along(20, 15, 259, 15).size());
        down = int(pieces_along(150, 0, 150, 239).size());
    };
    int la = 0, ld = 0, fa = 0, fd = 0;
    across_and_down("Lozengy or and az.", la, ld);
    across_and_down("Fusily or and az.", fa, fd);
    EXPECT_GT(la, ld);
    EXPECT_GT(fa, la);
}

// Quarterly with its line on one of its lines: the quarters in their
// tinctures, the one line toothed (a walk along it crosses the teeth), the
// other straight (a walk beside it meets no tooth).
TEST_F(Patterns, QuarterlyPerFessIndentedTeethTheFessLineOnly) {
    const struct {
        const char* blazon;
        int first, second;
        int tx0, ty0, tx1, ty1; // along the toothed line
        int sx0, sy0, sx1, sy1; // across the straight line, away from the other
    } cases[] = {
        {"Quarterly per fess indented arg. and sa.", GREY, BLACK, 0, 120, 130, 120, 0, 40, 279, 40},
        {"Quarterly per pale indented or and gu.", YELLOW, RED, 140, 0, 140, 110, 70, 0, 70, 239},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.blazon)) << c.blazon;
        EXPECT_EQ(shield_colour(40, 30), c.first) << c.blazon;
        EXPECT_EQ(shield_colour(240, 30), c.second) << c.blazon;
        EXPECT_EQ(shield_colour(40, 210), c.second) << c.blazon;
        EXPECT_EQ(shield_colour(240, 210), c.first) << c.blazon;
        EXPECT_GE(pieces_along(c.tx0, c.ty0, c.tx1, c.ty1).size(), 6u) << c.blazon;
        EXPECT_EQ(pieces_along(c.sx0, c.sy0, c.sx1, c.sy1).size(), 2u) << c.blazon;
    }
}

// A tincture named as the n-th ("a chief as the second") is that tincture;
// charges "each charged with" others after a phrase that names their
// tincture carry them, one on each.
TEST_F(Patterns, TinctureReferencesAndChargesOnEachAreRead) {
    ASSERT_TRUE(draw("Barry of four or and gu. on a chief as the second a lion pass. arg."));
    EXPECT_EQ(blazon_coat.groups[0].tincture, TINCTURE_GULES);
    EXPECT_EQ(shield_colour(12, 10), RED);

    SetUp();
    ASSERT_TRUE(draw("Arg. a bend az. betw. three lozenges of the last each charged with a "
                     "fleur-de-lis or"));
    std::vector<std::pair<int, int>> lozenges, fleurs;
    for (int i = 0; i < blazon_coat.charge_count; ++i) {
        const coat_charge& ch = blazon_coat.charges[i];
        (ch.group == 1 ? lozenges : fleurs).push_back({ch.x, ch.y});
    }
    EXPECT_EQ(lozenges.size(), 3u);
    EXPECT_EQ(fleurs, lozenges) << "a fleur-de-lis on each lozenge";
}

// An ordinary or a charge "per pale" or "per fess" of two tinctures is drawn
// in its two halves: an ordinary at the shield's palar or fess line, a
// charge at its own middle.
TEST_F(Patterns, OrdinariesAndChargesPerPaleShowBothHalves) {
    constexpr int ERMINE_GROUND = 15; // the white the ermine's spots lie on
    const struct {
        const char* blazon;
        int x1, y1, first;  // a pixel of the first half
        int x2, y2, second; // and of the second
    } cases[] = {
        {"Az. a lion ramp. arg. over all a fess per pale arg. and gu.", 20, 130, GREY, 260, 130,
         RED},
        {"Or a chevron per pale gu. and sa.", 15, 232, RED, 265, 232, BLACK},
        {"Or a bordure per pale gu. and az.", 5, 120, RED, 275, 120, BLUE},
        {"Erminois a lion ramp. az. on a chief per pale erm. and gu. a book open ppr.", 10, 5,
         ERMINE_GROUND, 270, 20, RED},
    };
    for (const auto& c : cases) {
        SetUp();
        ASSERT_TRUE(draw(c.blazon)) << c.blazon;
        EXPECT_EQ(shield_colour(c.x1, c.y1), c.first) << c.blazon;
        EXPECT_EQ(shield_colour(c.x2, c.y2), c.second) << c.blazon;
    }
    // A lion per fess: gules above its middle, azure below, and no azure above.
    SetUp();
    ASSERT_TRUE(draw("Arg. a lion ramp. per fess gu. and az."));
    ASSERT_EQ(picture.trace_count, 1);
    int middle = picture.trace[0].y;
    EXPECT_GT(share(RED, 0, middle - 60, 279, middle - 2), 0.02);
    EXPECT_EQ(share(BLUE, 0, 0, 279, middle - 2), 0.0);
    EXPECT_GT(share(BLUE, 0, middle + 2, 279, middle + 60), 0.02);
}

} // namespace
