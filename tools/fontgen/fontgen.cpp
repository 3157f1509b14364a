// Build-time generator of the program's font tables. It reads two PSF console
// fonts (8 x 8 and 8 x 14, with their Unicode tables) and a Hershey .jhf
// stroke font, and writes one C++ source with the arrays of font_tables.h, so
// that no font file is read when the program runs.
//
// The PSF fonts are read by the font codec (codec/psf.h).
//
// Hershey .jhf: one glyph a record: a 5-column number, a 3-column count of
// coordinate pairs, then the pairs as letters (value = letter - 'R'); the first
// pair is the left and right bound, " R" lifts the pen. Records may wrap.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "codec/psf.h"

namespace {

// The glyph of each code point 0..255, by the font's Unicode table; a code
// point without a glyph is blank.
std::vector<std::vector<unsigned char>> psf_by_code(const char* path, int height) {
    psf_font font;
    std::string why;
    if (!psf_load(path, font, &why) || font.height != height) {
        std::fprintf(stderr, "fontgen: %s is not an 8 x %d PSF1 font%s%s\n", path, height,
                     why.empty() ? "" : ": ", why.c_str());
        std::exit(1);
    }
    if (!font.has_unicode_table) {
        std::fprintf(stderr, "fontgen: %s has no Unicode table\n", path);
        std::exit(1);
    }
    std::vector<std::vector<unsigned char>> out(256, std::vector<unsigned char>(height, 0));
    for (int code = 0; code < 256; ++code)
        if (const uint8_t* g = font.glyph_for(code)) out[code].assign(g, g + height);
    return out;
}

// The PC forms of three glyphs that the console font draws otherwise: a zero
// with a slash, the PC's S, and a broken vertical bar.
void pc_forms(std::vector<std::vector<unsigned char>>& f, int height) {
    static const unsigned char ZERO8[8] = {0x7C, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00};
    static const unsigned char S8[8] = {0x78, 0xCC, 0xE0, 0x78, 0x1C, 0xCC, 0x78, 0x00};
    static const unsigned char BAR8[8] = {0x18, 0x18, 0x18, 0x00, 0x18, 0x18, 0x18, 0x00};
    static const unsigned char ZERO14[14] = {0x00, 0x00, 0x7C, 0xC6, 0xCE, 0xCE, 0xDE,
                                             0xF6, 0xE6, 0xE6, 0xC6, 0x7C, 0x00, 0x00};
    static const unsigned char S14[14] = {0x00, 0x00, 0x7C, 0xC6, 0xC6, 0x60, 0x38,
                                          0x0C, 0x06, 0xC6, 0xC6, 0x7C, 0x00, 0x00};
    static const unsigned char BAR14[14] = {0x00, 0x18, 0x18, 0x18, 0x18, 0x18, 0x00,
                                            0x18, 0x18, 0x18, 0x18, 0x18, 0x00, 0x00};
    const unsigned char* z = height == 8 ? ZERO8 : ZERO14;
    const unsigned char* s = height == 8 ? S8 : S14;
    const unsigned char* b = height == 8 ? BAR8 : BAR14;
    for (int r = 0; r < height; ++r) {
        f['0'][r] = z[r];
        f['S'][r] = s[r];
        f['|'][r] = b[r];
    }
}

void write_bitmap(std::ostream& o, const char* name,
                  const std::vector<std::vector<unsigned char>>& f, int height) {
    o << "const uint8_t " << name << "[256][" << height << "] = {\n";
    for (int c = 0; c < 256; ++c) {
        o << "    {";
        for (int r = 0; r < height; ++r) o << (r ? ", " : "") << int(f[c][r]);
        o << "}, // " << c << "\n";
    }
    o << "};\n\n";
}

struct glyph {
    int left = 0, right = 0;
    std::vector<std::pair<int, int>> points; // x == -128: pen up
};

std::vector<glyph> read_jhf(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "fontgen: cannot open %s\n", path);
        std::exit(1);
    }
    std::string all, line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        all += line;
        all += '\n';
    }
    std::vector<glyph> glyphs;
    size_t p = 0;
    while (p < all.size()) {
        while (p < all.size() && all[p] == '\n') ++p;
        if (p + 8 > all.size()) break;
        int count = std::atoi(all.substr(p + 5, 3).c_str());
        p += 8;
        std::string pairs;
        while (p < all.size() && int(pairs.size()) < 2 * count) {
            if (all[p] != '\n') pairs += all[p];
            ++p;
        }
        if (int(pairs.size()) < 2 * count || count < 1) break;
        glyph g;
        g.left = pairs[0] - 'R';
        g.right = pairs[1] - 'R';
        for (int i = 1; i < count; ++i) {
            char a = pairs[2 * i], b = pairs[2 * i + 1];
            if (a == ' ' && b == 'R')
                g.points.push_back({-128, 0});
            else
                g.points.push_back({a - 'R', b - 'R'});
        }
        glyphs.push_back(g);
        while (p < all.size() && all[p] != '\n') ++p;
    }
    return glyphs;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: fontgen VGA8.psf.gz VGA14.psf.gz FONT.jhf OUT.cpp\n");
        return 2;
    }
    auto f8 = psf_by_code(argv[1], 8);
    auto f14 = psf_by_code(argv[2], 14);
    pc_forms(f8, 8);
    pc_forms(f14, 14);
    auto strokes = read_jhf(argv[3]);
    if (strokes.size() < 95) {
        std::fprintf(stderr, "fontgen: %s holds %zu glyphs, not 95\n", argv[3], strokes.size());
        return 1;
    }
    std::ostringstream o;
    o << "// Generated by varloms-fontgen from the Debian console fonts and the\n"
         "// Hershey gothic font. Do not edit.\n#include \"platform/font_tables.h\"\n\n";
    write_bitmap(o, "FONT_8X8", f8, 8);
    write_bitmap(o, "FONT_8X14", f14, 14);
    int top = 0, bottom = 0;
    o << "const stroke_glyph STROKE_GLYPHS[STROKE_CHAR_COUNT] = {\n";
    size_t first = 0;
    for (int c = 0; c < 95; ++c) {
        const glyph& g = strokes[c];
        o << "    {" << g.left << ", " << g.right << ", " << first << ", " << g.points.size()
          << "}, // '" << char(32 + c) << "'\n";
        first += g.points.size();
        for (auto& pt : g.points)
            if (pt.first != -128) {
                if (pt.second < top) top = pt.second;
                if (pt.second > bottom) bottom = pt.second;
            }
    }
    o << "};\n\nconst int8_t STROKE_POINTS[][2] = {\n";
    for (int c = 0; c < 95; ++c)
        for (auto& pt : strokes[c].points) o << "    {" << pt.first << ", " << pt.second << "},\n";
    o << "    {0, 0}};\n\n";
    // Hershey glyphs put the baseline at y = 9.
    o << "const int STROKE_ASCENT = " << (9 - top) << ";\n";
    o << "const int STROKE_DESCENT = " << (bottom - 9) << ";\n";
    std::ofstream out(argv[4]);
    out << o.str();
    return out ? 0 : 1;
}
