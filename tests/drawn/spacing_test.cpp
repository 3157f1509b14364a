// Charges that common blazons set about or on ordinaries, kept apart: two
// and one about a bend, charges on a fess or a chief between others in one
// row, three and three in bend beside bends, charges between several
// ordinaries drawn at all, a cross of a form throughout, the charges on an
// ordinary named after those about it. Judged on the charges drawn (the
// trace) and on the screen's pixels; then the same rows in vector form.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "charged_pipeline.h"
#include "drawn.h"
#include "vector/layout.h"

namespace {

// A charge's half size on the screen at its scale, near enough: a picture
// at scale 1 is some 120 pixels across.
double half_size(const charge_trace_entry& c) {
    return 60.0 / c.scale;
}

// The two charges of the trace that come nearest to touching: their
// distance over the sum of their half sizes (below 1 they overlap).
double closest_pair() {
    double worst = 1e9;
    for (int i = 0; i < picture.trace_count; ++i)
        for (int j = i + 1; j < picture.trace_count; ++j) {
            const charge_trace_entry &a = picture.trace[i], &b = picture.trace[j];
            double d = std::hypot(a.x - b.x, a.y - b.y) / (half_size(a) + half_size(b));
            worst = std::min(worst, d);
        }
    return worst;
}

// How far a screen point lies from the dexter diagonal (chief to base),
// square to it; positive towards the sinister chief.
double across_bend(int x, int y) {
    return (240.0 * x - 280.0 * y) / std::hypot(280.0, 240.0);
}

TEST_F(Drawn, ChargesAboutAndOnOrdinariesAreDrawnApart) {
    const struct {
        const char* blazon;
        int charges; // drawn, by the trace
    } rows[] = {
        {"Per bend arg. and sa. three cinquefoils counterchanged.", 3},
        {"Or on a fess az. a star of six points betw. two crescents of the field.", 3},
        {"Az. on a fess arg. a mullet gu. betw. two martlets sa. in base a chev. of the second "
         "on a chief arg. two holly leaves vert betw. as many mullets of the third.",
         8},
        {"Per fess dancetty gu. and vert on a fess dancetty arg. betw. in chief a stag's head "
         "cabossed or and in base a pheon enclosed by two escallops arg. three mullets.",
         7},
        {"Sa. two chev. betw. three roses arg.", 3},
        {"Gu. two bars betw. three roses or.", 3},
        {"Az. two bends betw. three mullets or.", 3},
        {"Az. two bendlets betw. six escallops three and three arg.", 6},
        {"Arg. on a chev. gu. a mullet betw. two roses or.", 3},
        // A lone charge amid charges in chief and in base, drawn smaller.
        {"Quarterly or and gu. a lion ramp. betw. in chief two fleurs-de-lis and in base a "
         "mascle counterchanged.",
         4},
    };
    for (const auto& r : rows) {
        SetUp();
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_EQ(picture.trace_count, r.charges) << r.blazon;
        EXPECT_GE(closest_pair(), 1.0) << r.blazon << ": two charges touch";
        EXPECT_TRUE(no_stand_by()) << r.blazon;
    }
}

TEST_F(Drawn, ChargesBesideABendLieInBendClearOfIt) {
    const struct {
        const char* blazon;
        double clear; // the least distance from the diagonal, square to it
    } rows[] = {
        // The bend covers 27 each side of the diagonal, its cotises 44; two
        // bendlets 33 (each 18 broad, their middles 31 down the edge).
        // A charge at scale 2.5 is some 24 from its middle to its side.
        {"Sable a bend between six escallops or", 27 + 24},
        {"Azure a bend argent cotised or between six lions rampant or", 44 + 20},
        {"Az. two bendlets betw. six escallops three and three arg.", 33 + 24},
        {"Argent a bend sinister gules between six mullets sable", 27 + 24},
    };
    for (const auto& r : rows) {
        SetUp();
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        ASSERT_EQ(picture.trace_count, 6) << r.blazon;
        bool sinister = std::string(r.blazon).find("sinister") != std::string::npos;
        int chief_side = 0;
        for (int i = 0; i < picture.trace_count; ++i) {
            const charge_trace_entry& c = picture.trace[i];
            double d = across_bend(sinister ? 280 - c.x : c.x, c.y);
            EXPECT_GE(std::abs(d), r.clear) << r.blazon << ": charge " << i << " on the bend";
            chief_side += d > 0;
        }
        EXPECT_EQ(chief_side, 3) << r.blazon << ": three and three";
    }
}

// Whether a charge centred at (x, y), `half` from its middle to its side,
// comes within the chevron as the screen draws it (its lower edge 155 rows
// down at the point, falling 6 rows in 7 columns to either side).
bool over_chevron_base(int x, int y, double half) {
    for (int dx : {-1, 1}) {
        double corner_x = x + dx * half, top = y - half;
        if (top < 155 + std::abs(corner_x - 140) * 6 / 7) return true;
    }
    return false;
}

TEST_F(Drawn, TheChargeInBaseBelowAChevronIsClearOfIt) {
    for (const char* blazon :
         {"Argent a chevron gules between three mullets sable",
          "Az. a chev. erm. betw. three talbots sejant or.",
          "Arg. on a chev. betw. three crosses croslet sa. as many crescents or."}) {
        SetUp();
        ASSERT_TRUE(draw(blazon)) << blazon;
        const charge_trace_entry* base = nullptr;
        int in_chief = 0;
        for (int i = 0; i < picture.trace_count; ++i) {
            const charge_trace_entry& c = picture.trace[i];
            if (std::abs(c.x - 140) < 20 && (!base || c.y > base->y)) base = &c;
            in_chief += c.y < 90;
        }
        ASSERT_NE(base, nullptr) << blazon;
        EXPECT_EQ(in_chief, 2) << blazon;
        EXPECT_FALSE(over_chevron_base(base->x, base->y, half_size(*base))) << blazon;
        EXPECT_LE(base->y + half_size(*base), 239) << blazon << ": within the base";
    }
}

TEST_F(Drawn, ChargesBetweenAChargedChargeInChiefStayInChief) {
    ASSERT_TRUE(draw("Gu. a fess vair in chief a bezant charged with an anchor sa. betw. two "
                     "estoiles gu. in base three martlets arg."));
    int in_chief = 0;
    for (int i = 0; i < picture.trace_count; ++i) in_chief += picture.trace[i].y < 80;
    EXPECT_EQ(in_chief, 4) << "the bezant, its anchor and the two estoiles";
}

TEST_F(Drawn, ACrossOfAFormThroughoutReachesTheEdges) {
    ASSERT_TRUE(draw("Arg. a cross patty throughout sa. a chief gu."));
    EXPECT_EQ(shield_colour(4, 120), SABLE) << "the dexter arm at the edge";
    EXPECT_EQ(shield_colour(276, 120), SABLE) << "the sinister arm at the edge";
    EXPECT_EQ(shield_colour(140, 236), SABLE) << "the foot at the base";
    EXPECT_EQ(picture.trace_count, 0) << "no picture of a cross";
}

class VectorSpacing : public ChargedPipeline {};

// Whether the boxes round two laid charges' outlines overlap.
bool boxes_meet(const vec::charge_place& a, const vec::charge_place& b) {
    auto extent = [](const vec::charge_place& p, bool across) {
        double lo = 1e9, hi = -1e9;
        for (vec::point q : p.outline) {
            lo = std::min(lo, across ? q.x : q.y);
            hi = std::max(hi, across ? q.x : q.y);
        }
        return std::pair{lo, hi};
    };
    auto [ax0, ax1] = extent(a, true);
    auto [bx0, bx1] = extent(b, true);
    auto [ay0, ay1] = extent(a, false);
    auto [by0, by1] = extent(b, false);
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}

// In vector form the charges on an ordinary and those between them on it
// are laid together on it: all laid, none overlapping.
TEST_F(VectorSpacing, ChargesOnAnOrdinaryBetweenOthersAreLaidApartOnIt) {
    const struct {
        const char* blazon;
        bool level; // the three in one row across
    } rows[] = {
        {"Or on a fess az. a star of six points betw. two crescents of the field.", true},
        {"Or on a chief gu. a lion passant betw. two mullets arg.", true},
        {"Arg. on a chev. gu. a mullet betw. two roses or.", false},
        {"Arg. a fess sa. in chief a mullet of six points of the second betw. two pellets.", true},
    };
    for (const auto& r : rows) {
        const char* blazon = r.blazon;
        interpret(blazon);
        std::vector<vec::charge_place> laid;
        for (const vec::charge_place& p :
             vec::charge_layout(blazon_coat, vec::SHIELD_HEATER, &charges))
            if (p.laid) laid.push_back(p);
        ASSERT_EQ(laid.size(), 3u) << blazon << ": every charge laid";
        for (size_t a = 0; a < laid.size(); ++a)
            for (size_t b = a + 1; b < laid.size(); ++b)
                EXPECT_FALSE(boxes_meet(laid[a], laid[b]))
                    << blazon << ": charges " << a << " and " << b << " overlap";
        if (!r.level) continue;
        for (const vec::charge_place& p : laid)
            EXPECT_NEAR(p.centre.y, laid[0].centre.y, 1) << blazon << ": off the row";
    }
}

} // namespace
