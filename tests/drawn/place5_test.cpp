// Placement faults a fifth sample of real blazons showed: charges about a
// cross by the dozen, charges on a canton, ordinaries on a pale, charges
// between two bendlets, charges below a chief, charges conjoined, a charge
// under a bend over all, charges round a bordure; and the same faults in
// vector form. Judged on the charges drawn and on the screen's pixels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charged_pipeline.h"
#include "drawn.h"
#include "vector/layout.h"
#include "vector/ordinaries.h"

namespace {

// The screen cross's arms: the pale 105..175 across, the fess 95..146 down.
int quarter_of(int x, int y) {
    if ((x >= 105 && x <= 175) || (y >= 95 && y <= 146)) return -1; // on the cross
    return (x > 175 ? 1 : 0) + (y > 146 ? 2 : 0);
}

TEST_F(Drawn, ChargesAboutACrossByTheDozenFillEachQuarterAlike) {
    const struct {
        const char* blazon;
        int per_quarter;
    } rows[] = {
        {"Gu. a cross betw. twelve crosses croslet arg.", 3},
        {"Az. a cross arg. betw. twelve crosses croslet fitchy or.", 3},
        {"Arg. a cross betw. sixteen annulets sa.", 4},
        {"Gu. a cross betw. eight crosses patty arg.", 2},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        int in[4] = {};
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            int q = quarter_of(c.x, c.y);
            ASSERT_GE(q, 0) << r.blazon << ": a charge on the cross at " << c.x << "," << c.y;
            ++in[q];
        }
        for (int q = 0; q < 4; ++q) EXPECT_EQ(in[q], r.per_quarter) << r.blazon << " quarter " << q;
    }
}

// The charges of the last group lie on the canton (70 by 60 at the dexter
// chief), well within it.
TEST_F(Drawn, ChargesOnACantonLieWithinIt) {
    for (const char* blazon : {
             "Or two lions pass. sa. on a canton of the second three bezants.",
             "Or six ravens sa. on a canton gu. two lions pass, guard, in pale arg.",
             "Or. three bars arg. on a canton arg. two lions pass. gu.",
             "Arg. a hind trippant gu. on a canton of the second three lozenges of the first.",
             "Arg. three lions in pale on a canton gu. three lions in pale or",
             "Arg. on a canton sa. four mullets or",
         }) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        int last = blazon_coat.charges[blazon_coat.charge_count - 1].group, on = 0;
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            if (c.group != last) continue;
            ++on;
            EXPECT_TRUE(c.x >= 8 && c.x <= 62 && c.y >= 8 && c.y <= 52)
                << blazon << ": a charge at " << c.x << "," << c.y;
            if (c.roundel) { EXPECT_LE(45 - 10 * c.scale, 16) << blazon << ": a roundel's radius"; }
        }
        EXPECT_GT(on, 1) << blazon;
    }
}

// Diminutives on an ordinary lie across it, cut by its edges: their
// tincture shows on the ordinary and nowhere else.
TEST_F(Drawn, BendletsOnAPaleAChiefOrAFessStayOnIt) {
    const struct {
        const char* blazon;
        int colour;         // the bendlets'
        int x0, y0, x1, y1; // the ordinary's box
    } rows[] = {
        {"Arg. on a pale gu. three bendlets or", OR, 105, 0, 176, 240},
        {"Az. on a chief arg. three bendlets gu.", GULES, 0, 0, 280, 41},
        {"Or on a fess az. three bendlets arg.", ARGENT, 0, 91, 280, 151},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        int within = pixels(r.colour, r.x0, r.y0, r.x1, r.y1);
        int all = pixels(r.colour, 0, 0, 280, 240);
        EXPECT_GT(within, 300) << r.blazon;
        EXPECT_EQ(all, within) << r.blazon << ": the bendlets' tincture off the ordinary";
        // Three bands, the ordinary showing between them.
        bool pale = r.x1 - r.x0 < r.y1 - r.y0;
        int mid_x = (r.x0 + r.x1) / 2, mid_y = (r.y0 + r.y1) / 2;
        EXPECT_EQ(pale ? runs(r.colour, mid_x, r.y0, mid_x, r.y1 - 1)
                       : runs(r.colour, r.x0, mid_y, r.x1 - 1, mid_y),
                  3)
            << r.blazon;
    }
}

