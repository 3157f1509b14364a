// "lion.blz" holds an image block of the graphics layer (see graphics.h). It
// has always been read as a text file: a pair 0Dh 0Ah reads as 0Ah and a
// byte 1Ah ends the data. The block is what that reading yields, so the file
// is written to survive it.
#include "drawing/title_picture.h"

#include <cstdio>
#include <vector>

#include "platform/graphics.h"
#include "platform/system.h"

void title_picture(int x, int y) {
    char path[HOST_PATH_SIZE];
    if (!host_path("lion.blz", path, sizeof path)) return;
    FILE* f = std::fopen(path, "rb");
    if (!f) return;
    std::vector<uint8_t> block;
    int c, pending_cr = 0;
    // The largest block that fits the screen is about 112 KB; a longer file is refused.
    constexpr size_t LIMIT = 4 + size_t(SCREEN_HEIGHT) * 4 * (SCREEN_WIDTH / 8);
    while ((c = std::fgetc(f)) != EOF && c != 0x1A && block.size() <= LIMIT) {
        if (pending_cr && c != 0x0A) block.push_back(0x0D);
        pending_cr = c == 0x0D;
        if (!pending_cr) block.push_back(uint8_t(c));
    }
    if (pending_cr) block.push_back(0x0D);
    std::fclose(f);
    if (block.size() > LIMIT || image_block_size(block.data(), block.size()) == 0) return;
    putimage(x, y, block.data(), COPY_PUT);
}
