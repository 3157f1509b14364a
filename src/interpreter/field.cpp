#include "interpreter/field.h"

#include <strings.h>

#include <string_view>

#include "interpreter/model.h"
#include "interpreter/pipeline.h"

namespace {

// Word i of the table, also past word_count: the parser looks at entries
// that the previous blazon or the family name left there. Past the table,
// nothing.
const char* word(int i) {
    return i >= 0 && i < MAX_WORDS ? blazon.words[i] : "";
}

bool word_is(int i, const char* text) {
    return strcasecmp(word(i), text) == 0;
}

int lookup(int i) {
    int16_t saved = blazon.word_cursor;
    blazon.word_cursor = int16_t(i);
    int t = lookup_name_tables();
    blazon.word_cursor = saved;
    return t;
}

// Notes the syntax error and the word it stopped at, for the caller of the
// interpreter to show.
int syntax_error(const char* text, int at) {
    pipeline.syntax_error = text;
    copy_bounded(pipeline.syntax_word, SYNTAX_WORD_SIZE, word(at));
    return 1;
}

// Counterchanging on a divided field or a field of pieces swaps the field's
// own two tinctures, whatever tinctures the line named first.
void counterchange_field_colours() {
    if (!blazon.countercharged) return;
    blazon_coat.first_tincture = blazon.field_colour_1;
    blazon_coat.second_tincture = blazon.field_colour_2;
}

// Notes the field as read so far in the coat: called before it is painted,
// since painting a division may change the line in force.
void record_field(coat_field_kind kind) {
    coat_field& f = blazon_coat.field;
    f.kind = kind;
    f.tincture = kind == FIELD_TINCTURE ? blazon.group_tincture[current_group()] : TINCTURE_NONE;
    f.colour_1 = blazon.field_colour_1;
    f.colour_2 = blazon.field_colour_2;
    f.division = kind == FIELD_TINCTURE ? ORDINARY_NONE : blazon.field_partition;
    f.sinister = kind == FIELD_DIVIDED && blazon.ordinary_type == ORDINARY_BEND_SINISTER;
    f.line = blazon.line_style;
    f.piece_count = blazon.piece_count;
    f.fretty = TINCTURE_NONE;
    f.pattern = PATTERN_NONE;
}

// The whole field in its tincture, up to `right`.
void paint_whole_field(int right) {
    add_paint(PAINT_FIELD_ROWS, right);
}

// Moves the words after the first `consumed` to the front of the table.
void remove_words(int consumed) {
    int left = blazon.word_count - consumed;
    if (left < 0) left = 0;
    for (int i = 0; i < left && i + consumed < MAX_WORDS; ++i)
        copy_bounded(blazon.words[i], WORD_SIZE, blazon.words[i + consumed]);
    blazon.word_count = int16_t(left);
    for (int i = left; i < left + 4 && i < MAX_WORDS; ++i) blazon.words[i][0] = 0;
}

bool is_number_word(const char* w) {
    for (int i = 0; i < NUMBER_WORD_COUNT; ++i)
        if (strcasecmp(w, number_words[i]) == 0) return true;
    return false;
}

// A tincture field, from "Azure" to "Ermine", "Chequy or and azure",
// "Azure guttee or" and "Sable fretty argent". Returns the words consumed.
int tincture_field(int t) {
    int g = current_group();
    if (t == TINCTURE_CHEQUY || t == TINCTURE_VAIRE) {
        int consumed = 1;
        int c1 = lookup(1);
        if (blazon.matched_table == MATCHED_TINCTURE) {
            blazon.field_colour_1 = int16_t(c1);
            consumed = 3;
            int c2 = lookup(3);
            if (blazon.matched_table == MATCHED_TINCTURE) {
                blazon.field_colour_2 = int16_t(c2);
                consumed = 4;
            }
        }
        record_field(FIELD_TINCTURE);
        paint_whole_field(SHIELD.shield_width + 1);
        return consumed;
    }
    int consumed = 1;
    if (word_is(1, "guttee") || word_is(1, "billettee") || word_is(1, "bezantee")) {
        blazon.field_colour_1 = tincture_colour[t];
        // The strewn tincture: the first tincture word after the semé word.
        // Without one, the pieces are gold.
        blazon.field_colour_2 = tincture_colour[TINCTURE_OR];
        for (int i = 2; i < blazon.word_count && i < MAX_WORDS; ++i) {
            int c = lookup(i);
            if (blazon.matched_table == MATCHED_TINCTURE) {
                blazon.field_colour_2 = tincture_colour[c];
                break;
            }
        }
        blazon.group_tincture[g] = word_is(1, "guttee")     ? TINCTURE_GUTTEE
                                   : word_is(1, "bezantee") ? TINCTURE_BEZANTEE
                                                            : TINCTURE_BILLETTEE;
        consumed = 2;
    }
    record_field(FIELD_TINCTURE);
    paint_whole_field(SHIELD.shield_width);
    if (word_is(consumed, "fretty")) {
        // "Argent fretty of six sable": the number of the fret's pieces is
        // read with it (the fretty drawn is one).
        if (word_is(consumed + 1, "of") && is_number_word(word(consumed + 2))) consumed += 2;
        // "Fretty engrailed argent": the fret's line is read and the
        // lattice drawn plain, rather than no fretty at all.
        lookup(consumed + 1);
        if (blazon.matched_table == MATCHED_LINE) ++consumed;
        int c = lookup(consumed + 1);
        bool tincture = blazon.matched_table == MATCHED_TINCTURE;
        if (!tincture && word_is(consumed + 1, "and")) {
            // "Argent fretty and a chief azure": the fret shares the
            // tincture the next group names; that group is read as usual.
            for (int i = consumed + 2; i < blazon.word_count && i < MAX_WORDS && !tincture; ++i) {
                c = lookup(i);
                tincture = blazon.matched_table == MATCHED_TINCTURE;
            }
            consumed += 1;
            if (tincture) {
                // Painted in that tincture; the group itself is still to read.
                const int16_t kept = blazon.group_tincture[g];
                blazon_coat.field.fretty = int16_t(c);
                blazon.group_tincture[g] = int16_t(c);
                add_paint(PAINT_FRETTY);
                blazon.group_tincture[g] = kept;
            }
            return consumed;
        }
        consumed += 2;
        if (tincture) {
            blazon_coat.field.fretty = int16_t(c);
            blazon.group_tincture[g] = int16_t(c);
            add_paint(PAINT_FRETTY);
        }
    }
    return consumed;
}

// "Per bend sinister wavy or and gules": returns the words consumed, or -1
// after a syntax error.
int per_field() {
    int t = lookup(1);
    if (blazon.matched_table != MATCHED_ORDINARY) return syntax_error("Partition expected.", 1), -1;
    blazon.ordinary_type = blazon.field_partition = int16_t(t);
    int k = 2;
    if (std::string_view(word(2)) == "sinister") { // small letters only
        blazon.ordinary_type = ORDINARY_BEND_SINISTER;
        k = 3;
    }
    int c = lookup(k);
    if (blazon.matched_table == MATCHED_LINE) {
        blazon.line_style = int16_t(c);
        c = lookup(++k);
    }
    if (blazon.matched_table == MATCHED_TINCTURE) blazon.field_colour_1 = int16_t(c);
    ++k;
    if (!word_is(k, "and")) return syntax_error("Expecting 'and'.", k), -1;
    c = lookup(++k);
    if (blazon.matched_table != MATCHED_TINCTURE)
        return syntax_error("Expecting second color.", k), -1;
    blazon.field_colour_2 = int16_t(c);
    blazon.group_tincture[current_group()] = int16_t(c);
    counterchange_field_colours();
    record_field(FIELD_DIVIDED);
    add_paint(PAINT_DIVISION);
    return k + 1;
}

// The two tinctures of a field of pieces, read from its own words ("of
// six or and az." once normalized), from word `from` on: the tinctures
// counted in the text as it was typed miss the abbreviated ones ("az."), so
// "Bendy of six or and az." drew a plain field. Where the words do not name
// two, the counted ones stay.
void pieces_tinctures_from_words(int from) {
    constexpr int SCANNED = 6; // line, "of", number, colour, "and", colour
    int found[2], n = 0;
    int16_t saved = blazon.matched_table;
    for (int i = from; i < from + SCANNED && n < 2; ++i) {
        int c = lookup(i);
        if (blazon.matched_table == MATCHED_TINCTURE) found[n++] = c;
    }
    blazon.matched_table = saved;
    if (n < 2) return;
    blazon.field_colour_1 = int16_t(found[0]);
    blazon.field_colour_2 = int16_t(found[1]);
}

// The fields of a lattice of lozenges and the pattern each word names.
struct lattice_field {
    const char* word;
    int16_t pattern;
};
constexpr lattice_field LATTICE_FIELDS[] = {
    {"lozengy", PATTERN_LOZENGY},
    {"fusily", PATTERN_FUSILY},
    {"masculy", PATTERN_MASCULY},
};

// "Lozengy or and azure", "Fusily argent and gules", "Lozengy of twelve
// ...": the lattice in its two tinctures, the ground first, as chequy is
// read. Returns the words consumed, or 0 when the first word names no
// lattice.
int lattice_field_at_start() {
    int16_t pattern = PATTERN_NONE;
    for (const lattice_field& l : LATTICE_FIELDS)
        if (word_is(0, l.word)) pattern = l.pattern;
    if (pattern == PATTERN_NONE) return 0;
    int k = 1;
    if (word_is(k, "of") && is_number_word(word(k + 1))) k += 2;
    int colours[2] = {TINCTURE_OR, TINCTURE_AZURE}, n = 0;
    int consumed = k;
    for (int i = k; i < k + 3 && n < 2; ++i) {
        int c = lookup(i);
        // A colour or a fur; a pattern of its own pair cannot stand in one.
        bool tincture = c < TINCTURE_COUNTERCHANGED || (c >= TINCTURE_ERMINE && c <= TINCTURE_VAIR);
        if (blazon.matched_table == MATCHED_TINCTURE && tincture) {
            colours[n++] = c;
            consumed = i + 1;
        } else if (!word_is(i, "and")) {
            break;
        }
    }
    blazon.field_colour_1 = int16_t(colours[0]);
    blazon.field_colour_2 = int16_t(colours[1]);
    blazon.group_tincture[current_group()] = int16_t(colours[0]);
    record_field(FIELD_TINCTURE);
    blazon_coat.field.pattern = pattern;
    if (coat_paint* p = add_paint(PAINT_FIELD_ROWS, SHIELD.shield_width)) {
        p->pattern = pattern;
        p->pattern_tincture = int16_t(colours[1]);
    }
    return consumed;
}

// "Quarterly per fess indented argent and sable" (quarterly read as gyronny
// of four): the field quarterly, its line of partition on the line per fess
// (or per pale) only. Returns the words consumed, or 0 when the words are
// not so.
int quarterly_per_line() {
    if (!word_is(0, "gyronny") || !word_is(1, "of") || !word_is(2, "four") || !word_is(3, "per"))
        return 0;
    int along = lookup(4);
    if (blazon.matched_table != MATCHED_ORDINARY ||
        (along != ORDINARY_FESS && along != ORDINARY_PALE))
        return 0;
    int line = lookup(5);
    if (blazon.matched_table != MATCHED_LINE) return 0;
    blazon.line_style = int16_t(line);
    blazon.ordinary_type = blazon.field_partition = ORDINARY_CROSS;
    blazon.field_colour_1 = blazon.tincture_mentions[0];
    blazon.field_colour_2 = blazon.tincture_mentions[1];
    pieces_tinctures_from_words(6);
    blazon.group_tincture[current_group()] = blazon.field_colour_2;
    counterchange_field_colours();
    record_field(FIELD_DIVIDED);
    add_paint(PAINT_DIVISION,
              along == ORDINARY_FESS ? QUARTERLY_LINE_ON_FESS : QUARTERLY_LINE_ON_PALE);
    int k = 6;
    // The tinctures and the "and" between them.
    for (int n = 0; n < 3; ++n) {
        lookup(k);
        if (blazon.matched_table != MATCHED_TINCTURE && !word_is(k, "and")) break;
        ++k;
    }
    return k;
}

} // namespace

