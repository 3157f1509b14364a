// The image block codec: its byte layout on an asymmetric fixture, round
// trips, the size a block claims, and the text-mode read of the title file.
#include <gtest/gtest.h>

#include "codec/image_block.h"

TEST(ImageBlock, LaysOutPlanesRowByRow) {
    // 10 x 2 pixels: two plane bytes a row, the bits past the width left 0.
    std::vector<uint8_t> pixels(20, 0);
    pixels[0] = 1;       // row 0, x 0: plane 0
    pixels[9] = 2;       // row 0, x 9: plane 1, second byte
    pixels[10 + 1] = 12; // row 1, x 1: planes 2 and 3
    std::vector<uint8_t> block = image_block_encode(pixels.data(), 10, 2, 10);
    const std::vector<uint8_t> expected = {
        9,    0,    1,    0,                      // width - 1, height - 1
        0x80, 0x00, 0x00, 0x40, 0,    0, 0,    0, // row 0: planes 0, 1, 2, 3
        0x00, 0x00, 0x00, 0x00, 0x40, 0, 0x40, 0  // row 1
    };
    EXPECT_EQ(block, expected);
    EXPECT_EQ(image_block_bytes(10, 2), expected.size());
    EXPECT_EQ(image_block_width(block.data()), 10);
    EXPECT_EQ(image_block_height(block.data()), 2);
}

TEST(ImageBlock, RoundTripsEveryColour) {
    for (int w : {1, 8, 13, 300}) {
        const int h = 7;
        std::vector<uint8_t> pixels(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) pixels[size_t(y) * w + x] = uint8_t((x * 3 + y * 5) % 16);
        std::vector<uint8_t> block = image_block_encode(pixels.data(), w, h, w), back;
        int bw = 0, bh = 0;
        ASSERT_TRUE(image_block_decode(block, bw, bh, back)) << w;
        EXPECT_EQ(bw, w);
        EXPECT_EQ(bh, h);
        EXPECT_EQ(back, pixels) << w;
        // Setting a pixel again replaces its colour in every plane.
        image_block_set(block.data(), w - 1, h - 1, 15);
        image_block_set(block.data(), w - 1, h - 1, 6);
        EXPECT_EQ(image_block_get(block.data(), w - 1, h - 1), 6u);
    }
}

TEST(ImageBlock, ClaimsItsSizeOnlyWhenTheBytesHoldIt) {
    std::vector<uint8_t> block(image_block_bytes(13, 7));
    image_block_begin(block.data(), 13, 7);
    struct row {
        size_t size;
        unsigned expected;
    };
    for (row r : {row{block.size(), unsigned(block.size())}, row{block.size() + 5, 4 + 7 * 4 * 2},
                  row{block.size() - 1, 0}, row{4, 0}, row{3, 0}, row{0, 0}})
        EXPECT_EQ(image_block_size(block.data(), r.size), r.expected) << r.size << " bytes";
    int w, h;
    std::vector<uint8_t> pixels;
    block.pop_back();
    EXPECT_FALSE(image_block_decode(block, w, h, pixels));
}

TEST(TextModeRead, JoinsLineEndsAndStopsAtTheEndMark) {
    struct row {
        const char* what;
        std::vector<uint8_t> in, out;
        std::vector<size_t> faults; // what a text-mode read of `in` would change
    };
    const row rows[] = {
        {"plain bytes", {1, 2, 0x0A, 0x0D}, {1, 2, 0x0A, 0x0D}, {}},
        {"0Dh 0Ah reads as 0Ah", {1, 0x0D, 0x0A, 2}, {1, 0x0A, 2}, {1}},
        {"0Dh 0Dh 0Ah", {0x0D, 0x0D, 0x0A}, {0x0D, 0x0A}, {1}},
        {"0Dh before another byte stays", {0x0D, 7}, {0x0D, 7}, {}},
        {"1Ah ends the data", {5, 0x1A, 6, 7}, {5}, {1}},
        {"0Dh just before 1Ah stays", {0x0D, 0x1A, 0x0A}, {0x0D}, {1}},
    };
    for (const row& r : rows) {
        memory_cursor cursor{r.in.data(), r.in.size(), 0};
        std::vector<uint8_t> out;
        EXPECT_TRUE(text_mode_read(memory_source(cursor), 100, out)) << r.what;
        EXPECT_EQ(out, r.out) << r.what;
        EXPECT_EQ(text_mode_faults(r.in), r.faults) << r.what;
    }
    const std::vector<uint8_t> five = {1, 2, 3, 4, 5};
    for (size_t limit : {4, 5}) {
        memory_cursor cursor{five.data(), five.size(), 0};
        std::vector<uint8_t> out;
        EXPECT_EQ(text_mode_read(memory_source(cursor), limit, out), limit >= 5) << limit;
    }
}
