// The dialogue services: the line editor's keys and line break, message boxes
// putting the status panel back, the key menu's places.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/records_ui.h"
#include "app/ui.h"
#include "drawing/geometry.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace {

// Fixture over the program's global graphics, keyboard and dialog state. Keys are queued before
// the call under test, which then finds its whole input waiting, so each script has to end with
// the key that closes the line or message.
class Dialog : public ::testing::Test {
  protected:
    // GoogleTest runs this once per test, but the table-driven tests call it again for each row,
    // so it has to clear everything a previous row may have left behind.
    void SetUp() override {
        graphics_reset();
        display_select(backend_kind::headless);
        // The whole state is replaced rather than single fields, so nothing held there by an
        // earlier row reaches the next one.
        keyboard = keyboard_state{{}, 0, 0, -1, false, nullptr, 0, 0, 0};
        // This switches echo_messages off and drops the saved panel image; a test that needs
        // either must set it after SetUp(), not before.
        dialog = dialog_state{{}, false};
    }
    static void keys(const std::string& text) {
        // Iterating as unsigned char keeps bytes above 0x7F from turning negative before the key
        // code lookup.
        for (unsigned char c : text) queue_key(key_code_for_char(c));
    }
    static void key(const char* name) { queue_key(uint16_t(key_code_by_name(name))); }
};

TEST_F(Dialog, InputLineKeys) {
    // The expected result is 0 when Enter ends the line and 1 when Esc does; Esc also leaves the
    // text empty, whatever was typed.
    struct row {
        const char* what;
        int max_length;
        const char* typed; // \b Backspace, \r Enter, \x1b Esc, \x01 an F-key
        int result;
        const char* text;
    };
    const row rows[] = {
        {"one character then only editing keys", 1, "ab\r", 0, "a"},
        {"the one character replaced", 1, "a\bz\r", 0, "z"},
        {"Backspace with nothing typed", 10, "\b\bxy\r", 0, "xy"},
        {"Enter on an empty line", 10, "\r", 0, ""},
        {"Esc after typing", 10, "abc\x1b", 1, ""},
        {"function keys and control characters ignored", 10, "a\x01\tb\r", 0, "ab"},
        {"full buffer ignores more", 3, "abcdef\r", 0, "abc"},
    };
    for (const row& r : rows) {
        SetUp();
        moveto(100, 50);
        // A function key has no character of its own, so the byte 0x01 stands for F5 in these
        // scripts; the other bytes go through the character lookup.
        for (const char* p = r.typed; *p; ++p) {
            if (*p == '\x01')
                key("F5");
            else
                queue_key(key_code_for_char(static_cast<unsigned char>(*p)));
        }
        // The buffer starts non-empty so that the rows expecting "" prove input_line overwrites
        // it. Its 16 bytes hold the longest row, 10 characters and the terminator.
        char buffer[16] = "garbage";
        EXPECT_EQ(input_line(buffer, r.max_length), r.result) << r.what;
        EXPECT_STREQ(buffer, r.text) << r.what;
    }
}

TEST_F(Dialog, InputLineEchoesAndErases) {
    setviewport(0, 0, 639, 97, 1);
    setcolor(15);
    moveto(100, 20);
    keys("ab\b");
    key("Enter");
    char buffer[8];
    input_line(buffer, 7);
    // Each character is 8 pixels wide: a moves x from 100 to 108, b to 116, and Backspace returns
    // it to 108.
    EXPECT_EQ(getx(), 108);
    // The flags collect any lit pixel in the two character cells, a in x 100 to 107 and b in x 108
    // to 115, both in y 20 to 27.
    bool a_drawn = false, b_left = false;
    for (int y = 20; y < 28; ++y)
        for (int x = 100; x < 108; ++x) a_drawn |= gfx.screen[y][x] != 0;
    for (int y = 20; y < 28; ++y)
        for (int x = 108; x < 116; ++x) b_left |= gfx.screen[y][x] != 0;
    // The screen was black, so the erase patch is black too.
    EXPECT_TRUE(a_drawn);
    // The cell at x 108 is also where the next character would go, so a cursor left standing there
    // would fail this too.
    EXPECT_FALSE(b_left);
}