// How far a screen point lies from the dexter diagonal, square to it.
double across_diagonal(int x, int y) {
    return (240.0 * x - 280.0 * y) / std::hypot(280.0, 240.0);
}

const char* const BETWEEN_TWO_BENDLETS[] = {
    "Arg. three torteaux betw. two bendlets sa.",
    "Sa. three lions pass. betw. two bendlets arg.",
    "Arg. three cups covered in bend betw. two bendlets engr. sa.",
    "Gu. three chessrooks erm. betw. two bendlets dancetty arg.",
};

// Charges between two bendlets lie in bend between them, on the diagonal,
// none of them on a bendlet.
TEST_F(Drawn, ChargesBetweenTwoBendletsLieOnTheLineBetweenThem) {
    for (const char* blazon : BETWEEN_TWO_BENDLETS) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        ASSERT_EQ(picture.trace_count, 3) << blazon;
        for (int i = 0; i < picture.trace_count; ++i) {
            const charge_trace_entry& c = picture.trace[i];
            EXPECT_LT(std::abs(across_diagonal(c.x, c.y)), 8) << blazon << ": charge " << i;
        }
    }
}

class VectorPlaces : public ChargedPipeline {};

// The same in vector form: laid, in the strip between the two bendlets
// (their centres a fifth of the width either side of the diagonal, each
// 0.15 of it across), each whole within it and large enough to read.
TEST_F(VectorPlaces, ChargesBetweenTwoBendletsAreLaidBetweenThem) {
    const double W = vec::SHIELD_WIDTH, H = vec::SHIELD_HEIGHT, len = std::hypot(W, H);
    for (const char* blazon : BETWEEN_TWO_BENDLETS) {
        interpret(blazon);
        int laid = 0;
        for (const vec::charge_place& p :
             vec::charge_layout(blazon_coat, vec::SHIELD_HEATER, &charges)) {
            if (!p.laid) continue;
            ++laid;
            for (vec::point q : p.outline) {
                double across = (H * q.x - W * q.y) / len;
                EXPECT_LT(std::abs(across), 0.125 * W) << blazon;
            }
            EXPECT_GT(p.side, 0.08 * W) << blazon << ": drawn too small to read";
        }
        EXPECT_EQ(laid, 3) << blazon;
    }
}

// Charges about an ordinary or a charge under a chief show whole below it,
// clear of it: a crescent in chief shows as much of itself as its fellow in
// base.
TEST_F(Drawn, ChargesBelowAChiefShowWhole) {
    const struct {
        const char* blazon;
        int upper[4], lower[4]; // boxes x0, y0, x1, y1 holding one charge each
        double share;           // of the lower one's pixels the upper shows at least
    } rows[] = {
        {"Arg. a cross gu. betw. four crescents az. a chief or.",
         {0, 0, 105, 95},
         {0, 146, 105, 240},
         0.9},
        {"Arg. a saltire gu. betw. four crescents az. a chief or.",
         {100, 0, 180, 100},
         {100, 150, 180, 240},
         0.5}, // the upper angle is narrower: drawn smaller there
        {"Arg. a lion gu. betw. three crescents az. a chief or.",
         {0, 0, 100, 110},
         {90, 170, 190, 240},
         0.8},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        int up = pixels(AZURE, r.upper[0], r.upper[1], r.upper[2], r.upper[3]);
        int down = pixels(AZURE, r.lower[0], r.lower[1], r.lower[2], r.lower[3]);
        EXPECT_GT(down, 100) << r.blazon;
        EXPECT_GT(up, r.share * down) << r.blazon << ": the upper charge hidden by the chief";
        EXPECT_EQ(pixels(OR, 0, 41, 280, 240), 0) << r.blazon << ": the chief is rows 0 to 40";
        // The upper charges clear of it: the field shows in the rows below it.
        EXPECT_EQ(pixels(AZURE, 0, 41, 280, 43), 0) << r.blazon << ": a charge cut by the chief";
    }
}

