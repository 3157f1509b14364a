// The interpreter's one entry point: a record line ("Name blazon\n") in,
// a coat (blazon_coat) out, nothing drawn. It notes the name and the
// blazon's words as the prompt strip shows them, normalizes the text, splits
// it into words, parses the field, classifies the other words and runs the
// grammar, which places the rest as it parses. The caller paints the coat
// (drawing/paint.h: paint_coat).
#pragma once

#include <cstddef>

#include "interpreter/text.h"

constexpr int RECORD_LINE_SIZE = 200;  // a record line: name, blank, blazon, line feed, NUL
constexpr int NAME_SIZE = 100;         // the longest index key and its NUL
constexpr int SYNTAX_WORD_SIZE = 20;   // a word of the word table and its NUL
constexpr int MAX_NOT_UNDERSTOOD = 25; // words named; more are left unnamed
constexpr int MAX_ASIDES = 4;          // bracketed asides named; more are cut unnamed

// A word of the blazon the dictionary does not know, and the nearest word it
// does know when that one is a close miss ("lyon": "lion"); empty when none.
// The suggestion is only shown, never put in the word's place.
struct not_understood_word {
    char word[SYNTAX_WORD_SIZE];
    char suggestion[SYNTAX_WORD_SIZE];
};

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
    char syntax_suggestion[SYNTAX_WORD_SIZE]; // a near miss of syntax_word, or empty
    // The words of the line interpreted last that were not understood, each
    // once, in text order; the caller names them.
    not_understood_word not_understood[MAX_NOT_UNDERSTOOD];
    int not_understood_count;
    // Where in work_line the words begin that the word table had no room
    // for, or -1: they are not read, and named as not understood.
    int words_cut_at;
    // The bracketed asides cut from the line before its words are read
    // (remarks and alternatives of the book), named as not understood.
    char asides[MAX_ASIDES][ASIDE_SIZE];
    int aside_count;
};

extern pipeline_state pipeline;

// Interprets pipeline.record_line into blazon_coat; 0 when the field was
// parsed (whatever the grammar made of the rest), 1 after a syntax error in
// the field, which is then in pipeline.syntax_error for the caller to show
// (after painting the coat, which then shows the line and an empty shield).
int interpret_blazon();
// The reading of one coat that interpret_blazon runs when the line is no
// marshalling (and for each part of one): the same result, without clearing
// the syntax error and the words not understood noted before.
int interpret_single_blazon();
// The first steps of interpret_blazon: empties the coat, notes the line as
// the prompt strip shows it and its tinctures, normalizes it and fills the
// word table with the blazon's words (the family name dropped).
void prepare_words();
// Notes the word at `text` as the prompt strip shows it (the first one as the
// family name) and the tinctures it names; returns its length up to the
// blank or end that ended it.
int show_blazon_word(const char* text);
