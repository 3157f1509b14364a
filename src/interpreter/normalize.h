// Normalization of a blazon before its words are looked up: a fixed, ordered
// list of text rewrites removes hyphens, turns French tinctures and variant
// spellings into the dictionary's words, folds plurals and synonyms of
// charges into one picture name, and resolves "of the field", "of the first",
// "of the second" and "of the third" into the tinctures named so far.
#pragma once

#include <cstddef>
#include <cstdint>

// One rewrite. Without a replacement the pattern is deleted (with regard to
// case); otherwise every occurrence is replaced without regard to case. A
// slot of 1 to 3 takes the replacement from that tincture slot instead.
struct rewrite {
    const char* pattern;
    const char* replacement; // null: delete
    int8_t slot;             // 0: the fixed replacement; 1..3: tincture slot
};

constexpr int REWRITE_COUNT = 97;
extern const rewrite REWRITES[REWRITE_COUNT];

// The armorials' names for pieces the program draws under another name, and
// their phrases the grammar reads in another form: run after the rewrites
// above, so nothing those make is changed unless it holds one of these.
constexpr int VOCABULARY_REWRITE_COUNT = 250;
extern const rewrite VOCABULARY_REWRITES[VOCABULARY_REWRITE_COUNT];

// The name a tincture slot (1 to 3) inserts: the plain tincture mention in
// that place, Or when the blazon named fewer tinctures.
const char* tincture_slot_name(int slot);

// Folds the letters with accents (text.h), expands the armorials'
// abbreviations (abbreviations.h), then runs the
// rewrites and the vocabulary rewrites, in their order, over the zero-terminated text in a
// buffer of `size` bytes (terminator included), reading the tincture slots
// from the blazon model. A replacement that would not fit is not made, and
// its rewrite goes no further; the later rewrites still run. Nothing is
// written past the buffer.
void normalize_blazon(char* text, size_t size);
