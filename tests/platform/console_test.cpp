// The keyboard and console services: key codes, the held second byte of an
// extended key, the text cursor and clearing character rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace {

class Console : public ::testing::Test {
  protected:
    void SetUp() override {
        graphics_reset();
        display_select(backend_kind::headless);
        keyboard = keyboard_state{{}, 0, 0, -1, false, nullptr, 0, 0, 0};
        console = console_state{0, 0};
    }
};

TEST_F(Console, KeyCodesAreScanTimes256PlusCharacter) {
    struct row {
        const char* name;
        int code;
    };
    const row rows[] = {
        {"F1", 59 * 256},         {"F10", 68 * 256},     {"S-F1", 84 * 256},
        {"Enter", 28 * 256 + 13}, {"Esc", 1 * 256 + 27}, {"Backspace", 14 * 256 + 8},
        {"Up", 72 * 256},         {"Home", 71 * 256},    {"End", 79 * 256},
        {"Delete", 83 * 256},     {"Nope", -1},          {"F0", -1}};
    for (const row& r : rows) EXPECT_EQ(key_code_by_name(r.name), r.code) << r.name;
    EXPECT_EQ(key_code_for_char('a'), 30 * 256 + 'a');
    EXPECT_EQ(key_code_for_char('A'), 30 * 256 + 'A');
    EXPECT_EQ(key_code_for_char(' '), 57 * 256 + ' ');
}

TEST_F(Console, AnExtendedKeyReadsAsZeroThenItsScanCode) {
    queue_key(uint16_t(key_code_by_name("F3")));
    queue_key(uint16_t(key_code_for_char('x')));
    EXPECT_EQ(read_char(), 0);
    EXPECT_TRUE(key_waiting()) << "the second byte waits";
    EXPECT_EQ(read_char(), 61);
    EXPECT_EQ(read_char(), 'x');
    // The BIOS-style read gives the whole key.
    queue_key(uint16_t(key_code_by_name("Enter")));
    EXPECT_EQ(read_key(), 28 * 256 + 13);
}

TEST_F(Console, TextCursorIgnoresPlacesOffTheTextScreen) {
    text_cursor_to(5, 3);
    text_cursor_to(81, 1);
    text_cursor_to(1, 26);
    text_cursor_to(0, 1);
    EXPECT_EQ(console.column, 4);
    EXPECT_EQ(console.row, 2);
}

TEST_F(Console, ClearTextRowsUsesTheLowFourBitsAndIgnoresTheViewport) {
    setviewport(100, 100, 110, 110, 1);
    clear_text_rows(0, 0, 79, 6, 60);
    EXPECT_EQ(gfx.screen[0][0], 12);
    EXPECT_EQ(gfx.screen[97][639], 12);
    EXPECT_EQ(gfx.screen[98][0], 0);
    clear_text_rows(0, 2, 79, 6, 1);
    EXPECT_EQ(gfx.screen[27][5], 12);
    EXPECT_EQ(gfx.screen[28][5], 1);
}

TEST_F(Console, OutputInGraphicsModeIsDrawnAtTheCursor) {
    gfx.open = true;
    text_cursor_to(2, 2);
    console_write("I");
    gfx.open = false;
    int marks = 0;
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x)
            if (gfx.screen[y][x]) {
                ++marks;
                EXPECT_TRUE(x >= 8 && x < 16 && y >= 14 && y < 28) << x << "," << y;
            }
    EXPECT_GT(marks, 0);
    EXPECT_EQ(console.column, 2);
}

} // namespace

namespace {

TEST(PlainText, AccentsAreReadAsTheirPlainLetters) {
    struct row {
        const char* utf8;
        const char* plain;
    };
    const row rows[] = {
        {"B\xC3\xA9thune", "Bethune"},           // e acute
        {"sem\xC3\xA9\x65", "semee"},            // the book's semee
        {"\xC3\x80 \xC3\xBF \xC3\x87", "A y C"}, // the ends of Latin-1
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "Lodz"}, // Latin Extended-A
        {"\xC3\x86thel \xC5\x93il Stra\xC3\x9F\x65", "AEthel oeil Strasse"},
        {"Azure\xE2\x80\x94"
         "a bend \xE2\x80\x98or\xE2\x80\x99",
         "Azure-a bend 'or'"},
        {"Gules,\ta lion\r\n", "Gules, a lion  "},          // tabs and line ends: blanks
        {"x\xC3\x97y\xE2\x82\xACz\xF0\x9F\x9B\xA1", "xyz"}, // times, euro, emoji: none
        {"a\xC3(b\xFF\x80\x65", "a(be"},                    // broken sequences dropped
        {"\x01\x7F", ""},                                   // control characters
    };
    for (const row& r : rows) {
        char out[64];
        int n = plain_text(r.utf8, out, sizeof out);
        EXPECT_STREQ(out, r.plain) << r.utf8;
        EXPECT_EQ(n, int(std::strlen(r.plain))) << r.utf8;
    }
    char small[4];
    EXPECT_EQ(plain_text("\xC3\x86\xC3\x86\xC3\x86", small, sizeof small), 3) << "bounded";
    EXPECT_STREQ(small, "AEA");
}

TEST_F(Console, APasteQueuesItsKeyWithThePlainText) {
    paste_text("Or, a cross sem\xC3\xA9\x65");
    EXPECT_STREQ(keyboard.paste, "Or, a cross semee");
    EXPECT_EQ(read_key(), SCAN_PASTE << 8);
}

TEST_F(Console, AScriptTypesAndPastesInPlainLetters) {
    char path[] = "/tmp/varloms-keys-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char text[] = "type B\xC3\xA9\nkey Home\npaste Azure, a bend \xC3\xB3r\n";
    ASSERT_EQ(write(fd, text, sizeof text - 1), ssize_t(sizeof text - 1));
    close(fd);
    char error[256];
    ASSERT_TRUE(load_key_script(path, error, sizeof error)) << error;
    std::remove(path);
    EXPECT_EQ(read_key() & 0xFF, 'B');
    EXPECT_EQ(read_key() & 0xFF, 'e');
    EXPECT_EQ(read_key(), SCAN_HOME << 8);
    EXPECT_EQ(read_key(), SCAN_PASTE << 8);
    EXPECT_STREQ(keyboard.paste, "Azure, a bend or");
    delete[] keyboard.script;
    keyboard.script = nullptr;
}

} // namespace
