// Ordinaries, bordures, charges and fields drawn in pieces of two
// tinctures, in vector form: the document rendered by librsvg shows the
// pieces of a compony band or bordure where the screen cuts them, and a
// lattice's both tinctures inside what it is said of and none outside.
#include <string>

#include "charged_pipeline.h"
#include "shield_colour.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

constexpr int WIDTH = 200; // pixels across the rendered shield

class PatternsSvg : public ChargedPipeline {
  protected:
    // The coat rendered; false with the reason when it could not be.
    bool render(const char* blazon_text, rgba_image& im, std::string& error) {
        interpret(blazon_text);
        return svg_render(vec::coat_svg(blazon_coat, vec::SHIELD_HEATER, &charges), WIDTH, im,
                          error);
    }
};

// The share of the pixels of a box (shield units) showing a tincture.
double share(const rgba_image& im, int tincture, vec::box b) {
    std::string want = vec::heraldic_colour(tincture);
    int n = 0, hit = 0;
    for (double y = b.y; y < b.bottom(); y += 5)
        for (double x = b.x; x < b.right(); x += 5, ++n) hit += colour_at(im, x, y) == want;
    return n ? double(hit) / n : 0;
}

TEST_F(PatternsSvg, ComponyPiecesLieWhereTheBandIsCut) {
    const struct {
        const char* blazon;
        double x, y;
        int tincture;
    } facts[] = {
        // The cross: its crossing of the first tincture, the next pieces
        // of the second, squares as long as the arm is broad (250 units).
        {"Arg. a cross compony az. and or.", 500, 587, TINCTURE_AZURE},
        {"Arg. a cross compony az. and or.", 500, 337, TINCTURE_OR},
        {"Arg. a cross compony az. and or.", 500, 100, TINCTURE_AZURE},
        {"Arg. a cross compony az. and or.", 250, 587, TINCTURE_OR},
        {"Arg. a cross compony az. and or.", 750, 587, TINCTURE_OR},
        // The bordure: four pieces along the chief, alternating.
        {"Gu. a fess or within a bordure gobonated arg. and az.", 125, 40, TINCTURE_ARGENT},
        {"Gu. a fess or within a bordure gobonated arg. and az.", 375, 40, TINCTURE_AZURE},
        {"Gu. a fess or within a bordure gobonated arg. and az.", 625, 40, TINCTURE_ARGENT},
        {"Gu. a fess or within a bordure gobonated arg. and az.", 875, 40, TINCTURE_AZURE},
        // The fess: the middle piece, then the second each side.
        {"Or a fess compony az. and arg.", 500, 587, TINCTURE_AZURE},
        {"Or a fess compony az. and arg.", 300, 587, TINCTURE_ARGENT},
        {"Or a fess compony az. and arg.", 700, 587, TINCTURE_ARGENT},
        {"Or a fess compony az. and arg.", 500, 300, TINCTURE_OR},
        // Counter-compony: the two rows of a piece differ.
        {"Or a fess countercompony az. and arg.", 560, 530, TINCTURE_AZURE},
        {"Or a fess countercompony az. and arg.", 560, 640, TINCTURE_ARGENT},
        // A fess per pale: its halves either side of the palar line.
        {"Az. a fess per pale arg. and gu.", 200, 587, TINCTURE_ARGENT},
        {"Az. a fess per pale arg. and gu.", 800, 587, TINCTURE_GULES},
        // Quarterly per fess indented: the quarters, the teeth across the
        // fess point's line.
        {"Quarterly per fess indented arg. and sa.", 250, 250, TINCTURE_ARGENT},
        {"Quarterly per fess indented arg. and sa.", 750, 250, TINCTURE_SABLE},
        {"Quarterly per fess indented arg. and sa.", 250, 900, TINCTURE_SABLE},
        {"Quarterly per fess indented arg. and sa.", 750, 900, TINCTURE_ARGENT},
    };
    std::string last, error;
    rgba_image im;
    for (const auto& f : facts) {
        if (last != f.blazon) { ASSERT_TRUE(render(f.blazon, im, error)) << error; }
        last = f.blazon;
        EXPECT_EQ(colour_at(im, f.x, f.y), vec::heraldic_colour(f.tincture))
            << f.blazon << " at " << f.x << "," << f.y;
    }
}

TEST_F(PatternsSvg, LatticesShowBothTincturesWithinWhatTheyAreSaidOf) {
    const struct {
        const char* blazon;
        int first, second;
        vec::box inside;
        int outside_tincture; // the field, alone in `outside`; -1: no outside
        vec::box outside;
    } cases[] = {
        {"Lozengy or and az.", TINCTURE_OR, TINCTURE_AZURE, {100, 100, 800, 800}, -1, {}},
        {"Fusily arg. and gu.", TINCTURE_ARGENT, TINCTURE_GULES, {100, 100, 800, 800}, -1, {}},
        {"Or a chief gu. fretty arg.",
         TINCTURE_GULES,
         TINCTURE_ARGENT,
         {20, 20, 960, 280},
         TINCTURE_OR,
         {150, 420, 700, 300}},
        {"Or a chief fusily arg. and az.",
         TINCTURE_ARGENT,
         TINCTURE_AZURE,
         {20, 20, 960, 280},
         TINCTURE_OR,
         {150, 420, 700, 300}},
        // The teeth of quarterly per fess indented, along its line.
        {"Quarterly per fess indented arg. and sa.",
         TINCTURE_ARGENT,
         TINCTURE_SABLE,
         {20, 575, 460, 25},
         -1,
         {}},
        {"Or an escutcheon arg. fretty gu.",
         TINCTURE_ARGENT,
         TINCTURE_GULES,
         {420, 480, 160, 200},
         TINCTURE_OR,
         {20, 20, 200, 200}},
    };
    for (const auto& c : cases) {
        rgba_image im;
        std::string error;
        ASSERT_TRUE(render(c.blazon, im, error)) << error;
        EXPECT_GT(share(im, c.first, c.inside), 0.1) << c.blazon;
        EXPECT_GT(share(im, c.second, c.inside), 0.1) << c.blazon;
        if (c.outside_tincture >= 0) {
            EXPECT_GT(share(im, c.outside_tincture, c.outside), 0.97) << c.blazon << ": outside";
        }
    }
}

} // namespace
