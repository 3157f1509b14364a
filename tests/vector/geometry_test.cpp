// The shield, the lines of partition and the ordinaries as a herald would
// check them: which points each region covers, that lines keep to their
// amplitude and end where they should, that every region is closed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "coat/coat.h"
#include "containment.h"
#include "vector/lines.h"
#include "vector/ordinaries.h"
#include "vector/shield.h"

using namespace vec;

namespace {

// A point given as fractions of the box.
struct spot {
    double fx, fy;
    const char* where;
};

const box WHOLE_SHIELD{};
// A part of a shield somewhere else, of other proportions: the same code
// must serve a quarter of a marshalled coat.
const box QUARTER{500, 0, 500, 587.5};

void expect_covers(const path& p, box b, const std::vector<spot>& in, const std::vector<spot>& out,
                   const std::string& what) {
    for (const spot& s : in)
        EXPECT_TRUE(covers(p, b.at(s.fx, s.fy))) << what << " should cover " << s.where;
    for (const spot& s : out)
        EXPECT_FALSE(covers(p, b.at(s.fx, s.fy))) << what << " should not cover " << s.where;
}

path body_of(const std::vector<piece>& pieces) {
    for (const piece& p : pieces)
        if (p.role == PIECE_BODY) return p.shape;
    return {};
}

void expect_closed(const path& p, const std::string& what) {
    ASSERT_FALSE(p.segs.empty()) << what << ": empty";
    EXPECT_EQ(p.segs.front().kind, SEG_MOVE) << what;
    EXPECT_EQ(p.segs.back().kind, SEG_CLOSE) << what << ": the last subpath is open";
    for (size_t i = 1; i < p.segs.size(); ++i) {
        if (p.segs[i].kind == SEG_MOVE) {
            EXPECT_EQ(p.segs[i - 1].kind, SEG_CLOSE) << what << ": a subpath left open";
        }
    }
}

} // namespace

TEST(Shield, HeaterCoversItsMiddleAndNotTheBaseCorners) {
    for (box b : {WHOLE_SHIELD, QUARTER}) {
        path heater = shield_outline(SHIELD_HEATER, b);
        expect_covers(heater, b,
                      {{0.5, 0.5, "the fess point"},
                       {0.01, 0.01, "the dexter chief corner"},
                       {0.99, 0.2, "the sinister flank high up"},
                       {0.5, 0.98, "just above the base point"}},
                      {{0.02, 0.98, "the dexter base corner"},
                       {0.98, 0.98, "the sinister base corner"},
                       {0.1, 0.9, "beside the base"}},
                      "heater");
        EXPECT_GT(signed_area(heater), 0) << "the outline goes round clockwise";
        path rect = shield_outline(SHIELD_RECTANGLE, b);
        expect_covers(rect, b, {{0.02, 0.98, "the dexter base corner"}, {0.5, 0.5, "the middle"}},
                      {}, "rectangle");
    }
}

TEST(Shield, ScreenPixelsMapOntoTheBox) {
    struct row {
        double px, py;
        box b;
        point want;
    } rows[] = {
        {0, 0, WHOLE_SHIELD, {0, 0}},
        {280, 240, WHOLE_SHIELD, {1000, 1175}},
        {140, 120, WHOLE_SHIELD, {500, 587.5}},
        {70, 60, WHOLE_SHIELD, {250, 293.75}},
        {0, 0, QUARTER, {500, 0}},
        {280, 240, QUARTER, {1000, 587.5}},
    };
    for (const row& r : rows) {
        point got = ega_to_vector(r.px, r.py, r.b);
        EXPECT_NEAR(got.x, r.want.x, 1e-9) << r.px << "," << r.py;
        EXPECT_NEAR(got.y, r.want.y, 1e-9) << r.px << "," << r.py;
    }
    EXPECT_NEAR(ega_width_to_vector(28), 100, 1e-9);
    // The screen's shield area at its true proportions: a pixel 1.3714
    // times as tall as wide.
    EXPECT_NEAR(SHIELD_HEIGHT / SHIELD_WIDTH, 240 * (640.0 / 350 * 3 / 4) / 280, 0.001);
}

