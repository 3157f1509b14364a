// The rasterizer against the exact pixels of small paths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "raster.h"

using namespace blz;

namespace {

bitmap fill(const std::string& d, int w, int h, transform t = {}) {
    std::vector<contour> c;
    std::string error;
    EXPECT_TRUE(parse_path(d, c, &error)) << d << ": " << error;
    bitmap bm(w, h);
    fill_nonzero(bm, c, t, 1);
    return bm;
}

std::string picture(const bitmap& bm) {
    return bitmap_text(bm);
}

int count(const bitmap& bm) {
    int n = 0;
    for (uint8_t p : bm.pixels) n += p;
    return n;
}

} // namespace

TEST(Raster, SquareCoversThePixelsWhoseCentresItEncloses) {
    // Edges on whole numbers: a pixel is in when its centre (x + 0.5) is.
    EXPECT_EQ(picture(fill("M1 1 H5 V4 H1 Z", 7, 5)), ".......\n"
                                                      ".####..\n"
                                                      ".####..\n"
                                                      ".####..\n"
                                                      ".......\n");
    // Edges through the centres: the left and top ones count, the right and
    // bottom ones do not, so two squares side by side neither overlap nor gap.
    EXPECT_EQ(picture(fill("M1.5 0.5 H3.5 V2.5 H1.5 Z", 5, 3)), ".##..\n"
                                                                ".##..\n"
                                                                ".....\n");
}

TEST(Raster, XAndYScaleApart) {
    // The unit square scaled 4 across and 2 down: the screen's tall pixels.
    transform t;
    t.scale_x = 4;
    t.scale_y = 2;
    t.offset_x = 1;
    EXPECT_EQ(picture(fill("M0 0 H1 V1 H0 Z", 6, 3, t)), ".####.\n"
                                                         ".####.\n"
                                                         "......\n");
}

TEST(Raster, NonzeroRuleMakesAHoleOnlyWhenTheInnerContourTurnsTheOtherWay) {
    const std::string outer = "M0 0 H8 V8 H0 Z ";
    bitmap opposite = fill(outer + "M2 2 V6 H6 V2 Z", 8, 8);
    bitmap same = fill(outer + "M2 2 H6 V6 H2 Z", 8, 8);
    EXPECT_EQ(picture(opposite), "########\n"
                                 "########\n"
                                 "##....##\n"
                                 "##....##\n"
                                 "##....##\n"
                                 "##....##\n"
                                 "########\n"
                                 "########\n");
    EXPECT_EQ(count(same), 64);
    // The even-odd rule cuts the hole either way.
    std::vector<contour> c;
    ASSERT_TRUE(parse_path(outer + "M2 2 H6 V6 H2 Z", c, nullptr));
    bitmap eo(8, 8);
    fill_nonzero(eo, c, {}, 1, true);
    EXPECT_EQ(picture(eo), picture(opposite));
}

