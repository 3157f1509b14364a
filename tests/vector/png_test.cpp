// SVG to PNG through librsvg: the asked width, the height from the viewBox,
// transparency where nothing is drawn, the colour where something is, and a
// clear refusal of what librsvg rejects.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "vector/png.h"

namespace {

// A red square over the middle of a 200 x 100 viewBox, nothing else.
const std::string SQUARE = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 200 100\">"
                           "<rect x=\"50\" y=\"25\" width=\"100\" height=\"50\" fill=\"#ff0000\"/>"
                           "</svg>";

uint32_t big_endian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

} // namespace

TEST(SvgPng, WidthAsAskedHeightFromTheViewBox) {
    struct row {
        int width, height;
    } rows[] = {{64, 32}, {1024, 512}, {1, 1}, {3, 2}, {201, 101}};
    for (const row& r : rows) {
        rgba_image img;
        std::string error;
        ASSERT_TRUE(svg_render(SQUARE, r.width, img, error)) << r.width << ": " << error;
        EXPECT_EQ(img.width, r.width);
        EXPECT_EQ(img.height, r.height) << r.width;
        EXPECT_EQ(img.pixels.size(), size_t(r.width) * r.height * 4);
    }
    // Without a viewBox the width and height attributes give the shape.
    int h = 0;
    std::string error;
    ASSERT_TRUE(svg_height_for("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" "
                               "height=\"90\"/>",
                               100, h, error))
        << error;
    EXPECT_EQ(h, 300);
}

TEST(SvgPng, TransparentOutsideWhatIsDrawnAndTheColourInside) {
    rgba_image img;
    std::string error;
    ASSERT_TRUE(svg_render(SQUARE, 400, img, error)) << error;
    // The square covers x 100..299, y 50..149 of the 400 x 200 picture.
    for (auto [x, y] : {std::pair{0, 0},
                        {399, 0},
                        {0, 199},
                        {399, 199},
                        {99, 100},
                        {300, 100},
                        {200, 49},
                        {200, 150}})
        EXPECT_EQ(img.at(x, y)[3], 0) << x << "," << y;
    for (auto [x, y] : {std::pair{100, 50}, {299, 149}, {200, 100}}) {
        const uint8_t* p = img.at(x, y);
        EXPECT_EQ(p[0], 255) << x << "," << y;
        EXPECT_EQ(p[1], 0);
        EXPECT_EQ(p[2], 0);
        EXPECT_EQ(p[3], 255);
    }
    // Half covered: a half-transparent edge keeps its colour, not darkened.
    ASSERT_TRUE(svg_render(SQUARE, 2, img, error)) << error;
    EXPECT_EQ(img.at(0, 0)[0], 255);
    EXPECT_GT(img.at(0, 0)[3], 0);
    EXPECT_LT(img.at(0, 0)[3], 255);
}

TEST(SvgPng, ThePngFileIsWrittenWholeAtItsSize) {
    std::vector<uint8_t> png;
    std::string error;
    ASSERT_TRUE(svg_png_bytes(SQUARE, 300, png, error)) << error;
    ASSERT_GT(png.size(), 33u);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(big_endian(&png[16]), 300u);
    EXPECT_EQ(big_endian(&png[20]), 150u);
    EXPECT_EQ(png[25], 6); // colour type: red, green, blue and alpha

    ASSERT_TRUE(svg_write_png(SQUARE, 300, "square.png", error)) << error;
    std::ifstream in("square.png", std::ios::binary);
    std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(file, png);
    EXPECT_FALSE(svg_write_png(SQUARE, 300, "no-such-dir/square.png", error));
    EXPECT_NE(error.find("no-such-dir/square.png"), std::string::npos) << error;
}

TEST(SvgPng, WhatLibrsvgRejectsIsAnErrorWithAMessage) {
    const char* rows[] = {
        "",
        "not a document",
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">", // never closed
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect></svg>",
        "<?xml version=\"1.0\"?><html/>",
        "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", // no size at all
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 0\"/>",
    };
    for (const char* svg : rows) {
        rgba_image img;
        std::string error;
        EXPECT_FALSE(svg_render(svg, 100, img, error)) << svg;
        EXPECT_FALSE(error.empty()) << svg;
        EXPECT_TRUE(img.pixels.empty()) << svg;
        std::vector<uint8_t> png;
        EXPECT_FALSE(svg_png_bytes(svg, 100, png, error)) << svg;
        EXPECT_TRUE(png.empty());
    }
    // Sizes outside what is drawn: none, negative, beyond the limit, and a
    // height beyond it from a tall viewBox.
    for (int width : {0, -5, SVG_PNG_MAX_SIDE + 1}) {
        rgba_image img;
        std::string error;
        EXPECT_FALSE(svg_render(SQUARE, width, img, error)) << width;
        EXPECT_NE(error.find("width"), std::string::npos) << error;
    }
    rgba_image img;
    std::string error;
    EXPECT_FALSE(svg_render("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1 100\"/>",
                            1000, img, error));
    EXPECT_NE(error.find("high"), std::string::npos) << error;
}
