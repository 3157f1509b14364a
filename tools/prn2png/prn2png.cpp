// varloms-prn2png [--pages N] IN.prn OUT.png: shows what an 8-pin dot-matrix
// printer would put on paper for a byte stream sent to it, for people without
// such a printer and for the tests.
//
// The page is 8.5 x 11 inches drawn at 360 pixels an inch: a dot column of
// bit image graphics (120 an inch) is 3 pixels wide, a dot row (72 an inch)
// 5 pixels high, so the picture has the paper's proportions. The print head
// starts at the left edge of the paper and at its top.
//
// Commands understood:
//
// | Bytes              | Meaning                                                   |
// |--------------------|-----------------------------------------------------------|
// | 27 76 n1 n2 data   | bit image, n1 + 256 n2 columns, one byte each, pin 0 = 80h |
// | 27 74 n            | advance the paper n/216 inch                              |
// | 27 114 n           | ribbon colour: 0 black, 1 magenta, 2 cyan, 4 yellow       |
// | 13                 | carriage return                                           |
// | 10                 | line feed: 1/6 inch                                       |
// | 12                 | form feed: the next page                                  |
//
// Anything else is counted and named on standard error at the end; printable
// characters move the head on by a character's width (1/10 inch) but are not
// drawn. Ribbon colours overprint: each pixel of the PNG has as its palette
// index the ribbons that struck it (bit 0 black, 1 magenta, 2 cyan, 3
// yellow), and the palette shows the mixture.
//
// One page gives OUT.png; several give OUT-1.png, OUT-2.png and so on, and
// the tool says which it wrote. At most 50 pages are written (--pages N
// changes that), so that a stream of line feeds does not fill the disk with
// blank pages; the stream is read once without drawing to count its pages
// and dots first. A stream in which no dot is printed (an empty file, a text
// file, a picture given by mistake) holds no printer data: it is named as
// such and no page is written. Exit status: 0 every page written; 1 no
// printer data, a page limit reached, or a page that could not be written;
// 2 wrong arguments.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "codec/png.h"