TEST_F(Dialog, ALongLineBreaksBeforeTheUnfinishedWord) {
    setviewport(0, 0, 639, 97, 1);
    setcolor(15);
    // Start at 138, as after "  Enter blazon: " at x 10. 61 characters reach
    // x 626, past 620, so the 62nd moves its word down.
    moveto(138, 20);
    // 56 letters, a blank and 4 letters make the 61 characters that still fit; the f added below
    // is the one that forces the break.
    std::string first = std::string(56, 'a') + " bcde"; // the blank is the 57th character
    keys(first + "f");
    char buffer[128];
    queue_key(uint16_t(key_code_by_name("Enter")));
    ASSERT_EQ(input_line(buffer, 120), 0);
    EXPECT_EQ(std::string(buffer), first + "f");
    EXPECT_EQ(gety(), 30) << "the continuation is 10 pixels lower";
    EXPECT_EQ(getx(), 138 + 5 * 8) << "bcdef written again at start_x";
    // The word's old place after the blank is erased on the first line.
    for (int y = 20; y < 28; ++y)
        for (int x = 138 + 57 * 8; x < 640; ++x) ASSERT_EQ(gfx.screen[y][x], 0) << x << "," << y;

    // Backspaces: five erase "bcdef"; the sixth, at start_x, goes back to
    // just after the blank on the line above and erases the blank.
    moveto(138, 20);
    // The reset takes the viewport and the drawing position with it, so both are set again before
    // typing.
    SetUp();
    setviewport(0, 0, 639, 97, 1);
    moveto(138, 20);
    keys(first + "f");
    for (int i = 0; i < 6; ++i) key("Backspace");
    key("Enter");
    ASSERT_EQ(input_line(buffer, 120), 0);
    EXPECT_EQ(std::string(buffer), std::string(56, 'a'));
    EXPECT_EQ(gety(), 20);
    // The cursor ends where the blank stood, 138 + 56 * 8 = 586, so typing would go on directly
    // after the last a.
    EXPECT_EQ(getx(), 138 + 56 * 8);
}

// Steps of a test: text typed, `<Name>` a key by name, `[text]` a paste.
void play(const std::string& steps) {
    // Both bracket branches leave i on the closing character and the loop's ++i steps past it.
    // Every < needs its > and every [ its ], since a failed search would give npos and send i back
    // to 0.
    for (size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == '<') {
            size_t end = steps.find('>', i);
            // The length leaves out both brackets: for "<Home>" at i = 0, end is 5 and substr(1,
            // 4) gives "Home".
            queue_key(uint16_t(key_code_by_name(steps.substr(i + 1, end - i - 1).c_str())));
            i = end;
        } else if (steps[i] == '[') {
            size_t end = steps.find(']', i);
            paste_text(steps.substr(i + 1, end - i - 1).c_str());
            i = end;
        } else {
            queue_key(key_code_for_char(static_cast<unsigned char>(steps[i])));
        }
    }
}

