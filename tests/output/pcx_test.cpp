// PCX export: the header, the run-length code, the choice of a free name,
// the dialogue and its reports, and the picture as an independent reader
// (ImageMagick) sees it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/output_ui.h"
#include "app/ui.h"
#include "coat_fixture.h"
#include "drawing/geometry.h"
#include "output/pcx.h"
#include "output_support.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace {

// Each test starts with an empty scratch directory and the Montgomery coat on the screen. The
// helpers produce the status panel as a list of colour numbers, once as it should look and once as
// save_pcx really showed it, so that the two can be compared pixel by pixel.
class Pcx : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_output_test();
        draw_coat_screen("Montgomery");
    }
    static void touch(const std::string& name) { std::ofstream(name) << "x"; }
    // The status panel as a box with these three lines would show it.
    static std::vector<uint8_t> panel_showing(const char* a, const char* b, const char* c) {
        // The box is drawn on the live screen, so pixels and viewport are kept and put back;
        // without that, a later comparison of the screen with its earlier copy would fail.
        std::vector<uint8_t> saved = screen_copy();
        viewport_settings view = gfx.view;
        draw_box(STATUS_PANEL_X, STATUS_PANEL_Y, STATUS_PANEL_WIDTH, STATUS_PANEL_HEIGHT, 61);
        setcolor(0);
        outtextxy(10, 10, a);
        outtextxy(10, 25, b);
        outtextxy(10, 40, c);
        std::vector<uint8_t> box = panel_pixels();
        std::copy(saved.begin(), saved.end(), &gfx.screen[0][0]);
        setviewport(view.left, view.top, view.right, view.bottom, view.clip);
        return box;
    }
    static std::vector<uint8_t> panel_pixels() {
        std::vector<uint8_t> out;
        // Goes row by row, up to and including height + 1 and width + 2. save_answering must walk
        // the same area in the same order, since the two lists are compared.
        for (int y = STATUS_PANEL_Y; y <= STATUS_PANEL_Y + STATUS_PANEL_HEIGHT + 1; ++y)
            for (int x = STATUS_PANEL_X; x <= STATUS_PANEL_X + STATUS_PANEL_WIDTH + 2; ++x)
                out.push_back(gfx.screen[y][x]);
        return out;
    }
    // Runs save_pcx with the answer typed, and returns the status panel as it
    // was while the last message waited for its key.
    static std::vector<uint8_t> save_answering(const std::string& answer, const char* family) {
        type_keys(answer);
        // The queued answer is read before the script, so the shot is taken when save_pcx waits
        // for the key after its last message; the space then ends that wait. The items are static
        // because the keyboard keeps only a pointer to them.
        static script_item shot[2];
        shot[0] = script_item{script_item::shot, 0, 0, "panel.png"};
        shot[1] = script_item{script_item::key, uint16_t(key_code_for_char(' ')), 0, {}};
        keyboard.script = shot;
        keyboard.script_length = 2;
        keyboard.script_next = 0;
        keyboard.scripted = true;
        save_pcx(family);
        indexed_picture screen;
        std::vector<uint8_t> out;
        // An unreadable shot gives an empty list, which cannot equal a panel, so the caller's
        // comparison fails.
        if (!read_indexed_png("panel.png", screen)) return out;
        for (int y = STATUS_PANEL_Y; y <= STATUS_PANEL_Y + STATUS_PANEL_HEIGHT + 1; ++y)
            for (int x = STATUS_PANEL_X; x <= STATUS_PANEL_X + STATUS_PANEL_WIDTH + 2; ++x)
                out.push_back(uint8_t(screen.at(x, y)));
        std::remove("panel.png");
        return out;
    }
};