namespace {

constexpr int PIXELS_PER_INCH = 360;
constexpr int PAGE_WIDTH = PIXELS_PER_INCH * 17 / 2; // 8.5 inches
constexpr int PAGE_HEIGHT = PIXELS_PER_INCH * 11;    // 11 inches
constexpr int UNITS_PER_INCH = 216;                  // paper advance unit
constexpr int PAGE_UNITS = UNITS_PER_INCH * 11;
constexpr int COLUMN_PIXELS = PIXELS_PER_INCH / 120;   // one bit image column
constexpr int PIN_UNITS = UNITS_PER_INCH / 72;         // pin spacing: 1/72 inch
constexpr int DOT_PIXELS = PIXELS_PER_INCH / 72;       // height of one dot row
constexpr int LINE_UNITS = UNITS_PER_INCH / 6;         // a line feed
constexpr int CHARACTER_PIXELS = PIXELS_PER_INCH / 10; // a printable character

constexpr int DEFAULT_PAGE_LIMIT = 50; // pages written unless --pages says otherwise

constexpr uint8_t RIBBON_BLACK = 1, RIBBON_MAGENTA = 2, RIBBON_CYAN = 4, RIBBON_YELLOW = 8;

// EGA colour values of every mixture of ribbons, by the palette index.
constexpr uint8_t MIXTURES[16] = {
    63, // 0 paper
    0,  // 1 black
    45, // 2 magenta
    0,  // 3
    27, // 4 cyan
    0,  // 5
    9,  // 6 magenta and cyan: blue
    0,  // 7
    54, // 8 yellow
    0,  // 9
    36, // 10 magenta and yellow: red
    0,  // 11
    18, // 12 cyan and yellow: green
    0,  // 13
    0,  // 14 all three: black
    0,  // 15
};

struct printer_model {
    std::vector<uint8_t> page; // the ribbons that struck each pixel
    bool page_used = false;    // something was printed or the paper moved on it
    int x = 0;                 // head position, pixels from the left edge
    int y = 0;                 // paper position, 1/216 inch from the top of the page
    uint8_t ribbon = RIBBON_BLACK;
    int pages = 0;                       // pages written
    long dropped_dots = 0;               // dots that fell off the paper's right edge
    std::map<std::string, long> unknown; // what was not understood, with counts
    std::string out_base;                // OUT without ".png"
    bool write_failed = false;
    bool counting = false; // the first reading: pages and dots counted, nothing drawn
    long dots = 0;         // dot columns with at least one pin struck
    int page_limit = DEFAULT_PAGE_LIMIT;
    int pages_to_write = 0; // from the counting reading, at most page_limit
    bool stopped = false;   // the page limit was reached
};

// OUT.png when the stream makes one page, else OUT-1.png, OUT-2.png, ...
std::string page_name(const printer_model& m, int page) {
    if (m.pages_to_write == 1) return m.out_base + ".png";
    return m.out_base + "-" + std::to_string(page) + ".png";
}

void end_page(printer_model& m) {
    ++m.pages;
    m.page_used = false;
    if (m.counting) return;
    std::string name = page_name(m, m.pages);
    if (!png_write_file(name.c_str(),
                        png_scaled(m.page.data(), PAGE_WIDTH, PAGE_HEIGHT, PAGE_WIDTH, MIXTURES))) {
        std::fprintf(stderr, "varloms-prn2png: cannot write %s\n", name.c_str());
        m.write_failed = true;
    }
    std::fill(m.page.begin(), m.page.end(), 0);
    if (m.pages >= m.page_limit) m.stopped = true;
}

void advance(printer_model& m, int units) {
    m.page_used = true;
    m.y += units;
    while (m.y >= PAGE_UNITS && !m.stopped) {
        end_page(m);
        m.y -= PAGE_UNITS;
        m.page_used = m.y > 0;
    }
}

void strike_column(printer_model& m, uint8_t pins) {
    m.page_used = true;
    if (pins) ++m.dots;
    if (m.x + COLUMN_PIXELS > PAGE_WIDTH) {
        if (pins && !m.counting) ++m.dropped_dots;
        m.x += COLUMN_PIXELS;
        return;
    }
    if (m.counting) {
        m.x += COLUMN_PIXELS;
        return;
    }
    for (int pin = 0; pin < 8; ++pin) {
        if (!(pins & (0x80 >> pin))) continue;
        int top = (m.y + pin * PIN_UNITS) * DOT_PIXELS / PIN_UNITS;
        for (int py = top; py < top + DOT_PIXELS && py < PAGE_HEIGHT; ++py)
            for (int px = m.x; px < m.x + COLUMN_PIXELS; ++px)
                m.page[size_t(py) * PAGE_WIDTH + px] |= m.ribbon;
    }
    m.x += COLUMN_PIXELS;
}

void note(printer_model& m, const std::string& what) {
    if (!m.counting) ++m.unknown[what];
}

std::string byte_name(int b) {
    char text[16];
    if (b > 32 && b < 127)
        std::snprintf(text, sizeof text, "'%c' (%d)", b, b);
    else
        std::snprintf(text, sizeof text, "%d", b);
    return text;
}

void run(printer_model& m, const std::vector<uint8_t>& in) {
    size_t i = 0, n = in.size();
    while (i < n && !m.stopped) {
        uint8_t b = in[i++];
        if (b == 13) {
            m.x = 0;
        } else if (b == 10) {
            advance(m, LINE_UNITS);
        } else if (b == 12) {
            if (m.page_used) end_page(m);
            m.x = 0;
            m.y = 0;
        } else if (b == 27) {
            if (i >= n) {
                note(m, "ESC at the end of the stream");
                break;
            }
            uint8_t command = in[i++];
            if (command == 'L') {
                if (i + 2 > n) {
                    note(m, "ESC L cut short");
                    break;
                }
                size_t count = in[i] + 256u * in[i + 1];
                i += 2;
                if (count > n - i) {
                    note(m, "ESC L cut short");
                    count = n - i;
                }
                for (size_t k = 0; k < count; ++k) strike_column(m, in[i + k]);
                i += count;
            } else if (command == 'J') {
                if (i >= n) {
                    note(m, "ESC J cut short");
                    break;
                }
                advance(m, in[i++]);
            } else if (command == 'r') {
                if (i >= n) {
                    note(m, "ESC r cut short");
                    break;
                }
                switch (uint8_t colour = in[i++]) {
                case 0: m.ribbon = RIBBON_BLACK; break;
                case 1: m.ribbon = RIBBON_MAGENTA; break;
                case 2: m.ribbon = RIBBON_CYAN; break;
                case 4: m.ribbon = RIBBON_YELLOW; break;
                default: note(m, "ESC r " + byte_name(colour));
                }
            } else {
                note(m, "ESC " + byte_name(command));
            }
        } else if (b >= 32 && b < 127) {
            note(m, "text characters (not drawn)");
            m.x += CHARACTER_PIXELS;
        } else {
            note(m, "byte " + byte_name(b));
        }
    }
    if (m.page_used && !m.stopped) end_page(m);
}

int usage() {
    std::fprintf(stderr, "usage: varloms-prn2png [--pages N] IN.prn OUT.png\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    printer_model m;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--pages") == 0) {
        if (argc < 3) return usage();
        char* end = nullptr;
        long limit = std::strtol(argv[2], &end, 10);
        if (*argv[2] == 0 || *end != 0 || limit < 1 || limit > 100000) return usage();
        m.page_limit = int(limit);
        first = 3;
    }
    if (argc - first != 2) return usage();
    const char* in_name = argv[first];
    FILE* f = std::fopen(in_name, "rb");
    if (!f) {
        std::fprintf(stderr, "varloms-prn2png: cannot read %s\n", in_name);
        return 1;
    }
    std::vector<uint8_t> in;
    uint8_t chunk[65536];
    for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
        in.insert(in.end(), chunk, chunk + got);
    std::fclose(f);

