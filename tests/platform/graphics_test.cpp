// The graphics semantics the drawing relies on: clipping, line ends, flood
// fill, text placement and the current position, image blocks, colours, arcs.
#include "platform/graphics.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

class Graphics : public ::testing::Test {
  protected:
    void SetUp() override { graphics_reset(); }
    static int count_colour(int colour) {
        int n = 0;
        for (auto& row : gfx.screen)
            for (uint8_t p : row) n += p == colour;
        return n;
    }
};

TEST_F(Graphics, ClippingKeepsDrawingInsideTheViewport) {
    struct row {
        const char* what;
        int clip;
        int outside_expected; // white pixels outside the viewport
    };
    const row rows[] = {{"clipping on", 1, 0}, {"clipping off", 0, 1}};
    for (const row& r : rows) {
        graphics_reset();
        setviewport(100, 100, 199, 149, r.clip);
        setcolor(15);
        line(-50, 10, 300, 10);       // crosses both side edges
        setfillstyle(SOLID_FILL, 15); // a bar past the bottom
        bar(10, 40, 20, 80);
        int outside = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x)
                if (gfx.screen[y][x] && (x < 100 || x > 199 || y < 100 || y > 149)) ++outside;
        EXPECT_EQ(outside > 0, r.outside_expected == 1) << r.what;
        EXPECT_EQ(gfx.screen[110][100], 15) << r.what << ": the viewport's own edge is drawn";
        EXPECT_EQ(gfx.screen[110][199], 15) << r.what;
    }
}

TEST_F(Graphics, LinesDrawBothEndsAndColoursActByLowBits) {
    setcolor(62);
    EXPECT_EQ(getcolor(), 62);
    line(10, 5, 15, 5);
    for (int x = 10; x <= 15; ++x) EXPECT_EQ(gfx.screen[5][x], 14) << "x " << x;
    EXPECT_EQ(gfx.screen[5][9], 0);
    EXPECT_EQ(gfx.screen[5][16], 0);
    line(30, 30, 30, 30); // a single point
    EXPECT_EQ(gfx.screen[30][30], 14);
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(1, 24, 229, 24);
    EXPECT_EQ(gfx.screen[23][100], 14);
    EXPECT_EQ(gfx.screen[25][100], 14);
    EXPECT_EQ(gfx.screen[26][100], 0);
}

TEST_F(Graphics, FloodFillStopsAtTheBorderColour) {
    setcolor(63);
    rectangle(10, 10, 50, 40);
    setcolor(4); // another colour inside is filled over, not a border
    line(20, 20, 30, 20);
    setfillstyle(SOLID_FILL, 59);
    floodfill(11, 11, 63);
    EXPECT_EQ(gfx.screen[20][25], 11);
    EXPECT_EQ(gfx.screen[39][49], 11);
    EXPECT_EQ(gfx.screen[10][10], 15); // the border stays
    EXPECT_EQ(gfx.screen[5][5], 0);    // outside stays
    EXPECT_EQ(count_colour(11), 39 * 29);
    // Filling again with the colour already there ends (and changes nothing).
    floodfill(11, 11, 63);
    EXPECT_EQ(count_colour(11), 39 * 29);
    // A fill that starts on the border does nothing.
    setfillstyle(SOLID_FILL, 1);
    floodfill(10, 10, 63);
    EXPECT_EQ(count_colour(1), 0);
}

TEST_F(Graphics, FloodFillOfTheWholeScreenWithNoBorder) {
    setfillstyle(SOLID_FILL, 60);
    floodfill(1, 1, 63);
    EXPECT_EQ(count_colour(12), SCREEN_WIDTH * SCREEN_HEIGHT);
}

// Against a plain pixel-by-pixel fill: tangled borders (runs that fork and
// join again, pockets reached only round a corner), with and without the fill
// colour already on the screen, since the fill takes another path then.
TEST_F(Graphics, FloodFillReachesWhatAPlainFillReaches) {
    for (int seed = 1; seed <= 12; ++seed) {
        std::srand(unsigned(seed));
        graphics_reset();
        setcolor(63);
        for (int i = 0; i < 40; ++i)
            line(std::rand() % SCREEN_WIDTH, std::rand() % SCREEN_HEIGHT,
                 std::rand() % SCREEN_WIDTH, std::rand() % SCREEN_HEIGHT);
        bool fill_colour_present = seed % 2 == 0;
        if (fill_colour_present)
            for (int i = 0; i < 200; ++i)
                gfx.screen[std::rand() % SCREEN_HEIGHT][std::rand() % SCREEN_WIDTH] = 2;
        int sx = std::rand() % SCREEN_WIDTH, sy = std::rand() % SCREEN_HEIGHT;
        if (gfx.screen[sy][sx] == 15) continue;
        // The plain fill: every pixel 4-connected to the start through
        // pixels that are not the border colour.
        std::vector<std::vector<uint8_t>> expected(SCREEN_HEIGHT);
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            expected[y].assign(gfx.screen[y], gfx.screen[y] + SCREEN_WIDTH);
        std::vector<std::vector<bool>> reached(SCREEN_HEIGHT, std::vector<bool>(SCREEN_WIDTH));
        std::vector<std::pair<int, int>> todo{{sx, sy}};
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            if (x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT) continue;
            if (reached[y][x] || expected[y][x] == 15) continue;
            reached[y][x] = true;
            expected[y][x] = 2;
            todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        setfillstyle(SOLID_FILL, 2);
        floodfill(sx, sy, 63);
        int wrong = 0;
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            for (int x = 0; x < SCREEN_WIDTH; ++x) wrong += gfx.screen[y][x] != expected[y][x];
        EXPECT_EQ(wrong, 0) << "seed " << seed;
    }
}

