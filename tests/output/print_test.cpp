// Printing: the answers that print nothing, the printer port's readiness,
// the passes of colour printing and their ribbons, the hatching and outlines
// of black and white, the frame, the name band, and a key during the print.
// The bytes are read as the printer would take them, and where a picture
// shows a fault better, through the print preview.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/output_ui.h"
#include "app/ui.h"
#include "coat_fixture.h"
#include "output/print.h"
#include "output_support.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/printer.h"

namespace {

// What the printer was sent, in the printer's own terms.
struct sent_pass {
    int ribbon; // the ribbon selected just before it, -1 when none was
    std::vector<uint8_t> columns;
};
struct sent_strip {
    std::vector<sent_pass> passes;
};
struct sent_band {
    std::vector<sent_strip> strips;
    int closing_ribbon = -1; // a ribbon selected after the last strip
};
struct sent_print {
    std::vector<sent_band> bands;
    bool fed_out = false; // ended with a form feed
};

// Splits the bytes into prints (at form feeds), bands (at line feeds) and
// strips (each ended by its paper advance; the advance at the start of a
// band comes before any strip).
std::vector<sent_print> parse_prints(const std::vector<uint8_t>& b) {
    std::vector<sent_print> prints(1);
    sent_band band;
    sent_strip strip;
    bool band_started = false;
    int ribbon = -1;
    for (size_t i = 0; i < b.size();) {
        uint8_t c = b[i++];
        if (c == 13) continue;
        if (c == 10) {
            prints.back().bands.push_back(band);
            band = sent_band{};
            band_started = false;
        } else if (c == 12) {
            prints.back().fed_out = true;
            prints.emplace_back();
        } else if (c == 27 && i < b.size()) {
            uint8_t command = b[i++];
            if (command == 'J') {
                ++i;
                if (band_started) band.strips.push_back(strip);
                strip = sent_strip{};
                band_started = true;
                band.closing_ribbon = -1;
            } else if (command == 'r') {
                ribbon = i < b.size() ? b[i++] : -1;
                band.closing_ribbon = ribbon;
            } else if (command == 'L' && i + 2 <= b.size()) {
                size_t n = b[i] + 256u * b[i + 1];
                i += 2;
                n = std::min(n, b.size() - i);
                strip.passes.push_back({ribbon, {b.begin() + long(i), b.begin() + long(i + n)}});
                i += n;
                ribbon = -1;
                band.closing_ribbon = -1;
            } else {
                ADD_FAILURE() << "unexpected command ESC " << int(command);
            }
        } else {
            ADD_FAILURE() << "unexpected byte " << int(c) << " at " << i - 1;
        }
    }
    if (prints.back().bands.empty()) prints.pop_back();
    return prints;
}

// The pass number that a ribbon selection stands for.
int pass_of_ribbon(int ribbon) {
    switch (ribbon) {
    case 4: return 3;
    case 2: return 2;
    case 1: return 1;
    case 0: return 0;
    default: return -1;
    }
}

// Where the bands lie on the preview's page, in 1/216 inch from its top: the
// advance that opens the name band, its 8 strips, a line feed and the
// advance that opens the shield band.
constexpr int NAME_TOP = 24;
constexpr int SHIELD_TOP = 24 + 8 * 24 + 36 + 24;

// The ribbons that struck dot column c, dot row r of a band on the page.
int dot(const indexed_picture& page, int band_top, int c, int r) {
    return page.at(3 * c + 1, (band_top + 3 * r) * 5 / 3 + 2);
}

class Print : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_output_test();
        draw_coat_screen("Montgomery");
    }
    // Prints with these answers, nobody touching the keyboard meanwhile.
    static void print_answering(const std::string& keys) {
        type_keys(keys);
        keep_keyboard_quiet();
        print_coat(1);
    }
    static indexed_picture preview(const std::string& prn = "lpt1.prn") {
        indexed_picture page;
        EXPECT_EQ(run_preview(prn, "page.png"), 0);
        EXPECT_TRUE(read_indexed_png("page.png", page));
        return page;
    }
    // The colour number a dot samples: the largest under it. The maps are
    // those of the band printed last.
    static int sampled(int view_left, int view_top, int c, int r) {
        const int16_t* cm = printing.column_map;
        const int16_t* rm = printing.row_map;
        int first_x = c == PRINT_LEFT_COLUMN || cm[c] == cm[c - 1] ? cm[c] : cm[c - 1] + 1;
        int end_y = std::max(rm[r + 1], int16_t(rm[r] + 1));
        int v = 0;
        for (int y = rm[r]; y < end_y; ++y)
            for (int x = first_x; x <= cm[c]; ++x)
                v = std::max<int>(v, gfx.screen[view_top + y][view_left + x]);
        return v;
    }
    static int shield_sample(int c, int r) { return sampled(23, 104, c, r); }
    // True when dot c and the dot before it, and dot row r and the one above
    // it, all sample the region: a dot with no outline. The maps grow by at
    // most one a dot, so each dot samples one pixel; shield coordinates are
    // the shield band's view coordinates less one.
    static bool inside(const coat_region& g, int c, int r) {
        const int16_t* cm = printing.column_map;
        const int16_t* rm = printing.row_map;
        return cm[c - 1] - 1 >= g.left && cm[c] - 1 <= g.right && rm[r - 1] - 1 >= g.top &&
               rm[r] - 1 <= g.bottom;
    }
};