TEST_F(Pcx, HeaderFieldsAndTheDefaultPalette) {
    uint8_t palette[16];
    getpalette(palette);
    uint8_t h[PCX_HEADER_SIZE];
    pcx_header(palette, h);
    struct field {
        int offset, size, value;
        const char* what;
    };
    // The sizes hang together: 280 pixels make the last column 279 and, at 8 to a byte, 35 bytes a
    // plane. Palette entry i starts at 16 + 3 * i, so entry 6 has its red at 34, green at 35 and
    // blue at 36.
    const field fields[] = {
        {0, 1, 10, "mark"},
        {1, 1, 5, "version"},
        {2, 1, 1, "run-length"},
        {3, 1, 1, "bits per pixel"},
        {4, 2, 0, "left"},
        {6, 2, 0, "top"},
        {8, 2, 279, "right"},
        {10, 2, 239, "bottom"},
        {12, 2, 280, "resolution x"},
        {14, 2, 240, "resolution y"},
        {64, 1, 0, "reserved"},
        {65, 1, 4, "planes"},
        {66, 2, 35, "bytes a plane"},
        {68, 2, 0, "palette kind"},
        {70, 2, 240, "height"},
        // Entry 0 black, entry 6 brown (EGA 20), entry 14 yellow (EGA 62), entry 15 white.
        {16, 1, 0, "red 0"},
        {34, 1, 170, "red 6"},
        {35, 1, 85, "green 6"},
        {36, 1, 0, "blue 6"},
        {58, 1, 255, "red 14"},
        {59, 1, 255, "green 14"},
        {60, 1, 85, "blue 14"},
        {61, 1, 255, "red 15"},
        {63, 1, 255, "blue 15"},
    };
    for (const field& f : fields) {
        // Two-byte fields have the low byte first: the right edge 279 is stored as 23, 1, since 23
        // + 256 = 279.
        int v = f.size == 1 ? h[f.offset] : h[f.offset] | h[f.offset + 1] << 8;
        EXPECT_EQ(v, f.value) << f.what << " at offset " << f.offset;
    }
    for (int i = 72; i < PCX_HEADER_SIZE; ++i) EXPECT_EQ(h[i], 0) << "offset " << i;
    // A palette changed by the program is the one written.
    palette[3] = 44; // strong red, weak red and weak blue: 255, 0, 85
    pcx_header(palette, h);
    EXPECT_EQ(h[25], 255);
    EXPECT_EQ(h[26], 0);
    EXPECT_EQ(h[27], 85);
}

TEST_F(Pcx, RunLengthCodeOfOneRow) {
    using bytes = std::vector<uint8_t>;
    struct segment {
        uint8_t value;
        int count;
    };
    struct row {
        const char* what;
        std::vector<segment> in; // the row's 140 bytes as runs of one value
        bytes out;
    };
    // A count byte is 192 plus the run length, at most 63, and the value follows it. So 140 equal
    // bytes are 63 + 63 + 14, with the counts 255, 255 and 206. A lone value of 192 or more needs
    // the prefix 193, or a reader would take it for a count. In the plane case the four AA bytes
    // are numbers 33 to 36, across the plane border at 35.
    const row rows[] = {
        {"140 equal bytes: runs of 63, 63 and 14",
         {{0x55, 140}},
         {255, 0x55, 255, 0x55, 206, 0x55}},
        {"a single byte of 192 or more",
         {{0xC5, 1}, {0, 139}},
         {193, 0xC5, 255, 0, 255, 0, 205, 0}},
        {"a single byte below 192 alone", {{0xBF, 1}, {0, 139}}, {0xBF, 255, 0, 255, 0, 205, 0}},
        {"single bytes one after another",
         {{1, 1}, {2, 1}, {0, 138}},
         {1, 2, 255, 0, 255, 0, 204, 0}},
        {"a run goes on from plane 0 into plane 1",
         {{0, 33}, {0xAA, 4}, {0, 103}},
         {225, 0, 196, 0xAA, 255, 0, 232, 0}},
        {"the last byte is a run of its own", {{7, 139}, {9, 1}}, {255, 7, 255, 7, 205, 7, 9}},
    };
    for (const row& r : rows) {
        bytes in;
        for (const segment& s : r.in) in.insert(in.end(), size_t(s.count), s.value);
        // Checks the table itself: pcx_encode_row gets no length, so the counts must add up to a
        // full row.
        ASSERT_EQ(in.size(), size_t(PCX_ROW_BYTES)) << r.what;
        bytes out;
        pcx_encode_row(in.data(), out);
        EXPECT_EQ(out, r.out) << r.what;
    }
}