TEST(Raster, RelativeCommandsDrawWhatTheirAbsoluteFormsDraw) {
    struct row {
        const char* absolute;
        const char* relative;
    };
    const row rows[] = {
        {"M2 2 L20 2 L20 14 L2 14 Z", "m2 2 l18 0 l0 12 l-18 0 z"},
        {"M2 2 H20 V14 H2 Z", "m2 2 h18 v12 h-18 z"},
        {"M2 14 C2 0 20 0 20 14 Z", "m2 14 c0 -14 18 -14 18 0 z"},
        {"M2 8 C2 2 10 2 10 8 S18 14 18 8 L18 15 L2 15 Z",
         "m2 8 c0 -6 8 -6 8 0 s8 6 8 0 l0 7 l-16 0 z"},
        {"M2 14 Q11 -4 20 14 Z", "m2 14 q9 -18 18 0 z"},
        {"M2 10 Q6 2 10 10 T18 10 L18 15 L2 15 Z", "m2 10 q4 -8 8 0 t8 0 l0 5 l-16 0 z"},
        {"M4 8 A6 6 0 0 1 16 8 Z", "m4 8 a6 6 0 0 1 12 0 z"},
        // Pairs after a moveto are linetos; after z a path starts again
        // from the point it closed at.
        {"M2 2 L8 2 L8 8 Z M2 2 L2 12 L8 12 Z", "m2 2 6 0 0 6 z l0 10 l6 0 z"},
        // Numbers packed the way icon sets write them.
        {"M2 2 L10.5 2 L10.5 6.5 L2 6.5 Z", "m2 2h8.5v4.5h-8.5z"},
        {"M2 2 L2.5 2 L2.5 12 L2 12 Z M3 3 L12 3 L12 4 L3 4 Z", "M2 2h.5v10H2zm1 1h9v1H3z"},
    };
    for (const row& r : rows) {
        bitmap a = fill(r.absolute, 24, 16), b = fill(r.relative, 24, 16);
        EXPECT_GT(count(a), 0) << r.absolute;
        EXPECT_EQ(picture(a), picture(b)) << r.absolute << " against " << r.relative;
    }
}

TEST(Raster, CircleOfTwoArcsIsRound) {
    bitmap bm = fill("M6 16 A10 10 0 1 1 26 16 A10 10 0 1 1 6 16 Z", 32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
            if (d < 9.95) {
                EXPECT_EQ(bm.get(x, y), 1) << x << "," << y;
            } else if (d > 10.05) {
                EXPECT_EQ(bm.get(x, y), 0) << x << "," << y;
            }
        }
    }
}

TEST(Raster, ArcFlagsChooseTheSideAndTheLargeArc) {
    // Circles about (16, 16) of radius 10; the pixels looked at lie just
    // right of the top, at the bottom, and in the upper right quarter.
    struct row {
        const char* path;
        bool top, bottom, upper_right;
    };
    const row rows[] = {
        {"M6 16 A10 10 0 0 1 26 16 Z", true, false, true},  // clockwise on screen: over the top
        {"M6 16 A10 10 0 0 0 26 16 Z", false, true, false}, // anticlockwise: under the bottom
        {"M6 16 A10 10 0 0126 16 Z", true, false, true},    // flags packed without blanks
        {"M6 16 a10 10 0 0 1 20 0 Z", true, false, true},   // relative end point
        {"M6 16 A4 4 0 0 1 26 16 Z", true, false, true},    // radius too small: scaled up to 10
        {"M16 6 A10 10 0 1 0 26 16 L16 16 Z", false, true, false}, // three quarters
        {"M16 6 A10 10 0 0 1 26 16 L16 16 Z", true, false, true},  // the small quarter
    };
    for (const row& r : rows) {
        bitmap bm = fill(r.path, 32, 32);
        EXPECT_EQ(bm.get(16, 8), r.top) << r.path;
        EXPECT_EQ(bm.get(16, 24), r.bottom) << r.path;
        EXPECT_EQ(bm.get(21, 10), r.upper_right) << r.path;
    }
}

TEST(Raster, StrokePaintsWithinHalfItsWidth) {
    std::vector<contour> c;
    ASSERT_TRUE(parse_path("M2 3 H10", c, nullptr));
    bitmap bm(12, 7);
    stroke(bm, c, {}, 4, 1);
    // Centres within 2 of the segment, with round ends.
    EXPECT_EQ(picture(bm), "............\n"
                           ".##########.\n"
                           "############\n"
                           "############\n"
                           ".##########.\n"
                           "............\n"
                           "............\n");
}

TEST(Raster, BadPathDataIsRefusedWithAReason) {
    for (const char* d : {"M1", "X 1 2", "L", "M 0 0 A 1 1 0 2 0 4 4", "1 2", "M0 0 Z 3"}) {
        std::vector<contour> c;
        std::string error;
        EXPECT_FALSE(parse_path(d, c, &error)) << d;
        EXPECT_FALSE(error.empty()) << d;
    }
}
