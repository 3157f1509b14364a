// The armorials' shorthand, read as the words it stands for: "Arg. a chev.
// betw. three lions pass. sa." becomes "argent a chevron between three lions
// passant sable" before the rewrites of normalize.h run, so an abbreviated
// blazon normalizes to what the same blazon written out in full does.
//
// Only whole words are expanded, and only forms that are no word of the
// dictionary and no word the rewrites make one (or pairs of words of which
// one is none, such as "fleurs-de lis"): a blazon written out in full
// comes through unchanged ("or" stays "or", "pass" between two words stays
// "pass"). The first word of the line is the family name and is never read.
#pragma once

#include <cstddef>
#include <cstdint>

// What a form needs around it to be read as its word.
enum abbreviation_need : uint8_t {
    NEED_NOTHING,      // read with or without its full stop
    NEED_PUNCTUATION,  // a full stop, comma, colon or semicolon behind it, or the line's end
    NEED_STOP_OPENING, // its full stop, as the blazon's first word
};

// One form of the book and the word it stands for (lower case, as the
// dictionary holds it). Forms are matched without regard to ASCII case.
struct abbreviation {
    const char* form;
    const char* word;
    abbreviation_need need;
};

extern const abbreviation ABBREVIATIONS[];
extern const int ABBREVIATION_COUNT;

// Expands the abbreviations of the zero-terminated line in a buffer of
// `size` bytes (terminator included): each form, with its full stop when it
// has one, becomes its word; a full stop that runs an abbreviation into the
// next word ("gu.a") becomes a blank; a lone "&" becomes "and"; and a token
// of punctuation alone (". ; :"), which holds no word, is taken out. An
// expansion that would not fit is not made. Nothing is written past the
// buffer.
void expand_abbreviations(char* text, size_t size);