int lookup_name_tables() {
    const char* w = word(blazon.word_cursor);
    struct table {
        const char* const* names;
        int count;
        int matched;
    };
    const table tables[] = {{tincture_names, TINCTURE_COUNT, MATCHED_TINCTURE},
                            {ordinary_names.data(), ORDINARY_COUNT, MATCHED_ORDINARY},
                            {line_names, LINE_COUNT, MATCHED_LINE}};
    for (const table& tb : tables)
        for (int i = 0; i < tb.count; ++i)
            if (strcasecmp(w, tb.names[i]) == 0) {
                blazon.matched_table = int16_t(tb.matched);
                return i;
            }
    blazon.matched_table = MATCHED_NONE;
    return 0;
}

int parse_pieces() {
    return parse_pieces_from(0);
}

int parse_pieces_from(int skipped) {
    blazon.line_style = LINE_PLAIN;
    int n = 2 + skipped;
    int c = lookup(1 + skipped);
    if (blazon.matched_table == MATCHED_LINE) {
        blazon.line_style = int16_t(c);
        n = 3 + skipped;
    }
    int consumed = 2 + skipped;
    blazon.piece_count = 8;
    for (int i = 0; i < NUMBER_WORD_COUNT; ++i)
        if (word_is(n, number_words[i])) {
            blazon.piece_count = int16_t(i);
            consumed = n + 1 + 3; // the number and, normally, colour "and" colour
            break;
        }
    blazon.field_colour_1 = blazon.tincture_mentions[0];
    blazon.field_colour_2 = blazon.tincture_mentions[1];
    pieces_tinctures_from_words(1 + skipped);
    return consumed;
}