// Charges conjoined in a line touch point to point: one unbroken run of
// their tincture along the line through them.
TEST_F(Drawn, ChargesConjoinedInALineTouch) {
    const struct {
        const char* blazon;
        int colour, x0, y0, x1, y1; // the line through their centres
    } rows[] = {
        {"Gu. three lozenges conjoined in fess arg.", ARGENT, 0, 120, 279, 120},
        {"Gu. three fusils conjoined in fess or in chief as many escallops arg.", OR, 0, 120, 279,
         120},
        {"Arg. three lozenges conjoined in pale gu.", GULES, 140, 0, 140, 239},
        {"Arg. four fusils conjoined in fess gu. in chief three martlets sa.", GULES, 0, 120, 279,
         120},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        EXPECT_EQ(runs(r.colour, r.x0, r.y0, r.x1, r.y1), 1) << r.blazon;
        EXPECT_GT(pixels(r.colour, 0, 0, 280, 240), 3000) << r.blazon << ": drawn large enough";
    }
}

// In vector form too: each charge's outline meets the next one's along
// the line, neither apart nor one over the other.
TEST_F(VectorPlaces, ChargesConjoinedInALineTouch) {
    for (const char* blazon :
         {"Arg. five mascles conjoined in bend sa.",
          "Gu. three fusils conjoined in fess or in chief as many escallops arg.",
          "Arg. three lozenges conjoined in pale gu."}) {
        interpret(blazon);
        std::vector<vec::charge_place> laid;
        for (const vec::charge_place& p :
             vec::charge_layout(blazon_coat, vec::SHIELD_HEATER, &charges))
            if (p.laid && p.aspect < 1.2) laid.push_back(p); // the lozenges, not the others
        ASSERT_GE(laid.size(), 3u) << blazon;
        vec::point along = vec::unit(laid[1].centre - laid[0].centre);
        auto extent = [&](const vec::charge_place& p, double sign) {
            double most = -1e9;
            for (vec::point q : p.outline)
                most = std::max(most, sign * (along.x * q.x + along.y * q.y));
            return sign * most;
        };
        for (size_t k = 0; k + 1 < laid.size(); ++k) {
            double gap = extent(laid[k + 1], -1) - extent(laid[k], 1);
            EXPECT_NEAR(gap, 0, 0.04 * laid[k].side)
                << blazon << ": charges " << k << ", " << k + 1;
        }
    }
}

const char* const ON_A_BORDURE[] = {
    "Arg. a lion gu. a bordure sa. charged with six mullets or",
    "Arg. a lion gu. a bordure az. charged with eight bezants",
    "Arg. a lion gu. a bordure sa. charged with ten mullets or",
};

// Charges on a bordure stand evenly round it, the same distance apart all
// the way round, none in a corner of the shield.
TEST_F(Drawn, ChargesOnABordureAreSpacedEvenlyRoundIt) {
    for (const char* blazon : ON_A_BORDURE) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        // Each charge's distance round the middle line (10 in from the
        // edge), clockwise from the dexter chief corner.
        std::vector<double> round;
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            if (c.group == blazon_coat.charges[0].group) continue; // the lion
            EXPECT_TRUE(c.x == 10 || c.x == 270 || c.y == 10 || c.y == 230)
                << blazon << ": off the bordure at " << c.x << "," << c.y;
            for (int corner_x : {10, 270})
                for (int corner_y : {10, 230})
                    EXPECT_GT(std::hypot(c.x - corner_x, c.y - corner_y), 10)
                        << blazon << ": in a corner at " << c.x << "," << c.y;
            double s = c.y == 10 && c.x < 270 ? c.x - 10
                       : c.x == 270           ? 260 + c.y - 10
                       : c.y == 230           ? 480 + 270 - c.x
                                              : 740 + 230 - c.y;
            round.push_back(s);
        }
        std::sort(round.begin(), round.end());
        ASSERT_GE(round.size(), 6u) << blazon;
        double step = 960.0 / double(round.size());
        for (size_t k = 0; k < round.size(); ++k) {
            double next = k + 1 < round.size() ? round[k + 1] : round[0] + 960;
            EXPECT_NEAR(next - round[k], step, 3) << blazon << ": after charge " << k;
        }
    }
}

