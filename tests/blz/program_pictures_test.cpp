// The program and the picture compiler read the built pictures alike: every
// charge picture the program draws (at full size, unturned) paints exactly
// the pixels that the compiler's reader gives, and the title picture the
// program puts on the screen is the block the compiler wrote.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/picture.h"
#include "drawing/raster.h"
#include "drawing/title_picture.h"
#include "interpreter/model.h"
#include "picture_files.h"
#include "platform/display.h"
#include "platform/graphics.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ProgramPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(chdir(VARLOMS_RUN_DIR), 0); // only read from
        display_select(backend_kind::headless);
        graphics_reset();
        compute_geometry();
        blazon = blazon_model{};
        ega = ega_paint_state{};
        allocate_colour_buffer();
    }
    // Draws pics/<name> as a charge in Or at the shield's centre, on black.
    void draw_charge(const std::string& name) {
        set_shield_viewport();
        setfillstyle(SOLID_FILL, 0);
        bar(0, 0, geometry.shield_width, geometry.shield_height);
        picture = picture_state{};
        blazon.group_index = 0;
        ega.now.tincture = TINCTURE_OR;
        ega.now.charge.scale = 1.0;
        ega.now.charge.mirrored = ega.now.charge.bendwise = ega.now.picture_kept = 0;
        ega.now.charge.x = int16_t(geometry.shield_width / 2);
        ega.now.charge.y = int16_t(geometry.shield_height / 2);
        ASSERT_EQ(load_picture(("pics\\" + name).c_str()), 0) << name;
    }
};

} // namespace

TEST_F(ProgramPictures, EveryChargePictureIsDrawnAsTheCompilerReadsIt) {
    int seen = 0;
    for (const auto& d : fs::directory_iterator("pics")) {
        std::string name = d.path().filename().string();
        blz::bitmap bm;
        ASSERT_TRUE(blz::decode_picture(read(d.path()), bm)) << name;
        draw_charge(name);
        // The picture's top-left corner on the shield, as the program places it.
        int left = ega.now.charge.x - bm.width / 2, top = ega.now.charge.y - bm.height / 2;
        int differ = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < geometry.shield_height; ++y)
            for (int x = 0; x < geometry.shield_width; ++x) {
                bool drawn = gfx.screen[geometry.shield_top + y][geometry.shield_left + x] != 0;
                bool read = bm.get(x - left, y - top) != 0;
                if (drawn != read && differ++ == 0) first_x = x, first_y = y;
            }
        EXPECT_EQ(differ, 0) << name << ": first at shield " << first_x << "," << first_y;
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

TEST_F(ProgramPictures, TheTitlePictureIsPutAsTheCompilerWroteIt) {
    blz::colour_image img;
    ASSERT_TRUE(blz::decode_image_block(read("lion.blz"), img));
    setviewport(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1);
    setfillstyle(SOLID_FILL, 0);
    bar(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    const int x0 = 7, y0 = 11;
    title_picture(x0, y0);
    int differ = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            bool inside = x >= x0 && y >= y0 && x < x0 + img.width && y < y0 + img.height;
            differ += gfx.screen[y][x] != (inside ? img.get(x - x0, y - y0) : 0);
        }
    EXPECT_EQ(differ, 0);
}
