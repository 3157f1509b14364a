// The charges' vector form: the codec of charges.vec against damaged files,
// the curves' turning and cutting against the pictures' own rasterizer on
// an asymmetric fixture, and the built file against the built pictures:
// every picture has its drawing, and each drawing, rendered through librsvg
// where the picture's pixels lie, covers what the picture covers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "art.h"
#include "manifest.h"
#include "picture_files.h"
#include "vector/charges.h"
#include "vector/png.h"
#include "vector_art.h"

namespace fs = std::filesystem;
using namespace blz;

namespace {

// Where the build put the run directory, and the sources (compile definitions
// of every test).
const fs::path RUN_DIR = VARLOMS_RUN_DIR;
const fs::path SOURCE_DIR = VARLOMS_SOURCE_DIR;

const char* GOOD = "# a comment\n"
                   "varloms-charges 1\n"
                   "drawing 1000 500 lion.blz lion.1\n"
                   "fill M 0 0 L 1000 0 L 1000 500 Z\n"
                   "cutstroke 12.5 M 10 10 C 20 20 30 30 40 40\n"
                   "drawing 1000 1000 roundel\n"
                   "evenodd M 0 0 L 10 0 L 10 10 Z M 2 2 L 8 2 L 8 8 Z\n";

// The set pixels of a one-bit picture against those of a render (alpha of
// at least one half): intersection over union.
double overlap(const bitmap& bm, const rgba_image& img) {
    long both = 0, either = 0;
    for (int y = 0; y < bm.height; ++y)
        for (int x = 0; x < bm.width; ++x) {
            bool a = bm.get(x, y) != 0;
            bool b = x < img.width && y < img.height && img.at(x, y)[3] >= 128;
            both += a && b;
            either += a || b;
        }
    return either ? double(both) / double(either) : 1.0;
}

// An SVG of the picture's size with the drawing where `t` puts it: the
// drawing squashed as the picture is. The last row, which the program
// never draws, stays empty.
std::string svg_at(const charge_drawing& d, const transform& t, int width, int rows) {
    char m[200];
    std::snprintf(m, sizeof m, "matrix(%.9g 0 0 %.9g %.9g %.9g)", t.scale_x, t.scale_y, t.offset_x,
                  t.offset_y);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(width) +
           " " + std::to_string(rows) + "\"><clipPath id=\"c\"><rect width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(rows - 1) +
           "\"/></clipPath><g clip-path=\"url(#c)\"><g transform=\"" + m + "\">" +
           charge_svg_mask(d, "m") + "<rect width=\"" + charge_number_text(d.width) +
           "\" height=\"" + charge_number_text(d.height) +
           "\" fill=\"#000\" mask=\"url(#m)\"/></g></g></svg>";
}

// The vector form rasterized by the pictures' own rasterizer.
bitmap raster_of(const charge_drawing& d, const transform& t, int width, int rows) {
    bitmap bm(width, rows);
    for (const charge_layer& l : d.layers) {
        std::vector<contour> c;
        std::string error;
        EXPECT_TRUE(parse_path(l.path, c, &error)) << error;
        uint8_t v = l.kind == CHARGE_CUT || l.kind == CHARGE_CUT_STROKE ? 0 : 1;
        if (l.kind == CHARGE_STROKE || l.kind == CHARGE_CUT_STROKE)
            stroke(bm, c, t, l.width, v);
        else
            fill_nonzero(bm, c, t, v, l.kind == CHARGE_EVEN_ODD);
    }
    for (int x = 0; x < width; ++x) bm.set(x, rows - 1, 0);
    return bm;
}

} // namespace

TEST(ChargeDrawings, AFileReadsBackAsItWasWritten) {
    charge_table t;
    std::string error;
    ASSERT_TRUE(charges_decode(GOOD, t, error)) << error;
    ASSERT_EQ(t.drawings.size(), 2u);
    EXPECT_EQ(t.drawings[0].names, (std::vector<std::string>{"lion.blz", "lion.1"}));
    EXPECT_EQ(t.drawings[0].width, 1000);
    EXPECT_EQ(t.drawings[0].height, 500);
    ASSERT_EQ(t.drawings[0].layers.size(), 2u);
    EXPECT_EQ(t.drawings[0].layers[1].kind, CHARGE_CUT_STROKE);
    EXPECT_EQ(t.drawings[0].layers[1].width, 12.5);
    EXPECT_EQ(t.drawings[1].layers[0].kind, CHARGE_EVEN_ODD);
    charge_table again;
    ASSERT_TRUE(charges_decode(charges_encode(t.drawings), again, error)) << error;
    EXPECT_EQ(charges_encode(again.drawings), charges_encode(t.drawings));
    // Found by the name the interpreter builds, with its directory and in any case.
    EXPECT_EQ(charge_find(t, "pics\\LION.1"), &t.drawings[0]);
    EXPECT_EQ(charge_find(t, "lion.blz"), &t.drawings[0]);
    EXPECT_EQ(charge_find(t, "roundel"), &t.drawings[1]);
    EXPECT_EQ(charge_find(t, "pics\\bear.blz"), nullptr);
}

