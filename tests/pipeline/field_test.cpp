// The field parser: the words each kind of field consumes, what it sets, and
// its four syntax errors.
#include <string>
#include <vector>

#include "fixture.h"
#include "interpreter/field.h"

namespace {

TEST_F(Pipeline, FieldWordsConsumedAndState) {
    struct row {
        const char* blazon;
        const char* first_left; // the first word the grammar gets, "" when none
        int word_count;         // words left
        int partition, type, line, colour_1, colour_2, pieces;
    };
    // -2: not checked.
    const row rows[] = {
        {"Azure a bend or", "a", 3, -1, -1, -1, -2, -2, -2},
        {"Per pale or and gules", "", 0, 3, 3, -1, 0, 2, -2},
        {"Per bend sinister or and gules", "", 0, 1, 2, -1, 0, 2, -2},
        {"Per fess indented argent and sable", "", 0, 0, 0, 4, 1, 4, -2},
        {"Barry of six argent and azure", "", 0, 8, 8, -1, 1, 3, 6},
        {"Barry wavy of ten or and gules a bend", "a", 2, 8, 8, 6, 0, 2, 10},
        {"Paly argent and azure", "and", 2, 9, 9, -1, 1, 3, 8},
        {"Chequy or and azure a chief", "a", 2, -1, -1, -1, 0, 3, -2},
        {"Chequy or a chief", "chief", 1, -1, -1, -1, 0, -2, -2},
        {"Vair", "", 0, -1, -1, -1, -2, -2, -2},
        {"Azure guttee or", "or", 1, -1, -1, -1, 1, 62, -2},
        {"Sable fretty argent a chief", "a", 2, -1, -1, -1, -2, -2, -2},
        {"Quarterly or and gules", "", 0, 7, 7, -1, 0, 2, 4},
    };
    for (const row& r : rows) {
        SetUp();
        std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "Test %s\n", r.blazon);
        prepare_words();
        ASSERT_EQ(parse_field(), 0) << r.blazon;
        EXPECT_EQ(blazon.word_count, r.word_count) << r.blazon;
        if (r.word_count) { EXPECT_STREQ(blazon.words[0], r.first_left) << r.blazon; }
        EXPECT_EQ(blazon.field_partition, r.partition) << r.blazon;
        EXPECT_EQ(blazon.ordinary_type, r.type) << r.blazon;
        EXPECT_EQ(blazon.line_style, r.line) << r.blazon;
        if (r.colour_1 != -2) { EXPECT_EQ(blazon.field_colour_1, r.colour_1) << r.blazon; }
        if (r.colour_2 != -2) { EXPECT_EQ(blazon.field_colour_2, r.colour_2) << r.blazon; }
        if (r.pieces != -2) { EXPECT_EQ(blazon.piece_count, r.pieces) << r.blazon; }
        EXPECT_EQ(blazon.words[blazon.word_count][0], 0) << "the entry after the last is cleared";
    }
}

TEST_F(Pipeline, FieldSyntaxErrors) {
    struct row {
        const char* blazon;
        const char* message;
    };
    const row rows[] = {
        {"Per pale or gules", "SYNTAX ERROR: Expecting 'and'.\n"},
        {"Per lion or and gules", "SYNTAX ERROR: Partition expected.\n"},
        {"Per pale or and lion", "SYNTAX ERROR: Expecting second color.\n"},
        {"Lion rampant", "SYNTAX ERROR: Color or partition required.\n"},
        {"Wavy or", "SYNTAX ERROR: Color or partition required.\n"},
        {"", "SYNTAX ERROR: Color or partition required.\n"}, // the name alone
        {"Per pale or and gules", ""},
    };
    for (const row& r : rows) {
        SetUp();
        int result = -1;
        EXPECT_EQ(messages_of(r.blazon, &result), r.message) << r.blazon;
        EXPECT_EQ(result, *r.message ? 1 : 0) << r.blazon;
        EXPECT_EQ(blazon.coat_drawn, 1) << "also after a syntax error: " << r.blazon;
    }
}

// The interpreter only notes a syntax error, with the word it stopped at;
// nothing is drawn in the status panel or waits for a key until its caller
// shows it, and then it is told once.
TEST_F(Pipeline, ASyntaxErrorIsAValueTheCallerShowsOnce) {
    struct row {
        const char* blazon;
        const char* message;
        const char* word;
    };
    const row rows[] = {
        {"Per pale or gules", "Expecting 'and'.", "gules"},
        {"Per lion or and gules", "Partition expected.", "lion"},
        {"Per pale or and lion", "Expecting second color.", "lion"},
        {"Lion rampant", "Color or partition required.", "Lion"},
    };
    for (const row& r : rows) {
        SetUp();
        dialog.echo_messages = true;
        std::vector<uint8_t> before(&gfx.screen[0][0], &gfx.screen[0][0] + sizeof gfx.screen);
        testing::internal::CaptureStderr();
        EXPECT_EQ(interpret(r.blazon), 1) << r.blazon;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << r.blazon;
        EXPECT_EQ(keyboard.after_end, 0) << "no key read: " << r.blazon;
        for (int y = STATUS_PANEL_Y; y <= STATUS_PANEL_Y + STATUS_PANEL_HEIGHT + 1; ++y)
            for (int x = STATUS_PANEL_X; x <= STATUS_PANEL_X + STATUS_PANEL_WIDTH + 2; ++x)
                ASSERT_EQ(gfx.screen[y][x], before[size_t(y) * SCREEN_WIDTH + size_t(x)])
                    << "the status panel is untouched: " << r.blazon;
        ASSERT_NE(pipeline.syntax_error, nullptr) << r.blazon;
        EXPECT_STREQ(pipeline.syntax_error, r.message) << r.blazon;
        EXPECT_STREQ(pipeline.syntax_word, r.word) << r.blazon;
        testing::internal::CaptureStderr();
        show_syntax_error();
        show_syntax_error();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("SYNTAX ERROR: ") + r.message + "\n")
            << r.blazon;
    }
    SetUp();
    interpret("Per pale or gules");
    interpret("Azure");
    EXPECT_EQ(pipeline.syntax_error, nullptr) << "a field that was read leaves no error";
    EXPECT_STREQ(pipeline.syntax_word, "");
}

TEST_F(Pipeline, PlainAndDividedFieldsArePainted) {
    interpret("Azure");
    EXPECT_EQ(shield(0, 0), 1);
    EXPECT_EQ(shield(279, 239), 1);
    interpret("Or");
    EXPECT_EQ(shield(140, 120), 14);
    interpret("Chequy or and azure");
    EXPECT_EQ(shield(5, 5), 14) << "the top-left square is the first colour";
    EXPECT_EQ(shield(30, 5), 1);
}

} // namespace
