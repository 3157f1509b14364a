// Writers of the charge pictures and of the title picture.
#include "picture_files.h"

#include "codec/blz.h"
#include "codec/image_block.h"

namespace blz {

// Converts pictures between pixels in memory and the bytes of their files, leaving the coding
// itself to the two codecs. One-bit pictures are packed eight pixels to a byte, the leftmost in
// the top bit, before encoding, and unpacked the same way after decoding. Colour pictures go to
// the image block codec as they are. The mending loop works on pixels but judges the result by
// encoding the whole picture again after each trial.
std::vector<uint8_t> encode_picture(const bitmap& bm) {
    int row_bytes = (bm.width + 7) / 8;
    std::vector<uint8_t> packed(size_t(row_bytes) * size_t(bm.height), 0);
    for (int y = 0; y < bm.height; ++y)
        for (int x = 0; x < bm.width; ++x)
            if (bm.get(x, y)) packed[size_t(y) * row_bytes + x / 8] |= uint8_t(0x80 >> (x % 8));
    return blz_encode(packed.data(), bm.height, row_bytes);
}

// The pixel width is not recovered: a picture encoded 12 wide comes back 16 wide, its last four
// columns clear. On failure `out` is left as it was.
bool decode_picture(const std::vector<uint8_t>& file, bitmap& out) {
    blz_header h;
    std::vector<uint8_t> packed;
    if (!blz_decode(file.data(), file.size(), h, packed)) return false;
    out = bitmap(8 * h.row_bytes, h.rows);
    for (int y = 0; y < h.rows; ++y)
        for (int x = 0; x < out.width; ++x)
            out.set(x, y, packed[size_t(y) * h.row_bytes + x / 8] >> (7 - x % 8) & 1);
    return true;
}

std::vector<uint8_t> encode_image_block(const colour_image& img) {
    return image_block_encode(img.pixels.data(), img.width, img.height, img.width);
}

bool decode_image_block(const std::vector<uint8_t>& block, colour_image& out) {
    return image_block_decode(block, out.width, out.height, out.pixels);
}

bool text_mode_safe(const std::vector<uint8_t>& block) {
    return text_mode_faults(block).empty();
}

// Greedy: each round mends the first fault by recolouring one pixel. On -1 the changes of earlier
// rounds stay in the image.
int make_text_mode_safe(colour_image& img) {
    int bpr = (img.width + 7) / 8;
    int changed = 0;
    for (int guard = 0; guard < img.width * img.height; ++guard) {
        std::vector<size_t> faults = text_mode_faults(encode_image_block(img));
        if (faults.empty()) return changed;
        size_t fault = faults.front();
        if (fault < 4) return -1; // the size words themselves: no pixel can mend that
        // A row is four planes of bpr bytes. At width 16 (bpr 2), fault 15 gives o = 11, so row 1
        // and byte 1, pixels 8 to 15.
        size_t o = fault - 4;
        int y = int(o / (4 * size_t(bpr)));
        int b = int(o % size_t(bpr));
        // Try the pixels of the faulty byte, and for a 0Dh 0Ah pair those of
        // the byte after it too, first with the colours of their neighbours.
        bool mended = false;
        for (int pass = 0; pass < 2 && !mended; ++pass) {
            for (int k = 0; k < 16 && !mended; ++k) {
                int x = 8 * b + k % 8;
                int yy = y;
                if (k >= 8) { // the next byte of the stream: same row, next plane or byte
                    size_t o2 = o + 1;
                    yy = int(o2 / (4 * size_t(bpr)));
                    x = 8 * int(o2 % size_t(bpr)) + k % 8;
                }
                // Padding bits past the width have no pixel, nor has the byte after the last row.
                if (x >= img.width || yy >= img.height) continue;
                uint8_t old = img.get(x, yy);
                std::vector<uint8_t> candidates;
                if (pass == 0) {
                    const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
                    for (int d = 0; d < 4; ++d) {
                        int nx = x + dx[d], ny = yy + dy[d];
                        if (nx >= 0 && ny >= 0 && nx < img.width && ny < img.height)
                            candidates.push_back(img.get(nx, ny));
                    }
                } else {
                    for (int c = 0; c < 16; ++c) candidates.push_back(uint8_t(c));
                }
                for (uint8_t c : candidates) {
                    if (c == old) continue;
                    img.set(x, yy, c);
                    std::vector<size_t> after = text_mode_faults(encode_image_block(img));
                    // The total must fall, so a recolouring that trades one fault for another is
                    // undone.
                    if (after.size() < faults.size()) {
                        mended = true;
                        ++changed;
                        break;
                    }
                    img.set(x, yy, old);
                }
            }
        }
        if (!mended) return -1;
    }
    return -1;
}

} // namespace blz
