// The pictures the build put into the run directory: each one fits the
// program's picture buffer and reads back whole, the names the interpreter
// asks for are there, and the title picture survives a text-mode read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "coat/anchors.h"
#include "picture_files.h"

namespace fs = std::filesystem;
using namespace blz;

namespace {

fs::path run_dir() {
    const char* d = std::getenv("VARLOMS_RUN_DIR");
    return d ? fs::path(d) : fs::path("run");
}

std::vector<uint8_t> read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the picture `name` is a beast's part drawn alone ("lion.c", the
// claws of "lion.blz"): it paints only the part, a little of its frame.
bool is_part(const fs::path& dir, const std::string& name) {
    size_t dot = name.find('.');
    if (dot == std::string::npos || name.size() < dot + 2) return false;
    std::string variant = name.substr(dot + 1, name.size() - dot - 2);
    std::string whole = name.substr(0, dot + 1) + (variant.empty() ? "blz" : variant);
    return fs::exists(dir / whole) && is_part_picture_of(name.c_str(), whole.c_str());
}

} // namespace

TEST(BuiltPictures, EveryPictureFitsThePictureBufferAndKeepsItsLastRowBlank) {
    int seen = 0;
    for (const auto& d : fs::directory_iterator(run_dir() / "pics")) {
        std::string name = d.path().filename().string();
        std::vector<uint8_t> file = read(d.path());
        bitmap bm;
        ASSERT_TRUE(decode_picture(file, bm)) << name;
        int rows = file[0], row_bytes = file[1];
        EXPECT_GE(rows, 2) << name;
        EXPECT_LE(rows * row_bytes, MAX_PICTURE_BYTES) << name;
        // About 120 pixels across at full size, never more than the shield.
        EXPECT_LE(8 * row_bytes, 136) << name;
        EXPECT_LE(rows, 160) << name;
        int painted = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < bm.width; ++x) painted += bm.get(x, y);
        if (is_part(run_dir() / "pics", name))
            EXPECT_GT(painted, 0) << name << " is empty";
        else
            EXPECT_GT(painted, 8 * row_bytes * rows / 10) << name << " is nearly empty";
        for (int x = 0; x < bm.width; ++x) EXPECT_EQ(bm.get(x, rows - 1), 0) << name;
        // Nothing after the data the reader takes: the file is exactly the picture.
        EXPECT_EQ(encode_picture(bm), file) << name;
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

TEST(BuiltPictures, TheProjectsOwnDrawingsAreThereUnderTheNamesAskedFor) {
    // Names the interpreter builds: plurals lose their s, "cross" becomes
    // "cros", names are cut to 8 letters, post-descriptor digits and "hd"
    // become the extension, a pre-descriptor's first letter leads.
    for (const char* name :
         {"question.blz", "lion.blz",    "lion.1",       "lion.2",      "lion.23",
          "lion.13",      "lion.4",      "lion.5",       "lion.6",      "lion.hd",
          "dlion.blz",    "leopard.blz", "cros.blz",     "croses.blz",  "cros.1",
          "cros.2",       "cros.3",      "cros.4",       "cros.5",      "cros.6",
          "cros.7",       "cros.15",     "croscros.blz", "croslet.blz", "tcros.blz",
          "mullet.blz",   "mullet6.blz", "mullet8.blz",  "estoile.blz", "annulet.blz",
          "lozenge.blz",  "mascle.blz",  "fusil.blz",    "billet.blz",  "quatrefo.blz",
          "cinquefo.blz", "sword.blz",   "arrow.blz",    "buckle.blz"})
        EXPECT_TRUE(fs::exists(run_dir() / "pics" / name)) << name;
}

TEST(BuiltPictures, TitlePictureIsAWholeImageBlockThatATextModeReadLeavesAlone) {
    std::vector<uint8_t> block = read(run_dir() / "lion.blz");
    ASSERT_GE(block.size(), 4u);
    EXPECT_TRUE(text_mode_safe(block));
    colour_image img;
    ASSERT_TRUE(decode_image_block(block, img));
    EXPECT_EQ(block.size(), 4 + size_t(img.height) * 4 * ((img.width + 7) / 8));
    // It sits at y 95 of the title panel, inside the red band (rows 91 to
    // 159), and side by side with a copy of itself 115 pixels to the right.
    EXPECT_LE(95 + img.height - 1, 159);
    EXPECT_LE(img.width, 115);
    // Red ground at the corners, so the band runs on around it, and a lion
    // of gold.
    EXPECT_EQ(img.get(0, 0), 4);
    EXPECT_EQ(img.get(img.width - 1, img.height - 1), 4);
    int gold = 0;
    for (uint8_t c : img.pixels) gold += c == 14;
    EXPECT_GT(gold, int(img.pixels.size()) / 5);
}