TEST_F(Pcx, RowsOfTheScreenAreCodedApart) {
    // An all-white shield: every plane byte is FF, and each row is its own
    // three runs even though the next row goes on with the same byte.
    set_shield_viewport();
    setfillstyle(SOLID_FILL, 15);
    bar(0, 0, 280, 240);
    std::vector<uint8_t> file = pcx_image();
    // A row of 140 FF bytes takes three runs of two bytes, hence 6. Runs carried across rows would
    // need only 534 for the 33600 bytes, giving 1068 bytes in place of 1440.
    ASSERT_EQ(file.size(), size_t(PCX_HEADER_SIZE + 240 * 6));
    const std::vector<uint8_t> row = {255, 255, 255, 255, 206, 255};
    for (int y = 0; y < 240; ++y)
        ASSERT_TRUE(std::equal(row.begin(), row.end(), file.begin() + PCX_HEADER_SIZE + 6 * y))
            << "row " << y;
    // The columns beside the shield area are not part of the picture.
    gfx.screen[105][23] = 0;
    // The picture takes the 280 columns 24 to 303, so 304 is the first one past it.
    gfx.screen[105][304] = 0;
    EXPECT_EQ(pcx_image(), file);
}

TEST_F(Pcx, TheFirstFreeName) {
    struct row {
        const char* family;
        std::vector<std::string> existing;
        bool found;
        const char* name;
    };
    auto numbered = [](const char* base, int from, int to) {
        std::vector<std::string> names;
        for (int i = from; i <= to; ++i) {
            char n[32];
            std::snprintf(n, sizeof n, "%s%02d.pcx", base, i);
            names.push_back(n);
        }
        return names;
    };
    // Numbers 0 to 3 and 5 are taken, so 04 must be found: the search takes the lowest gap, not
    // the number after the highest.
    std::vector<std::string> gap = numbered("Cole", 0, 3);
    gap.push_back("Cole05.pcx");
    // Long names are cut to six letters, as Montgomery to Montgo. Colex files do not block Cole,
    // an empty family name leaves just the number, and with 00 to 99 taken the call fails and the
    // buffer ends as Ab99.pcx.
    const row rows[] = {
        {"Cole", {}, true, "Cole00.pcx"},
        {"Montgomery", {}, true, "Montgo00.pcx"},
        {"Cole", numbered("Cole", 0, 4), true, "Cole05.pcx"},
        {"Cole", numbered("Cole", 0, 9), true, "Cole10.pcx"},
        {"Cole", gap, true, "Cole04.pcx"},
        {"Cole", numbered("Colex", 0, 5), true, "Cole00.pcx"},
        {"", numbered("", 0, 0), true, "01.pcx"},
        {"Ab", numbered("Ab", 0, 99), false, "Ab99.pcx"},
    };
    for (const row& r : rows) {
        reset_output_test();
        for (const std::string& n : r.existing) touch(n);
        char name[PCX_NAME_SIZE];
        EXPECT_TRUE(pcx_base_name(r.family, name)) << r.family;
        EXPECT_EQ(pcx_free_name(name), r.found) << r.family << " with " << r.existing.size();
        EXPECT_STREQ(name, r.name) << r.family << " with " << r.existing.size();
    }
    char name[PCX_NAME_SIZE];
    EXPECT_FALSE(pcx_base_name("Ab/cd", name));
    EXPECT_FALSE(pcx_base_name("A\\b", name));
}

TEST_F(Pcx, AnswersOtherThanYesWriteNothing) {
    // Besides plain refusals there are a y taken back with Backspace and replaced by n, and an Esc
    // after text has been typed.
    const char* answers[] = {"n\r", "\r", "\x1b", "q\r", "y\bn\r", "yx\x1b"};
    for (const char* a : answers) {
        reset_output_test();
        draw_coat_screen("Cole");
        std::vector<uint8_t> before = screen_copy();
        type_keys(a);
        save_pcx("Cole");
        EXPECT_FALSE(file_exists("Cole00.pcx")) << a;
        EXPECT_EQ(screen_copy(), before) << "the panel is put back at once after " << a;
        // The viewport is back on the shield: left column 24, and bottom row 345, which is the
        // picture's top row 105 plus 240.
        EXPECT_EQ(gfx.view.left, 24);
        EXPECT_EQ(gfx.view.bottom, 345);
        EXPECT_EQ(keyboard.count, 0) << "no key is read after the answer " << a;
    }
}