TEST(Lines, EachStyleKeepsToItsAmplitudeAndEndsAtItsEnd) {
    const point from{100, 200}, to{900, 420};
    const point t = unit(to - from);
    for (int style = LINE_PLAIN; style < LINE_COUNT; ++style)
        for (bool inverted : {false, true}) {
            line_spec line = line_for(style, WHOLE_SHIELD);
            line.inverted = inverted;
            path p;
            line_path(p, from, to, line);
            std::string what = std::string(style < 0 ? "plain" : line_names[style]) +
                               (inverted ? " inverted" : "");
            ASSERT_FALSE(p.segs.empty()) << what;
            EXPECT_EQ(p.segs.front().kind, SEG_MOVE) << what;
            EXPECT_EQ(p.segs.front().to.x, from.x) << what;
            EXPECT_EQ(p.segs.back().to.x, to.x) << what << " ends at its end point";
            EXPECT_EQ(p.segs.back().to.y, to.y) << what;
            double most = 0, along_min = 1e9, along_max = -1e9;
            const std::vector<point> pts = flatten(p, 0.05).at(0);
            for (point q : pts) {
                point d = q - from;
                most = std::max(most, std::fabs(d.x * t.y - d.y * t.x));
                along_min = std::min(along_min, d.x * t.x + d.y * t.y);
                along_max = std::max(along_max, d.x * t.x + d.y * t.y);
            }
            EXPECT_LE(most, line_step(line) + 0.1) << what << " strays from the line";
            if (line_is_shaped(style))
                EXPECT_GT(most, 0.9 * line.amplitude) << what << " is flat";
            else
                EXPECT_LT(most, 1e-9) << what << " should be straight";
            // Nothing reaches far past either end (dovetails lean a little).
            EXPECT_GT(along_min, -0.1 * line.period - 1e-9) << what;
            EXPECT_LT(along_max, length(to - from) + 0.1 * line.period + 1e-9) << what;
        }
}

// The teeth of a line drawn across the shield: how often it reaches its
// outermost, counted as runs of points near the amplitude.
int teeth_across(int style) {
    line_spec line = line_for(style, WHOLE_SHIELD);
    path p;
    line_path(p, {0, 500}, {SHIELD_WIDTH, 500}, line);
    int teeth = 0;
    bool out = false;
    const std::vector<point> pts = flatten(p, 0.05).at(0);
    for (point q : pts) {
        bool now = 500 - q.y > 0.95 * line.amplitude;
        if (now && !out) ++teeth;
        out = now;
    }
    return teeth;
}

TEST(Lines, DancettyHasThreeTeethAcrossAndIndentedMany) {
    EXPECT_EQ(teeth_across(LINE_DANCETTY), 3);
    EXPECT_GE(teeth_across(LINE_INDENTED), 10);
    EXPECT_EQ(teeth_across(LINE_ENGRAILED), 8) << "seven arcs, a point at each end of each";
}

TEST(Lines, EngrailedPointsOutwardAndInvectedInward) {
    // A fess's upper edge is drawn from left to right: its outside is
    // above. Engrailed reaches above the line only at its points.
    // above. Engrailed reaches above the line only at its points: on the
    // whole it lies below it; invected the other way.
    auto mean_rise = [](int style) {
        path p;
        line_path(p, {0, 500}, {1000, 500}, line_for(style, WHOLE_SHIELD));
        const std::vector<point> pts = flatten(p, 0.05).at(0);
        double sum = 0;
        for (size_t i = 1; i < pts.size(); ++i)
            sum += (pts[i].x - pts[i - 1].x) * (1000 - pts[i].y - pts[i - 1].y) / 2;
        return sum / 1000;
    };
    EXPECT_LT(mean_rise(LINE_ENGRAILED), -5);
    EXPECT_GT(mean_rise(LINE_INVECTED), 5);
}

