// Charges that common blazons set apart or within one another, judged on the
// screen's pixels: two long, low beasts one above the other, two charges
// beside a bend clear of it, a charge within a crescent's horns, charges on
// flaunches drawn on them.
#include "drawn.h"

namespace {

// The least distance, in pixels, from any pixel of colour `a` to any pixel
// of colour `b` within the shield (a large number when either is missing).
int least_gap(int a, int b) {
    std::vector<std::pair<int, int>> as, bs;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 280; ++x) {
            int c = shield_colour(x, y);
            if (c == a) as.emplace_back(x, y);
            if (c == b) bs.emplace_back(x, y);
        }
    int best = 1 << 20;
    for (auto [ax, ay] : as)
        for (auto [bx, by] : bs)
            best = std::min(best, std::max(std::abs(ax - bx), std::abs(ay - by)));
    return best;
}

// The rows y0..y1 that hold no pixel of colour c across the shield.
int clear_rows(int c, int y0, int y1) {
    int clear = 0;
    for (int y = y0; y <= y1; ++y) {
        bool any = false;
        for (int x = 0; x < 280 && !any; ++x) any = shield_colour(x, y) == c;
        clear += !any;
    }
    return clear;
}

// The bounds of the pixels of colour c: x0, y0, x1, y1 (x0 > x1 when none).
struct bounds {
    int x0 = 280, y0 = 240, x1 = -1, y1 = -1;
};
bounds bounds_of(int c) {
    bounds b;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 280; ++x)
            if (shield_colour(x, y) == c) {
                b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
            }
    return b;
}

TEST_F(Drawn, TwoLongLowChargesStandInPaleApart) {
    // Two beasts passant side by side meet nose to tail: one above the
    // other, with field between them.
    for (const char* blazon :
         {"Erm. two boars pass. gu.", "Arg. two lions pass. gu.", "Or two boars passant gules"}) {
        SetUp();
        ASSERT_TRUE(draw(blazon)) << blazon;
        ASSERT_EQ(picture.trace_count, 2) << blazon;
        const charge_trace_entry &a = picture.trace[0], &b = picture.trace[1];
        EXPECT_EQ(a.x, b.x) << blazon << ": in pale";
        EXPECT_LT(a.y, b.y) << blazon;
        EXPECT_GE(clear_rows(colour::RED, a.y, b.y), 8) << blazon << ": field between them";
        EXPECT_GT(pixels(colour::RED, 0, 0, 280, 120), 100) << blazon << ": the upper drawn";
        EXPECT_GT(pixels(colour::RED, 0, 120, 280, 240), 100) << blazon << ": the lower drawn";
    }
    // Upright beasts stay side by side.
    ASSERT_TRUE(draw("Arg. two lions ramp. gu."));
    ASSERT_EQ(picture.trace_count, 2);
    EXPECT_EQ(picture.trace[0].y, picture.trace[1].y);
}

TEST_F(Drawn, ChargesBesideAndWithinOthersKeepClear) {
    const struct {
        const char* blazon;
        int charge, from; // the charge's colour, and the colour it keeps clear of
        int gap;          // the least pixels between them
    } rows[] = {
        // Two beside a bend: clear of the bend's edges.
        {"Gules a bend argent between two cinquefoils or", colour::YELLOW, colour::GREY, 16},
        {"Azure a bend sinister argent between two mullets or", colour::YELLOW, colour::GREY, 16},
        {"Gu. on a bend arg. betw. two 5-foils or three leopard's faces vert.", colour::YELLOW,
         colour::GREY, 16},
    };
    for (const auto& r : rows) {
        SetUp();
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_GE(least_gap(r.charge, r.from), r.gap) << r.blazon;
    }
}

TEST_F(Drawn, AChargeEnclosedByACrescentLiesBetweenItsHorns) {
    for (const char* blazon : {"Az. a crescent arg. enclosing an estoile or.",
                               "Gules a crescent argent enclosing a mullet or"}) {
        SetUp();
        ASSERT_TRUE(draw(blazon)) << blazon;
        bounds crescent = bounds_of(colour::GREY), inner = bounds_of(colour::YELLOW);
        ASSERT_LE(inner.x0, inner.x1) << blazon << ": the inner charge is drawn";
        // Within the horns' span and above the crescent's lowest row, clear
        // of the crescent itself.
        EXPECT_GT(inner.x0, crescent.x0) << blazon;
        EXPECT_LT(inner.x1, crescent.x1) << blazon;
        EXPECT_GE(inner.y0, crescent.y0 - 4) << blazon;
        EXPECT_LT(inner.y1, crescent.y1) << blazon;
        EXPECT_GE(least_gap(colour::YELLOW, colour::GREY), 2) << blazon;
    }
}

TEST_F(Drawn, ChargesOnFlaunchesLieOnThem) {
    const struct {
        const char* blazon;
        int charge, flaunch;
    } rows[] = {
        {"Azure on two flaunches or two lions gules", colour::RED, colour::YELLOW},
        {"Argent on two flaunches azure four fleurs-de-lis or", colour::YELLOW, colour::BLUE},
    };
    for (const auto& r : rows) {
        SetUp();
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_GT(pixels(r.charge, 0, 0, 69, 239), 100) << r.blazon << ": on the dexter flaunch";
        EXPECT_GT(pixels(r.charge, 210, 0, 279, 239), 100) << r.blazon << ": on the sinister";
        EXPECT_EQ(pixels(r.charge, 80, 0, 199, 239), 0) << r.blazon << ": none in the field";
        // Each within its flaunch: no charge pixel touches the field.
        int field = shield_colour(140, 120);
        EXPECT_GE(least_gap(r.charge, field), 2) << r.blazon;
    }
}

} // namespace