TEST_F(Dialog, TheCursorKeysEditInsideTheLine) {
    struct row {
        const char* what;
        int max_length;
        const char* steps;
        const char* text;
    };
    // In the first row seven Lefts step back over " a bend", so the comma lands after "Gules". In
    // the paste rows an accented letter loses its accent, a line end or tab inside the text
    // becomes a blank, and a line end at the very end is dropped. The e after the accent is
    // written \x65 because a plain e would be read as part of the hex escape.
    const row rows[] = {
        {"Left and insert", 20, "Gules a bend<Left><Left><Left><Left><Left><Left><Left>,<Enter>",
         "Gules, a bend"},
        {"Home and insert", 20, "zure<Home>A<Enter>", "Azure"},
        {"End after Home", 20, "Or<Home><End>, a fess<Enter>", "Or, a fess"},
        {"Delete under the cursor", 20, "Arrgent<Home><Right><Right><Delete><Enter>", "Argent"},
        {"Delete at the end does nothing", 20, "Or<Delete><Enter>", "Or"},
        {"Backspace inside the line", 20, "Azzure<Left><Left><Left><Backspace><Enter>", "Azure"},
        {"Backspace at the start does nothing", 20, "Or<Home><Backspace><Enter>", "Or"},
        {"Left at the start, Right at the end stay", 20, "ab<Right><Home><Left>c<Enter>", "cab"},
        {"Up and Down do nothing", 20, "ab<Up><Down>c<Enter>", "abc"},
        {"a full line takes no insert", 3, "abc<Home>x<Enter>", "abc"},
        {"a paste at the end", 30, "Or, [a bend gules]<Enter>", "Or, a bend gules"},
        {"a paste inside the line", 30, "Or, gules<Left><Left><Left><Left><Left>[a bend ]<Enter>",
         "Or, a bend gules"},
        {"a paste with accents and a line end", 30,
         "[Azure, sem\xC3\xA9\x65 of mullets\r\n]<Enter>", "Azure, semee of mullets"},
        {"a paste over two lines", 30, "[Or, a fess\ngules\t]<Enter>", "Or, a fess gules "},
        {"a paste cut where the line is full", 8, "Or[, a bend]<Enter>", "Or, a be"},
        {"a paste inside a full line takes nothing", 4, "abcd<Home>[xy]<Enter>", "abcd"},
        {"Esc after editing", 20, "ab<Left>c<Esc>", ""},
    };
    for (const row& r : rows) {
        SetUp();
        setviewport(0, 0, 639, 97, 1);
        moveto(100, 20);
        play(r.steps);
        char buffer[64] = "garbage";
        input_line(buffer, r.max_length);
        EXPECT_STREQ(buffer, r.text) << r.what;
    }
}

// The screen after a line is read, the cursor gone.
std::vector<uint8_t> screen_after(const std::string& steps, int start_x) {
    // A free function cannot call the fixture's protected SetUp(), so it resets the graphics and
    // keyboard itself; each call then starts from the same screen and two pictures can be
    // compared.
    graphics_reset();
    keyboard = keyboard_state{{}, 0, 0, -1, false, nullptr, 0, 0, 0};
    setviewport(0, 0, 639, 97, 1);
    setcolor(15);
    moveto(start_x, 20);
    // Enter is added here, so the steps passed in must not end the line themselves.
    play(steps + "<Enter>");
    char buffer[128];
    input_line(buffer, 120);
    std::vector<uint8_t> pixels;
    // Rows 0 to 97 are the entry line's whole viewport, so stray pixels outside the text count as
    // differences too.
    for (int y = 0; y < 98; ++y)
        for (int x = 0; x < 640; ++x) pixels.push_back(gfx.screen[y][x]);
    return pixels;
}

TEST_F(Dialog, AnEditedLineLooksAsIfTypedStraight) {
    // Edits inside the line show it afresh, broken before x 620 as typing
    // would break it: the picture is the straight typing's, pixel for pixel.
    const std::string words = std::string(56, 'a') + " bcdef ghij";
    struct row {
        const char* what;
        std::string edited, straight;
    };
    // Typed from x 138, the f in words is the 62nd character and would pass x 620, so even the
    // unedited line is broken, with "bcdef ghij" on the second line. The edits at Home therefore
    // have to lay out both lines again.
    const row rows[] = {
        {"an insert", "Gules, bend<Left><Left><Left><Left>a <End> or", "Gules, a bend or"},
        {"a delete", "Azxure<Home><Right><Right><Delete>", "Azure"},
        {"an insert that moves a word to the next line", "a" + words + "<Home><Delete>", words},
        {"a delete that brings a word back", words + "<Home>x", "x" + words},
        {"a paste inside a broken line", words + "<Home>[zz ]", "zz " + words},
        {"cursor keys only", words + "<Home><Right><Left><End>", words},
    };
    for (const row& r : rows)
        EXPECT_EQ(screen_after(r.edited, 138), screen_after(r.straight, 138)) << r.what;
}

