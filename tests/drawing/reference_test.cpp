// Whole fields compared with pictures a person has looked at: each fur,
// pattern and semé painted row by row over the whole shield, as the field
// parser paints them. A change to one of the pictures is reviewed like code.
// Run with VARLOMS_UPDATE_REFERENCES=1 to write the pictures afresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/raster.h"
#include "interpreter/model.h"
#include "platform/graphics.h"
#include "platform/png.h"
#include "png_read.h"
#include "run_script.h"

namespace {

struct field {
    const char* name;
    int tincture;
    int colour_1, colour_2; // field_colour_1 and field_colour_2
    int x2;                 // the right end the field parser gives the rows
};

const field FIELDS[] = {
    {"ermine", TINCTURE_ERMINE, 0, 0, 280},
    {"ermines", TINCTURE_ERMINES, 0, 0, 280},
    {"erminois", TINCTURE_ERMINOIS, 0, 0, 280},
    {"pean", TINCTURE_PEAN, 0, 0, 280},
    {"vair", TINCTURE_VAIR, 0, 0, 281},
    {"vaire_or_gules", TINCTURE_VAIRE, TINCTURE_OR, TINCTURE_GULES, 281},
    {"chequy_or_azure", TINCTURE_CHEQUY, TINCTURE_OR, TINCTURE_AZURE, 281},
    // The semés hold colour numbers: Azure guttee or, Gules billettee
    // argent, Vert bezantee.
    {"guttee", TINCTURE_GUTTEE, 1, 62, 280},
    {"billettee", TINCTURE_BILLETTEE, 4, 7, 280},
    {"bezantee", TINCTURE_BEZANTEE, 2, 0, 280},
};

TEST(Reference, FieldsMatchTheirReviewedPictures) {
    bool update = std::getenv("VARLOMS_UPDATE_REFERENCES") != nullptr;
    compute_geometry();
    for (const field& f : FIELDS) {
        graphics_reset();
        blazon = blazon_model{};
        ega = ega_paint_state{};
        raster = raster_state{};
        setviewport(24, 105, 304, 345, 1);
        ega.now.tincture = int16_t(f.tincture);
        ega.now.colour_1 = int16_t(f.colour_1);
        ega.now.colour_2 = int16_t(f.colour_2);
        for (int y = 0; y <= 241; ++y) paint_span(0, y, f.x2);

        std::string path = source_dir() + "/tests/drawing/reference/" + f.name + ".png";
        if (update) { ASSERT_TRUE(write_screen_png(path.c_str(), 24, 105, 281, 241)) << path; }
        indexed_picture picture;
        ASSERT_TRUE(read_indexed_png(path, picture)) << path;
        ASSERT_EQ(picture.width, 281) << f.name;
        ASSERT_EQ(picture.height, 241) << f.name;
        int differing = 0, first_x = -1, first_y = -1;
        for (int y = 0; y < 241; ++y)
            for (int x = 0; x < 281; ++x)
                if (gfx.screen[105 + y][24 + x] != picture.at(x, y) && differing++ == 0)
                    first_x = x, first_y = y;
        EXPECT_EQ(differing, 0) << f.name << ": first at " << first_x << "," << first_y;
    }
}

} // namespace
