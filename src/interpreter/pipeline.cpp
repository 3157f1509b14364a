#include "interpreter/pipeline.h"

#include <strings.h>

#include <cstring>

#include "interpreter/dictionary.h"
#include "interpreter/field.h"
#include "interpreter/grammar.h"
#include "interpreter/model.h"
#include "interpreter/normalize.h"
#include "interpreter/text.h"

pipeline_state pipeline = {};

int show_blazon_word(const char* text) {
    // The word's letters, as typed; the family name may be longer than a
    // display entry.
    char letters[NAME_SIZE];
    int n = 0, length = 0;
    for (; text[length] && text[length] != ' '; ++length) {
        unsigned char c = static_cast<unsigned char>(text[length]);
        bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter && n < NAME_SIZE - 1) letters[n++] = char(c);
    }
    letters[n] = 0;
    for (int t = 0; t < TINCTURE_COUNT; ++t)
        if (strcasecmp(letters, tincture_names[t]) == 0) {
            add_tincture_mention(t);
            break;
        }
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
    blazon_coat.countercharged = blazon.countercharged != 0;
    blazon_coat.first_tincture = blazon.tincture_mentions[0];
    blazon_coat.second_tincture = blazon.tincture_mentions[1];

    copy_bounded(pipeline.work_line, sizeof pipeline.work_line, pipeline.record_line);
    normalize_blazon(pipeline.work_line, sizeof pipeline.work_line);

    // The first word is the family name: split, then dropped (its letters
    // stay in entry 0 until a blazon word replaces them).
    blazon.word_count = 0;
    const char* p = skip_blanks(split_word(skip_blanks(pipeline.work_line)));
    blazon.word_count = 0;
    while (*p) p = skip_blanks(split_word(p));
}

int interpret_blazon() {
    pipeline.syntax_error = nullptr;
    pipeline.syntax_word[0] = 0;
    prepare_words();
    if (parse_field() != 0) {
        blazon.word_count = 0;
        blazon.coat_drawn = 1;
        return 1;
    }
    classify_words();
    blazon.word_cursor = 0;
    parse_charges();
    blazon.word_count = 0;
    blazon.coat_drawn = 1;
    return 0;
}