TEST_F(Dialog, AFullLineIsToldInThePanelAndThePanelPutBack) {
    draw_box(344, 104, 230, 60, 59);
    // The buffer must have its full size before getimage writes into it. The coordinates are
    // relative to the box, whose viewport draw_box leaves current, so the image holds the inside
    // without the frame.
    dialog.status_panel_image.resize(imagesize(1, 1, 230, 60));
    getimage(1, 1, 230, 60, dialog.status_panel_image.data());
    // Covers the box with its frame and the black column on its right: x 344 to 576 and y 104 to
    // 165.
    auto panel = [] {
        std::vector<uint8_t> p;
        for (int y = 104; y < 166; ++y)
            for (int x = 344; x < 577; ++x) p.push_back(gfx.screen[y][x]);
        return p;
    };
    std::vector<uint8_t> before = panel();
    dialog.echo_messages = true;
    // Needed after draw_box, which left the panel's own viewport current.
    setviewport(0, 0, 639, 97, 1);
    moveto(100, 20);
    play("abcd");
    testing::internal::CaptureStderr();
    char buffer[8];
    // The message stands while the line waits; Enter puts the title back.
    queue_key(uint16_t(key_code_by_name("Enter")));
    // With a limit of 3, the d is the character that finds the line full and brings up the
    // message.
    input_line(buffer, 3);
    std::string told = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(buffer, "abc");
    EXPECT_NE(told.find("The line is full: 3 characters at most."), std::string::npos) << told;
    EXPECT_EQ(panel(), before) << "the panel's title is back";
    viewport_settings view;
    getviewsettings(&view);
    EXPECT_EQ(view.bottom, 97) << "the entry line's viewport stays current";

    SetUp();
    // Set again because SetUp() has just switched it off.
    dialog.echo_messages = true;
    moveto(100, 20);
    // "ab" leaves room for 2 of the 4 characters, so c and d of the five pasted are taken and e, f
    // and g are dropped.
    play("ab[cdefg]<Enter>");
    testing::internal::CaptureStderr();
    input_line(buffer, 4);
    told = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(buffer, "abcd");
    EXPECT_NE(told.find("2 of 5 pasted (4 characters at most)."), std::string::npos) << told;
}

TEST_F(Dialog, AMessageWaitsForAKeyAndPutsThePanelBack) {
    draw_box(344, 104, 230, 60, 59);
    // The title has to be drawn before getimage, as the saved image is what the message later puts
    // back.
    setcolor(0);
    outtextxy(14, 16, "title");
    dialog.status_panel_image.resize(imagesize(1, 1, 230, 60));
    getimage(1, 1, 230, 60, dialog.status_panel_image.data());
    set_shield_viewport();
    // The screen is copied as one flat run of bytes; sizeof serves as the element count only
    // because a pixel is one byte.
    std::vector<uint8_t> before(&gfx.screen[0][0], &gfx.screen[0][0] + sizeof gfx.screen);
    key("F2"); // the key that closes the message
    show_message(MESSAGE_ERROR, "Unable to locate!");
    std::vector<uint8_t> after(&gfx.screen[0][0], &gfx.screen[0][0] + sizeof gfx.screen);
    EXPECT_EQ(before, after);
    EXPECT_EQ(gfx.view.left, 24);
    EXPECT_EQ(gfx.view.bottom, 345);
    // F2 arrives as an extended key, a zero byte followed by its scan code 60.
    EXPECT_EQ(keyboard.held_scan, 60) << "the F-key's second byte stays for the main loop";
}

TEST_F(Dialog, BoxesHaveAWhiteFrameAndABlackRightColumn) {
    // The frame lies one pixel outside the given size: its right side is at 344 + 230 + 1 = 575,
    // its bottom at 175 + 155 + 1 = 331, and the black column follows at 576.
    draw_box(344, 175, 230, 155, 3);
    EXPECT_EQ(gfx.screen[175][344], 15);
    EXPECT_EQ(gfx.screen[331][575], 15);
    EXPECT_EQ(gfx.screen[200][400], 3);
    EXPECT_EQ(gfx.screen[200][576], 0);
    EXPECT_EQ(gfx.view.left, 344);
    EXPECT_EQ(gfx.view.right, 576);
}

} // namespace