TEST(Ordinaries, CoverWhatAHeraldExpects) {
    struct row {
        const char* name;
        int type;
        int count;
        std::vector<spot> in, out;
    };
    const std::vector<row> rows = {
        {"fess",
         ORDINARY_FESS,
         0,
         {{0.5, 0.5, "the fess point"}, {0.05, 0.5, "the dexter flank"}},
         {{0.5, 0.1, "the chief"}, {0.5, 0.9, "the base"}}},
        {"pale",
         ORDINARY_PALE,
         0,
         {{0.5, 0.05, "the middle chief"}, {0.5, 0.9, "the base"}},
         {{0.1, 0.5, "the dexter flank"}, {0.9, 0.5, "the sinister flank"}}},
        {"bend",
         ORDINARY_BEND,
         0,
         {{0.03, 0.03, "the dexter chief"},
          {0.5, 0.5, "the fess point"},
          {0.9, 0.9, "towards the sinister base"}},
         {{0.9, 0.1, "the sinister chief"}, {0.1, 0.9, "the dexter base"}}},
        {"bend sinister",
         ORDINARY_BEND_SINISTER,
         0,
         {{0.97, 0.03, "the sinister chief"},
          {0.5, 0.5, "the fess point"},
          {0.1, 0.9, "towards the dexter base"}},
         {{0.1, 0.1, "the dexter chief"}, {0.9, 0.9, "the sinister base"}}},
        {"chevron",
         ORDINARY_CHEVRON,
         0,
         {{0.5, 0.42, "its apex"},
          {0.2, 0.675, "its dexter limb"},
          {0.8, 0.675, "its sinister limb"}},
         {{0.5, 0.1, "the chief"},
          {0.5, 0.8, "below the apex"},
          {0.1, 0.3, "the dexter flank high"}}},
        {"cross",
         ORDINARY_CROSS,
         0,
         {{0.5, 0.5, "the fess point"},
          {0.5, 0.03, "the upper limb"},
          {0.03, 0.5, "the dexter limb"},
          {0.5, 0.97, "the lower limb"}},
         {{0.2, 0.2, "the first quarter"}, {0.8, 0.8, "the fourth quarter"}}},
        {"saltire",
         ORDINARY_SALTIRE,
         0,
         {{0.5, 0.5, "the fess point"},
          {0.05, 0.05, "the dexter chief"},
          {0.95, 0.05, "the sinister chief"},
          {0.8, 0.8, "towards the sinister base"}},
         {{0.5, 0.1, "the middle chief"}, {0.1, 0.5, "the dexter flank"}, {0.5, 0.9, "the base"}}},
        {"chief",
         ORDINARY_CHIEF,
         0,
         {{0.5, 0.1, "the middle chief"}, {0.02, 0.02, "its corner"}},
         {{0.5, 0.5, "the fess point"}}},
        {"base", ORDINARY_BASE, 0, {{0.5, 0.95, "the base"}}, {{0.5, 0.5, "the fess point"}}},
        {"mount",
         ORDINARY_MOUNT,
         0,
         {{0.5, 0.85, "below its crest"}, {0.5, 0.97, "the base point"}},
         {{0.5, 0.75, "above its crest"}, {0.5, 0.5, "the fess point"}}},
        {"bordure",
         ORDINARY_BORDURE,
         0,
         {{0.06, 0.5, "the dexter edge"},
          {0.5, 0.02, "the top edge"},
          {0.5, 0.97, "above the base point"}},
         {{0.5, 0.5, "the fess point"}, {0.2, 0.3, "inside the border"}}},
        {"orle",
         ORDINARY_ORLE,
         0,
         {{0.5, 0.133, "its upper side"}},
         {{0.5, 0.5, "the fess point"}, {0.5, 0.02, "the edge of the shield"}}},
        {"canton",
         ORDINARY_CANTON,
         0,
         {{0.1, 0.1, "the dexter chief"}, {0.18, 0.18, "towards its inner corner"}},
         {{0.3, 0.27, "past a quarter each way, as the screen's"},
          {0.9, 0.1, "the sinister chief"},
          {0.1, 0.5, "the dexter flank"},
          {0.5, 0.5, "the fess point"}}},
        {"quarter",
         SHAPE_QUARTER,
         0,
         {{0.25, 0.25, "the first quarter"}},
         {{0.75, 0.25, "the second quarter"}, {0.25, 0.75, "the third quarter"}}},
        {"pile",
         ORDINARY_PILE,
         0,
         {{0.5, 0.05, "the middle chief"}, {0.5, 0.7, "towards its point"}},
         {{0.1, 0.1, "the dexter chief"},
          {0.9, 0.5, "the sinister flank"},
          {0.5, 0.97, "below its point"}}},
        {"flaunches",
         ORDINARY_FLAUNCHES,
         0,
         {{0.05, 0.5, "the dexter flank"}, {0.95, 0.5, "the sinister flank"}},
         {{0.5, 0.5, "the fess point"}, {0.3, 0.1, "the chief beside the flaunch"}}},
        {"label",
         ORDINARY_LABEL,
         3,
         {{0.5, 0.085, "its bar"}, {0.5, 0.16, "its middle point"}},
         {{0.02, 0.085, "beyond its couped end"},
          {0.5, 0.5, "the fess point"},
          {0.35, 0.16, "between its points"}}},
        {"two bars",
         ORDINARY_BARS,
         2,
         {{0.5, 0.325, "the upper bar"}, {0.5, 0.675, "the lower bar"}},
         {{0.5, 0.5, "the field between them"}, {0.5, 0.05, "the chief"}}},
        {"two pallets",
         SHAPE_PALLETS,
         2,
         {{0.325, 0.5, "the dexter pallet"}, {0.675, 0.5, "the sinister pallet"}},
         {{0.5, 0.5, "the field between them"}}},
        {"two chevronels",
         ORDINARY_CHEVRONNELS,
         2,
         {{0.5, 0.369, "the upper chevronel"}, {0.5, 0.671, "the lower chevronel"}},
         {{0.5, 0.52, "the field between them"}}},
        {"two bendlets",
         ORDINARY_BENDLET,
         2,
         {{0.6, 0.4, "above the diagonal"}, {0.4, 0.6, "below it"}},
         {{0.5, 0.5, "the field between them on the diagonal"}}},
        {"fret",
         SHAPE_FRET,
         0,
         {{0.5, 0.5, "the saltire's crossing"},
          {0.05, 0.05, "a limb of the saltire"},
          {0.5, 0.19, "the mascle's upper corner"}},
         {{0.5, 0.372, "inside the mascle"}, {0.03, 0.5, "the dexter flank"}}},
    };
    for (const row& r : rows)
        for (box b : {WHOLE_SHIELD, QUARTER})
            for (int line : {LINE_PLAIN, LINE_WAVY, LINE_EMBATTLED}) {
                // A shaped line moves the edges a little: the points lie
                // well inside or outside, except the thin parts' edges.
                if (line != LINE_PLAIN && (r.type == ORDINARY_LABEL || r.type == SHAPE_FRET ||
                                           r.type == ORDINARY_BENDLET))
                    continue;
                shape_request req;
                req.type = r.type;
                req.count = r.count;
                req.line = line;
                path p = body_of(ordinary_shape(req, b));
                std::string what = std::string(r.name) + (line == LINE_PLAIN ? "" : " lined") +
                                   (b.x == 0 ? "" : " in a quarter");
                expect_closed(p, what);
                expect_covers(p, b, r.in, r.out, what);
            }
}

