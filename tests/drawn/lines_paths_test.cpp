// A shaped line along a slant or round a bordure is painted two ways: pixel
// by pixel when the coat is countercharged (every pixel's tincture is
// recorded, one at a time), and as runs whose verdicts are followed along
// each row otherwise. Both must paint the same pixels. A band counterchanged
// on a field per pale is, on the argent half, the band in gules on that
// field, and on the gules half the band in argent: each half is held
// against the same coat drawn in plain tinctures, pixel for pixel.
#include <string>
#include <vector>

#include "../pipeline/fixture.h"

namespace {

using LinesPaths = Pipeline;

// A part of the shield: columns x0..x1 by rows y0..y1.
struct region {
    int x0, y0, x1, y1;
};

// Pixels of `r` where two drawings (as shield_pixels) differ, but those
// within `left_out`.
int differing(const std::vector<int>& a, const std::vector<int>& b, region r, region left_out) {
    int w = SHIELD.shield_width, n = 0;
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            bool out = x >= left_out.x0 && x <= left_out.x1 && y >= left_out.y0 && y <= left_out.y1;
            n += !out && a[size_t(y * w + x)] != b[size_t(y * w + x)];
        }
    return n;
}

// Where the two drawings part on purpose: a band counterchanged where it
// crosses another already painted takes the tincture opposite to that
// band's, so a saltire's crossing and a bordure's sides (painted over the
// ends of its top and bottom) are left out. Their shaped edges elsewhere are
// compared.
struct shape_case {
    const char* name;
    region left_out;
};

constexpr region NOTHING = {-1, -1, -1, -1};

// The shield's side columns are left out too: a counterchanged pixel off
// the shield's side takes its tincture from the end of the row before.
constexpr int EDGE = 2;

TEST_F(LinesPaths, ShapedLinesCounterchangedPaintAsTheRunsDo) {
    const char* const lines[] = {"engrailed", "invected", "embattled",  "counterembattled",
                                 "indented",  "dancetty", "wavy",       "nebuly",
                                 "raguly",    "potente",  "dovetailed", "rayonne"};
    const shape_case shapes[] = {
        {"bend", NOTHING},
        {"bend sinister", NOTHING},
        {"chevron", NOTHING},
        {"saltire", {90, 70, 190, 170}},
        {"bordure", {0, 0, 279, 239}}, // only the top and bottom, below
    };
    // The pale line's neighbourhood is left out: a band pixel is painted
    // two columns wide, so where counterchanging turns there it may stand a
    // column over.
    int w = SHIELD.shield_width, h = SHIELD.shield_height;
    for (const shape_case& shape : shapes)
        for (const char* line : lines) {
            std::string band = std::string("a ") + shape.name + " " + line + " ";
            std::string field = "Per pale argent and gules, ";
            SCOPED_TRACE(band);
            ASSERT_EQ(interpret(field + band + "counterchanged"), 0);
            std::vector<int> counterchanged = shield_pixels();
            ASSERT_EQ(interpret(field + band + "gules"), 0);
            std::vector<int> on_argent = shield_pixels();
            ASSERT_EQ(interpret(field + band + "argent"), 0);
            std::vector<int> on_gules = shield_pixels();
            std::vector<region> halves[2] = {{{EDGE, 0, 137, h - 1}},
                                             {{143, 0, w - 1 - EDGE, h - 1}}};
            region left_out = shape.left_out;
            if (std::string(shape.name) == "bordure") {
                // The top and bottom sides, clear of the corners.
                halves[0] = {{70, 0, 137, 40}, {70, h - 60, 137, h - 1}};
                halves[1] = {{143, 0, w - 71, 40}, {143, h - 60, w - 71, h - 1}};
                left_out = NOTHING;
            }
            for (int half = 0; half < 2; ++half)
                for (region r : halves[half]) {
                    const std::vector<int>& plain = half == 0 ? on_argent : on_gules;
                    // The band shows here (else the comparison proves nothing).
                    EXPECT_GT(differing(on_argent, on_gules, r, left_out), 0);
                    EXPECT_EQ(differing(counterchanged, plain, r, left_out), 0)
                        << "columns " << r.x0 << ".." << r.x1 << ", rows " << r.y0 << ".." << r.y1;
                }
        }
}

} // namespace
