// "lion.blz" holds an image block of the graphics layer (codec/image_block.h).
// It has always been read as a text file: a pair 0Dh 0Ah reads as 0Ah and a
// byte 1Ah ends the data. The block is what that reading yields, so the file
// is written to survive it.
#include "drawing/title_picture.h"

#include <cstdio>
#include <vector>

#include "codec/image_block.h"
#include "platform/graphics.h"
#include "platform/system.h"

void title_picture(int x, int y) {
    char path[HOST_PATH_SIZE];
    if (!host_path("lion.blz", path, sizeof path)) return;
    FILE* f = std::fopen(path, "rb");
    if (!f) return;
    // The largest block that fits the screen is about 112 KB; a longer file is refused.
    constexpr size_t LIMIT = image_block_bytes(SCREEN_WIDTH, SCREEN_HEIGHT);
    std::vector<uint8_t> block;
    bool whole = text_mode_read(file_source(f), LIMIT, block);
    std::fclose(f);
    if (!whole || image_block_size(block.data(), block.size()) == 0) return;
    putimage(x, y, block.data(), COPY_PUT);
}