TEST(Ordinaries, VoidedLeavesTheMiddleAndFimbriatedAddsAnEdge) {
    shape_request cross;
    cross.type = ORDINARY_CROSS;
    cross.variant = VARIANT_VOIDED;
    path voided = body_of(ordinary_shape(cross, WHOLE_SHIELD));
    expect_covers(voided, WHOLE_SHIELD, {{0.385, 0.2, "the rim of the upper limb"}},
                  {{0.5, 0.5, "the middle"}, {0.5, 0.1, "the middle of the upper limb"}},
                  "cross voided");
    cross.variant = VARIANT_FIMBRIATED;
    std::vector<piece> pieces = ordinary_shape(cross, WHOLE_SHIELD);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].role, PIECE_EDGE) << "the fimbriation lies under the cross";
    EXPECT_TRUE(covers(pieces[0].shape, {360, 200}));
    EXPECT_FALSE(covers(pieces[1].shape, {360, 200}));
    EXPECT_TRUE(covers(pieces[1].shape, {500, 200}));
}

TEST(Ordinaries, CotisesLieEachSideWithTheFieldBetween) {
    // A fess 300 across; a cotise a quarter of that, 75, as far from it as
    // it is broad; a second one as far again.
    path one = cotise_shape(ORDINARY_FESS, 1, LINE_PLAIN, WHOLE_SHIELD);
    double c = SHIELD_HEIGHT / 2;
    EXPECT_TRUE(covers(one, {500, c - 262.5}));
    EXPECT_TRUE(covers(one, {500, c + 262.5}));
    EXPECT_FALSE(covers(one, {500, c - 187.5})) << "the field between fess and cotise";
    EXPECT_FALSE(covers(one, {500, c})) << "the fess's own place";
    EXPECT_FALSE(covers(one, {500, c + 412.5}));
    path two = cotise_shape(ORDINARY_FESS, 2, LINE_PLAIN, WHOLE_SHIELD);
    EXPECT_TRUE(covers(two, {500, c + 412.5}));
    EXPECT_TRUE(covers(two, {500, c - 412.5}));
    EXPECT_FALSE(covers(two, {500, c + 337.5})) << "the field between the cotises";
    EXPECT_TRUE(cotise_shape(ORDINARY_CROSS, 1, LINE_PLAIN, WHOLE_SHIELD).segs.empty());
    for (int o :
         {ORDINARY_FESS, ORDINARY_PALE, ORDINARY_BEND, ORDINARY_BEND_SINISTER, ORDINARY_CHEVRON})
        expect_closed(cotise_shape(o, 2, LINE_ENGRAILED, WHOLE_SHIELD), "cotises");
}