TEST_F(Print, AnswersThatPrintNothing) {
    struct row {
        const char* what;
        const char* keys;
        int enabled;
        bool printer_ready;
    };
    const row rows[] = {
        {"no", "n\r", 1, true},
        {"Enter alone", "\r", 1, true},
        {"Esc", "\x1b", 1, true},
        {"yes, with no coat on the screen", "y\r", 0, true},
        {"Esc at the colour question", "y\r\x1b", 1, true},
        {"another letter at the colour question", "y\rx\r", 1, true},
        {"Enter alone at the colour question", "y\r\r", 1, true},
        {"Esc while the printer is not ready", "y\ry\r\x1b", 1, false},
        {"a retry, then Esc", "y\rn\r\r \x1b", 1, false},
    };
    for (const row& r : rows) {
        reset_output_test();
        draw_coat_screen("Montgomery");
        std::string fifo = std::filesystem::absolute("printer.fifo").string();
        if (!r.printer_ready) {
            // A pipe that nobody reads: a printer that is switched off.
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            ::setenv(PRINTER_VARIABLE, fifo.c_str(), 1);
        }
        std::vector<uint8_t> before = screen_copy();
        type_keys(r.keys);
        print_coat(r.enabled);
        EXPECT_FALSE(file_exists(SPOOL_FILE)) << r.what;
        EXPECT_EQ(keyboard.count, 0) << r.what << ": every answer read, and no more";
        EXPECT_EQ(screen_copy(), before) << r.what << ": the panel is put back";
        EXPECT_EQ(gfx.view.left, 24) << r.what;
        EXPECT_EQ(gfx.view.bottom, 345) << r.what;
        EXPECT_EQ(printer.fd, -1) << r.what << ": the port is closed";
    }
}

