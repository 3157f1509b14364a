// The PSF1 font reader on small fixtures (with and without a Unicode
// table, 256 and 512 glyphs, plain and gzip-compressed), on damaged fonts,
// and on the console font the sheets are labelled with.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>

#include "codec/psf.h"

namespace {

// A font of `glyphs` glyphs of 2 rows; glyph g's rows are g and 255 - g (low
// bytes), so that each glyph is told apart.
std::vector<uint8_t> font(int glyphs, uint8_t mode, const std::vector<uint16_t>& table = {}) {
    std::vector<uint8_t> d = {0x36, 0x04, mode, 2};
    for (int g = 0; g < glyphs; ++g) {
        d.push_back(uint8_t(g));
        d.push_back(uint8_t(255 - g));
    }
    for (uint16_t cp : table) {
        d.push_back(uint8_t(cp & 0xFF));
        d.push_back(uint8_t(cp >> 8));
    }
    return d;
}

int glyph_of(const psf_font& f, int code) {
    const uint8_t* g = f.glyph_for(code);
    return g ? int(g - f.glyphs.data()) / f.height : -1;
}

} // namespace

TEST(Psf, GlyphsByTheUnicodeTable) {
    // Glyph 0 lists 'B' and the sequence "QR"; glyph 1 lists 'A' and 'B'
    // again (the first listing wins); glyph 2 lists only a code point above
    // 255.
    std::vector<uint16_t> table = {'B', 0xFFFE, 'Q', 'R', 0xFFFF, 'A', 'B', 0xFFFF, 0x2500, 0xFFFF};
    for (int g = 3; g < 256; ++g) table.push_back(0xFFFF);
    psf_font f;
    std::string why;
    ASSERT_TRUE(psf_parse(font(256, 2).data(), font(256, 2).size(), f, &why)) << why;
    std::vector<uint8_t> d = font(256, 2, table);
    ASSERT_TRUE(psf_parse(d.data(), d.size(), f, &why)) << why;
    EXPECT_TRUE(f.has_unicode_table);
    EXPECT_EQ(f.height, 2);
    EXPECT_EQ(f.glyph_count, 256);
    EXPECT_EQ(glyph_of(f, 'B'), 0);
    EXPECT_EQ(glyph_of(f, 'A'), 1);
    EXPECT_EQ(glyph_of(f, 'Q'), 0) << "a sequence's codes count where nothing listed them before";
    EXPECT_EQ(glyph_of(f, 'C'), -1) << "a code no glyph lists has none";
    EXPECT_EQ(glyph_of(f, 256), -1);
    EXPECT_EQ(f.glyph_for('A')[1], 254);
}

TEST(Psf, GlyphsByNumberWithoutATableAndFiveHundredTwelve) {
    struct row {
        const char* what;
        int glyphs;
        uint8_t mode;
        int code, glyph;
    };
    const row rows[] = {
        {"256 glyphs, no table", 256, 0, 'A', 'A'},
        {"512 glyphs, no table", 512, 1, 200, 200},
    };
    for (const row& r : rows) {
        std::vector<uint8_t> d = font(r.glyphs, r.mode);
        psf_font f;
        ASSERT_TRUE(psf_parse(d.data(), d.size(), f)) << r.what;
        EXPECT_FALSE(f.has_unicode_table) << r.what;
        EXPECT_EQ(f.glyph_count, r.glyphs) << r.what;
        EXPECT_EQ(glyph_of(f, r.code), r.glyph) << r.what;
    }
}

TEST(Psf, DamagedFontsAreRefused) {
    std::vector<uint8_t> good = font(256, 0);
    struct row {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> magic = good, zero_height = good, five12 = good;
    magic[1] = 0x05;
    zero_height[3] = 0;
    five12[2] = 1; // 512 glyphs claimed, 256 there
    const row rows[] = {
        {"wrong magic", magic},
        {"glyphs of no rows", zero_height},
        {"fewer glyphs than the mode says", five12},
        {"cut in the glyphs", std::vector<uint8_t>(good.begin(), good.end() - 1)},
        {"only part of the header", {0x36, 0x04, 0}},
    };
    for (const row& r : rows) {
        psf_font f;
        std::string why;
        EXPECT_FALSE(psf_parse(r.bytes.data(), r.bytes.size(), f, &why)) << r.what;
        EXPECT_FALSE(why.empty()) << r.what;
    }
}

TEST(Psf, LoadsPlainAndCompressedFiles) {
    std::vector<uint8_t> d = font(256, 0);
    {
        FILE* plain = std::fopen("plain.psf", "wb");
        ASSERT_NE(plain, nullptr);
        std::fwrite(d.data(), 1, d.size(), plain);
        std::fclose(plain);
        gzFile z = gzopen("packed.psf.gz", "wb");
        ASSERT_NE(z, nullptr);
        gzwrite(z, d.data(), unsigned(d.size()));
        gzclose(z);
    }
    for (const char* path : {"plain.psf", "packed.psf.gz"}) {
        psf_font f;
        std::string why;
        ASSERT_TRUE(psf_load(path, f, &why)) << path << ": " << why;
        EXPECT_EQ(glyph_of(f, 'x'), 'x') << path;
        std::remove(path);
    }
    psf_font f;
    std::string why;
    EXPECT_FALSE(psf_load("no-such-font.psf", f, &why));
    EXPECT_FALSE(why.empty());
}

TEST(Psf, TheConsoleFontTheSheetsAreLabelledWith) {
    const char* path = "/usr/share/consolefonts/Lat38-VGA8.psf.gz";
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not installed";
    psf_font f;
    ASSERT_TRUE(psf_load(path, f));
    EXPECT_EQ(f.height, 8);
    EXPECT_TRUE(f.has_unicode_table);
    // Every printable ASCII character has a glyph, and a letter is not blank.
    for (int c = 32; c < 127; ++c) EXPECT_NE(f.glyph_for(c), nullptr) << c;
    int set = 0;
    for (int r = 0; r < 8; ++r) set += f.glyph_for('A')[r] != 0;
    EXPECT_GT(set, 4);
}