// In vector form they are laid round the bordure too, alike and evenly.
TEST_F(VectorPlaces, ChargesOnABordureAreLaidEvenlyRoundIt) {
    for (const char* blazon : ON_A_BORDURE) {
        interpret(blazon);
        std::vector<vec::charge_place> all =
            vec::charge_layout(blazon_coat, vec::SHIELD_HEATER, &charges);
        std::vector<vec::point> at;
        for (int i = 0; i < blazon_coat.paint_count; ++i) {
            const coat_paint& p = blazon_coat.paints[i];
            if (p.op != PAINT_CHARGE || p.charge.group == blazon_coat.charges[0].group) continue;
            EXPECT_TRUE(all[size_t(i)].laid) << blazon << ": charge " << i << " not laid";
            at.push_back(all[size_t(i)].centre);
        }
        ASSERT_GE(at.size(), 6u) << blazon;
        // Neighbours round the ring (in the order drawn) near alike apart,
        // measured straight across (round the corners a little less), and
        // the whole mirrored about the pale line.
        double least = 1e9, most = 0;
        for (size_t k = 0; k < at.size(); ++k) {
            double d = vec::length(at[(k + 1) % at.size()] - at[k]);
            least = std::min(least, d), most = std::max(most, d);
            bool mirrored = false;
            for (vec::point q : at)
                mirrored = mirrored || (std::abs(q.x - (vec::SHIELD_WIDTH - at[k].x)) < 2 &&
                                        std::abs(q.y - at[k].y) < 2);
            EXPECT_TRUE(mirrored) << blazon << ": charge " << k << " has no fellow";
        }
        EXPECT_GT(least, 0.7 * most) << blazon;
    }
}

// Charges about several bands in vector form are laid clear of the bands
// (two bends, two bars), as the vector shapes draw them: every point of
// each outline beyond every band's half breadth from its centre line.
TEST_F(VectorPlaces, ChargesAboutSeveralBandsAreLaidClearOfThem) {
    const double W = vec::SHIELD_WIDTH, H = vec::SHIELD_HEIGHT, len = std::hypot(W, H);
    const struct {
        const char* blazon;
        bool bends; // two bends, else two bars
    } rows[] = {
        {"Arg. two bends gu. betw. three mullets sa.", true},
        {"Arg. two bars az. betw. three martlets gu.", false},
    };
    for (const auto& r : rows) {
        interpret(r.blazon);
        // The two bands' centre lines: offsets from the middle, and their half breadth.
        double off[2], half;
        if (r.bends) {
            double span = vec::BENDLETS_PAIR_SPAN * W, step = span / 2;
            off[0] = 0.5 * step - span / 2, off[1] = 1.5 * step - span / 2;
            half = vec::BENDLETS_SPAN * W / 8;
        } else {
            double span = 0.7 * H, step = span / 2;
            off[0] = 0.5 * step - span / 2, off[1] = 1.5 * step - span / 2;
            half = step / 4;
        }
        int laid = 0;
        for (const vec::charge_place& p :
             vec::charge_layout(blazon_coat, vec::SHIELD_HEATER, &charges)) {
            if (!p.laid) continue;
            ++laid;
            for (vec::point q : p.outline) {
                double at = r.bends ? (W * (q.y - H / 2) - H * (q.x - W / 2)) / len : q.y - H / 2;
                for (double o : off)
                    EXPECT_GT(std::abs(at - o), half) << r.blazon << ": a charge over a band";
            }
        }
        EXPECT_EQ(laid, 3) << r.blazon;
    }
}

