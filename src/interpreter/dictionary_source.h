// The readable source of the word dictionary and its compilation into the
// two files the program reads: "dict.wrd" (32-byte records) and "words.idx"
// (the words as keys, each pointing at its record).
//
// Source: one word a line, then its category (by name or number), value and
// value2, and an optional comment after '#'. Blank lines and lines that start
// with '#' are comments.
//
//     lion      Beast         0   0    # the king of beasts
//     rampant   Post-descrip  11  1
//
// dict.wrd record, integers little-endian 16-bit signed:
//   offset size content
//   0      26   the word, NUL-padded (for people and tools; the program skips it)
//   26     2    category, 1..15
//   28     2    value
//   30     2    value2
#pragma once

#include <string>
#include <vector>

struct dictionary_word {
    std::string word;
    int category, value, value2;
    int line; // line number in the source, for messages
};

// The dict.wrd record's layout, as in the table above.
constexpr int DICT_RECORD_SIZE = 32;
constexpr int DICT_WORD_FIELD = 26; // the word's bytes, from offset 0
constexpr int DICT_CATEGORY_AT = 26;
constexpr int DICT_VALUE_AT = 28;
constexpr int DICT_VALUE2_AT = 30;

// The category code of a category name ("Color", "Post-descrip", ...) or of
// a number 1..15 or 25 (CATEGORY_STORED_UNDEFINED); 0 when there is none.
int dictionary_category(const std::string& name);
const char* dictionary_category_name(int category);

// Reads a source; false with one message per bad line in `errors` (each
// "FILE:LINE: what is wrong") when it holds an unknown category, a value
// outside its category's range, a duplicate word, or a tincture in small
// letters without its capitalised twin.
bool read_dictionary_source(const std::string& path, std::vector<dictionary_word>& words,
                            std::vector<std::string>& errors);
// Writes dict.wrd and words.idx into `directory`; false with a message when
// a file cannot be written.
bool write_dictionary(const std::vector<dictionary_word>& words, const std::string& directory,
                      std::string& error);

// The natural tincture of a charge, for "proper": the tincture code nearest
// to how the thing looks (a crow sable, a tree vert, a stag brown, a hand
// argent for carnation, a fish argent), or TINCTURE_NONE for a charge the
// table does not know. `charge_name` is a group's name as the grammar builds
// it ("crows", "boars" of a boar's head); plurals find their singular.
int natural_tincture(const char* charge_name);

// A roundel word's value2: 0, the roundel is of the tincture its value names
// (a bezant is or); ROUNDEL_OF_TINCTURE_AFTER, it is of the tincture named
// right after it ("three roundels gules"), its value standing when none is.
constexpr int ROUNDEL_OF_TINCTURE_AFTER = 1;
