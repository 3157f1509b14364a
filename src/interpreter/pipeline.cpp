#include "interpreter/pipeline.h"

#include <strings.h>

#include <cstring>

#include "interpreter/abbreviations.h"
#include "interpreter/dictionary.h"
#include "interpreter/field.h"
#include "interpreter/grammar.h"
#include "interpreter/marshal.h"
#include "interpreter/model.h"
#include "interpreter/normalize.h"
#include "interpreter/text.h"

pipeline_state pipeline = {};

namespace {

// The letters of the word at `text` up to the blank or end that ends it;
// returns the word's length.
int word_letters(const char* text, char (&letters)[NAME_SIZE]) {
    int n = 0, length = 0;
    for (; text[length] && text[length] != ' '; ++length) {
        unsigned char c = static_cast<unsigned char>(text[length]);
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter && n < NAME_SIZE - 1) letters[n++] = char(c);
    }
    letters[n] = 0;
    return length;
}

// Notes the tincture the letters name, if they name one.
void note_tincture(const char* letters) {
    for (int t = 0; t < TINCTURE_COUNT; ++t)
        if (strcasecmp(letters, tincture_names[t]) == 0) {
            add_tincture_mention(t);
            break;
        }
}

} // namespace

int show_blazon_word(const char* text) {
    // The word's letters, as typed; the family name may be longer than a
    // display entry.
    char letters[NAME_SIZE];
    int length = word_letters(text, letters);
    note_tincture(letters);
    if (!pipeline.name_shown) {
        copy_bounded(pipeline.current_name, NAME_SIZE, letters);
        copy_bounded(blazon_coat.family_name, sizeof blazon_coat.family_name, letters);
        blazon_coat.name_shown = true;
        return length;
    }
    // The words as the prompt strip shows them, one blank between.
    char* shown = blazon_coat.shown_words;
    size_t used = std::strlen(shown);
    if (pipeline.display_word_count != 0 && used + 1 < sizeof blazon_coat.shown_words)
        shown[used++] = ' ', shown[used] = 0;
    copy_bounded(shown + used, sizeof blazon_coat.shown_words - used, letters);
    ++blazon_coat.shown_word_count;
    ++pipeline.display_word_count;
    return length;
}

namespace {

// The tinctures the line names, noted again from its words as the
// abbreviations read ("arg.", "gu."), in text order: "of the second" and
// counterchanging then find a tincture written short. A line without
// abbreviations notes what its words as shown noted.
void note_mentions_expanded() {
    char line[2 * RECORD_LINE_SIZE];
    copy_bounded(line, sizeof line, pipeline.record_line);
    expand_abbreviations(line, sizeof line);
    cut_asides(line, nullptr, 0);
    clear_tincture_mentions();
    for (const char* p = skip_blanks(line); *p; p = skip_blanks(p)) {
        char letters[NAME_SIZE];
        p += word_letters(p, letters);
        note_tincture(letters);
    }
}

} // namespace

void prepare_words() {
    blazon_coat = coat{};
    blazon.coat_drawn = 0;
    pipeline.record_line[RECORD_LINE_SIZE - 1] = 0;
    blazon.countercharged = 0;
    if (text_find_nocase("counterch", pipeline.record_line)) blazon.countercharged = 1;
    size_t len = std::strlen(pipeline.record_line);
    if (len && pipeline.record_line[len - 1] == '\n') pipeline.record_line[len - 1] = 0;
    clear_tincture_mentions();

    pipeline.name_shown = 0;
    pipeline.display_word_count = 0;
    for (const char* p = skip_blanks(pipeline.record_line); *p; p = skip_blanks(p)) {
        p += show_blazon_word(p);
        pipeline.name_shown = 1;
    }
    note_mentions_expanded();
    blazon_coat.countercharged = blazon.countercharged != 0;
    blazon_coat.first_tincture = blazon.tincture_mentions[0];
    blazon_coat.second_tincture = blazon.tincture_mentions[1];

    copy_bounded(pipeline.work_line, sizeof pipeline.work_line, pipeline.record_line);
    normalize_blazon(pipeline.work_line, sizeof pipeline.work_line);
    pipeline.aside_count = cut_asides(pipeline.work_line, pipeline.asides, MAX_ASIDES);

    // The first word is the family name: split, then dropped (its letters
    // stay in entry 0 until a blazon word replaces them).
    blazon.word_count = 0;
    const char* p = skip_blanks(split_word(skip_blanks(pipeline.work_line)));
    blazon.word_count = 0;
    pipeline.words_cut_at = -1;
    while (*p) {
        if (blazon.word_count >= MAX_WORDS) {
            pipeline.words_cut_at = int(p - pipeline.work_line);
            break;
        }
        p = skip_blanks(split_word(p));
    }
}

namespace {

// Notes a word not understood, once, with its near miss when `suggest`.
void note_word(const char* word, bool suggest) {
    if (!word[0]) return;
    for (int k = 0; k < pipeline.not_understood_count; ++k)
        if (std::strcmp(pipeline.not_understood[k].word, word) == 0) return;
    if (pipeline.not_understood_count >= MAX_NOT_UNDERSTOOD) return;
    not_understood_word& n = pipeline.not_understood[pipeline.not_understood_count++];
    copy_bounded(n.word, sizeof n.word, word);
    n.suggestion[0] = 0;
    if (suggest) suggest_word(n.word, n.suggestion, sizeof n.suggestion);
}

// Notes each word the dictionary left unknown, once, with its near miss.
// The field's words are gone from the table by now: what is left is what the
// grammar reads.
void note_not_understood() {
    int count = blazon.word_count < MAX_WORDS ? blazon.word_count : MAX_WORDS;
    for (int i = 0; i < count; ++i)
        if (blazon.word_category[i] == CATEGORY_UNKNOWN) note_word(blazon.words[i], true);
    // A bracketed aside is named whole, with no suggestion: it was not read.
    for (int k = 0; k < pipeline.aside_count && k < MAX_ASIDES; ++k)
        note_word(pipeline.asides[k], false);
    // The words past the word table are not read at all: each is named, with
    // no suggestion (it may well be a word the dictionary knows).
    if (pipeline.words_cut_at < 0) return;
    for (const char* p = skip_blanks(pipeline.work_line + pipeline.words_cut_at); *p;
         p = skip_blanks(p)) {
        char letters[NAME_SIZE];
        p += word_letters(p, letters);
        letters[SYNTAX_WORD_SIZE - 1] = 0;
        note_word(letters, false);
    }
}

} // namespace

int interpret_blazon() {
    pipeline.syntax_error = nullptr;
    pipeline.syntax_word[0] = 0;
    pipeline.syntax_suggestion[0] = 0;
    pipeline.not_understood_count = 0;
    int marshalled = interpret_marshalled();
    if (marshalled >= 0) return marshalled;
    return interpret_single_blazon();
}

int interpret_single_blazon() {
    prepare_words();
    if (parse_field() != 0) {
        suggest_word(pipeline.syntax_word, pipeline.syntax_suggestion,
                     sizeof pipeline.syntax_suggestion);
        blazon.word_count = 0;
        blazon.coat_drawn = 1;
        return 1;
    }
    classify_words();
    note_not_understood();
    blazon.word_cursor = 0;
    parse_charges();
    blazon.word_count = 0;
    blazon.coat_drawn = 1;
    return 0;
}
