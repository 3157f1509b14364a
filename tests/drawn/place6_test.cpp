// Placement faults a sixth sample of real blazons showed: a canton's charge
// tinctured by reference, charges of two kinds about a bend, charges after
// one in chief about a saltire, and in vector form charges in the middle
// with others about them past a detail's tincture; judged on the charges
// drawn, the screen's pixels and the rendered vector shield.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charged_pipeline.h"
#include "drawn.h"
#include "shield_colour.h"
#include "vector/layout.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

// A charge on a canton whose tincture is named by reference ("as the
// first", "of the last") left an empty group placed on the canton, whose
// cell was shared among none: the interpreter stopped on a division by
// zero. Each draws, its canton charge within the canton.
TEST_F(Drawn, ACantonsChargeTincturedByReferenceDraws) {
    for (const char* blazon : {
             "Arg. two chev. gu. on a canton of the second a chaplet as the first.",
             "Az. a lion ramp, per fess or and arg. on a canton of the last a sword pomelled gold "
             "surmounted of a spear of the last.",
             "Arg. a saltire az. a canton sa. charged with three swords arg. pomelled and hilted "
             "or "
             "in pile pointed downwards.",
         }) {
        ASSERT_TRUE(draw(blazon)) << blazon;
        bool on_canton = false;
        for (int i = 0; i < blazon_coat.charge_count; ++i) {
            const coat_charge& c = blazon_coat.charges[i];
            on_canton = on_canton || (c.x <= 70 && c.y <= 60);
        }
        EXPECT_TRUE(on_canton) << blazon;
    }
}

class Beside : public Drawn {
  protected:
    // Draws `bare` (an ordinary alone, gules) and then `blazon` (the same
    // with sable charges), and expects no sable where the ordinary alone
    // showed gules, and no two charges' centres nearer than `apart`.
    static void expect_beside(const char* bare, const char* blazon, double apart,
                              const char* what) {
        ASSERT_TRUE(draw(bare)) << bare;
        std::vector<bool> ordinary(280 * 240);
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x) ordinary[y * 280 + x] = shield_colour(x, y) == GULES;
        ASSERT_TRUE(draw(blazon)) << blazon;
        int on = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 280; ++x)
                on += ordinary[y * 280 + x] && shield_colour(x, y) == SABLE;
        EXPECT_EQ(on, 0) << blazon << ": " << what;
        for (int i = 0; i < picture.trace_count; ++i)
            for (int j = i + 1; j < picture.trace_count; ++j) {
                const charge_trace_entry &a = picture.trace[i], &b = picture.trace[j];
                EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), apart)
                    << blazon << ": charges " << i << " and " << j << " meet";
            }
    }
};

// Charges of two kinds about a bend: the second kind laid over the bend
// and over the first (as if no bend were there); both lie beside it, none
// on it, and apart from one another.
const struct {
    const char* blazon;
    const char* bare; // the bend alone
    bool sinister;
} TWO_KINDS_ABOUT_A_BEND[] = {
    {"Arg. a bend gu. betw. six lozenges and three pickaxes sa.", "Arg. a bend gu.", false},
    {"Arg. a bend sinister gu. betw. four mullets and two crescents sa.",
     "Arg. a bend sinister gu.", true},
    {"Or a bend gu. betw. three roses and three lions sa.", "Or a bend gu.", false},
};

TEST_F(Beside, ChargesOfTwoKindsAboutABendLieBesideItApart) {
    for (const auto& r : TWO_KINDS_ABOUT_A_BEND)
        expect_beside(r.bare, r.blazon, 32, "a charge on the bend");
}