// What the user is told of each outcome the records report: the texts and
// headings the program has always shown, one line or two.
TEST_F(Dialog, EveryUserFileReportIsToldInItsOwnWords) {
    // An empty told means that nothing at all may be shown for that outcome.
    struct row {
        user_file_code code;
        int error;
        const char* told;
    };
    using C = user_file_code;
    // cannot_write appears twice because an errno value adds the system's own wording, while 0
    // falls back to "a write failed."
    const row rows[] = {
        {C::done, 0, ""},
        {C::saved, 0, "Saved in user file: Smith\n"},
        {C::deleted, 0, "Deleted from user file.\n"},
        {C::in_use, 0, "ERROR: User file in use by another Varloms.\n"},
        {C::cannot_write, ENOSPC, "ERROR: Cannot write user file: No space left on device\n"},
        {C::cannot_write, 0, "ERROR: Cannot write user file: a write failed.\n"},
        {C::changed, 0, "ERROR: User file has changed: nothing was deleted.\n"},
        {C::index_unreadable, 0, "ERROR: User index unreadable: nothing was deleted.\n"},
        {C::not_deletable, 0, "ERROR: Unable to delete!\n"},
        {C::cannot_open_text, 0, "ERROR: Can't open user file!\n"},
        {C::cannot_open_index, 0, "ERROR: Can't open user index!\n"},
        {C::cannot_rebuild, EACCES, "ERROR: Can't rebuild user index: Permission denied\n"},
    };
    dialog.echo_messages = true;
    for (const row& r : rows) {
        // Capturing afresh for each row lets the whole output be compared exactly, so an extra
        // line would fail as well.
        testing::internal::CaptureStderr();
        show_user_file_report({r.code, r.error}, "Smith");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), r.told) << int(r.code);
        // An outcome that shows nothing has no panel to put back, so the viewport is checked only
        // where a message appeared.
        if (*r.told) {
            EXPECT_EQ(gfx.view.left, 24) << "the shield viewport after " << int(r.code);
        }
    }
    dialog.echo_messages = false;
}

// A line longer than the box writes over its right frame. Putting the
// title's image back leaves that; framing the panel afresh first mends it.
TEST_F(Dialog, TheTwoWaysOfPuttingThePanelBack) {
    draw_box(STATUS_PANEL_X, STATUS_PANEL_Y, STATUS_PANEL_WIDTH, STATUS_PANEL_HEIGHT, 59);
    setcolor(0);
    outtextxy(14, 16, "title");
    dialog.status_panel_image.resize(imagesize(1, 1, 230, 60));
    getimage(1, 1, 230, 60, dialog.status_panel_image.data());
    set_shield_viewport();
    const std::vector<uint8_t> before(&gfx.screen[0][0], &gfx.screen[0][0] + sizeof gfx.screen);
    auto screen = [] {
        return std::vector<uint8_t>(&gfx.screen[0][0], &gfx.screen[0][0] + sizeof gfx.screen);
    };
    // Forty letters of 8 pixels from x 10 would reach x 330, far past the frame at x 231 of the
    // box, so the text is cut only at the viewport's edge, after it has crossed the frame.
    auto long_line = [] {
        panel_box();
        outtextxy(10, 30, std::string(40, 'W').c_str());
    };
    long_line();
    // The saved image covers x 1 to 230 of the box, so putting it back cannot touch the frame
    // column at 231.
    restore_panel();
    EXPECT_NE(screen(), before) << "the clipped end stays on the frame";
    EXPECT_EQ(gfx.view.left, 24);
    // Drawn over the frame the first half left damaged, so the exact match below shows that
    // reframing clears that damage too.
    long_line();
    reframe_panel();
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(gfx.view.left, 24);
    EXPECT_EQ(gfx.view.bottom, 345);
}
