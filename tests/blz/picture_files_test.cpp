// The charge picture coding, read back the way the program reads it, and
// the title picture's image block and its safety for a text-mode read.
#include <gtest/gtest.h>

#include <random>

#include "picture_files.h"

using namespace blz;

namespace {

// The bytes of each row of a decoded picture, for comparing with fixtures.
std::vector<std::vector<uint8_t>> row_bytes(const bitmap& bm) {
    std::vector<std::vector<uint8_t>> rows(bm.height);
    for (int y = 0; y < bm.height; ++y)
        for (int b = 0; b < bm.width / 8; ++b) {
            uint8_t v = 0;
            for (int i = 0; i < 8; ++i) v |= uint8_t(bm.get(8 * b + i, y) << (7 - i));
            rows[y].push_back(v);
        }
    return rows;
}

using rows_t = std::vector<std::vector<uint8_t>>;

} // namespace

TEST(PictureDecoding, FollowsTheReadersRules) {
    struct row {
        const char* what;
        std::vector<uint8_t> file;
        rows_t expected;
    };
    const row rows[] = {
        {"plain bytes; the last row is never read",
         {3, 1, 0x81, 0x42, 0x24},
         {{0x81}, {0x42}, {0x00}}},
        {"a run carries on into the next row",
         {3, 2, 0xC3, 0xAA, 0x55, 0x11},
         {{0xAA, 0xAA}, {0xAA, 0x55}, {0x00, 0x00}}},
        {"a run begun in the row before the last fills the last row too",
         {2, 2, 0xC3, 0xF0, 0x0F},
         {{0xF0, 0xF0}, {0xF0, 0x00}}},
        {"a run longer than the picture stops at its end", {2, 1, 0xFF, 0x3C}, {{0x3C}, {0x3C}}},
        {"a run of count 0 writes nothing",
         {3, 1, 0xC0, 0x99, 0x18, 0x18},
         {{0x18}, {0x18}, {0x00}}},
        {"a file cut short draws what it holds", {4, 1, 0x7E, 0xC2}, {{0x7E}, {0}, {0}, {0}}},
    };
    for (const row& r : rows) {
        bitmap bm;
        ASSERT_TRUE(decode_picture(r.file, bm)) << r.what;
        EXPECT_EQ(row_bytes(bm), r.expected) << r.what;
    }
    bitmap bm;
    EXPECT_FALSE(decode_picture({7}, bm));
}

TEST(PictureCoding, RoundTripsThroughTheReader) {
    std::mt19937 rng(17);
    struct shape {
        int width, rows;
        int density; // percent of painted pixels; 100 and 0 make long runs
    };
    for (shape s : {shape{120, 110, 50}, shape{120, 110, 100}, shape{16, 3, 0}, shape{8, 2, 100},
                    shape{40, 130, 90}, shape{64, 30, 10}}) {
        bitmap bm(s.width, s.rows);
        for (int y = 0; y + 1 < s.rows; ++y)
            for (int x = 0; x < s.width; ++x) bm.set(x, y, int(rng() % 100) < s.density);
        std::vector<uint8_t> file = encode_picture(bm);
        ASSERT_EQ(file[0], s.rows);
        ASSERT_EQ(file[1], s.width / 8);
        bitmap back;
        ASSERT_TRUE(decode_picture(file, back));
        EXPECT_EQ(back.pixels, bm.pixels) << s.width << " x " << s.rows;
    }
}

TEST(PictureCoding, DataBytesThatLookLikeRunsAreWrittenAsRuns) {
    bitmap bm(16, 2);
    // 0xC5 then 0x3A in row 0.
    for (int i : {0, 1, 5, 7, 10, 11, 12, 14}) bm.set(i, 0, 1);
    std::vector<uint8_t> file = encode_picture(bm);
    EXPECT_EQ(file, (std::vector<uint8_t>{2, 2, 0xC1, 0xC5, 0x3A, 0xC2, 0x00}));
}

TEST(TitleImage, BlockLaysOutThePlanesRowByRow) {
    colour_image img;
    img.width = 9;
    img.height = 2;
    img.pixels.assign(18, 0);
    img.set(0, 0, 1);  // plane 0 only
    img.set(8, 0, 14); // planes 1, 2, 3
    img.set(1, 1, 15);
    std::vector<uint8_t> block = encode_image_block(img);
    const std::vector<uint8_t> expected = {
        8,    0,    1,    0,                            // width - 1, height - 1
        0x80, 0x00, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, // row 0: planes 0..3, two bytes each
        0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, // row 1
    };
    EXPECT_EQ(block, expected);
    colour_image back;
    ASSERT_TRUE(decode_image_block(block, back));
    EXPECT_EQ(back.pixels, img.pixels);
}

TEST(TitleImage, TextModeFaultsAreMendedByRecolouringPixels) {
    colour_image img;
    img.width = 16;
    img.height = 4;
    img.pixels.assign(64, 4);
    // On a ground of colour 4 (plane 2): colour 6 (planes 1 and 2) where the
    // bits of 1Ah are makes plane 1 of row 1 start with 1Ah; colour 12
    // (planes 2 and 3) makes plane 3 of row 2 read 0Dh 0Ah.
    for (int x : {3, 4, 6}) img.set(x, 1, 6);
    for (int x : {4, 5, 7, 12, 14}) img.set(x, 2, 12);
    std::vector<uint8_t> before = encode_image_block(img);
    EXPECT_FALSE(text_mode_safe(before));
    colour_image mended = img;
    int changed = make_text_mode_safe(mended);
    EXPECT_GT(changed, 0);
    EXPECT_LE(changed, 4);
    EXPECT_TRUE(text_mode_safe(encode_image_block(mended)));
    int differ = 0;
    for (size_t i = 0; i < img.pixels.size(); ++i) differ += img.pixels[i] != mended.pixels[i];
    EXPECT_EQ(differ, changed);

    // A height of 27 puts 1Ah in the size words, which no pixel can mend.
    colour_image tall;
    tall.width = 8;
    tall.height = 27;
    tall.pixels.assign(8 * 27, 4);
    EXPECT_EQ(make_text_mode_safe(tall), -1);
}

TEST(TitleImage, LoneCarriageReturnsAndLineFeedsAreSafe) {
    EXPECT_TRUE(text_mode_safe({0x0D, 0x00, 0x0A, 0x0A, 0x0D}));
    EXPECT_FALSE(text_mode_safe({0x00, 0x0D, 0x0A}));
    EXPECT_FALSE(text_mode_safe({0x1A}));
}
