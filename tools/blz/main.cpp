// varloms-blz: builds the charge pictures, their vector form and the title
// picture from their art, and draws contact sheets of the result for people
// to look at.
//
//   varloms-blz build MANIFEST ART_DIR ICONS OUT_DIR
//       makes OUT_DIR/pics/<name>.<ext> for every picture of the manifest,
//       OUT_DIR/charges.vec with the vector form of each (and of the
//       roundel, which the program computes), and the title picture in
//       OUT_DIR
//   varloms-blz sheet OUT.png RUN_DIR [FILE...]
//       a PNG of the pictures under RUN_DIR/pics (all, or the files named)
//       and of RUN_DIR/lion.blz, each with its file name
//   varloms-blz dump FILE
//       a picture file as text, for a quick look in a terminal
//
// manifest.h tells the manifest's lines and options. ICONS is the icon
// extract kept in the repository (data/charges/icons.txt); an icon the
// manifest names and the extract lacks fails the build like everything else
// that is wrong: data/charges/refresh-icons.sh makes the extract anew.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art.h"
#include "codec/ega.h"
#include "codec/png.h"
#include "codec/psf.h"
#include "manifest.h"
#include "picture_files.h"
#include "vector_art.h"

namespace fs = std::filesystem;
using namespace blz;

namespace {

// The colours of the title lion: gold, outlined in black, on the red band.
constexpr uint8_t TITLE_BODY = 14;
constexpr uint8_t TITLE_OUTLINE = 0;
constexpr uint8_t TITLE_GROUND = 4;

// The 8 x 8 console font of Debian's console-setup-linux, for the sheets' labels.
constexpr const char* LABEL_FONT = "/usr/share/consolefonts/Lat38-VGA8.psf.gz";

bool read_bytes(const fs::path& p, std::vector<uint8_t>& out) {
    std::string s;
    if (!read_text_file(p, s)) return false;
    out.assign(s.begin(), s.end());
    return true;
}

bool write_bytes(const fs::path& p, const std::vector<uint8_t>& bytes) {
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    return !ec;
}

// The roundel, which the program paints as a filled ellipse that shows
// round on the screen: in vector form a circle filling its box.
charge_drawing roundel_drawing() {
    const double r = CHARGE_BOX_SIZE / 2;
    segment half{segment::ARC, {}, {}, {0, r}};
    half.rx = half.ry = r;
    subpath circle{{2 * r, r}, {half, half}, true};
    circle.segments[1].end = {2 * r, r};
    charge_drawing d;
    d.names = {CHARGE_ROUNDEL};
    d.width = d.height = CHARGE_BOX_SIZE;
    d.layers.push_back({CHARGE_FILL, 0, path_text(as_cubics({circle}), 1, {0, 0})});
    return d;
}

int build(const fs::path& manifest, const fs::path& art_dir, const fs::path& icons_file,
          const fs::path& out_dir) {
    std::string text, error;
    if (!read_text_file(manifest, text)) {
        std::fprintf(stderr, "varloms-blz: cannot read %s\n", manifest.c_str());
        return 1;
    }
    std::vector<manifest_entry> entries;
    if (!parse_manifest(text, entries, error)) {
        std::fprintf(stderr, "%s: %s\n", manifest.c_str(), error.c_str());
        return 1;
    }
    std::map<std::string, art> icons;
    std::string icon_text;
    if (!read_text_file(icons_file, icon_text) || !load_icons(icon_text, icons, &error)) {
        std::fprintf(stderr, "varloms-blz: cannot read the icons of %s %s\n", icons_file.c_str(),
                     error.c_str());
        return 1;
    }
    fs::create_directories(out_dir / "pics");
    std::set<std::string> written;
    std::vector<charge_drawing> drawings;
    int failures = 0, pictures = 0;
    for (const manifest_entry& e : entries) {
        auto complain = [&](const std::string& why) {
            std::fprintf(stderr, "%s:%d: %s\n", manifest.c_str(), e.line, why.c_str());
            ++failures;
        };
        art a;
        if (!load_source(e, art_dir.string(), icons, a, error)) {
            complain(error);
            continue;
        }
        for (const std::string& f : e.files) {
            if (!e.title && !good_file_name(f)) complain("bad picture file name " + f);
            if (!written.insert(e.title ? "../" + f : f).second)
                complain("picture file " + f + " made twice");
        }
        std::vector<uint8_t> bytes;
        if (e.title) {
            colour_image img;
            if (!render_colour(a, e.fit, e.width, e.height, TITLE_BODY, TITLE_OUTLINE, TITLE_GROUND,
                               img, &error)) {
                complain(error);
                continue;
            }
            int changed = make_text_mode_safe(img);
            if (changed < 0) {
                complain("cannot make the title picture safe for a text-mode read");
                continue;
            }
            if (changed > 0)
                std::printf("varloms-blz: %d pixel(s) of %s recoloured for text-mode reading\n",
                            changed, e.files[0].c_str());
            bytes = encode_image_block(img);
            if (!write_bytes(out_dir / e.files[0], bytes)) complain("cannot write " + e.files[0]);
            continue;
        }
        bitmap bm;
        if (!render_picture(a, e.fit, bm, &error)) {
            complain(error);
            continue;
        }
        bytes = encode_picture(bm);
        for (const std::string& f : e.files) {
            if (!write_bytes(out_dir / "pics" / f, bytes)) complain("cannot write " + f);
            ++pictures;
        }
        charge_drawing d;
        if (!vector_picture(a, e.fit, d, &error)) {
            complain("vector form: " + error);
            continue;
        }
        d.names = e.files;
        drawings.push_back(std::move(d));
    }
    drawings.push_back(roundel_drawing());
    std::string vec = charges_encode(drawings);
    if (!write_bytes(out_dir / CHARGES_FILE, std::vector<uint8_t>(vec.begin(), vec.end()))) {
        std::fprintf(stderr, "varloms-blz: cannot write %s\n", (out_dir / CHARGES_FILE).c_str());
        ++failures;
    }
    // Pictures no longer in the manifest leave the run directory.
    std::error_code ec;
    for (const auto& d : fs::directory_iterator(out_dir / "pics", ec))
        if (!written.count(d.path().filename().string())) fs::remove(d.path(), ec);
    std::printf("varloms-blz: %d picture files and %zu vector drawings written\n", pictures,
                drawings.size());
    return failures ? 1 : 0;
}

// A canvas of colour numbers for the sheets.
struct canvas {
    int width, height;
    std::vector<uint8_t> pixels;
    canvas(int w, int h, uint8_t c) : width(w), height(h), pixels(size_t(w) * h, c) {}
    void set(int x, int y, uint8_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
    }
    void text(const psf_font& font, int x, int y, const std::string& s, uint8_t c) {
        for (size_t i = 0; i < s.size(); ++i) {
            const uint8_t* glyph = font.glyph_for(uint8_t(s[i]));
            if (!glyph) continue;
            for (int r = 0; r < font.height; ++r)
                for (int b = 0; b < 8; ++b)
                    if (glyph[r] >> (7 - b) & 1) set(x + 8 * int(i) + b, y + r, c);
        }
    }
};

int sheet(const fs::path& png, const fs::path& run_dir, std::vector<std::string> names) {
    if (names.empty()) {
        std::error_code ec;
        for (const auto& d : fs::directory_iterator(run_dir / "pics", ec))
            names.push_back(d.path().filename().string());
        std::sort(names.begin(), names.end());
        if (fs::exists(run_dir / "lion.blz")) names.push_back("../lion.blz");
    }
    struct cell {
        std::string name;
        colour_image img; // picture pixels as colours
    };
    std::vector<cell> cells;
    int cell_w = 13 * 8, cell_h = 8;
    for (const std::string& n : names) {
        std::vector<uint8_t> bytes;
        if (!read_bytes(run_dir / "pics" / n, bytes)) {
            std::fprintf(stderr, "varloms-blz: cannot read %s\n", n.c_str());
            continue;
        }
        cell c;
        c.name = n == "../lion.blz" ? "lion.blz" : n;
        if (n == "../lion.blz") {
            if (!decode_image_block(bytes, c.img)) continue;
        } else {
            bitmap bm;
            if (!decode_picture(bytes, bm)) continue;
            c.img.width = bm.width;
            c.img.height = bm.height;
            c.img.pixels.resize(bm.pixels.size());
            for (size_t i = 0; i < bm.pixels.size(); ++i) c.img.pixels[i] = bm.pixels[i] ? 0 : 15;
        }
        cell_w = std::max(cell_w, c.img.width + 8);
        cell_h = std::max(cell_h, c.img.height);
        cells.push_back(std::move(c));
    }
    if (cells.empty()) return 1;
    psf_font font;
    if (!psf_load(LABEL_FONT, font) || font.height != 8) {
        std::fprintf(stderr, "varloms-blz: no label font %s\n", LABEL_FONT);
        font = psf_font{};
    }
    cell_h += 14;
    const int columns = 8;
    int rows = (int(cells.size()) + columns - 1) / columns;
    canvas cv(columns * cell_w, rows * cell_h, 8);
    for (size_t i = 0; i < cells.size(); ++i) {
        int x0 = int(i % columns) * cell_w + 4, y0 = int(i / columns) * cell_h + 2;
        const colour_image& img = cells[i].img;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) cv.set(x0 + x, y0 + y, img.get(x, y));
        cv.text(font, x0, y0 + img.height + 2, cells[i].name, 15);
    }
    // Pixels shown 2 across and 3 down: close to the screen's 1.37.
    return png_write_file(png.c_str(), png_scaled(cv.pixels.data(), cv.width, cv.height, cv.width,
                                                  EGA_DEFAULT_PALETTE, 2, 3))
               ? 0
               : 1;
}

int dump(const fs::path& file) {
    std::vector<uint8_t> bytes;
    bitmap bm;
    if (!read_bytes(file, bytes) || !decode_picture(bytes, bm)) return 1;
    std::printf("%s: %d rows, %d bytes a row, %zu bytes\n", file.c_str(), bm.height, bm.width / 8,
                bytes.size());
    std::fputs(bitmap_text(bm).c_str(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "build" && argc == 6) return build(argv[2], argv[3], argv[4], argv[5]);
    if (cmd == "sheet" && argc >= 4)
        return sheet(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    if (cmd == "dump" && argc == 3) return dump(argv[2]);
    std::fprintf(stderr, "usage: varloms-blz build MANIFEST ART_DIR ICONS OUT_DIR\n"
                         "       varloms-blz sheet OUT.png RUN_DIR [FILE...]\n"
                         "       varloms-blz dump FILE\n");
    return 2;
}
