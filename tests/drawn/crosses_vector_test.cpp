// The same crosses in vector form: an ordinary on one of its own kind
// narrower and as long as the first, crosses couped short of the edges.
// Judged on the rendered pixels, in shield units (1000 across).
#include <algorithm>
#include <cstdio>
#include <string>

#include "charged_pipeline.h"
#include "shield_colour.h"
#include "vector/layout.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

constexpr int WIDTH = 200; // pixels across the rendered shield

class VectorCrosses : public ChargedPipeline {};

TEST_F(VectorCrosses, OrdinariesOfTheirOwnKindAndCoupedCrossesShowWhereAHeraldDrawsThem) {
    const struct {
        const char* blazon;
        double x, y;
        int tincture;
        const char* what;
    } rows[] = {
        {"Arg. on a cross gu. another of the first.", 500, 300, TINCTURE_ARGENT, "the inner cross"},
        {"Arg. on a cross gu. another of the first.", 500, 30, TINCTURE_ARGENT, "to the top edge"},
        {"Or on a saltire az. another arg.", 75, 88, TINCTURE_ARGENT, "to the dexter chief"},
        {"Or on a cross humetty with engr. sides az. five pierced mullets arg.", 500, 25,
         TINCTURE_OR, "above the upper arm"},
        {"Or on a cross humetty with engr. sides az. five pierced mullets arg.", 60, 587,
         TINCTURE_OR, "beyond the dexter arm"},
        {"Arg. a cross patty flory voided gu.", 500, 587, TINCTURE_ARGENT, "voided"},
        {"Or on a canton gu. a bend arg.", 750, 880, TINCTURE_OR, "the field below the canton"},
    };
    for (const auto& r : rows) {
        interpret(r.blazon);
        rgba_image im;
        std::string error;
        ASSERT_TRUE(
            svg_render(vec::coat_svg(blazon_coat, vec::SHIELD_HEATER, &charges), WIDTH, im, error))
            << error;
        EXPECT_EQ(colour_at(im, r.x, r.y), vec::heraldic_colour(r.tincture))
            << r.blazon << ": " << r.what;
    }
}

// A lone charge with charges about it on the flanks: all laid, and no two
// of their outlines' boxes overlap.
TEST_F(VectorCrosses, ALoneChargeAndThoseAboutItDoNotCoverEachOther) {
    for (const char* blazon :
         {"Az. an oak tree or growing out of a mount in base ppr. betw. two crosses crosslet "
          "fitchy of the second.",
          "Gu. a lion rampant or betw. two crosses crosslet arg."}) {
        interpret(blazon);
        std::vector<vec::charge_place> places =
            vec::charge_layout(blazon_coat, vec::SHIELD_HEATER, &charges);
        struct extent {
            double left, right, top, bottom;
        };
        std::vector<extent> boxes;
        for (const vec::charge_place& p : places) {
            if (p.outline.empty() && !p.laid) continue;
            EXPECT_TRUE(p.laid) << blazon;
            extent e{1e9, -1e9, 1e9, -1e9};
            for (vec::point q : p.outline)
                e = {std::min(e.left, q.x), std::max(e.right, q.x), std::min(e.top, q.y),
                     std::max(e.bottom, q.y)};
            boxes.push_back(e);
        }
        ASSERT_EQ(boxes.size(), 3u) << blazon;
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_TRUE(boxes[a].right <= boxes[b].left || boxes[b].right <= boxes[a].left ||
                            boxes[a].bottom <= boxes[b].top || boxes[b].bottom <= boxes[a].top)
                    << blazon << ": charges " << a << " and " << b << " overlap";
    }
}

} // namespace
