// In-place find, delete and replace on zero-terminated 8-bit text.
// The blazon normalization is built from these, and the pipeline, the charge
// grammar and the picture naming use the find operations. Nothing here
// allocates; every operation works on the caller's buffer.
//
// The case-insensitive forms fold only the ASCII letters; bytes 128..255
// compare as themselves.
//
// The replacement, which can lengthen the text, takes the size of
// the caller's buffer, terminator included. A change that would not fit is
// not made. Callers that know their room may leave the size at its default.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t TEXT_UNBOUNDED = SIZE_MAX;

// First occurrence of pattern in text, with regard to case; null if none.
// An empty pattern is found at the start of a non-empty text.
char* text_find(const char* pattern, char* text);
// The same, without regard to case.
char* text_find_nocase(const char* pattern, char* text);

// Remove every occurrence (with regard to case). The search resumes where the
// text was closed up, so an occurrence formed across the join that starts
// before that place stays. The text, or null when nothing was removed.
char* text_delete_all(const char* pattern, char* text);

// Replace every occurrence without regard to case. Each search resumes at the
// first character of the replacement just made, so text that a replacement
// forms with what follows it is searched again ("cross" + "s" with "cros"
// ends as "cros"). Stops at the first replacement that would not fit. The
// text if at least one replacement was made, else null.
char* text_replace_all_nocase(char* text, const char* pattern, const char* replacement,
                              size_t size = TEXT_UNBOUNDED);

// Replaces the n characters at `at` (inside text) by the replacement, if the
// result fits the buffer of `size` bytes; false, and the text as it was,
// when it would not.
bool text_replace_at(char* text, char* at, size_t n, const char* replacement,
                     size_t size = TEXT_UNBOUNDED);

// UTF-8 text as the characters the program reads: letters with accents as
// their plain letters (e with acute as e, ae ligature as ae), typographic
// quotes, dashes and blanks as their plain forms, tabs and line ends as
// blanks, anything else left out. Writes at most out_size - 1 characters and
// a NUL; returns the characters written. The keyboard's typing and pasting
// and the blazon's normalization fold by this one table.
int plain_text(const char* utf8, char* out, int out_size);

// The same folding in place for the characters beyond ASCII only: ASCII,
// line ends and all, stays as it is. The text never grows.
void fold_accents(char* text);

// The mark a printed source puts where it could not read its own text: four
// full stops or more. Each run is written as the one word "....", apart from
// the words beside it, so that it is read (and named as not understood)
// instead of vanishing as punctuation. A mark that would not fit the buffer
// of `size` bytes is left as it stands. Run after the abbreviations, whose
// full stop behind a form belongs to the form ("pass...." is "passant...").
constexpr const char* ILLEGIBLE_MARK = "....";
void mark_illegible(char* text, size_t size);
// The ellipsis character written as the mark, before the folding of accents
// would drop it.
void spell_out_ellipsis(char* text, size_t size);
// Whether the n characters at p are full stops only, four or more.
bool is_illegible_run(const char* p, size_t n);

// An aside: words a printed source puts in brackets ("four roses (or
// cinquefoils) gu.", "(another, of eight)", "(probably meant for …)") are
// its editor's remarks and alternatives, not the blazon. cut_asides removes
// each bracketed span (round or square, nested ones within it, an unclosed
// one to the end of the text) and leaves a blank in its place; it copies the
// first `max` of them, brackets included and cut to fit with "...)" when
// longer than ASIDE_SIZE - 1, to asides[]. Returns the number cut. A mark of
// difference so written ("a crescent (for diff.)") is blazon: only its
// brackets go.
constexpr int ASIDE_SIZE = 20;
int cut_asides(char* text, char (*asides)[ASIDE_SIZE], int max);