TEST_F(Print, ColourPassesComeInRibbonOrderAndEmptyOnesAreLeftOut) {
    print_answering("y\ry\r");
    std::vector<sent_print> prints = parse_prints(read_file(SPOOL_FILE));
    ASSERT_EQ(prints.size(), 1u);
    ASSERT_TRUE(prints[0].fed_out);
    ASSERT_EQ(prints[0].bands.size(), 2u);
    const sent_band& name = prints[0].bands[0];
    const sent_band& shield = prints[0].bands[1];
    ASSERT_EQ(name.strips.size(), 8u);
    ASSERT_EQ(shield.strips.size(), 63u);
    for (const sent_band* band : {&name, &shield}) {
        EXPECT_EQ(band->closing_ribbon, 0) << "the black ribbon again after the band";
        for (const sent_strip& s : band->strips) {
            int last = 4;
            for (const sent_pass& p : s.passes) {
                int pass = pass_of_ribbon(p.ribbon);
                EXPECT_GE(pass, 0) << "each pass has its ribbon selected before it";
                EXPECT_LT(pass, last) << "yellow, cyan, magenta, black, each at most once";
                last = pass;
                EXPECT_EQ(p.columns.size(), size_t(PRINT_RIGHT_COLUMN + 1));
                for (int c = 0; c < PRINT_LEFT_COLUMN; ++c)
                    ASSERT_EQ(p.columns[c], 0) << "the left margin is empty";
            }
        }
    }
    // The name is black on the background, which takes no ink: only black
    // passes, and none at all in the strips below the letters.
    int empty_strips = 0;
    for (const sent_strip& s : name.strips) {
        for (const sent_pass& p : s.passes) EXPECT_EQ(p.ribbon, 0);
        empty_strips += s.passes.empty();
    }
    EXPECT_GT(empty_strips, 0);
    EXPECT_LT(empty_strips, 8);

    // Shield strips by the screen row their middle samples (view rows are
    // shield rows plus one).
    auto strip_at = [&](int shield_y) -> const sent_strip& {
        int r = 0;
        while (printing.row_map[r] < shield_y + 1) ++r;
        return shield.strips[size_t(r / 8)];
    };
    auto ribbons = [](const sent_strip& s) {
        std::vector<int> out;
        for (const sent_pass& p : s.passes) out.push_back(p.ribbon);
        return out;
    };
    // Vert (cyan and yellow), Purpure (magenta and cyan), Gules, Argent:
    // all four ribbons.
    EXPECT_EQ(ribbons(strip_at(190)), (std::vector<int>{4, 2, 1, 0}));
    // Gules and the frame only: magenta and black; no yellow or cyan pass.
    EXPECT_EQ(ribbons(strip_at(230)), (std::vector<int>{1, 0}));
    // The chief: Or (yellow), Azure (cyan), and the frame.
    EXPECT_EQ(ribbons(strip_at(30)), (std::vector<int>{4, 2, 0}));

    // Argent, a light colour, prints black at half density: odd columns.
    const sent_pass& black = strip_at(190).passes.back();
    int checked = 0;
    for (int c = PRINT_LEFT_COLUMN + 1; c < PRINT_RIGHT_COLUMN - 2; ++c) {
        if (printing.column_map[c] < 182 || printing.column_map[c] > 199) continue; // the stem
        EXPECT_EQ(black.columns[c], c % 2 ? 0xFF : 0x00) << "column " << c;
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

TEST_F(Print, BlackAndWhiteHatchesEachTinctureAndOutlinesEveryChange) {
    print_answering("y\rn\r");
    indexed_picture page = preview();
    struct hatch {
        const char* tincture;
        uint8_t rows[8];
    };
    const hatch hatches[] = {
        {"Gules", {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10}}, // vertical, every 8 columns
        {"Azure", {0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00}}, // horizontal
        {"Or", {0x00, 0x00, 0x00, 0x0C, 0x0C, 0x00, 0x00, 0x00}},    // dots
        {"Sable", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}}, // solid
        {"Vert", {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81}},
        {"Purpure", {0xC0, 0x81, 0x03, 0x06, 0x0C, 0x18, 0x30, 0x60}},
        {"Argent", {0, 0, 0, 0, 0, 0, 0, 0}}, // outline only
        {"white", {0, 0, 0, 0, 0, 0, 0, 0}},  // outline only
    };
    for (const hatch& h : hatches) {
        const coat_region* g = nullptr;
        for (const coat_region& r : COAT_REGIONS)
            if (std::string(r.tincture) == h.tincture) g = &r;
        ASSERT_NE(g, nullptr);
        int checked = 0, wrong = 0;
        for (int r = 1; r < SHIELD_BAND_ROWS - 1; ++r)
            for (int c = PRINT_LEFT_COLUMN + 2; c < PRINT_RIGHT_COLUMN - 2; ++c) {
                if (!inside(*g, c, r)) continue;
                ++checked;
                int want = h.rows[r % 8] & (0x80 >> (c % 8)) ? 1 : 0;
                int got = dot(page, SHIELD_TOP, c, r);
                if (got != want && wrong++ < 3)
                    ADD_FAILURE() << h.tincture << " at dot " << c << "," << r << ": " << got;
            }
        EXPECT_GT(checked, 500) << h.tincture;
        EXPECT_EQ(wrong, 0) << h.tincture;
    }

    // An outline wherever the ink changes from the dot to the left or the
    // dot above (the inks of the screen's colours: the greys alike, white none).
    auto ink = [](int colour) {
        const int inks[16] = {1, 4, 12, 4, 2, 6, 8, 17, 17, 20, 28, 20, 18, 22, 8, 0};
        return inks[colour];
    };
    int outlines = 0, missing = 0;
    for (int r = 1; r < SHIELD_BAND_ROWS; ++r)
        for (int c = PRINT_LEFT_COLUMN + 2; c < PRINT_RIGHT_COLUMN - 2; ++c) {
            int k = ink(shield_sample(c, r));
            if (k == ink(shield_sample(c - 1, r)) && k == ink(shield_sample(c, r - 1))) continue;
            ++outlines;
            if (dot(page, SHIELD_TOP, c, r) != 1 && missing++ < 3)
                ADD_FAILURE() << "no outline at dot " << c << "," << r;
        }
    EXPECT_GT(outlines, 2000);
    EXPECT_EQ(missing, 0);
}

TEST_F(Print, TheShieldBandHasAFrameAndTheNameBandNone) {
    for (const char* keys : {"y\rn\r", "y\ry\r"}) {
        reset_output_test();
        draw_coat_screen("Montgomery");
        print_answering(keys);
        indexed_picture page = preview();
        for (int r = 0; r < SHIELD_BAND_ROWS; ++r) {
            for (int c : {100, 848, 849, 850})
                ASSERT_TRUE(dot(page, SHIELD_TOP, c, r) & 1) << keys << " frame " << c << "," << r;
            ASSERT_EQ(dot(page, SHIELD_TOP, 851, r), 0) << keys << " nothing past column 850";
            ASSERT_EQ(dot(page, SHIELD_TOP, 99, r), 0) << keys << " nothing before column 100";
        }
        for (int r = 0; r < NAME_BAND_ROWS; ++r)
            for (int c : {100, 848, 849, 850})
                ASSERT_EQ(dot(page, NAME_TOP, c, r), 0) << keys << " name band " << c << "," << r;
    }
}

TEST_F(Print, TheNameBandPrintsTheLettersSolidAndNothingElse) {
    type_keys("y\rn\r");
    keep_keyboard_quiet();
    print_coat(1);
    indexed_picture page = preview();
    int letters = 0, wrong = 0;
    // The screen pixel under each dot of the name band: its viewport starts
    // at (24, 0), and 751 x 61 dots cover 281 x 26 pixels from (0, 75).
    float sx = 751.0f / 281.0f, sy = 61.0f / 26.0f;
    for (int r = 0; r < NAME_BAND_ROWS; ++r)
        for (int c = PRINT_LEFT_COLUMN; c <= PRINT_RIGHT_COLUMN; ++c) {
            int x = c == PRINT_RIGHT_COLUMN ? 280 : int(float(c - 100) / sx);
            int y = r == NAME_BAND_ROWS - 1 ? 100 : 75 + int(float(r) / sy);
            bool letter = gfx.screen[y][24 + x] == 0;
            int got = dot(page, NAME_TOP, c, r);
            letters += got;
            // A dot only where the screen is black under it.
            if (got && !letter && wrong++ < 3) ADD_FAILURE() << "dot " << c << "," << r;
        }
    EXPECT_GT(letters, 200);
    EXPECT_EQ(wrong, 0);
}

TEST_F(Print, AKeyEndsEachBandAfterItsStripAndStaysForTheMainLoop) {
    type_keys("y\rn\rk");
    print_coat(1);
    std::vector<uint8_t> bytes = read_file(SPOOL_FILE);
    std::vector<sent_print> prints = parse_prints(bytes);
    ASSERT_EQ(prints.size(), 1u);
    ASSERT_EQ(prints[0].bands.size(), 2u);
    EXPECT_EQ(prints[0].bands[0].strips.size(), 1u);
    EXPECT_EQ(prints[0].bands[1].strips.size(), 1u);
    EXPECT_TRUE(prints[0].fed_out) << "the page is fed out all the same";
    ASSERT_EQ(keyboard.count, 1);
    EXPECT_EQ(read_char(), 'k');
}

TEST_F(Print, PrintsAreAppendedToTheSpoolFile) {
    print_answering("y\rn\r");
    std::vector<uint8_t> first = read_file(SPOOL_FILE);
    print_answering("y\ry\r");
    std::vector<uint8_t> both = read_file(SPOOL_FILE);
    ASSERT_GT(both.size(), first.size());
    EXPECT_TRUE(std::equal(first.begin(), first.end(), both.begin()));
    EXPECT_EQ(parse_prints(both).size(), 2u);
    EXPECT_EQ(run_preview(SPOOL_FILE, "pages.png"), 0);
    EXPECT_TRUE(file_exists("pages-1.png"));
    EXPECT_TRUE(file_exists("pages-2.png"));
    EXPECT_FALSE(file_exists("pages.png"));
}

TEST_F(Print, ADeviceOrAPipeNamedByTheVariableTakesThePrint) {
    print_answering("y\ry\r");
    std::vector<uint8_t> spooled = read_file(SPOOL_FILE);
    ASSERT_FALSE(spooled.empty());

    // A pipe with a reader: the print goes through it whole.
    reset_output_test();
    draw_coat_screen("Montgomery");
    std::string fifo = std::filesystem::absolute("printer.fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ::fcntl(reader, F_SETFL, ::fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    std::vector<uint8_t> piped;
    std::thread drain([&] {
        uint8_t buffer[8192];
        // Until the writer has come and gone: a read of 0 before the writer
        // opened the pipe is no end.
        bool seen = false;
        for (int idle = 0; idle < 30000;) {
            ssize_t n = ::read(reader, buffer, sizeof buffer);
            if (n > 0) {
                seen = true;
                piped.insert(piped.end(), buffer, buffer + n);
            } else if (n == 0 && seen) {
                break;
            } else {
                ::usleep(1000);
                ++idle;
            }
        }
    });
    ::setenv(PRINTER_VARIABLE, fifo.c_str(), 1);
    print_answering("y\ry\r");
    drain.join();
    ::close(reader);
    EXPECT_EQ(piped, spooled);
    EXPECT_FALSE(file_exists(SPOOL_FILE));

    // A character device.
    ::setenv(PRINTER_VARIABLE, "/dev/null", 1);
    print_answering("y\ry\r");
    EXPECT_FALSE(file_exists(SPOOL_FILE));
    EXPECT_EQ(keyboard.count, 0);
}

// A printer that cannot be opened, or a print that cannot be written whole,
// says why and gives up, instead of asking for a ready printer without end
// or leaving a spool file with half a print in it.
TEST_F(Print, APrintThatCannotBeWrittenSaysWhy) {
    struct row {
        const char* what;
        std::string printer; // VARLOMS_PRINTER, or empty for the spool file
        long file_limit;     // the largest file the process may write, or 0 for no limit
        const char* said;
        const char* reason;
    } rows[] = {
        {"a printer file in a directory that is not there",
         std::filesystem::absolute("not-there/printer.prn").string(), 0,
         "Can't open printer:", "No such file or directory"},
        {"a directory named as the printer", std::filesystem::absolute("a-directory").string(), 0,
         "Can't open printer:", "Is a directory"},
        {"a device that is full", "/dev/full", 0, "Print not finished:", "No space left on device"},
        {"a spool file that cannot grow", "", 20000, "Print not finished:", "File too large"},
    };
    const std::string earlier = "an earlier print\f";
    for (const row& r : rows) {
        for (bool spool_there : {false, true}) {
            reset_output_test();
            draw_coat_screen("Montgomery");
            std::filesystem::create_directories("a-directory");
            if (!r.printer.empty()) ::setenv(PRINTER_VARIABLE, r.printer.c_str(), 1);
            if (spool_there) std::ofstream(SPOOL_FILE, std::ios::binary) << earlier;
            std::vector<uint8_t> before = screen_copy();
            dialog.echo_messages = true;
            rlimit old_limit{};
            ::getrlimit(RLIMIT_FSIZE, &old_limit);
            auto old_signal = std::signal(SIGXFSZ, SIG_IGN);
            if (r.file_limit) {
                rlimit limit = old_limit;
                limit.rlim_cur = rlim_t(r.file_limit);
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            testing::internal::CaptureStderr();
            // No key while printing (a key ends a band): the message takes
            // the next key, which the quiet keyboard gives as it passes its wait.
            type_keys("y\ry\r");
            keep_keyboard_quiet();
            print_coat(1);
            std::string said = testing::internal::GetCapturedStderr();
            ::setrlimit(RLIMIT_FSIZE, &old_limit);
            std::signal(SIGXFSZ, old_signal);
            EXPECT_NE(said.find(std::string(r.said) + " " + r.reason), std::string::npos)
                << r.what << ": " << said;
            EXPECT_EQ(said.find("Ready printer."), std::string::npos) << r.what;
            EXPECT_EQ(keyboard.count, 0) << r.what;
            EXPECT_EQ(screen_copy(), before) << r.what << ": the panel is put back";
            EXPECT_EQ(printer.fd, -1) << r.what;
            // The spool file holds what it held before, or is not there.
            if (spool_there) {
                std::vector<uint8_t> kept = read_file(SPOOL_FILE);
                EXPECT_EQ(std::string(kept.begin(), kept.end()), earlier) << r.what;
            } else {
                EXPECT_FALSE(file_exists(SPOOL_FILE)) << r.what;
            }
        }
    }
}

} // namespace