// A chevron on a chevron lies along it, narrower, not as a small picture
// at its apex: its tincture on the chevron's centre line at the apex and
// down both arms, the chevron's own either side of it.
TEST_F(Drawn, AChevronOnAChevronLiesAlongIt) {
    for (const char* blazon :
         {"Arg. on a chev. sa. betw. three annulets gu. another chev. or.",
          "Arg. on a chev. engr. az. betw. three calves gu. another chev. or."}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        for (int i = 0; i < picture.trace_count; ++i)
            EXPECT_EQ(std::string(picture.trace[i].path).find("chevron"), std::string::npos)
                << blazon << ": drawn as a picture";
        // The centre line: 120 rows down at the pale line, falling 58 in 70.
        EXPECT_EQ(shield_colour(140, 121), OR) << blazon;
        EXPECT_EQ(shield_colour(70, 179), OR) << blazon;
        EXPECT_EQ(shield_colour(210, 179), OR) << blazon;
        EXPECT_NE(shield_colour(140, 92), OR) << blazon << ": as broad as the chevron";
    }
}

// Charges "in chief" and "in base" about a bend lie in its open corners,
// clear of it; about a cross beside its upright arm; and about a chevron
// charged with others, in the field's chief at their own size.
TEST_F(Drawn, ChargesInChiefAndInBaseKeepClearOfTheOrdinary) {
    const struct {
        const char* blazon;
        int group; // of the charges judged
        int where; // 0 clear of the bend's band, 1 clear of the cross's upright arm
    } rows[] = {
        {"Az. a bend arg. betw. in chief a fox and in base two mullets arg.", 1, 0},
        {"Az. a bend arg. betw. in chief a fox and in base two mullets arg.", 2, 0},
        {"Sa. a bend arg. betw. in chief a castle and in base a portcullis or.", 2, 0},
        {"Gu. a cross patty fitchy or betw. in chief two harts and in base a hart's head arg.", 1,
         1},
        {"Per fess or and erm. a cross gu. betw. in chief a lion ramp. sa. and a dexter hand "
         "couped sa.",
         2, 1},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        int seen = 0;
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            if (c.group != r.group) continue;
            ++seen;
            if (r.where == 0)
                EXPECT_GT(std::abs(across_diagonal(c.x, c.y)), 27 + 20)
                    << r.blazon << ": a charge on the bend at " << c.x << "," << c.y;
            else
                EXPECT_TRUE(c.x < 105 - 20 || c.x > 175 + 20)
                    << r.blazon << ": a charge on the cross at " << c.x << "," << c.y;
        }
        EXPECT_GT(seen, 0) << r.blazon;
    }
    ASSERT_TRUE(
        draw("Vert on a chev. embattled betw. in chief a unicorn's head erased and in base a "
             "stag's head arg. three mullets sa."));
    const coat_charge& head = blazon_coat.charges[0];
    EXPECT_LE(head.scale, 2.0) << "the unicorn's head drawn small";
    EXPECT_GE(head.y, 40) << "the unicorn's head cut off at the top";
}

// A saltire or a cross on each charge of a bend stays upright: turned with
// the lozenge under it, a saltire read as a cross. The lozenges turn.
TEST_F(Drawn, ASaltireOnEachChargeOfABendStaysUpright) {
    ASSERT_TRUE(draw("Arg. on a bend betw. six martlets gu. three lozenges of the first each "
                     "charged with a saltire of the second."));
    int saltires = 0, lozenges = 0;
    for (int i = 0; i < picture.trace_count; ++i) {
        const charge_trace_entry& c = picture.trace[i];
        std::string path = c.path;
        if (path.find("saltire") != std::string::npos) {
            ++saltires;
            EXPECT_FALSE(c.bendwise) << "saltire " << i;
        }
        if (path.find("lozenge") != std::string::npos) {
            ++lozenges;
            EXPECT_TRUE(c.bendwise) << "lozenge " << i;
        }
    }
    EXPECT_EQ(saltires, 3);
    EXPECT_EQ(lozenges, 3);
}