TEST(Divisions, TheSecondTinctureLiesWhereAHeraldPutsIt) {
    struct row {
        const char* name;
        int type;
        int count;
        std::vector<spot> second, first;
    };
    auto gyron = [](int k) { // the middle of the k-th gyron of eight
        double phi = -vec::PI / 2 - (k + 0.5) * 2 * vec::PI / 8;
        return spot{0.5 + 0.3 * std::cos(phi), 0.5 + 0.3 * std::sin(phi), "a gyron"};
    };
    const std::vector<row> rows = {
        {"per pale",
         ORDINARY_PALE,
         0,
         {{0.75, 0.5, "the sinister half"}},
         {{0.25, 0.5, "the dexter half"}}},
        {"per fess", ORDINARY_FESS, 0, {{0.5, 0.75, "the base"}}, {{0.5, 0.25, "the chief"}}},
        {"per bend",
         ORDINARY_BEND,
         0,
         {{0.25, 0.75, "below the bend"}},
         {{0.75, 0.25, "above the bend"}}},
        {"per bend sinister",
         ORDINARY_BEND_SINISTER,
         0,
         {{0.75, 0.75, "below"}},
         {{0.25, 0.25, "above"}}},
        {"per chevron",
         ORDINARY_CHEVRON,
         0,
         {{0.5, 0.9, "the base"}},
         {{0.5, 0.2, "the chief"}, {0.1, 0.45, "the dexter flank"}}},
        {"quarterly",
         ORDINARY_CROSS,
         0,
         {{0.75, 0.25, "the second quarter"}, {0.25, 0.75, "the third"}},
         {{0.25, 0.25, "the first quarter"}, {0.75, 0.75, "the fourth"}}},
        {"per saltire",
         ORDINARY_SALTIRE,
         0,
         {{0.1, 0.5, "the dexter flank"}, {0.9, 0.5, "the sinister flank"}},
         {{0.5, 0.1, "the chief"}, {0.5, 0.9, "the base"}}},
        {"barry of six",
         ORDINARY_BARRY,
         6,
         {{0.5, 1.5 / 6, "the second piece"}, {0.5, 5.5 / 6, "the sixth"}},
         {{0.5, 0.5 / 6, "the first piece"}, {0.5, 4.5 / 6, "the fifth"}}},
        {"paly of six",
         ORDINARY_PALY,
         6,
         {{1.5 / 6, 0.5, "the second pale"}, {5.5 / 6, 0.5, "the sixth"}},
         {{0.5 / 6, 0.5, "the first pale"}, {2.5 / 6, 0.5, "the third"}}},
        {"chequy",
         ORDINARY_CHEQUY,
         6,
         {{1.5 / 6, 0.07, "the second square"}},
         {{0.5 / 6, 0.07, "the first square"}}},
        {"bendy of six",
         ORDINARY_BENDY,
         6,
         {{0.02, 0.97, "the dexter base"}},
         {{0.98, 0.02, "the sinister chief"}}},
        {"bendy sinister of six",
         SHAPE_BENDY_SINISTER,
         6,
         {{0.98, 0.97, "the sinister base"}},
         {{0.02, 0.02, "the dexter chief"}}},
        {"chevronny of six",
         ORDINARY_CHEVRONNY,
         6,
         {},
         {{0.02, 0.02, "the dexter chief"}, {0.98, 0.02, "the sinister chief"}}},
        {"gyronny",
         ORDINARY_GYRONNY,
         8,
         {gyron(1), gyron(3), gyron(5), gyron(7)},
         {gyron(0), gyron(2), gyron(4), gyron(6)}},
    };
    for (const row& r : rows)
        for (box b : {WHOLE_SHIELD, QUARTER})
            for (int line : {LINE_PLAIN, LINE_WAVY, LINE_DANCETTY}) {
                if (line == LINE_DANCETTY && r.count > 0) continue; // teeth as deep as the pieces
                shape_request req;
                req.type = r.type;
                req.count = r.count;
                req.line = line;
                path p = division_shape(req, b);
                std::string what = std::string(r.name) + (line == LINE_PLAIN ? "" : " lined") +
                                   (b.x == 0 ? "" : " in a quarter");
                expect_closed(p, what);
                expect_covers(p, b, r.second, r.first, what);
            }
}

