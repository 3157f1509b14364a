// The same crosses in vector form: an ordinary on one of its own kind
// narrower and as long as the first, crosses couped short of the edges.
// Judged on the rendered pixels, in shield units (1000 across).
#include <cstdio>
#include <string>

#include "charged_pipeline.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

constexpr int WIDTH = 200; // pixels across the rendered shield

class VectorCrosses : public ChargedPipeline {};

std::string colour_at(const rgba_image& im, double x, double y) {
    double k = double(im.width) / vec::SHIELD_WIDTH;
    const uint8_t* p = im.at(int(x * k), int(y * k));
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", p[0], p[1], p[2]);
    return text;
}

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

} // namespace
