// PSF version 1 console fonts (Debian's /usr/share/consolefonts), plain or
// gzip-compressed: the source of the program's 8 x 8 and 8 x 14 bitmap fonts
// and of the labels on the tools' contact sheets.
//
//   offset  size  content
//   0       2     magic 36h 04h
//   2       1     mode: bit 0 set = 512 glyphs (else 256); bit 1 or bit 2
//                 set = a Unicode table follows the glyphs
//   3       1     bytes per glyph: the glyph height, one byte a row, the
//                 leftmost pixel in the most significant bit
//   4       n     the glyphs
//   4 + n   ...   the Unicode table: for each glyph in turn, its 16-bit
//                 little-endian code points, FFFEh before sequences, FFFFh
//                 ending the glyph's list
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct psf_font {
    int height = 0;              // rows a glyph (8 pixels across)
    int glyph_count = 0;         // 256 or 512
    std::vector<uint8_t> glyphs; // glyph_count x height bytes
    bool has_unicode_table = false;
    int16_t code_glyph[256]; // the first glyph listed for each code point 0..255, or -1
    // The rows of the glyph for a code point: by the Unicode table when the
    // font has one, else the glyph of that number; nullptr when there is none.
    const uint8_t* glyph_for(int code) const;
};

// Parses the bytes of a font; false, with the reason in `error`, when they do
// not hold one.
bool psf_parse(const uint8_t* data, size_t size, psf_font& out, std::string* error = nullptr);
// Reads and parses a font file, gzip-compressed or not.
bool psf_load(const char* path, psf_font& out, std::string* error = nullptr);
