// The interpreter's one entry point: a record line ("Name blazon\n") in,
// a coat on the screen out. It shows the name and the blazon in the prompt
// strip, normalizes the text, splits it into words, parses and paints the
// field, classifies the other words and runs the grammar, which draws the
// rest as it parses.
#pragma once

#include <cstddef>

constexpr int RECORD_LINE_SIZE = 200; // a record line: name, blank, blazon, line feed, NUL
constexpr int NAME_SIZE = 100;        // the longest index key and its NUL
constexpr int SYNTAX_WORD_SIZE = 20;  // a word of the word table and its NUL

struct pipeline_state {
    char record_line[RECORD_LINE_SIZE]; // the line the caller hands over
    // Normalization can lengthen the text (by up to 6 characters a rewrite),
    // so it works on a copy with room to grow; a rewrite that would not fit
    // even here is not made.
    char work_line[2 * RECORD_LINE_SIZE];
    char current_name[NAME_SIZE]; // the family name of the coat on screen
    int display_word_count;       // blazon words shown so far
    int name_shown;               // 0 until the family name is shown
    // The field parser's syntax error in the line interpreted last: its
    // message ("Partition expected."), null when the field was read, and the
    // word it stopped at. The interpreter shows nothing; its caller does.
    const char* syntax_error;
    char syntax_word[SYNTAX_WORD_SIZE];
};

extern pipeline_state pipeline;

// Interprets pipeline.record_line with the shield viewport current; 0 when
// the field was parsed (whatever the grammar made of the rest), 1 after a
// syntax error in the field, which is then in pipeline.syntax_error for the
// caller to show. The shield viewport is current again after.
int interpret_blazon();
// The first steps of interpret_blazon: clears the shield, shows the line in
// the prompt strip noting its tinctures, normalizes it and fills the word
// table with the blazon's words (the family name dropped).
void prepare_words();
// Shows the word at `text` in the prompt strip (the first one as the family
// name) and notes the tinctures it names; returns its length up to the blank
// or end that ended it.
int show_blazon_word(const char* text);
