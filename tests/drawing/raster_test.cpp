// Painting of the shield raster, checked on the screen's pixels: the tile
// phases of the furs, the chequy squares, the one-pixel differences between
// plain and patterned runs, counterchanging through the colour buffer, and
// the edge list's crossings.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/raster.h"
#include "interpreter/model.h"
#include "platform/graphics.h"

namespace {

constexpr int LEFT = 24, TOP = 105; // the shield area on the screen

class Raster : public ::testing::Test {
  protected:
    void SetUp() override {
        graphics_reset();
        blazon = blazon_model{};
        ega = ega_paint_state{};
        raster = raster_state{};
        compute_geometry();
        setviewport(LEFT, TOP, LEFT + 280, TOP + 240, 1);
    }
    static int pixel(int x, int y) { return gfx.screen[TOP + y][LEFT + x]; }
    static void tincture(int t) { ega.now.tincture = int16_t(t); }
    static void record_on() {
        ASSERT_EQ(allocate_colour_buffer(), 1);
        ega.countercharged = 1;
    }
    static int record_at(int x, int y) { return raster.colour_buffer[size_t(y * 280 + x)]; }
    static void paint_row(int y) { paint_span(0, y, 281); }
};

TEST_F(Raster, ErmineSpotsShiftByHalfATileEveryOtherBand) {
    struct row {
        int tincture;
        int y;
        int spot, ground;    // colours as shown
        std::set<int> spots; // x mod 48 of the spot pixels
    };
    const std::set<int> band_0 = {10, 11, 12, 15, 18, 19, 20};
    const std::set<int> band_1 = {34, 35, 36, 39, 42, 43, 44};
    const row rows[] = {
        {TINCTURE_ERMINE, 9, 0, 15, band_0},    {TINCTURE_ERMINE, 37, 0, 15, band_1},
        {TINCTURE_ERMINES, 37, 15, 0, band_1},  {TINCTURE_ERMINOIS, 9, 0, 14, band_0},
        {TINCTURE_PEAN, 9 + 56, 14, 0, band_0}, // two tiles further down: band 0 again
        {TINCTURE_ERMINE, 7, 0, 15, {}},        // a row of the tile without spots
    };
    for (const row& r : rows) {
        SetUp();
        tincture(r.tincture);
        paint_row(r.y);
        for (int x = 0; x <= 280; ++x) {
            int expected = r.spots.count(x % 48) ? r.spot : r.ground;
            ASSERT_EQ(pixel(x, r.y), expected)
                << "tincture " << r.tincture << " y " << r.y << " x " << x;
        }
    }
}

TEST_F(Raster, VairBellTopsShiftByTenEveryOtherBand) {
    struct row {
        int tincture;
        int field_1, field_2;
        int y;
        int bell, ground;    // colours as shown
        std::set<int> bells; // x mod 19 of the bell pixels
    };
    const row rows[] = {
        {TINCTURE_VAIR, 0, 0, 0, 7, 1, {17, 18, 0}}, // Argent bells on Azure
        {TINCTURE_VAIR, 0, 0, 16, 7, 1, {8, 9, 10}},
        // Vaire: bells in the second colour, ground in the first.
        {TINCTURE_VAIRE, TINCTURE_OR, TINCTURE_GULES, 0, 4, 14, {17, 18, 0}},
        {TINCTURE_VAIRE, TINCTURE_OR, TINCTURE_GULES, 16, 4, 14, {8, 9, 10}},
        // Vaire of Vaire would paint itself for ever; it shows as Vair.
        {TINCTURE_VAIRE, TINCTURE_VAIRE, TINCTURE_VAIRE, 0, 7, 1, {17, 18, 0}},
    };
    for (const row& r : rows) {
        SetUp();
        tincture(r.tincture);
        ega.now.colour_1 = int16_t(r.field_1);
        ega.now.colour_2 = int16_t(r.field_2);
        paint_row(r.y);
        for (int x = 0; x <= 280; ++x) {
            int expected = r.bells.count(x % 19) ? r.bell : r.ground;
            ASSERT_EQ(pixel(x, r.y), expected)
                << "tincture " << r.tincture << " y " << r.y << " x " << x;
        }
        EXPECT_EQ(ega.now.tincture, r.tincture) << "the group's tincture is put back";
    }
}

TEST_F(Raster, ChequyStartsWithTheFirstColourAndStopsAtTheShieldsFoot) {
    tincture(TINCTURE_CHEQUY);
    ega.now.colour_1 = TINCTURE_OR;    // shows 14
    ega.now.colour_2 = TINCTURE_AZURE; // shows 1
    gfx.screen[TOP + 241][LEFT] = 5;   // the frame row below the shield
    for (int y = 0; y <= 241; ++y) paint_row(y);
    struct row {
        int x, y, colour;
    };
    const row rows[] = {
        {0, 0, 14},   {24, 19, 14}, // the top-left square, both corners
        {25, 0, 1},   {49, 19, 1},  // the next to the right
        {0, 20, 1},   {24, 39, 1},  // the one below
        {25, 20, 14}, {280, 240, 1},
    };
    for (const row& r : rows) EXPECT_EQ(pixel(r.x, r.y), r.colour) << r.x << "," << r.y;
    EXPECT_EQ(gfx.screen[TOP + 241][LEFT], 5);
}

TEST_F(Raster, PlainRunPaintsItsEndButDoesNotRecordIt) {
    record_on();
    tincture(TINCTURE_GULES);
    paint_span(10, 5, 20);
    EXPECT_EQ(pixel(9, 5), 0);
    for (int x = 10; x <= 20; ++x) EXPECT_EQ(pixel(x, 5), 4) << x;
    EXPECT_EQ(pixel(21, 5), 0);
    EXPECT_EQ(record_at(9, 5), NOTHING_RECORDED);
    for (int x = 10; x < 20; ++x) EXPECT_EQ(record_at(x, 5), TINCTURE_GULES) << x;
    EXPECT_EQ(record_at(20, 5), NOTHING_RECORDED);
}

TEST_F(Raster, PatternedRunStopsBeforeItsEndButPaintsAtLeastItsStart) {
    struct row {
        int x1, x2;
        int first, last; // the pixels painted and recorded
    };
    const row rows[] = {
        {30, 33, 30, 32},
        {30, 30, 30, 30}, // x2 = x1
        {30, 20, 30, 30}, // x2 < x1
    };
    for (const row& r : rows) {
        SetUp();
        record_on();
        tincture(TINCTURE_ERMINE); // row 0 of the tile is all ground: 15
        paint_span(r.x1, 0, r.x2);
        for (int x = 15; x < 40; ++x) {
            bool painted = x >= r.first && x <= r.last;
            EXPECT_EQ(pixel(x, 0), painted ? 15 : 0) << r.x1 << ".." << r.x2 << " x " << x;
            EXPECT_EQ(record_at(x, 0), painted ? TINCTURE_ERMINE : NOTHING_RECORDED)
                << r.x1 << ".." << r.x2 << " x " << x;
        }
    }
}

TEST_F(Raster, PatternedPixelsAreRecordedAsTheGroupsTincture) {
    // Vair paints each pixel as Argent or Azure, but the buffer must hold
    // Vair for counterchanging to find it.
    record_on();
    tincture(TINCTURE_VAIR);
    paint_row(3);
    for (int x = 0; x < 281; ++x) ASSERT_EQ(record_at(x, 3), TINCTURE_VAIR) << x;
}

TEST_F(Raster, RowAboveTheShieldPaintsAndRecordsNothing) {
    record_on();
    tincture(TINCTURE_GULES);
    paint_span(0, -1, 281);
    tincture(TINCTURE_ERMINE);
    paint_span(0, -1, 281);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) ASSERT_EQ(gfx.screen[y][x], 0) << x << "," << y;
    for (uint8_t byte : raster.colour_buffer) ASSERT_EQ(byte, NOTHING_RECORDED);
}