TEST(Regions, EveryShapeIsClosedAndGoesRoundClockwise) {
    for (int type = 0; type <= SHAPE_LOZENGY; ++type)
        for (int line = LINE_PLAIN; line < LINE_COUNT; ++line)
            for (int variant : {VARIANT_PLAIN, VARIANT_VOIDED, VARIANT_FIMBRIATED}) {
                shape_request req;
                req.type = type;
                req.line = line;
                req.variant = variant;
                std::string what = "shape " + std::to_string(type) + " line " +
                                   std::to_string(line) + " variant " + std::to_string(variant);
                for (const piece& p : ordinary_shape(req, WHOLE_SHIELD)) {
                    expect_closed(p.shape, what);
                    EXPECT_GT(signed_area(p.shape), 0) << what;
                }
                if (variant != VARIANT_PLAIN) continue;
                path d = division_shape(req, WHOLE_SHIELD);
                if (d.segs.empty()) continue;
                expect_closed(d, what + " as a division");
                EXPECT_GT(signed_area(d), 0) << what << " as a division";
            }
}

TEST(Geometry, ReversedGoesTheOtherWayRound) {
    path p = shield_outline(SHIELD_HEATER);
    append(p, circle({500, 500}, 100));
    path r = reversed(p);
    EXPECT_NEAR(signed_area(r), -signed_area(p), 1e-6 * std::fabs(signed_area(p)));
    path back = reversed(r);
    ASSERT_EQ(back.segs.size(), p.segs.size());
    for (size_t i = 0; i < p.segs.size(); ++i) {
        EXPECT_EQ(back.segs[i].kind, p.segs[i].kind) << i;
        EXPECT_NEAR(back.segs[i].to.x, p.segs[i].to.x, 1e-9) << i;
        EXPECT_NEAR(back.segs[i].to.y, p.segs[i].to.y, 1e-9) << i;
    }
    // A hole drawn against its region is a hole under the non-zero rule.
    path ring = circle({500, 500}, 200);
    append(ring, reversed(circle({500, 500}, 100)));
    EXPECT_FALSE(covers(ring, {500, 500}));
    EXPECT_TRUE(covers(ring, {500, 650}));
}