TEST(ChargeDrawings, ADamagedFileIsRefusedWithTheLineAndWhy) {
    const std::string head = "varloms-charges 1\n";
    struct row {
        std::string text, why;
    } rows[] = {
        {"", "not a charge drawings file"},
        {"# only a comment\n", "not a charge drawings file"},
        {"varloms-charges 2\n", "version"},
        {"drawing 10 10 a.blz\n", "not a charge drawings file"},
        {head + "fill M 0 0 L 1 1 Z\n", "before any drawing"},
        {head + "drawing 10 a.blz\nfill M 0 0 Z\n", "drawing W H NAME"},
        {head + "drawing 10 10\n", "drawing W H NAME"},
        {head + "drawing 0 10 a.blz\n", "no size"},
        {head + "drawing -5 10 a.blz\n", "no size"},
        {head + "drawing .001 700 a.blz\n", "no size"}, // would be written back as 0
        {head + "drawing 1e3 10 a.blz\n", "drawing W H NAME"},
        {head + "drawing nan 10 a.blz\n", "drawing W H NAME"},
        {head + "drawing 10 10 A.BLZ\n", "bad picture name"},
        {head + "drawing 10 10 toolongname.blz\n", "bad picture name"},
        {head + "drawing 10 10 ../x.blz\n", "bad picture name"},
        {head + "drawing 10 10 a.blz\nfill M 0 0 Z\ndrawing 5 5 a.blz\n", "drawn twice"},
        {head + "drawing 10 10 a.blz\n", "has no layers"},
        {head + "drawing 10 10 a.blz\npaint M 0 0 Z\n", "unknown record"},
        {head + "drawing 10 10 a.blz\nfill\n", "bad path data"},
        {head + "drawing 10 10 a.blz\nfill L 1 1\n", "bad path data"},
        {head + "drawing 10 10 a.blz\nfill M 0 0 L 1\n", "bad path data"},
        {head + "drawing 10 10 a.blz\nfill M 0 0 A 1 1 0 0 0 2 2\n", "bad path data"},
        {head + "drawing 10 10 a.blz\nfill M 0 0 L 1e9 1\n", "bad path data"},
        {head + "drawing 10 10 a.blz\nfill M 0 0 L 999999 1\n", "bad path data"},
        {head + "drawing 10 10 a.blz\nfill M 0 0 L 1 1\"/><script/>\n", "bad path data"},
        {head + "drawing 10 10 a.blz\nstroke M 0 0 L 1 1\n", "needs a width"},
        {head + "drawing 10 10 a.blz\nstroke 0 M 0 0 L 1 1\n", "needs a width"},
        {head + "drawing 10 10 a.blz\nstroke -1 M 0 0 L 1 1\n", "needs a width"},
        {head + "drawing 10 10 a.blz\nfill M 0 0 L 1 1\x01\n", "not text"},
        {head + "drawing 10 10 a.blz\nfill M 0 0 L 1 \xc3\xa9\n", "not text"},
    };
    for (const row& r : rows) {
        charge_table t;
        t.drawings.resize(3); // what was there goes
        std::string error;
        EXPECT_FALSE(charges_decode(r.text, t, error)) << r.text;
        EXPECT_NE(error.find(r.why), std::string::npos) << r.text << " gave: " << error;
        EXPECT_EQ(error.compare(0, 5, "line "), 0) << error;
        EXPECT_TRUE(t.drawings.empty() && t.by_name.empty()) << r.text;
    }
}