TEST_F(Raster, CounterchangingSwapsTheFirstTwoTincturesNamed) {
    record_on();
    ega.first_tincture = TINCTURE_GULES; // the first two tinctures named
    ega.second_tincture = TINCTURE_AZURE;
    tincture(TINCTURE_GULES);
    paint_span(0, 50, 100); // records 0..99
    tincture(TINCTURE_AZURE);
    paint_span(100, 50, 200); // records 100..199
    ega.countercharged = 0;
    tincture(TINCTURE_VERT);
    paint_span(201, 50, 280); // shown, not recorded
    ega.countercharged = 1;

    tincture(TINCTURE_COUNTERCHANGED);
    paint_row(50);
    for (int x = 0; x < 100; ++x) {
        ASSERT_EQ(pixel(x, 50), 1) << x;
        ASSERT_EQ(record_at(x, 50), TINCTURE_AZURE) << x;
    }
    for (int x = 100; x < 200; ++x) {
        ASSERT_EQ(pixel(x, 50), 4) << x;
        ASSERT_EQ(record_at(x, 50), TINCTURE_GULES) << x;
    }
    // Recorded 9: nothing was painted there while recording, so it stays.
    for (int x = 201; x <= 280; ++x) {
        ASSERT_EQ(pixel(x, 50), 2) << x;
        ASSERT_EQ(record_at(x, 50), NOTHING_RECORDED) << x;
    }
}

