// Fuzz target: any bytes as a picture file. The first byte chooses how the
// charge is drawn (scale, mirrored, turned, roundel, repainted); the rest is
// the file, written as pics/f.blz and as lion.blz in a scratch directory and
// drawn as a charge and as the title picture. Nothing may crash or write
// outside its buffers.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/picture.h"
#include "drawing/raster.h"
#include "drawing/title_picture.h"
#include "interpreter/model.h"
#include "platform/display.h"
#include "platform/graphics.h"

namespace {

bool set_up() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("varloms-fuzz-pictures-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "pics");
    if (chdir(dir.c_str()) != 0) return false;
    display_select(backend_kind::headless);
    compute_geometry();
    int driver = EGA_DRIVER, mode = EGA_HI_MODE;
    initgraph(&driver, &mode, "");
    allocate_colour_buffer();
    return true;
}

void write(const char* path, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(path, "wb");
    if (!f) return;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = set_up();
    if (!ready || size < 1 || size > 8192) return 0;
    const uint8_t how = data[0];
    write("pics/f.blz", data + 1, size - 1);
    write("lion.blz", data + 1, size - 1);

    set_shield_viewport();
    ega = ega_paint_state{};
    std::snprintf(ega.now.path, sizeof ega.now.path, "pics\\f.blz");
    ega.now.charge.roundel = (how & 0x80) != 0;
    ega.now.tincture = int16_t(how & 0x0F) % TINCTURE_COUNT;
    static const double SCALES[] = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 1.0, 2.0};
    ega.now.charge.scale = SCALES[(how >> 4) & 7];
    ega.now.charge.mirrored = (how >> 1) & 1;
    ega.now.charge.bendwise = (how >> 2) & 1;
    ega.countercharged = (how >> 3) & 1;
    ega.now.picture_kept = 0;
    ega.now.charge.x = 140;
    ega.now.charge.y = 120;
    draw_picture_charge();
    ega.now.charge.x = 60; // the next charge of the arrangement: repainted
    ega.now.charge.y = 200;
    draw_picture_charge();
    set_shield_viewport();
    title_picture(105, 95);
    return 0;
}