TEST_F(Graphics, FloodFillIsClippedToTheViewport) {
    setviewport(100, 100, 120, 110, 1);
    setfillstyle(SOLID_FILL, 2);
    floodfill(0, 0, 15);
    EXPECT_EQ(count_colour(2), 21 * 11);
}

TEST_F(Graphics, OuttextMovesThePositionAndOuttextxyDoesNot) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    moveto(10, 10);
    outtextxy(100, 100, "ab");
    EXPECT_EQ(getx(), 10);
    outtext("abc");
    EXPECT_EQ(getx(), 34);
    EXPECT_EQ(gety(), 10);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    EXPECT_EQ(textwidth("abc"), 48);
    EXPECT_EQ(textheight("abc"), 16);
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 3);
    int w3 = textwidth("V A R L O M S !");
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 5);
    int w5 = textwidth("V A R L O M S !");
    EXPECT_LT(14 + w3, 230) << "the title fits the status panel";
    EXPECT_GT(w5, w3);
    EXPECT_LT(w5, 640) << "and spans the title screen";
}

TEST_F(Graphics, BitmapTextIsPlacedByItsTopLeftCorner) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(15);
    outtextxy(40, 20, "|");
    int top = SCREEN_HEIGHT, left = SCREEN_WIDTH, right = -1, bottom = -1;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (gfx.screen[y][x]) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GE(top, 20);
    EXPECT_LE(bottom, 27);
    EXPECT_GE(left, 40);
    EXPECT_LE(right, 47);
    // The PC's broken bar: a gap in the middle of the glyph.
    bool gap = false;
    for (int y = top; y <= bottom; ++y) gap |= gfx.screen[y][43] == 0 && gfx.screen[y][44] == 0;
    EXPECT_TRUE(gap);
}

TEST_F(Graphics, ImageBlocksRoundTrip) {
    // An asymmetric fixture of all sixteen colours, 13 pixels wide so that
    // a row does not fill its last plane byte.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x) putpixel(20 + x, 30 + y, (x * 3 + y * 5) % 16);
    std::vector<uint8_t> block(imagesize(20, 30, 32, 36));
    EXPECT_EQ(block.size(), 4u + 7 * 4 * 2);
    getimage(20, 30, 32, 36, block.data());
    EXPECT_EQ(block[0] | block[1] << 8, 12);
    EXPECT_EQ(block[2] | block[3] << 8, 6);
    EXPECT_EQ(image_block_size(block.data(), block.size()), block.size());
    EXPECT_EQ(image_block_size(block.data(), block.size() - 1), 0u);
    setviewport(300, 200, 400, 300, 1);
    putimage(5, 6, block.data(), COPY_PUT);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(gfx.screen[206 + y][305 + x], (x * 3 + y * 5) % 16) << x << "," << y;
    // Put partly outside the viewport: clipped, not wrapped.
    putimage(95, 95, block.data(), COPY_PUT);
    EXPECT_EQ(gfx.screen[300][400], (5 * 3 + 5 * 5) % 16);
    EXPECT_EQ(gfx.screen[301][400], 0);
}

TEST_F(Graphics, PixelsPaletteAndViewportRelativeReads) {
    setviewport(24, 105, 304, 345, 1);
    putpixel(0, 0, 9);
    EXPECT_EQ(gfx.screen[105][24], 9);
    EXPECT_EQ(getpixel(0, 0), 9u);
    EXPECT_EQ(getpixel(-1000, 0), 0u); // off the screen reads as black
    plot_screen_pixel(639, 349, 63);
    EXPECT_EQ(gfx.screen[349][639], 15);
    plot_screen_pixel(640, 0, 15); // ignored, not wrapped
    EXPECT_EQ(gfx.screen[1][0], 0);
    uint8_t pal[16];
    getpalette(pal);
    EXPECT_EQ(pal[6], 20);
    EXPECT_EQ(pal[14], 62);
}

TEST_F(Graphics, ArcEndPointsAreAspectCorrected) {
    setviewport(24, 105, 304, 345, 1);
    setcolor(15);
    arc(140, 120, 0, 90, 230);
    arc_coords a;
    getarccoords(&a);
    EXPECT_EQ(a.xstart, 370);
    EXPECT_EQ(a.ystart, 120);
    EXPECT_EQ(a.xend, 140);
    EXPECT_EQ(a.yend, 120 - 168); // 230 x 0.7292, rounded
    int marks = 0;
    for (auto& row : gfx.screen)
        for (uint8_t p : row) marks += p != 0;
    EXPECT_EQ(marks, 0) << "an arc wholly outside the viewport leaves no mark";
}

} // namespace