int parse_field() {
    blazon.field_partition = blazon.ordinary_type = ORDINARY_NONE;
    blazon.line_style = LINE_PLAIN;
    blazon.word_cursor = 0;
    int t = lookup(0);
    int consumed;
    if (int quarterly = quarterly_per_line()) {
        consumed = quarterly;
    } else if (blazon.matched_table == MATCHED_ORDINARY) {
        blazon.ordinary_type = blazon.field_partition = int16_t(t);
        // "Bendy sinister of six": the pieces run the other way.
        bool sinister = t == ORDINARY_BENDY && std::string_view(word(1)) == "sinister";
        consumed = parse_pieces_from(sinister ? 1 : 0);
        counterchange_field_colours();
        record_field(FIELD_PIECES);
        blazon_coat.field.sinister = sinister;
        coat_paint* p = add_paint(PAINT_DIVISION);
        if (p && sinister) p->arg = PIECES_SINISTER;
    } else if (int lattice = lattice_field_at_start()) {
        consumed = lattice;
    } else if (word_is(0, "per")) {
        consumed = per_field();
        if (consumed < 0) return 1;
    } else {
        blazon.group_tincture[current_group()] = int16_t(t);
        if (blazon.matched_table != MATCHED_TINCTURE)
            return syntax_error("Color or partition required.", 0);
        consumed = tincture_field(t);
    }
    remove_words(consumed);
    return 0;
}
