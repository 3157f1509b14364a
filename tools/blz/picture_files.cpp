// Writers of the charge pictures and of the title picture.
#include "picture_files.h"

namespace blz {

std::vector<uint8_t> encode_picture(const bitmap& bm) {
    int row_bytes = (bm.width + 7) / 8;
    std::vector<uint8_t> data;
    data.reserve(size_t(row_bytes) * bm.height);
    for (int y = 0; y < bm.height; ++y) {
        for (int b = 0; b < row_bytes; ++b) {
            uint8_t v = 0;
            for (int i = 0; i < 8; ++i)
                if (bm.get(8 * b + i, y)) v |= uint8_t(0x80 >> i);
            data.push_back(v);
        }
    }
    std::vector<uint8_t> out{uint8_t(bm.height), uint8_t(row_bytes)};
    // Runs may cross row ends; the reader carries them on.
    for (size_t i = 0; i < data.size();) {
        size_t n = 1;
        while (i + n < data.size() && data[i + n] == data[i] && n < MAX_RUN) ++n;
        if (n > 1 || data[i] >= 0xC0) { out.push_back(uint8_t(0xC0 | n)); }
        out.push_back(data[i]);
        i += n;
    }
    return out;
}

bool decode_picture(const std::vector<uint8_t>& file, bitmap& out) {
    if (file.size() < 2) return false;
    int rows = file[0], row_bytes = file[1];
    out = bitmap(8 * row_bytes, rows);
    uint32_t row = 0;
    int column = 0;
    auto put = [&](uint8_t v) {
        if (row < uint32_t(rows))
            for (int i = 0; i < 8; ++i) out.set(8 * column + i, int(row), v >> (7 - i) & 1);
        if (++column >= row_bytes) {
            column = 0;
            ++row;
        }
    };
    if (rows == 0 || row_bytes == 0) return true;
    for (size_t i = 2; i < file.size(); ++i) {
        uint8_t b = file[i];
        if ((b & 0xC0) == 0xC0) {
            if (++i >= file.size()) break;
            for (int n = b & 0x3F; n > 0; --n) put(file[i]);
        } else {
            put(b);
        }
        if (row >= uint32_t(rows - 1)) break;
    }
    return true;
}

std::vector<uint8_t> encode_image_block(const colour_image& img) {
    int bpr = (img.width + 7) / 8;
    std::vector<uint8_t> out;
    out.reserve(4 + size_t(img.height) * 4 * bpr);
    auto word = [&](int v) {
        out.push_back(uint8_t(v & 0xFF));
        out.push_back(uint8_t((v >> 8) & 0xFF));
    };
    word(img.width - 1);
    word(img.height - 1);
    for (int y = 0; y < img.height; ++y) {
        for (int plane = 0; plane < 4; ++plane) {
            for (int b = 0; b < bpr; ++b) {
                uint8_t v = 0;
                for (int i = 0; i < 8; ++i) {
                    int x = 8 * b + i;
                    if (x < img.width && (img.get(x, y) >> plane & 1)) v |= uint8_t(0x80 >> i);
                }
                out.push_back(v);
            }
        }
    }
    return out;
}

bool decode_image_block(const std::vector<uint8_t>& block, colour_image& out) {
    if (block.size() < 4) return false;
    int w = (block[0] | block[1] << 8) + 1, h = (block[2] | block[3] << 8) + 1;
    int bpr = (w + 7) / 8;
    if (block.size() < 4 + size_t(h) * 4 * bpr) return false;
    out.width = w;
    out.height = h;
    out.pixels.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int plane = 0; plane < 4; ++plane)
            for (int x = 0; x < w; ++x) {
                uint8_t b = block[4 + (size_t(y) * 4 + plane) * bpr + x / 8];
                if (b >> (7 - x % 8) & 1) out.pixels[size_t(y) * w + x] |= uint8_t(1 << plane);
            }
    return true;
}

namespace {

// Offsets of the bytes that a text-mode read would change: each 1Ah and
// each 0Dh that a 0Ah follows.
std::vector<size_t> text_mode_faults(const std::vector<uint8_t>& block) {
    std::vector<size_t> faults;
    for (size_t i = 0; i < block.size(); ++i) {
        if (block[i] == 0x1A || (block[i] == 0x0D && i + 1 < block.size() && block[i + 1] == 0x0A))
            faults.push_back(i);
    }
    return faults;
}

} // namespace

bool text_mode_safe(const std::vector<uint8_t>& block) {
    return text_mode_faults(block).empty();
}

int make_text_mode_safe(colour_image& img) {
    int bpr = (img.width + 7) / 8;
    int changed = 0;
    for (int guard = 0; guard < img.width * img.height; ++guard) {
        std::vector<size_t> faults = text_mode_faults(encode_image_block(img));
        if (faults.empty()) return changed;
        size_t fault = faults.front();
        if (fault < 4) return -1; // the size words themselves: no pixel can mend that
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
