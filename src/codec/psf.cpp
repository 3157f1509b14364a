// The PSF1 reader (layout in psf.h).
#include "codec/psf.h"

#include <zlib.h>

namespace {

constexpr uint8_t MAGIC0 = 0x36, MAGIC1 = 0x04;
constexpr uint8_t MODE_512 = 1;     // 512 glyphs
constexpr uint8_t MODE_UNICODE = 6; // either bit: a Unicode table follows
constexpr unsigned LIST_END = 0xFFFF;
constexpr unsigned SEQUENCE = 0xFFFE;
constexpr size_t HEADER_SIZE = 4;

bool fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

} // namespace

const uint8_t* psf_font::glyph_for(int code) const {
    if (code < 0 || code > 255) return nullptr;
    int g = has_unicode_table ? code_glyph[code] : code;
    if (g < 0 || g >= glyph_count) return nullptr;
    return glyphs.data() + size_t(g) * size_t(height);
}

bool psf_parse(const uint8_t* d, size_t size, psf_font& out, std::string* error) {
    out = psf_font{};
    for (int16_t& g : out.code_glyph) g = -1;
    if (size < HEADER_SIZE || d[0] != MAGIC0 || d[1] != MAGIC1)
        return fail(error, "not a PSF1 font");
    out.height = d[3];
    out.glyph_count = (d[2] & MODE_512) ? 512 : 256;
    size_t table = HEADER_SIZE + size_t(out.glyph_count) * size_t(out.height);
    if (out.height == 0 || size < table) return fail(error, "glyphs cut short");
    out.glyphs.assign(d + HEADER_SIZE, d + table);
    out.has_unicode_table = (d[2] & MODE_UNICODE) != 0;
    if (!out.has_unicode_table) return true;
    size_t p = table;
    for (int g = 0; g < out.glyph_count && p + 1 < size; ++g) {
        while (p + 1 < size) {
            unsigned cp = d[p] | (d[p + 1] << 8);
            p += 2;
            if (cp == LIST_END) break;
            if (cp == SEQUENCE) continue; // sequences follow; their first code is enough
            if (cp < 256 && out.code_glyph[cp] < 0) out.code_glyph[cp] = int16_t(g);
        }
    }
    return true;
}

bool psf_load(const char* path, psf_font& out, std::string* error) {
    // gzopen reads files that are not compressed as they are.
    gzFile f = gzopen(path, "rb");
    if (!f) return fail(error, "cannot open the file");
    std::vector<uint8_t> data;
    uint8_t buf[4096];
    int n;
    while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
    bool read_ok = n == 0;
    gzclose(f);
    if (!read_ok) return fail(error, "cannot read the file");
    return psf_parse(data.data(), data.size(), out, error);
}