// Charges after one in chief between a saltire lie in the angles left:
// they lay in a row across the chief, one under the charge in chief and
// two on the arms. None on the saltire, none on another.
TEST_F(Beside, ChargesAfterOneInChiefBetweenASaltireFillTheOtherAngles) {
    const struct {
        const char* blazon;
        const char* bare; // the saltire alone
    } rows[] = {
        {"Arg. a saltire gu. betw. a garb in chief and three escallops sa.", "Arg. a saltire gu."},
        {"Arg. a saltire gu. betw. a mullet in chief and two crescents sa.", "Arg. a saltire gu."},
        {"Arg. a saltire engr. gu. betw. a lion's head erased in chief and three crosses patty sa.",
         "Arg. a saltire engr. gu."},
    };
    for (const auto& r : rows) expect_beside(r.bare, r.blazon, 60, "a charge on the saltire");
}

class VectorPlaces : public ChargedPipeline {
  protected:
    static constexpr int WIDTH = 200; // pixels across the rendered shield

    void render(const char* blazon, rgba_image& im) {
        interpret(blazon);
        std::string error;
        ASSERT_TRUE(
            svg_render(vec::coat_svg(blazon_coat, vec::SHIELD_HEATER, &charges), WIDTH, im, error))
            << error;
    }

    // The sample points (one a pixel) where `a` shows tincture ta and `b`
    // shows tincture tb: two renderings of one size.
    static int count_where(const rgba_image& a, int ta, const rgba_image& b, int tb) {
        const std::string ca = vec::heraldic_colour(ta), cb = vec::heraldic_colour(tb);
        const double step = vec::SHIELD_WIDTH / WIDTH;
        int n = 0;
        for (double y = 0; y < vec::SHIELD_HEIGHT; y += step)
            for (double x = 0; x < vec::SHIELD_WIDTH; x += step) {
                int row = int(y * WIDTH / vec::SHIELD_WIDTH);
                if (row >= a.height || row >= b.height) continue;
                n += colour_at(a, x, y) == ca && colour_at(b, x, y) == cb;
            }
        return n;
    }

    // `alone` shows tincture `under` (well over a few pixels); `blazon`, the
    // same with other charges of tincture `over`, shows them and none of
    // them where `alone` shows `under`.
    void expect_clear(const char* alone, int under, const char* blazon, int over,
                      const char* what) {
        rgba_image first, coat;
        render(alone, first);
        render(blazon, coat);
        EXPECT_GT(count_where(first, under, first, under), 300) << alone;
        EXPECT_GT(count_where(coat, over, coat, over), 300) << blazon;
        EXPECT_LT(count_where(first, under, coat, over), 10) << blazon << ": " << what;
    }
};

// The same in vector form, on the rendered pixels: none of the charges'
// sable where the bend alone shows gules.
TEST_F(VectorPlaces, ChargesOfTwoKindsAboutABendAreDrawnBesideIt) {
    for (const auto& r : TWO_KINDS_ABOUT_A_BEND)
        expect_clear(r.bare, TINCTURE_GULES, r.blazon, TINCTURE_SABLE, "a charge on the bend");
}

// Several charges in the middle with charges about them on the flanks
// ("five castles in saltire between two lions"): in vector form each group
// is laid as one figure, as when nothing stands between them: past a
// detail's tincture ("masoned ppr.") the lions lay over the side castles. On the rendered pixels:
// where the middle charges alone show argent, the coat shows no or.
TEST_F(VectorPlaces, ChargesInTheMiddleAndThoseAboutThemDoNotCoverEachOther) {
    const struct {
        const char* blazon;
        const char* middle; // the middle charges alone
    } rows[] = {
        {"Gu. five castles in saltire arg. masoned ppr. betw. two lions counterpassant guard. or.",
         "Gu. five castles in saltire arg. masoned ppr."},
        {"Gu. five cinquefoils in saltire arg. seeded sa. betw. two lions ramp. or.",
         "Gu. five cinquefoils in saltire arg. seeded sa."},
    };
    for (const auto& r : rows)
        expect_clear(r.middle, TINCTURE_ARGENT, r.blazon, TINCTURE_OR,
                     "the charges about laid over those in the middle");
}

} // namespace