TEST(ChargeDrawings, AMissingFileIsNamedInItsMessage) {
    charge_table t;
    std::string error;
    EXPECT_FALSE(charges_load("no-such-dir/charges.vec", t, error));
    EXPECT_NE(error.find("no-such-dir/charges.vec"), std::string::npos) << error;
    // A cut-off file: the built one, its last layer half there.
    std::ifstream in(RUN_DIR / CHARGES_FILE, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_GT(text.size(), 1000u);
    size_t last = text.rfind("\nfill ");
    ASSERT_NE(last, std::string::npos);
    {
        std::ofstream out("cut.vec", std::ios::binary | std::ios::trunc);
        out << text.substr(0, last + 12);
    }
    EXPECT_FALSE(charges_load("cut.vec", t, error));
    EXPECT_NE(error.find("cut.vec: line "), std::string::npos) << error;
}

// An "F" (nothing about it symmetric) through every option of the manifest
// that moves it: the vector form, rasterized by the pictures' rasterizer at
// the picture's place, gives the picture.
TEST(VectorForm, TurnsMirrorsPairsCutsAndCropsAsThePictureDoes) {
    const std::string f_art = "fill M10 0 H60 V12 H22 V30 H50 V42 H22 V80 H10 Z\n"
                              "fill M40 60 A10 10 0 0 1 40 80 Q30 70 40 60 Z\n"
                              "cut M12 2 H16 V6 H12 Z\n"
                              "stroke 4 M56 70 L62 76\n"
                              "stroke 3 M20 50 L45 55 L40 65 Z\n";
    art a;
    std::string error;
    ASSERT_TRUE(parse_art(f_art, a, &error)) << error;
    struct row {
        const char* name;
        fit_options o;
    };
    std::vector<row> rows;
    auto add = [&](const char* name, auto set) {
        fit_options o;
        set(o);
        rows.push_back({name, o});
    };
    add("as drawn", [](fit_options&) {});
    add("flip", [](fit_options& o) { o.flip = true; });
    add("rot=1", [](fit_options& o) { o.rotate = 1; });
    add("rot=2 flip", [](fit_options& o) { o.rotate = 2, o.flip = true; });
    add("rot=3", [](fit_options& o) { o.rotate = 3; });
    add("pair", [](fit_options& o) { o.pair = true; });
    add("rot=2 flip pair", [](fit_options& o) { o.rotate = 2, o.flip = true, o.pair = true; });
    add("cut=30 flip pair",
        [](fit_options& o) { o.has_cut = true, o.cut_x = 30, o.flip = true, o.pair = true; });
    add("crop", [](fit_options& o) {
        o.has_crop = true, o.crop_min = {0, 20}, o.crop_max = {45, 70};
    });
    add("w=40 h=150", [](fit_options& o) { o.max_width = 40, o.max_rows = 150; });
    add("grow=1", [](fit_options& o) { o.grow = 1; });
    for (const row& r : rows) {
        bitmap picture;
        ASSERT_TRUE(render_picture(a, r.o, picture, &error)) << r.name << ": " << error;
        charge_drawing d;
        transform t;
        ASSERT_TRUE(vector_picture(a, r.o, d, &error)) << r.name << ": " << error;
        ASSERT_TRUE(vector_to_picture(a, r.o, t, &error)) << r.name << ": " << error;
        EXPECT_DOUBLE_EQ(std::max(d.width, d.height), CHARGE_BOX_SIZE) << r.name;
        bitmap again = raster_of(d, t, picture.width, picture.height);
        long differ = 0, painted = 0;
        for (size_t i = 0; i < picture.pixels.size(); ++i) {
            differ += picture.pixels[i] != again.pixels[i];
            painted += picture.pixels[i];
        }
        // Curves are flattened apart (the vector form holds arcs as cubics),
        // and growing is a round rim instead of a square one: a few pixels
        // on edges may differ, never a whole part.
        EXPECT_LE(differ, r.o.grow ? painted / 10 : painted / 50 + 2)
            << r.name << "\n"
            << bitmap_text(picture) << "\n"
            << bitmap_text(again);
    }
}

TEST(VectorForm, ACutClosesAFillAlongTheLineAndSplitsCurves) {
    // A disc (two arcs) cut at its middle: a half disc, closed along x = 0.
    std::vector<subpath> p;
    std::string error;
    ASSERT_TRUE(parse_path_data("M-10 0 A10 10 0 0 1 10 0 A10 10 0 0 1 -10 0 Z", p, &error));
    std::vector<subpath> half = clip(as_cubics(p), half_plane{true, false, 0});
    ASSERT_EQ(half.size(), 1u);
    EXPECT_TRUE(half[0].closed);
    point lo, hi;
    ASSERT_TRUE(bounds(flatten(half), lo, hi));
    EXPECT_NEAR(lo.x, 0, 1e-6);
    EXPECT_NEAR(hi.x, 10, 1e-3);
    EXPECT_NEAR(lo.y, -10, 1e-3);
    EXPECT_NEAR(hi.y, 10, 1e-3);
    // An open line across the cut keeps its part on the kept side only.
    p.clear();
    ASSERT_TRUE(parse_path_data("M-5 1 L5 1 L5 3 L-5 3", p, &error));
    std::vector<subpath> kept = clip(p, half_plane{true, false, 0});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_FALSE(kept[0].closed);
    EXPECT_EQ(path_text(kept, 1, {0, 0}), "M 0 1 L 5 1 L 5 3 L 0 3");
}

TEST(BuiltDrawings, EveryPictureHasItsDrawingAndNothingElseDoes) {
    charge_table t;
    std::string error;
    ASSERT_TRUE(charges_load((RUN_DIR / CHARGES_FILE).c_str(), t, error)) << error;
    std::set<std::string> pictures;
    for (const auto& d : fs::directory_iterator(RUN_DIR / "pics"))
        pictures.insert(d.path().filename().string());
    ASSERT_FALSE(pictures.empty());
    for (const std::string& p : pictures) EXPECT_NE(charge_find(t, p), nullptr) << p;
    for (const auto& [name, index] : t.by_name)
        EXPECT_TRUE(pictures.count(name) || name == CHARGE_ROUNDEL) << name;
    EXPECT_NE(charge_find(t, "question.blz"), nullptr); // the stand-by picture
    const charge_drawing* roundel = charge_find(t, CHARGE_ROUNDEL);
    ASSERT_NE(roundel, nullptr);
    EXPECT_EQ(roundel->width, roundel->height);
}

TEST(BuiltDrawings, TheRoundelIsADiscFillingItsBox) {
    // The program paints it as an ellipse three quarters as tall as wide
    // in pixels, which the screen's tall pixels show round: here it is round.
    charge_table t;
    std::string error;
    ASSERT_TRUE(charges_load((RUN_DIR / CHARGES_FILE).c_str(), t, error)) << error;
    const charge_drawing* d = charge_find(t, CHARGE_ROUNDEL);
    ASSERT_NE(d, nullptr);
    const int n = 200;
    transform square;
    square.scale_x = square.scale_y = n / d->width;
    rgba_image img;
    ASSERT_TRUE(svg_render(svg_at(*d, square, n, n + 1), n, img, error)) << error;
    long inside = 0, wrong = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0, r = std::hypot(dx, dy);
            bool set = img.at(x, y)[3] >= 128;
            inside += set;
            if (std::fabs(r - n / 2.0) > 1.0) wrong += set != (r < n / 2.0);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_NEAR(double(inside) / (n * n), 3.14159265 / 4, 0.01);
}

TEST(BuiltDrawings, EachDrawingRenderedWhereThePictureLiesCoversWhatThePictureCovers) {
    std::string text, error;
    ASSERT_TRUE(read_text_file((SOURCE_DIR / "data/charges/charges.txt").string(), text));
    std::vector<manifest_entry> entries;
    ASSERT_TRUE(parse_manifest(text, entries, error)) << error;
    std::map<std::string, art> icons;
    ASSERT_TRUE(read_text_file((SOURCE_DIR / "data/charges/icons.txt").string(), text));
    ASSERT_TRUE(load_icons(text, icons, &error)) << error;
    charge_table t;
    ASSERT_TRUE(charges_load((RUN_DIR / CHARGES_FILE).c_str(), t, error)) << error;
    std::vector<std::pair<double, std::string>> scores;
    for (const manifest_entry& e : entries) {
        if (e.title) continue;
        art a;
        ASSERT_TRUE(load_source(e, (SOURCE_DIR / "data/charges/art").string(), icons, a, error))
            << error;
        transform place;
        ASSERT_TRUE(vector_to_picture(a, e.fit, place, &error)) << e.files[0] << ": " << error;
        const charge_drawing* d = charge_find(t, e.files[0]);
        ASSERT_NE(d, nullptr) << e.files[0];
        std::ifstream in(RUN_DIR / "pics" / e.files[0], std::ios::binary);
        std::vector<uint8_t> file{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
        bitmap picture;
        ASSERT_TRUE(decode_picture(file, picture)) << e.files[0];
        rgba_image img;
        ASSERT_TRUE(
            svg_render(svg_at(*d, place, picture.width, picture.height), picture.width, img, error))
            << e.files[0] << ": " << error;
        ASSERT_EQ(img.height, picture.height) << e.files[0];
        double iou = overlap(picture, img);
        scores.push_back({iou, e.files[0]});
        // A beast's part drawn alone (claws, a tongue) is a few pixels: its
        // edges are a larger share of it.
        EXPECT_GT(iou, e.frame.empty() ? 0.85 : 0.7) << e.files[0];
    }
    std::sort(scores.begin(), scores.end());
    std::string worst;
    for (size_t i = 0; i < std::min<size_t>(8, scores.size()); ++i)
        worst += " " + scores[i].second + " " + std::to_string(scores[i].first).substr(0, 5);
    std::printf("worst intersections over union of %zu pictures:%s\n", scores.size(),
                worst.c_str());
}