TEST(Regions, AnyCountAndAnyBoxGiveClosedShapes) {
    // Counts from the blazon are whatever a user wrote; boxes as small as a
    // quartering of a quartering.
    for (box b : {WHOLE_SHIELD, box{10, 20, 1, 1.175}, box{0, 0, 300, 100}})
        for (int type = 0; type <= SHAPE_LOZENGY; ++type)
            for (int count : {-5, 0, 1, 2, 3, 7, 24, 1000}) {
                shape_request req;
                req.type = type;
                req.count = count;
                req.line = LINE_NEBULY;
                std::string what = "shape " + std::to_string(type) + " count " +
                                   std::to_string(count) + " in a box " + std::to_string(b.w);
                for (const piece& p : ordinary_shape(req, b)) expect_closed(p.shape, what);
                path d = division_shape(req, b);
                if (!d.segs.empty()) expect_closed(d, what + " as a division");
                EXPECT_LT(d.segs.size(), 200000u) << what;
            }
}

TEST(Ordinaries, TheFretIsInterlaced) {
    shape_request fret;
    fret.type = SHAPE_FRET;
    std::vector<piece> pieces = ordinary_shape(fret, WHOLE_SHIELD);
    ASSERT_EQ(pieces.size(), 6u) << "the fret and its five crossings";
    EXPECT_TRUE(pieces[0].edges.segs.empty()) << "the fret is outlined whole";
    // Each crossing covers where its bands meet and outlines two edges.
    point middle = WHOLE_SHIELD.centre();
    int covering_middle = 0;
    for (size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_EQ(flatten(pieces[i].edges).size(), 2u) << i;
        if (covers(pieces[i].shape, middle)) ++covering_middle;
    }
    EXPECT_EQ(covering_middle, 1) << "one crossing at the saltire's middle";
    // Over the saltire at the dexter chief: the mascle's edges run across
    // the limb there, so the crossing's outline runs along the mascle's side.
    std::vector<std::vector<point>> dexter = flatten(pieces[4].edges);
    point along = unit(dexter[0].back() - dexter[0].front());
    EXPECT_NEAR(std::fabs(along.x), std::sqrt(0.5), 1e-9) << "the mascle's sides lie at 45 degrees";
    EXPECT_LT(along.x * along.y, 0) << "the upper left side rises to the right";
    // Voided, a fret has no crossings to draw.
    fret.variant = VARIANT_VOIDED;
    EXPECT_EQ(ordinary_shape(fret, WHOLE_SHIELD).size(), 1u);
}

TEST(Ordinaries, GamelMakesEachBarAPair) {
    shape_request fess;
    fess.type = ORDINARY_FESS;
    fess.line = LINE_GAMEL;
    path p = body_of(ordinary_shape(fess, WHOLE_SHIELD));
    double y = WHOLE_SHIELD.centre().y, half = 150;
    EXPECT_FALSE(covers(p, {500, y})) << "the field between the pair";
    EXPECT_TRUE(covers(p, {500, y - 2 * half / 3}));
    EXPECT_TRUE(covers(p, {500, y + 2 * half / 3}));
    EXPECT_FALSE(covers(p, {500, y - half - 5})) << "no wider than the fess";
    shape_request bars = fess;
    bars.type = ORDINARY_BARS;
    bars.count = 2;
    EXPECT_EQ(flatten(body_of(ordinary_shape(bars, WHOLE_SHIELD))).size(), 4u) << "two pairs";
}
