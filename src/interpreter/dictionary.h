// The word dictionary at run time: "words.idx" maps each word to its 32-byte
// record in "dict.wrd" (see dictionary_source.h for the record). The
// tokenizer splits a blazon into the word table of the model, and
// classify_words looks each word up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "index/index.h"
#include "interpreter/dictionary_source.h"

struct dictionary_state {
    index_handle words_index;              // "words.idx", open with duplicates allowed
    FILE* dict_file;                       // "dict.wrd", open for reading
    uint8_t dict_record[DICT_RECORD_SIZE]; // the record last read
    bool index_open;                       // words_index is open
};

extern dictionary_state dictionary;

// What the program tells when the dictionary cannot be opened.
constexpr const char DICTIONARY_MISSING[] = "Unable to open dictionary file.";

// Opens both files; 1 when open, 0 when either cannot be opened (the caller
// then tells DICTIONARY_MISSING).
int open_dictionary();
// Closes what is open; the shut-down calls it.
void close_dictionary();

// Appends the word that starts at `text` (its letters only) to the word
// table and returns the position of the blank or end that ended it.
const char* split_word(const char* text);
// The first character at or after `text` that is not a blank.
const char* skip_blanks(const char* text);
// Fills the categories and values of the words 0 .. word_count - 1.
void classify_words();
// The dictionary's word nearest to `word` when it is a close miss (one edit
// for words of up to four letters, two for longer; a swap of two neighbours
// counts as one), copied into `out`; true when one was found. Exact matches
// are not misses. Among equally near words the first in the index wins.
bool suggest_word(const char* word, char* out, size_t size);