TEST_F(Raster, CounterchangingComparesOnlyTheLowByte) {
    record_on();
    tincture(TINCTURE_GULES);
    paint_span(0, 7, 10);
    ega.first_tincture = 256 + TINCTURE_GULES;
    ega.second_tincture = TINCTURE_AZURE;
    tincture(TINCTURE_COUNTERCHANGED);
    paint_span(0, 7, 10);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(pixel(x, 7), 1) << x;
}

TEST_F(Raster, CounterchangingWithoutABufferLeavesThePixels) {
    // Before the main loop has allocated the buffer nothing is recorded, and
    // nothing is read from outside it.
    ega.countercharged = 1;
    tincture(TINCTURE_GULES);
    paint_row(0);
    tincture(TINCTURE_COUNTERCHANGED);
    paint_row(0);
    for (int x = 0; x <= 280; ++x) ASSERT_EQ(pixel(x, 0), 4) << x;
}

TEST_F(Raster, PieceWithoutATinctureShowsInOr) {
    const int codes[] = {-1, 18, 19, 99};
    for (int t : codes) {
        SetUp();
        tincture(t);
        paint_span(0, 0, 280);
        EXPECT_EQ(pixel(140, 0), 14) << t;
    }
    tincture(TINCTURE_BROWN);
    paint_span(0, 1, 280);
    EXPECT_EQ(pixel(140, 1), 6);
}

TEST_F(Raster, EdgeSegmentsRecordOneCrossingPerRow) {
    struct row {
        int x1, y1, x2, y2;
        int y;        // a row to look at
        int expected; // its crossing, EDGE_UNSET for none
    };
    const row rows[] = {
        {100, 90, 100, 150, 90, EDGE_UNSET}, // a steep segment skips its first row
        {100, 90, 100, 150, 91, 100},
        {100, 90, 100, 150, 150, 100},
        {10, 50, 110, 60, 50, 11}, // a shallow one records it at its first step
        {10, 50, 110, 60, 60, 110},
        {5, 0, 5, 10, 0, 5},       // one that starts on row 0 records it at x1
        {-20, 30, -20, 40, 35, 0}, // x is clamped into the shield
        {300, 30, 300, 40, 35, 280},
        {50, 230, 50, 260, 240, 50}, // rows below the shield are dropped
    };
    for (const row& r : rows) {
        edge_list_reset();
        edge_list_add_line(r.x1, r.y1, r.x2, r.y2);
        EXPECT_EQ(raster.edge_left[r.y], r.expected)
            << "(" << r.x1 << "," << r.y1 << ")-(" << r.x2 << "," << r.y2 << ") row " << r.y;
        EXPECT_EQ(raster.edge_right[r.y], EDGE_UNSET);
    }
}

TEST_F(Raster, EdgeFillPaintsBetweenTheTwoCrossings) {
    tincture(TINCTURE_GULES);
    edge_list_reset();
    edge_list_add_line(150, 20, 150, 80);
    edge_list_add_line(50, 20, 50, 80);
    edge_list_fill();
    EXPECT_EQ(raster.edge_left[40], 50);
    EXPECT_EQ(raster.edge_right[40], 150);
    EXPECT_EQ(pixel(100, 20), 0);
    EXPECT_EQ(pixel(49, 40), 0);
    EXPECT_EQ(pixel(50, 40), 4);
    EXPECT_EQ(pixel(150, 40), 4);
    EXPECT_EQ(pixel(151, 40), 0);
}

TEST_F(Raster, EdgeRowWithOneCrossingIsPaintedFromMinusOne) {
    struct row {
        int tincture;
        int colour; // as shown at x 0
        int last_x; // the last pixel painted
    };
    const row rows[] = {
        {TINCTURE_GULES, 4, 100},  // a plain run paints its end
        {TINCTURE_ERMINE, 15, 99}, // a patterned one stops before it
    };
    for (const row& r : rows) {
        SetUp();
        gfx.screen[TOP + 120][LEFT - 1] = 5; // the shield's frame
        tincture(r.tincture);
        edge_list_reset();
        edge_list_add_line(100, 90, 100, 150);
        edge_list_fill();
        EXPECT_EQ(pixel(0, 120), r.colour) << r.tincture;
        EXPECT_NE(pixel(r.last_x, 120), 0) << r.tincture;
        EXPECT_EQ(pixel(r.last_x + 1, 120), 0) << r.tincture;
        EXPECT_EQ(pixel(50, 90), 0) << r.tincture;
        EXPECT_EQ(gfx.screen[TOP + 120][LEFT - 1], 5) << "frame marked, tincture " << r.tincture;
    }
}

} // namespace