    m.out_base = argv[first + 1];
    if (m.out_base.size() > 4 && m.out_base.compare(m.out_base.size() - 4, 4, ".png") == 0)
        m.out_base.resize(m.out_base.size() - 4);

    // The counting reading: how many pages, and whether anything is printed.
    m.counting = true;
    run(m, in);
    if (m.dots == 0) {
        std::fprintf(stderr, "varloms-prn2png: %s holds no printer data (no dot is printed)\n",
                     in_name);
        return 1;
    }
    int pages_in_stream = m.pages;
    m.pages_to_write = std::min(pages_in_stream, m.page_limit);
    m.counting = false;
    m.pages = 0;
    m.x = m.y = 0;
    m.page_used = false;
    m.ribbon = RIBBON_BLACK;
    m.page.assign(size_t(PAGE_WIDTH) * PAGE_HEIGHT, 0);
    run(m, in);

    for (const auto& [what, count] : m.unknown)
        std::fprintf(stderr, "varloms-prn2png: not understood: %s, %ld times\n", what.c_str(),
                     count);
    if (m.dropped_dots)
        std::fprintf(stderr, "varloms-prn2png: %ld columns of dots past the paper's edge\n",
                     m.dropped_dots);
    if (m.pages > 1)
        std::printf("varloms-prn2png: %d pages, %s to %s\n", m.pages, page_name(m, 1).c_str(),
                    page_name(m, m.pages).c_str());
    if (m.stopped && pages_in_stream > m.pages) {
        std::fprintf(stderr,
                     "varloms-prn2png: stopped after %d pages of %d (--pages N writes more)\n",
                     m.pages, pages_in_stream);
        return 1;
    }
    return m.write_failed ? 1 : 0;
}
