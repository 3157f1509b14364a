// The coat drawn in vector form: every record of the built-in roll as an SVG
// document that a real XML parser (libxml2) reads and librsvg renders, and
// facts of the rendered pixels on a few coats: the field's colour, an
// ordinary's and a charge's where they lie, nothing outside the heater.
#include <libxml/parser.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "charged_pipeline.h"
#include "shield_colour.h"
#include "vector/png.h"
#include "vector/render.h"
#include "vector/tinctures.h"

namespace {

constexpr int WIDTH = 200; // pixels across the rendered shield

class CoatSvg : public ChargedPipeline {
  protected:
    std::string svg_of(const std::string& blazon_text,
                       vec::shield_shape shape = vec::SHIELD_HEATER) {
        interpret(blazon_text);
        return vec::coat_svg(blazon_coat, shape, &charges);
    }
};

bool parses_as_xml(const std::string& svg, std::string& error) {
    xmlDocPtr doc = xmlReadMemory(svg.data(), int(svg.size()), "coat.svg", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError* e = xmlGetLastError();
        error = e && e->message ? e->message : "not XML";
        return false;
    }
    xmlNodePtr root = xmlDocGetRootElement(doc);
    bool svg_root = root && std::string(reinterpret_cast<const char*>(root->name)) == "svg";
    xmlFreeDoc(doc);
    if (!svg_root) error = "the root is not <svg>";
    return svg_root;
}

TEST_F(CoatSvg, EveryRollRecordParsesAndRenders) {
    std::ifstream roll(VARLOMS_SOURCE_DIR "/data/blazons/blazons.txt");
    ASSERT_TRUE(roll) << "the roll's source";
    std::string line;
    int records = 0;
    while (std::getline(roll, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t blank = line.find(' ');
        if (blank == std::string::npos) continue;
        ++records;
        std::string svg = svg_of(line.substr(blank + 1),
                                 records % 2 ? vec::SHIELD_HEATER : vec::SHIELD_RECTANGLE);
        std::string error;
        EXPECT_TRUE(parses_as_xml(svg, error)) << line << ": " << error;
        rgba_image im;
        EXPECT_TRUE(svg_render(svg, 64, im, error)) << line << ": " << error;
    }
    EXPECT_GT(records, 0);
}

// A drawing that clears nothing is drawn as its painted layers rather than
// through its mask: for every such drawing of the table the two give the
// same picture (a stroke's width, ends or the even-odd rule lost would show).
TEST_F(CoatSvg, PaintedLayersDrawWhatTheMaskDraws) {
    int compared = 0;
    for (const charge_drawing& d : charges.drawings) {
        bool cuts = false;
        for (const charge_layer& l : d.layers)
            cuts = cuts || l.kind == CHARGE_CUT || l.kind == CHARGE_CUT_STROKE;
        if (cuts || d.layers.empty()) continue;
        ++compared;
        std::string head = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                           charge_number_text(d.width) + " " + charge_number_text(d.height) + "\">";
        std::string masked = head + charge_svg_mask(d, "m") + "<rect width=\"" +
                             charge_number_text(d.width) + "\" height=\"" +
                             charge_number_text(d.height) +
                             "\" fill=\"#000\" mask=\"url(#m)\"/></svg>";
        vec::svg_element root =
            vec::svg_document(vec::box{0, 0, d.width, d.height}, d.width, d.height);
        vec::add(root, vec::charge_painted(d, "#000"));
        rgba_image a, b;
        std::string error;
        ASSERT_TRUE(svg_render(masked, 160, a, error)) << d.names[0] << ": " << error;
        ASSERT_TRUE(svg_render(vec::svg_write(root), 160, b, error)) << d.names[0] << ": " << error;
        ASSERT_EQ(a.pixels.size(), b.pixels.size());
        long far_off = 0, pixels = long(a.width) * a.height;
        for (long i = 0; i < pixels; ++i)
            far_off +=
                std::abs(int(a.pixels[size_t(i) * 4 + 3]) - int(b.pixels[size_t(i) * 4 + 3])) > 96;
        EXPECT_LE(far_off, pixels / 500) << d.names[0] << ": pixels whose cover differs";
    }
    EXPECT_GT(compared, 0) << "no drawing without clearing layers in the table";
}

TEST_F(CoatSvg, ARejectedBlazonStillGivesADocument) {
    std::string svg = svg_of("Azure a a a bend");
    std::string error;
    EXPECT_TRUE(parses_as_xml(svg, error)) << error;
    // An unread field draws nothing inside the shield's outline.
    coat unread;
    svg = vec::coat_svg(unread);
    EXPECT_TRUE(parses_as_xml(svg, error)) << error;
    rgba_image im;
    ASSERT_TRUE(svg_render(svg, WIDTH, im, error)) << error;
    EXPECT_EQ(colour_at(im, 500, 500), "alpha 0");
}

// Where a tincture shows, in shield units, on a coat.
struct pixel_fact {
    const char* blazon;
    double x, y;
    int tincture; // TINCTURE_NONE: transparent
    vec::shield_shape shape = vec::SHIELD_HEATER;
};

TEST_F(CoatSvg, PartsShowTheirColoursWhereTheyLie) {
    const pixel_fact facts[] = {
        {"Azure", 500, 500, TINCTURE_AZURE},
        {"Azure", 15, 1160, TINCTURE_NONE}, // outside the heater's point
        {"Azure", 985, 1160, TINCTURE_NONE},
        {"Azure", 15, 1160, TINCTURE_AZURE, vec::SHIELD_RECTANGLE},
        {"Argent, a fess gules", 500, 587, TINCTURE_GULES},
        {"Argent, a fess gules", 500, 200, TINCTURE_ARGENT},
        {"Argent, a fess gules", 500, 900, TINCTURE_ARGENT},
        {"Or, a chief azure", 500, 120, TINCTURE_AZURE},
        {"Or, a chief azure", 500, 700, TINCTURE_OR},
        {"Per pale argent and gules", 250, 500, TINCTURE_ARGENT},
        {"Per pale argent and gules", 750, 500, TINCTURE_GULES},
        {"Vert, a pale or", 500, 700, TINCTURE_OR},
        {"Vert, a pale or", 120, 500, TINCTURE_VERT},
        {"Gules, a bend argent", 500, 587, TINCTURE_ARGENT},
        {"Gules, a bend argent", 800, 250, TINCTURE_GULES},
        {"Sable, a bezant", 500, 587, TINCTURE_OR}, // a roundel at the fess point
        {"Sable, a bezant", 500, 80, TINCTURE_SABLE},
        {"Azure, a mullet or", 500, 587, TINCTURE_OR}, // a charge from its drawing
        // A counterchanged charge split along the division: the lion's body
        // is gules on the Or half and Or on the gules half.
        {"Per pale or and gules, a lion rampant counterchanged", 460, 500, TINCTURE_GULES},
        {"Per pale or and gules, a lion rampant counterchanged", 540, 500, TINCTURE_OR},
        {"Per pale or and gules, a lion rampant counterchanged", 115, 577, TINCTURE_OR},
        {"Per pale or and gules, a lion rampant counterchanged", 885, 577, TINCTURE_GULES},
        // Furs laid out tile by tile: spots on the ground, and within the part only.
        {"Ermine", 62.5, 110, TINCTURE_SABLE},
        {"Ermine", 187.5, 250, TINCTURE_SABLE},
        {"Ermine", 150, 75, TINCTURE_ARGENT},
        {"Ermine", 812.5, 710, TINCTURE_SABLE}, // a tile of the far side
        {"Gules, a fess ermine", 187.5, 550, TINCTURE_SABLE},
        {"Gules, a fess ermine", 250, 587, TINCTURE_ARGENT},
        {"Gules, a fess ermine", 62.5, 110, TINCTURE_GULES},
        {"Gules, a fess ermine", 187.5, 850, TINCTURE_GULES},
    };
    std::string last;
    rgba_image im;
    for (const pixel_fact& f : facts) {
        std::string key = std::string(f.blazon) + (f.shape == vec::SHIELD_HEATER ? "" : " (r)");
        if (key != last) {
            std::string error;
            ASSERT_TRUE(svg_render(svg_of(f.blazon, f.shape), WIDTH, im, error)) << error;
            last = key;
        }
        std::string want =
            f.tincture == TINCTURE_NONE ? "alpha 0" : vec::heraldic_colour(f.tincture);
        EXPECT_EQ(colour_at(im, f.x, f.y), want) << f.blazon << " at " << f.x << "," << f.y;
    }
}

// Several ordinaries of a kind: the group's tincture along each band (or
// pile) and the field between them, for every kind the screen draws in
// numbers. Points in shield units (1000 x 1175, the fess point at its
// middle); the bands share the middle of the field with the field between.
TEST_F(CoatSvg, SeveralOrdinariesShowTheFieldBetweenThem) {
    struct several {
        const char* blazon;
        int field, band;
        std::vector<vec::point> on, between;
    };
    const several CASES[] = {
        {"Argent, two pales sable",
         TINCTURE_ARGENT,
         TINCTURE_SABLE,
         {{325, 500}, {675, 500}},
         {{500, 500}, {120, 500}}},
        {"Or, three pallets vert",
         TINCTURE_OR,
         TINCTURE_VERT,
         {{267, 500}, {500, 500}, {733, 500}},
         {{383, 500}, {617, 500}}},
        {"Or, three barrulets sable",
         TINCTURE_OR,
         TINCTURE_SABLE,
         {{500, 313}, {500, 587}, {500, 862}},
         {{500, 450}, {500, 725}}},
        {"Azure, three bars wavy or",
         TINCTURE_AZURE,
         TINCTURE_OR,
         {{500, 313}, {500, 587}, {500, 862}},
         {{500, 450}, {500, 725}}},
        // Each bar gemel a pair of narrow bars with the field between them.
        {"Argent, two bars gemel gules",
         TINCTURE_ARGENT,
         TINCTURE_GULES,
         {{500, 313}, {500, 450}, {500, 725}, {500, 862}},
         {{500, 382}, {500, 587}, {500, 793}}},
        {"Argent, two bendlets gules",
         TINCTURE_ARGENT,
         TINCTURE_GULES,
         {{614, 490}, {386, 685}},
         {{500, 587}, {800, 250}}},
        {"Argent, three bendlets sinister gules",
         TINCTURE_ARGENT,
         TINCTURE_GULES,
         {{500, 587}, {348, 458}, {652, 717}},
         {{576, 652}, {424, 523}, {728, 782}}},
        {"Or, two bends sinister azure",
         TINCTURE_OR,
         TINCTURE_AZURE,
         {{386, 490}, {614, 685}},
         {{500, 587}, {200, 250}}},
        {"Gules, three chevronels argent",
         TINCTURE_GULES,
         TINCTURE_ARGENT,
         {{500, 375}, {500, 611}, {500, 847}},
         {{500, 493}, {500, 729}}},
        {"Or, two chevrons gules",
         TINCTURE_OR,
         TINCTURE_GULES,
         {{500, 434}, {500, 788}},
         {{500, 611}, {500, 200}}},
        // Piles from the chief, the field between their tops and beside them.
        {"Argent, three piles gules",
         TINCTURE_ARGENT,
         TINCTURE_GULES,
         {{190, 100}, {500, 100}, {810, 100}, {500, 800}},
         {{338, 50}, {662, 50}, {200, 750}, {800, 750}}},
    };
    for (const several& c : CASES) {
        rgba_image im;
        std::string error;
        ASSERT_TRUE(svg_render(svg_of(c.blazon), WIDTH, im, error)) << error;
        for (vec::point q : c.on)
            EXPECT_EQ(colour_at(im, q.x, q.y), vec::heraldic_colour(c.band))
                << c.blazon << ": no band at " << q.x << "," << q.y;
        for (vec::point q : c.between)
            EXPECT_EQ(colour_at(im, q.x, q.y), vec::heraldic_colour(c.field))
                << c.blazon << ": no field at " << q.x << "," << q.y;
    }
}

// Two lions beside a plain bend fill the triangles it leaves: each of them
// (its painted body) broad on the shield, and none of it on the bend or its
// margin. The bend is argent so that the lions' or shows wherever it lies.
TEST_F(CoatSvg, LionsBesideABendAreLargeAndClearOfIt) {
    const int size = 400;
    struct beside {
        const char* blazon;
        bool sinister;
    };
    for (const beside& b :
         {beside{"Azure, a bend argent between two lions rampant or", false},
          beside{"Azure, a bend sinister argent between two lions rampant or", true}}) {
        rgba_image im;
        std::string error;
        ASSERT_TRUE(svg_render(svg_of(b.blazon), size, im, error)) << error;
        const std::string lion = vec::heraldic_colour(TINCTURE_OR);
        double k = vec::SHIELD_WIDTH / size; // units a pixel
        // The bend's centre line runs from the chief corner through the fess
        // point; a plain bend is a fifth of the width across.
        double dx = b.sinister ? -vec::SHIELD_WIDTH : vec::SHIELD_WIDTH, dy = vec::SHIELD_HEIGHT;
        double x0 = b.sinister ? vec::SHIELD_WIDTH : 0, len = std::hypot(dx, dy);
        EXPECT_EQ(colour_at(im, 500, 587), vec::heraldic_colour(TINCTURE_ARGENT)) << b.blazon;
        double left[2] = {1e9, 1e9}, right[2] = {-1e9, -1e9};
        for (int py = 0; py < im.height; ++py)
            for (int px = 0; px < im.width; ++px) {
                double x = (px + 0.5) * k, y = (py + 0.5) * k;
                if (colour_at(im, x, y) != lion) continue;
                double across = (dy * (x - x0) - dx * y) / len; // signed, from the centre line
                EXPECT_GT(std::fabs(across), 0.1 * vec::SHIELD_WIDTH + 10)
                    << b.blazon << ": a lion on the bend at " << x << "," << y;
                int side = across > 0 ? 0 : 1;
                left[side] = std::min(left[side], x);
                right[side] = std::max(right[side], x);
            }
        // The chief's triangle is the roomier; in the base, where the heater
        // narrows, the lion is smaller. Fitted by their boxes they were an
        // eighth of the width.
        int chief = b.sinister ? 1 : 0;
        EXPECT_GE(right[chief] - left[chief], 0.2 * vec::SHIELD_WIDTH) << b.blazon;
        EXPECT_GE(right[1 - chief] - left[1 - chief], 0.16 * vec::SHIELD_WIDTH) << b.blazon;
    }
}

// An ordinary chequy is of the two tinctures its words name, whatever the
// field: along the bend's middle only those two, and both.
TEST_F(CoatSvg, AnOrdinaryChequyTakesItsOwnTinctures) {
    rgba_image im;
    std::string error;
    ASSERT_TRUE(svg_render(svg_of("Or, a bend chequy sable and argent"), WIDTH, im, error))
        << error;
    int sable = 0, argent = 0;
    // Points across the bend's middle third (a diagonal alone would meet
    // squares of one tincture only).
    // The bend runs from the dexter chief to the sinister base corner.
    for (double f = 0.2; f <= 0.7; f += 0.02)
        for (double across : {-50.0, 0.0, 50.0}) {
            double x = f * vec::SHIELD_WIDTH + across, y = f * vec::SHIELD_HEIGHT - across * 0.85;
            std::string c = colour_at(im, x, y);
            if (c == vec::heraldic_colour(TINCTURE_SABLE))
                ++sable;
            else if (c == vec::heraldic_colour(TINCTURE_ARGENT))
                ++argent;
            else if (c.size() != 7 || c.substr(1, 2) != c.substr(3, 2) ||
                     c.substr(1, 2) != c.substr(5, 2)) // a grey: where two squares meet
                ADD_FAILURE() << c << " on the bend at " << x << "," << y;
        }
    EXPECT_GT(sable, 0);
    EXPECT_GT(argent, 0);
}

TEST_F(CoatSvg, PartsAreNamed) {
    std::string svg = svg_of("Argent, a chevron gules between three mullets azure");
    for (const char* id :
         {"id=\"field\"", "id=\"ordinary-1\"", "id=\"charge-2-1\"", "id=\"charge-2-3\"",
          "class=\"charge charge-2\"", "clip-path=\"url(#shield)\""})
        EXPECT_NE(svg.find(id), std::string::npos) << id;
    // Charges on a bend are turned to lie along it, and drawn over it.
    svg = svg_of("Or on a bend azure three mullets argent");
    EXPECT_NE(svg.find("rotate("), std::string::npos);
    EXPECT_LT(svg.find("id=\"ordinary-1\""), svg.find("id=\"charge-2-1\""));
}

// Which way a charge's pixels of `colour` lie: the correlation of their x
// and y, positive along a bend (dexter chief to sinister base), negative
// along a bend sinister, near 0 for charges upright or crossed.
double lean(const rgba_image& im, const std::string& colour) {
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    double step = vec::SHIELD_WIDTH / double(im.width);
    for (double y = 0; y < vec::SHIELD_HEIGHT; y += step)
        for (double x = 0; x < vec::SHIELD_WIDTH; x += step) {
            if (colour_at(im, x, y) != colour) continue;
            n += 1, sx += x, sy += y, sxx += x * x, syy += y * y, sxy += x * y;
        }
    if (n == 0) return 0;
    double vx = sxx / n - sx * sx / n / n, vy = syy / n - sy * sy / n / n;
    return (sxy / n - sx * sy / n / n) / std::sqrt(vx * vy);
}

// Charges turned bendwise lie along the bend, and of two in saltire the
// second along the other diagonal.
TEST_F(CoatSvg, TurnedChargesLieAlongTheirDiagonal) {
    struct row {
        const char* blazon;
        double lo, hi; // the lean of the or pixels
    };
    const row rows[] = {
        {"Azure, a sword bendwise or", 0.6, 1.0},
        {"Azure, a key bendwise or", 0.5, 1.0},
        {"Azure, two swords in saltire or", -0.2, 0.2},
        {"Azure, a sword or", -0.2, 0.2},
    };
    std::string gold = vec::heraldic_colour(TINCTURE_OR);
    for (const row& r : rows) {
        rgba_image im;
        std::string error;
        ASSERT_TRUE(svg_render(svg_of(r.blazon), WIDTH, im, error)) << error;
        double l = lean(im, gold);
        EXPECT_GE(l, r.lo) << r.blazon;
        EXPECT_LE(l, r.hi) << r.blazon;
    }
    // Two in saltire: gold on both diagonals, either side of the middle.
    rgba_image im;
    std::string error;
    ASSERT_TRUE(svg_render(svg_of("Azure, two swords in saltire or"), WIDTH, im, error)) << error;
    int quadrants[4] = {};
    double step = vec::SHIELD_WIDTH / double(im.width);
    double mx = vec::SHIELD_WIDTH / 2, my = blazon_coat.charges[0].y * vec::SHIELD_HEIGHT / 240.0;
    for (double y = 0; y < vec::SHIELD_HEIGHT; y += step)
        for (double x = 0; x < vec::SHIELD_WIDTH; x += step)
            if (colour_at(im, x, y) == gold) ++quadrants[(x > mx) + 2 * (y > my)];
    for (int q = 0; q < 4; ++q) EXPECT_GT(quadrants[q], 20) << "quadrant " << q;
}

TEST_F(CoatSvg, TextFromTheRecordIsEscaped) {
    interpret("Azure, a bend or", "O<Brien&Sons");
    std::string svg = vec::coat_svg(blazon_coat, vec::SHIELD_HEATER, &charges);
    std::string error;
    EXPECT_TRUE(parses_as_xml(svg, error)) << error;
}

// The command line's vector outputs, in a scratch directory of the test's.
TEST(RenderTool, WritesSvgAndPngOfTheAskedSize) {
    // A directory of its own: the fixture above moves into the run directory.
    char made[] = "/tmp/varloms-render-test-XXXXXX";
    ASSERT_NE(mkdtemp(made), nullptr);
    std::string dir = made;
    std::string tool = std::string(VARLOMS_RUN_DIR) + "/varloms-render";
    std::string run = tool + " --svg " + dir + "/a.svg --png " + dir +
                      "/a.png --size 300 --shape rectangle Smith 'Azure, a bend or'";
    ASSERT_EQ(std::system(run.c_str()), 0);
    std::ifstream svg(dir + "/a.svg");
    std::string text((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    std::string error;
    EXPECT_TRUE(parses_as_xml(text, error)) << error;
    std::ifstream png(dir + "/a.png", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 24u);
    // The width in the PNG's header, big-endian at byte 16.
    auto byte = [&](size_t i) { return unsigned(uint8_t(bytes[i])); };
    EXPECT_EQ((byte(16) << 24) | (byte(17) << 16) | (byte(18) << 8) | byte(19), 300u);
    // A size out of range and an unknown shape are refused before anything is written.
    EXPECT_NE(std::system((tool + " --png " + dir + "/b.png --size 0 A Azure 2>/dev/null").c_str()),
              0);
    EXPECT_NE(
        std::system((tool + " --png " + dir + "/b.png --shape round A Azure 2>/dev/null").c_str()),
        0);
    EXPECT_FALSE(std::ifstream(dir + "/b.png"));
    // --all writes the vector outputs beside each screen picture.
    std::ofstream(dir + "/roll.txt") << "Smith Azure, a bend or\nJones Gules, a fess argent\n";
    run = tool + " --size 64 --all " + dir + "/roll.txt " + dir + "/out --svg --png";
    ASSERT_EQ(std::system(run.c_str()), 0);
    for (const char* f :
         {"Smith.png", "Smith.svg", "Smith.vector.png", "Jones.svg", "Jones.vector.png"})
        EXPECT_TRUE(std::ifstream(dir + "/out/" + f)) << f;
    std::filesystem::remove_all(dir);
}

} // namespace