// Charges between other charges are placed about them even when a detail
// of the first ("fructed gu.", "masoned ppr.") stands between: never over
// them. Each row: the first group's charges and the last's kept apart.
TEST_F(Drawn, ChargesBetweenChargesWithADetailBetweenStayClear) {
    for (const char* blazon :
         {"Arg. a sprig of laurel vert fructed gu. betw. two cinquefoils of the second.",
          "Gu. five castles in saltire arg. masoned ppr. betw. two lions counterpassant guard. "
          "or."}) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        int first = blazon_coat.charges[0].group;
        int last = blazon_coat.charges[blazon_coat.charge_count - 1].group;
        ASSERT_NE(first, last) << blazon;
        for (int i = 0; i < blazon_coat.charge_count; ++i)
            for (int j = 0; j < blazon_coat.charge_count; ++j) {
                const coat_charge &a = blazon_coat.charges[i], &b = blazon_coat.charges[j];
                if (a.group != first || b.group != last) continue;
                EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y), 60)
                    << blazon << ": " << a.x << "," << a.y << " and " << b.x << "," << b.y;
            }
    }
}

// A lone charge held by the one before it, or stood on, is drawn smaller
// than it and beside its paws or below its feet, never over the whole of it.
TEST_F(Drawn, AChargeHeldOrStoodOnIsSmallerAndAside) {
    const struct {
        const char* blazon;
        bool below; // stood on: below the holder's centre
    } rows[] = {
        {"Per pale arg. and or an eagle displ. standing on a billet raguly az.", true},
        {"Arg. a dragon's head erased vert in the mouth a sinister hand ppr.", false},
        {"Arg. a lion ramp. gu. holding a sword arg.", false},
        {"Or a cock gu. holding in its beak an ear of wheat vert.", false},
    };
    for (const auto& r : rows) {
        ASSERT_TRUE(draw(r.blazon)) << r.blazon;
        ASSERT_EQ(blazon_coat.charge_count, 2) << r.blazon;
        const coat_charge &holder = blazon_coat.charges[0], &held = blazon_coat.charges[1];
        EXPECT_GE(held.scale, 1.5 * holder.scale) << r.blazon << ": as large as the holder";
        if (r.below)
            EXPECT_GT(held.y, holder.y + 30) << r.blazon;
        else
            EXPECT_LT(held.x, holder.x - 10) << r.blazon << ": not on the dexter side";
    }
}

// In vector form too the charge and those about it lie apart, the empty
// group between passed over: the lone one in the middle, the others on
// the flanks.
TEST_F(VectorPlaces, ChargesAboutALoneChargeWithADetailBetweenLieApart) {
    interpret("Arg. a sprig of laurel vert fructed gu. betw. two cinquefoils of the second.");
    std::vector<vec::charge_place> all =
        vec::charge_layout(blazon_coat, vec::SHIELD_HEATER, &charges);
    std::vector<vec::charge_place> lone, about;
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE) continue;
        ASSERT_TRUE(all[size_t(i)].laid) << "charge " << i;
        (p.charge.group == blazon_coat.charges[0].group ? lone : about).push_back(all[size_t(i)]);
    }
    ASSERT_EQ(lone.size(), 1u);
    ASSERT_EQ(about.size(), 2u);
    for (const vec::charge_place& a : about) {
        double reach = 0;
        for (vec::point q : lone[0].outline) reach = std::max(reach, std::abs(q.x - 500));
        for (vec::point q : a.outline)
            EXPECT_GT(std::abs(q.x - 500), reach) << "a cinquefoil over the sprig";
    }
}

} // namespace
