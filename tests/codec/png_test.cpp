// The PNG writer read back by the PNG reader, and the EGA colours it writes:
// pixels and palette exact, scaling by the nearest pixel, failures of the
// write callback reported, and damaged files refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>

#include "codec/ega.h"
#include "codec/png.h"

namespace {

// An asymmetric picture of all sixteen colours: mirroring, turning or
// swapping colours shows.
std::vector<uint8_t> fixture(int w, int h) {
    std::vector<uint8_t> p(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p[size_t(y) * w + x] = uint8_t((x * 3 + y * 5 + x * y) % 16);
    return p;
}

std::vector<uint8_t> read_file(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(EgaColours, ValuesGiveTheirLevelsOfRedGreenAndBlue) {
    struct row {
        int value;
        uint8_t r, g, b;
    };
    const row rows[] = {
        {0, 0x00, 0x00, 0x00},  {1, 0x00, 0x00, 0xAA},  {2, 0x00, 0xAA, 0x00},
        {4, 0x00 + 0xAA, 0, 0}, {8, 0x00, 0x00, 0x55},  {16, 0x00, 0x55, 0x00},
        {32, 0x55, 0x00, 0x00}, {20, 0xAA, 0x55, 0x00}, {56, 0x55, 0x55, 0x55},
        {63, 0xFF, 0xFF, 0xFF}, {64 + 1, 0, 0, 0xAA}, // bits above the sixth are ignored
    };
    for (const row& r : rows) {
        uint8_t rgb[3];
        ega_rgb(r.value, rgb);
        EXPECT_EQ(rgb[0], r.r) << r.value;
        EXPECT_EQ(rgb[1], r.g) << r.value;
        EXPECT_EQ(rgb[2], r.b) << r.value;
    }
    // The standard palette: the eight dark colours (brown with half green),
    // then the eight light ones.
    const uint8_t standard[16][3] = {
        {0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
        {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
        {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
        {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
    };
    for (int i = 0; i < 16; ++i) {
        uint8_t rgb[3];
        ega_rgb(EGA_DEFAULT_PALETTE[i], rgb);
        EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 3),
                  std::vector<uint8_t>(standard[i], standard[i] + 3))
            << "colour " << i;
    }
}

TEST(Png, RoundTripsPixelsAndPaletteAtEveryLevel) {
    const int w = 13, h = 7, stride = 16;
    std::vector<uint8_t> pixels(size_t(stride) * h, 0xEE); // padding past the width
    std::vector<uint8_t> f = fixture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[size_t(y) * stride + x] = uint8_t(f[y * w + x] | 0x30);
    for (int level : {0, 1, 6, 9}) {
        std::vector<uint8_t> file;
        ASSERT_TRUE(png_write_memory(
            file, png_scaled(pixels.data(), w, h, stride, EGA_DEFAULT_PALETTE), level));
        png_image back;
        ASSERT_TRUE(png_read(file.data(), file.size(), back)) << level;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_EQ(back.pixels, f) << "colour numbers by their low four bits, level " << level;
        ASSERT_EQ(back.palette.size(), 48u);
        for (int i = 0; i < 16; ++i) {
            uint8_t rgb[3];
            ega_rgb(EGA_DEFAULT_PALETTE[i], rgb);
            EXPECT_EQ(back.palette[3 * i], rgb[0]);
            EXPECT_EQ(back.palette[3 * i + 1], rgb[1]);
            EXPECT_EQ(back.palette[3 * i + 2], rgb[2]);
        }
    }
}

TEST(Png, ScalesByTheNearestPixel) {
    const int w = 5, h = 3;
    std::vector<uint8_t> f = fixture(w, h);
    struct row {
        int out_w, out_h;
    };
    for (row r : {row{10, 9}, row{5, 4}, row{3, 2}, row{1, 1}, row{7, 3}}) {
        std::vector<uint8_t> file;
        ASSERT_TRUE(
            png_write_memory(file, {f.data(), w, h, w, EGA_DEFAULT_PALETTE, r.out_w, r.out_h}));
        png_image back;
        ASSERT_TRUE(png_read(file.data(), file.size(), back));
        ASSERT_EQ(back.width, r.out_w);
        ASSERT_EQ(back.height, r.out_h);
        for (int y = 0; y < r.out_h; ++y)
            for (int x = 0; x < r.out_w; ++x)
                EXPECT_EQ(back.pixels[size_t(y) * r.out_w + x],
                          f[(y * h / r.out_h) * w + x * w / r.out_w])
                    << r.out_w << "x" << r.out_h << " at " << x << "," << y;
    }
}

TEST(Png, ALargeNoisyPictureSpansSeveralDataChunks) {
    // 700 x 500 pixels of noise compress to far more than one chunk's buffer.
    const int w = 700, h = 500;
    std::mt19937 rng(5);
    std::vector<uint8_t> p(size_t(w) * h);
    for (uint8_t& v : p) v = uint8_t(rng() % 16);
    std::vector<uint8_t> file;
    ASSERT_TRUE(png_write_memory(file, png_scaled(p.data(), w, h, w, EGA_DEFAULT_PALETTE)));
    int idat = 0;
    for (size_t at = 8; at + 8 <= file.size();) {
        uint32_t len =
            uint32_t(file[at]) << 24 | file[at + 1] << 16 | file[at + 2] << 8 | file[at + 3];
        idat += std::string(file.begin() + long(at) + 4, file.begin() + long(at) + 8) == "IDAT";
        at += 12 + len;
    }
    EXPECT_GT(idat, 1);
    png_image back;
    ASSERT_TRUE(png_read(file.data(), file.size(), back));
    EXPECT_EQ(back.pixels, p);
}

TEST(Png, TheFileAndMemoryWrappersWriteTheSameBytes) {
    std::vector<uint8_t> f = fixture(40, 30), memory;
    png_picture pic = png_scaled(f.data(), 40, 30, 40, EGA_DEFAULT_PALETTE, 2, 3);
    ASSERT_TRUE(png_write_memory(memory, pic));
    ASSERT_TRUE(png_write_file("wrapper.png", pic));
    EXPECT_EQ(read_file("wrapper.png"), memory);
    std::remove("wrapper.png");
    EXPECT_FALSE(png_write_file("no-such-directory/x.png", pic));
}

TEST(Png, AFailingWriteOrAnEmptyPictureIsReported) {
    std::vector<uint8_t> f = fixture(20, 20);
    png_picture pic = png_scaled(f.data(), 20, 20, 20, EGA_DEFAULT_PALETTE);
    // A sink that takes the first `room` bytes and then refuses.
    struct sink {
        size_t room, taken = 0;
    };
    auto write = [](void* c, const uint8_t*, size_t n) {
        sink& s = *static_cast<sink*>(c);
        if (s.taken + n > s.room) return false;
        s.taken += n;
        return true;
    };
    std::vector<uint8_t> whole;
    ASSERT_TRUE(png_write_memory(whole, pic));
    for (size_t room : {size_t(0), size_t(8), size_t(40), whole.size() - 1}) {
        sink s{room};
        EXPECT_FALSE(png_write(write, &s, pic)) << "room for " << room << " bytes";
    }
    sink enough{whole.size()};
    EXPECT_TRUE(png_write(write, &enough, pic));
    EXPECT_EQ(enough.taken, whole.size());
    for (png_picture empty : {png_picture{f.data(), 0, 20, 20, EGA_DEFAULT_PALETTE, 0, 20},
                              png_picture{f.data(), 20, 20, 20, EGA_DEFAULT_PALETTE, 20, 0}}) {
        std::vector<uint8_t> out;
        EXPECT_FALSE(png_write_memory(out, empty));
    }
}

TEST(Png, TheReaderRefusesDamagedFiles) {
    std::vector<uint8_t> f = fixture(9, 9), good;
    ASSERT_TRUE(png_write_memory(good, png_scaled(f.data(), 9, 9, 9, EGA_DEFAULT_PALETTE)));
    struct row {
        const char* what;
        size_t at;     // byte changed (or, with cut, the length kept)
        uint8_t value; // its new value
        bool cut;
    };
    const row rows[] = {
        {"signature", 1, 'X', false},
        {"cut inside the header", 20, 0, true},
        {"cut inside the data", good.size() - 20, 0, true},
        {"bit depth not 8", 8 + 8 + 8, 4, false},
        {"colour type not palette", 8 + 8 + 9, 2, false},
        {"interlaced", 8 + 8 + 12, 1, false},
        {"width 0", 8 + 8 + 3, 0, false},
        {"a chunk longer than the file", 8, 0x7F, false},
        {"a huge height", 8 + 8 + 4, 0x7F, false},
    };
    for (const row& r : rows) {
        std::vector<uint8_t> bad = good;
        if (r.cut)
            bad.resize(r.at);
        else
            bad[r.at] = r.value;
        png_image out;
        EXPECT_FALSE(png_read(bad.data(), bad.size(), out)) << r.what;
    }
    png_image out;
    EXPECT_TRUE(png_read(good.data(), good.size(), out));
}