TEST_F(Pcx, YesSavesThePictureAndSaysDone) {
    std::vector<uint8_t> before = screen_copy();
    std::vector<uint8_t> expected = pcx_image();
    std::vector<uint8_t> panel = save_answering("Y\r", "Montgomery");
    EXPECT_EQ(read_file("Montgo00.pcx"), expected);
    EXPECT_FALSE(file_exists("Montgo00.pcx.new"));
    EXPECT_EQ(panel, panel_showing("Saving Coat-of-Arms in:", "       Montgo00.pcx",
                                   "DONE!  Press any key."));
    EXPECT_EQ(screen_copy(), before) << "the panel is put back after the key";
    EXPECT_EQ(gfx.view.left, 24);
}

// Once "DONE!" was shown when nothing had been saved; now the box says so.
TEST_F(Pcx, WhenNothingCanBeSavedThePanelSaysWhy) {
    // Takes every two-digit number, 00 to 99, so that no free name remains.
    for (int i = 0; i < 100; ++i) {
        char n[32];
        std::snprintf(n, sizeof n, "Cole%02d.pcx", i);
        touch(n);
    }
    std::vector<uint8_t> panel = save_answering("y\r", "Cole");
    EXPECT_EQ(panel, panel_showing("NOT SAVED: all names from", "Cole00 to 99 are taken.",
                                   "Press any key."));
    EXPECT_EQ(read_file("Cole00.pcx"), std::vector<uint8_t>{'x'}) << "nothing overwritten";
    EXPECT_EQ(read_file("Cole99.pcx"), std::vector<uint8_t>{'x'});

    reset_output_test();
    draw_coat_screen("Ab/cd");
    // With this directory present a file Ab/cd00.pcx could really be created, so the refusal must
    // come from the name and not from a missing path.
    std::filesystem::create_directory("Ab");
    panel = save_answering("y\r", "Ab/cd");
    EXPECT_EQ(panel,
              panel_showing("NOT SAVED: cannot create", "       Ab/cd00.pcx", "Press any key."));
    EXPECT_TRUE(std::filesystem::is_empty("Ab")) << "nothing written through the slash";
    EXPECT_EQ(gfx.view.left, 24);
}

// The picture as another program reads it: ImageMagick decodes the file to
// plain RGB, which must be the screen's shield area in the palette in force.
TEST_F(Pcx, AnIndependentReaderSeesTheShieldArea) {
    // Every colour number, so that all four planes carry both bits, and a
    // changed palette entry, so that the palette written is the one in force.
    set_shield_viewport();
    // Sixteen bars of 17 columns fill columns 0 to 271, within the picture's 280.
    for (int c = 0; c < 16; ++c) {
        setfillstyle(SOLID_FILL, c);
        bar(c * 17, 226, c * 17 + 16, 240);
    }
    gfx.palette[3] = 44;
    type_keys("y\r ");
    save_pcx("Cole");
    ASSERT_TRUE(file_exists("Cole00.pcx"));
    ASSERT_EQ(std::system("convert Cole00.pcx -depth 8 Cole00.ppm"), 0)
        << "ImageMagick's convert is needed (scripts/deps installs it)";
    std::ifstream in("Cole00.ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    // Takes the single whitespace byte after the maximum. The pixel data start right behind it,
    // and skipping more could swallow pixel bytes that look like spaces.
    in.get();
    ASSERT_EQ(magic, "P6");
    ASSERT_EQ(width, 280);
    ASSERT_EQ(height, 240);
    ASSERT_EQ(maximum, 255);
    std::vector<uint8_t> rgb(size_t(width) * height * 3);
    in.read(reinterpret_cast<char*>(rgb.data()), std::streamsize(rgb.size()));
    ASSERT_TRUE(in) << "the whole picture";
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t want[3];
            // Two steps lead to the wanted colour: the screen pixel picks a palette entry, and
            // ega_rgb turns that entry into RGB. Picture pixel 0,0 is screen row 105, column 24.
            ega_rgb(gfx.palette[gfx.screen[105 + y][24 + x]], want);
            const uint8_t* got = &rgb[(size_t(y) * width + x) * 3];
            // Counts each wrong pixel but reports only the first five.
            if (std::memcmp(got, want, 3) != 0 && wrong++ < 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " of colour "
                              << int(gfx.screen[105 + y][24 + x]) << " reads " << int(got[0]) << ","
                              << int(got[1]) << "," << int(got[2]);
        }
    EXPECT_EQ(wrong, 0);
}

} // namespace
