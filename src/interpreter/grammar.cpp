// The grammar of ordinaries and charges: one left-to-right pass over the
// classified words after the field, with a word of look-behind and a few of
// look-ahead. It builds groups (an ordinary, or a set of like charges) and
// places each in the coat as soon as it is complete; rows, orles and cotises it places
// itself. It never reports errors: a word that fits no rule is skipped.
//
// The rules are tried in order for the word at word_cursor (cur); W(i),
// C(i), V(i) and V2(i) are word i, its category and values. A position
// outside the words holds no word: empty, category -1.
#include "interpreter/grammar.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "interpreter/adorn.h"
#include "interpreter/dictionary_source.h"
#include "interpreter/field.h"
#include "interpreter/model.h"
#include "interpreter/placement.h"
#include "interpreter/text.h"
#include "platform/system.h"

grammar_state grammar = {};

namespace {

// A run ends after this many rule applications: the rules always move on or
// finish a group, but a damaged blazon must not keep the program busy.
constexpr int MAX_STEPS = 1000;
constexpr int ORLE_CHARGES = 8;                    // "an orle of martlets": as many as its places
constexpr int MAX_PER_ROW = 16;                    // charges drawn in one row of a row arrangement
constexpr int MAX_VARIANT_DIGITS = 3;              // digits of a picture variant
constexpr int MAX_MULLET_POINTS = 9;               // a mullet of more points is drawn as of nine
constexpr const char* JESSANT_PICTURE = "leoplis"; // a leopard's face jessant-de-lys
constexpr int LABEL_POINTS = 3;                    // a label's points when the blazon names none
constexpr int MAX_LABEL_POINTS = 9;                // more are drawn as nine
constexpr double CROSSED_SCALE = 1.5;              // two long charges crossed in saltire
constexpr int MAX_STRIPES = 16;                    // "a chief paly of sixteen" at most

int& cur() {
    return grammar.cursor;
}
int count() {
    return blazon.word_count < MAX_WORDS ? blazon.word_count : MAX_WORDS;
}
bool in_words(int i) {
    return i >= 0 && i < count();
}
const char* W(int i) {
    return in_words(i) ? blazon.words[i] : "";
}
int C(int i) {
    return in_words(i) ? blazon.word_category[i] : int(CATEGORY_UNKNOWN);
}
int V(int i) {
    return in_words(i) ? blazon.word_value[i] : 0;
}
int V2(int i) {
    return in_words(i) ? blazon.word_value2[i] : 0;
}
bool is(int i, const char* text) {
    return std::strcmp(W(i), text) == 0;
}
bool contains(int i, const char* text) {
    return std::strstr(W(i), text) != nullptr;
}
bool is_charge_category(int c) {
    return c == CATEGORY_SUB_ORD || (c >= CATEGORY_BEAST && c <= CATEGORY_BIRD);
}

int g() {
    return current_group();
}
int16_t& tincture() {
    return blazon.group_tincture[g()];
}
bool has_tincture() {
    return tincture() != TINCTURE_NONE;
}
bool has_kind() {
    return blazon.group_kind[g()] != CATEGORY_NONE;
}
// A field of another group, when that group exists.
int16_t* other(int16_t (&field)[MAX_GROUPS], int group) {
    return group >= 0 && group < MAX_GROUPS ? &field[group] : nullptr;
}

bool run_over() {
    return cur() >= count() || grammar.ended;
}

// "A crosier and a sword in saltire": two single charges of different kinds
// in one arrangement, the position named after the second. Both are drawn
// crossed, as two of a kind in saltire are; alone, the second would stand
// over the first at the fess point.
void cross_two_in_saltire() {
    const int e = g(), d = g() - 1;
    if (d < 0 || blazon.charge_count[e] != 1 || blazon.charge_count[d] != 1) return;
    if (!blazon.group_in[e] || blazon.group_location[e] != ORDINARY_SALTIRE) return;
    if (!is_charge_category(blazon.group_kind[e]) || !is_charge_category(blazon.group_kind[d]))
        return;
    if (blazon.group_in[d] || blazon.group_on[d] || blazon.group_between[d] || grammar.semy[d])
        return;
    cross_in_saltire(d, e, CROSSED_SCALE);
}

// The charges of a group named in quarters of the field ("in the first
// and fourth quarters a dove"): as many as named in each quarter, at its
// middle, in a small row or two where there are several. Places them and
// marks the group placed. False when the group names no quarter.
bool place_in_quarters() {
    const int16_t mask = blazon.group_quarters[g()];
    if (mask == 0) return false;
    // The middles of the four quarters; the lower two stand in from the
    // sides, where the shield narrows.
    constexpr int MIDDLES[4][2] = {{70, 60}, {210, 60}, {76, 165}, {204, 165}};
    constexpr int STEP = 44; // between charges of one quarter
    const int n = blazon.charge_count[g()] < 1 ? 1 : blazon.charge_count[g()];
    blazon.picture_loaded = 0;
    blazon.charge_scale = n == 1 ? 2.0 : n == 2 ? 3.0 : 3.5;
    for (int q = 0; q < 4; ++q) {
        if (!(mask & (1 << q))) continue;
        // Rows of two above one ("two and one"), three and more in rows of three.
        const int per_row = n <= 3 ? 2 : 3, rows = (n + per_row - 1) / per_row;
        for (int k = 0; k < n && k < MAX_PER_ROW; ++k) {
            const int row = k / per_row;
            const int in_row = row == rows - 1 ? n - row * per_row : per_row;
            const int col = k % per_row;
            blazon.charge_x = int16_t(MIDDLES[q][0] + (2 * col - (in_row - 1)) * STEP / 2);
            blazon.charge_y = int16_t(MIDDLES[q][1] + (2 * row - (rows - 1)) * STEP / 2);
            place_charge();
        }
    }
    grammar.rows[g()] = 1;
    return true;
}

// Whether group e has anything drawn: a charge, bars, an ordinary.
bool group_drawn(int e) {
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i)
        if (blazon_coat.charges[i].group == e) return true;
    for (int i = 0; i < blazon_coat.paint_count && i < COAT_MAX_PAINTS; ++i)
        if (blazon_coat.paints[i].group == e && blazon_coat.paints[i].op != PAINT_FIELD_ROWS)
            return true;
    return false;
}

// Charges between a chevron or a fess in numbers the placement has no
// places for ("a chevron between four fleurs-de-lis", "a fess between five
// mullets"): rather than none, they are drawn in rows in the spaces above
// and below it, the greater share in chief (beside the chevron's point,
// divided between its two sides).
void place_between_in_rows() {
    const int e = g(), n = blazon.charge_count[e];
    if (e == 0 || !blazon.group_between[e] || n < 2 || n > MAX_PER_ROW) return;
    // Bars, frets and the like are drawn by their own drawers.
    if (!is_charge_category(blazon.group_kind[e]) || blazon.group_kind[e] == CATEGORY_SUB_ORD ||
        grammar.semy[e] || group_drawn(e))
        return;
    const coat_group* under = coat_group_at(blazon_coat, e - 1);
    if (!under || (under->ordinary != ORDINARY_CHEVRON && under->ordinary != ORDINARY_FESS)) return;
    const bool chevron = under->ordinary == ORDINARY_CHEVRON;
    // A chevron's chief charges are shared alike between its sides.
    const int first_base = chevron ? (n <= 5 ? n / 2 : n / 3) : n / 2;
    const int chief = chevron ? (n - first_base) / 2 * 2 : n - first_base, base = n - chief;
    constexpr int CHIEF_Y = 42, BASE_Y = 198;
    blazon.picture_loaded = 0;
    blazon.charge_scale = n <= 4 ? 2.5 : n <= 6 ? 3.0 : 3.5;
    auto row = [](int k, int y, int left, int right) {
        for (int i = 0; i < k; ++i) {
            blazon.charge_x = int16_t(left + (right - left) * (2 * i + 1) / (2 * k));
            blazon.charge_y = int16_t(y);
            place_charge();
        }
    };
    if (chevron) {
        // Either side of the chevron's point, dexter first; more than three
        // a side in two rows, the lower one outward, where the arm falls.
        constexpr int UPPER_Y = 30, LOWER_Y = 80, MOST_IN_ROW = 3;
        const int W = SHIELD.shield_width;
        auto side = [&](int k, bool dexter) {
            auto span = [&](int from, int to, int y, int m) {
                dexter ? row(m, y, from, to) : row(m, y, W - to, W - from);
            };
            if (k <= MOST_IN_ROW) {
                span(0, 120, CHIEF_Y, k);
            } else {
                span(0, 120, UPPER_Y, (k + 1) / 2);
                span(0, 80, LOWER_Y, k / 2);
            }
        };
        side((chief + 1) / 2, true);
        side(chief / 2, false);
        row(base, BASE_Y, 60, W - 60);
    } else {
        row(chief, CHIEF_Y, 0, SHIELD.shield_width);
        row(base, BASE_Y, 30, SHIELD.shield_width - 30);
    }
}

void conjoin_touching();

// "A falcon perched on a hand", "an eagle standing on a billet", "a falcon
// preying on a cock": the charge that bears the beast or bird is drawn in
// the lower part of the field, the beast or bird above it, both smaller than
// either alone. Each group must hold one charge.
void stack_on_bearer() {
    const int lower = g(), upper = blazon.group_bearing[lower] - 1;
    if (upper < 0 || upper >= lower) return;
    int n_upper = 0, n_lower = 0;
    double upper_scale = 1, lower_scale = 1;
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i) {
        const coat_charge& c = blazon_coat.charges[i];
        if (c.group == upper) ++n_upper, upper_scale = c.scale;
        if (c.group == lower) ++n_lower, lower_scale = c.scale;
    }
    if (n_upper != 1 || n_lower != 1) return;
    constexpr double UPPER_SCALE = 1.6, LOWER_SCALE = 2.2;
    constexpr int UPPER_Y = 100, LOWER_Y = 175;
    move_group(upper, SHIELD.width_half, UPPER_Y, std::max(upper_scale, UPPER_SCALE));
    move_group(lower, SHIELD.width_half, LOWER_Y, std::max(lower_scale, LOWER_SCALE));
}

// Charges set about each charge before, one to each and as large: "three
// estoiles each enclosed by a crescent", "three crosiers each enfiled with a
// stag's head", "each within a chaplet", "between the horns of each a
// mullet". Marked per group, drawn at the scale of the charge each is about.
int16_t about_each[MAX_GROUPS];
// Its values: a charge enfiled with (or within) another keeps its size; one
// enclosed by another shrinks within it.
constexpr int16_t ABOUT_ALONGSIDE = 1, ABOUT_ENCLOSING = 2;

// The number of words of such a phrase at c, else 0.
int about_each_words(int c) {
    constexpr const char* PARTICIPLES[] = {"enclosed", "enfiled", "encircled", "environed",
                                           "surrounded"};
    if (is(c, "each") && is(c + 1, "within")) return 2;
    if (is(c, "each") && (is(c + 2, "by") || is(c + 2, "with")))
        for (const char* word : PARTICIPLES)
            if (is(c + 1, word)) return 3;
    if ((is(c, "between") || is(c, "inter")) && is(c + 1, "the") && is(c + 2, "horns") &&
        is(c + 3, "of") && is(c + 4, "each"))
        return 5;
    return 0;
}

// The charges of group g about the charges of the group before are drawn as
// large as those.
void scale_about_each(int g) {
    if (!about_each[g]) return;
    // Each lies at the centre of the one it is about (matched by place),
    // at its scale; that one shrinks within it, as a charge on a charge.
    constexpr double WITHIN = 2.0, SMALLEST = 5.0;
    double at_scale[COAT_MAX_CHARGES] = {};
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i)
        at_scale[i] = blazon_coat.charges[i].scale;
    auto rescale = [g, &at_scale](coat_charge& c) {
        for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i) {
            const coat_charge& u = blazon_coat.charges[i];
            if (u.group != g - 1 || u.x != c.x || u.y != c.y) continue;
            if (c.group == g) c.scale = at_scale[i];
            if (c.group == g - 1 && about_each[g] == ABOUT_ENCLOSING)
                c.scale = at_scale[i] * WITHIN < SMALLEST ? at_scale[i] * WITHIN : SMALLEST;
        }
    };
    for (int i = 0; i < blazon_coat.paint_count && i < COAT_MAX_PAINTS; ++i)
        if (blazon_coat.paints[i].op == PAINT_CHARGE) rescale(blazon_coat.paints[i].charge);
    for (int i = 0; i < blazon_coat.charge_count; ++i) rescale(blazon_coat.charges[i]);
}

// "Three pairs of keys": each pair two charges crossed in saltire ("in
// saltire" after them says it of each pair). Marked per group.
int16_t pairs[MAX_GROUPS];

// "Pairs of" (or "pair of") after the number: true when read.
bool pairs_of_rule(int c) {
    if (!(is(c, "pairs") || is(c, "pair")) || !is(c + 1, "of") || has_kind() ||
        blazon.charge_count[g()] == 0)
        return false;
    // A pair that is one thing ("a pair of balances", "of compasses") or
    // that is not crossed (wings, a vol) is read as before.
    constexpr const char* NOT_CROSSED[] = {"balance", "scale",    "compass",   "bellow", "shear",
                                           "tong",    "barnacle", "spectacle", "wing"};
    for (const char* word : NOT_CROSSED)
        if (contains(c + 2, word)) return false;
    pairs[g()] = 1;
    cur() = c + 2;
    return true;
}

// Before placing: a pair's "in saltire" is its own, not the group's.
void pairs_in_saltire(int g) {
    if (pairs[g] && blazon.group_in[g] && blazon.group_location[g] == ORDINARY_SALTIRE)
        blazon.group_in[g] = 0, blazon.group_location[g] = 0;
}

// After placing: each charge of a pair group turned bendwise and joined by
// its fellow, mirrored to cross it; its painting's entries follow.
void cross_pairs(int g) {
    if (!pairs[g]) return;
    const int charges = blazon_coat.charge_count, paints = blazon_coat.paint_count;
    for (int i = 0; i < charges && i < COAT_MAX_CHARGES; ++i) {
        coat_charge& c = blazon_coat.charges[i];
        if (c.group != g || blazon_coat.charge_count >= COAT_MAX_CHARGES) continue;
        for (int k = 0; k < paints && k < COAT_MAX_PAINTS; ++k) {
            coat_paint& p = blazon_coat.paints[k];
            if (p.op != PAINT_CHARGE || p.charge.group != g || p.charge.x != c.x ||
                p.charge.y != c.y || p.charge.bendwise)
                continue;
            p.charge.bendwise = true, p.charge.mirrored = false;
            if (blazon_coat.paint_count >= COAT_MAX_PAINTS) continue;
            coat_paint& fellow = blazon_coat.paints[blazon_coat.paint_count++];
            fellow = p;
            fellow.charge.mirrored = true;
        }
        c.bendwise = true, c.mirrored = false;
        coat_charge& fellow = blazon_coat.charges[blazon_coat.charge_count++];
        fellow = c;
        fellow.mirrored = true;
    }
}

// "On three bezants a pheon", "on each of three crescents a mullet": what
// follows charges (not an ordinary) that something lies on is one on each of
// them, wherever they were drawn as pictures.
void on_each_after_charges() {
    const int before = g() - 1;
    if (before < 0 || grammar.on_each[g()] || blazon.group_on[before] != 1) return;
    int16_t kind = blazon.group_kind[before];
    if (kind != CATEGORY_ROUNDEL && !is_charge_category(kind)) return;
    // "On a banner argent a canton azure": an ordinary or a canton is the
    // shield's own, wherever it is named.
    if (blazon.group_kind[g()] == CATEGORY_PARTITION || blazon.group_kind[g()] == CATEGORY_SUB_ORD)
        return;
    // One on each: "on an escutcheon three mullets" are the escutcheon's
    // own charges, "on the lower as many escallops" lie on a bar.
    if (blazon.charge_count[g()] != 1) return;
    // What it lies on is drawn, and as itself: on a charge not understood
    // ("on a ground in base"), the stand-by in its place, it is not set.
    bool drawn = false;
    for (int i = 0; i < blazon_coat.paint_count && i < COAT_MAX_PAINTS; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != before) continue;
        if (p.stand_by) return;
        drawn = true;
    }
    if (drawn) grammar.on_each[g()] = 1;
}

// Draws the group, opens the next one and steps back one word.
void finish_group() {
    on_each_after_charges();
    record_group(g());
    if (coat_group* r = coat_group_at(blazon_coat, g())) r->finished = true;
    blazon.word_cursor = int16_t(cur());
    place_in_quarters();
    pairs_in_saltire(g());
    place_group();
    cross_pairs(g());
    scale_about_each(g());
    place_between_in_rows();
    conjoin_touching();
    stack_on_bearer();
    face_pair(g());
    cross_two_in_saltire();
    if (blazon.group_on_breast[g()] > 0) lay_on_breast(g(), blazon.group_on_breast[g()] - 1);
    place_adornments_after(g());
    blazon.ordinary_variant = VARIANT_PLAIN;
    grammar.divided = 0;
    ++blazon.group_index;
    --cur();
    // Groups past the table are dropped: the run ends with the tenth.
    if (blazon.group_index >= MAX_GROUPS) {
        blazon.group_index = MAX_GROUPS - 1;
        grammar.ended = 1;
    }
}

// Finishes the group and reads on from the word now current: finish_group
// leaves the cursor one word back, this puts it where it was.
void finish_group_keeping_place() {
    int resume = cur();
    finish_group();
    cur() = resume;
}

// Close by look-ahead: the group takes the first tincture further on, is
// finished, and the run resumes at k.
void close_by_look_ahead(int k) {
    for (int i = cur() + 1; i < count(); ++i)
        if (C(i) == CATEGORY_COLOR) {
            tincture() = int16_t(V(i));
            break;
        }
    finish_group();
    cur() = k;
}

// Whether the post-descriptor at i switches an ordinary's outline (voided,
// fimbriated) rather than naming a picture variant.
bool outline_switch(int i) {
    return C(i) == CATEGORY_POST_DESCRIP && (V2(i) == POST_VOIDED || V2(i) == POST_FIMBRIATED);
}

// Appends the digits of the post-descriptors of class k that follow. An
// outline switch is no digit: "a fess gules fimbriated or" is edged, not a
// picture variant of the fess.
void variant_digits(int k) {
    while (C(cur() + 1) == CATEGORY_POST_DESCRIP && V(cur() + 1) == k &&
           !outline_switch(cur() + 1)) {
        // One digit a post-descriptor, three at most: a value above 9 keeps
        // its last digit.
        char* variant = blazon.group_variant[g()];
        size_t len = std::strlen(variant);
        if (len < MAX_VARIANT_DIGITS) {
            int digit = V2(cur() + 1) % 10;
            variant[len] = char('0' + (digit < 0 ? -digit : digit));
            variant[len + 1] = 0;
        }
        ++cur();
        if (is(cur() + 1, "and") && C(cur() + 2) == CATEGORY_POST_DESCRIP) ++cur();
    }
}

// Rows of charges: "three, two and one".
void row_arrangement() {
    int n = 0, s = count();
    for (int i = cur(); i < count(); ++i) {
        if (is(i, "and")) {
            if (C(i + 1) == CATEGORY_NUMBER && n < MAX_ROWS)
                grammar.row_sizes[n++] = int16_t(V(i + 1));
            s = i + 1;
            break;
        }
        if (C(i) == CATEGORY_NUMBER && n < MAX_ROWS) grammar.row_sizes[n++] = int16_t(V(i));
    }
    cur() = s + 1;
    grammar.rows[g()] = 1;
    // Smaller where a row holds four or more, or there are four rows or
    // more, so that the charges of a row stand apart.
    int widest = 0;
    for (int r = 0; r < n; ++r)
        if (grammar.row_sizes[r] > widest) widest = grammar.row_sizes[r];
    blazon.charge_scale = widest >= 5 ? 3.5 : widest >= 4 || n >= 4 ? 3.0 : 2.0;
    blazon.picture_loaded = 0;
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    for (int r = 0; r < n; ++r) {
        blazon.charge_y = int16_t((r + 1) * (H / (n + 1)));
        int per_row = grammar.row_sizes[r] > 0 ? grammar.row_sizes[r] : 0;
        int w = W / (per_row + 1);
        for (int k = 1; k <= per_row && k <= MAX_PER_ROW; ++k) {
            blazon.charge_x = int16_t(k * w);
            place_charge();
        }
    }
}

// The ordinary the cotises go beside: where the group before was placed, or
// the ordinary it names.
void cotise_ordinary() {
    int before = g() - 1;
    if (before < 0) return;
    if (blazon.group_location[before] != LOCATION_NONE) {
        blazon.ordinary_type = blazon.group_location[before];
        return;
    }
    copy_bounded(blazon.words[0], WORD_SIZE, blazon.group_name[before]);
    int16_t saved = blazon.word_cursor;
    blazon.word_cursor = 0;
    int t = lookup_name_tables();
    blazon.word_cursor = saved;
    if (blazon.matched_table == MATCHED_ORDINARY) blazon.ordinary_type = int16_t(t);
}

// The cotise procedure, from the word at p; `counted` cotises on each side
// unless "double" says two.
void cotise(int p, int counted = 1) {
    blazon.cotise_count = int16_t(counted);
    if (is(p, "double")) {
        blazon.cotise_count = 2;
        p += 2;
    } else {
        p += 1;
    }
    if (C(p) == CATEGORY_STYLE) blazon.cotise_line = int16_t(V(p++));
    if (C(p) == CATEGORY_COLOR)
        blazon.cotise_tincture = int16_t(V(p++));
    else if (int16_t* t = other(blazon.group_tincture, g() - 1))
        blazon.cotise_tincture = *t;
    cotise_ordinary();
    if (is(p, "between")) {
        blazon.group_between[g()] = 1;
        ++p;
    }
    record_cotises(g() - 1);
    paint_cotises();
    cur() = p;
}

// "A bend between two cotises sable", "on a bend between four cotises": the
// number before the cotises counts them, and no charges of the group that
// holds it. Two are one on each side, four double cotises. The "between"
// before the number belonged to the cotises, unless "and" goes on to the
// charges the ordinary also stands between ("... two cotises or and six
// martlets"). True when the group held such a number and the cotises were
// read.
bool counted_cotises(int w) {
    int16_t& n = blazon.charge_count[g()];
    if (has_kind() || has_tincture() || n < 2 || C(w - 1) != CATEGORY_NUMBER) return false;
    int counted = n >= 4 ? 2 : 1;
    n = 0;
    cotise(w, counted);
    if (!is(cur(), "and")) blazon.group_between[g()] = 0;
    return true;
}

void set_between_of_next() {
    if (int16_t* b = other(blazon.group_between, g() + 1)) *b = 1;
}

// The words that make an ordinary or a charge of two tinctures in pieces:
// "a bordure compony or and azure", "a bend lozengy argent and gules".
struct varied_word {
    const char* word;
    int16_t pattern; // PATTERN_*
};
constexpr varied_word VARIED_WORDS[] = {
    {"compony", PATTERN_COMPONY}, {"countercompony", PATTERN_COUNTER_COMPONY},
    {"gobony", PATTERN_COMPONY},  {"gobonated", PATTERN_COMPONY},
    {"lozengy", PATTERN_LOZENGY}, {"fusily", PATTERN_FUSILY},
    {"masculy", PATTERN_MASCULY},
};

// The tincture an ordinal word at i names ("first", "second" ... "field"):
// the one named so in the blazon; -1 when the word is none or no such
// tincture was named.
int named_tincture(int i) {
    constexpr const char* ORDINALS[] = {"first", "second", "third", "fourth"};
    int n = -1;
    for (int k = 0; k < int(std::size(ORDINALS)); ++k)
        if (is(i, ORDINALS[k])) n = k;
    if (is(i, "field")) {
        if (blazon.tincture_mention_count == 0) return -1;
        return blazon.tincture_mentions[0];
    }
    // "Chequy or and azure ... as the first" is Or: the pattern's word is
    // no tincture of its own, its two tinctures follow it.
    for (int k = 0; n >= 0 && k < blazon.tincture_mention_count && k < MAX_MENTIONS; ++k) {
        int16_t t = blazon.tincture_mentions[k];
        if (t == TINCTURE_CHEQUY || t == TINCTURE_VAIRE) continue;
        if (n-- == 0) return t;
    }
    return -1;
}

// "per pale" (or any partition, with its line) or a word of pieces inside a
// charge or an ordinary already named: the division is read and not taken
// for an ordinary of its own, and the charge takes its first tincture; a
// word of a pattern gives the group its pattern, whose second tincture
// follows the first ("compony argent and azure").
bool divided_charge(int w) {
    if (!has_kind()) return false;
    int p = w + 1;
    bool varied = false;
    for (const varied_word& v : VARIED_WORDS)
        if (is(w, v.word)) {
            varied = true;
            if (int16_t* pattern = other(blazon.group_pattern, g())) *pattern = v.pattern;
        }
    if (!varied) {
        if (!is(w, "per") || C(w + 1) != CATEGORY_PARTITION) return false;
        // Per pale and per fess are drawn in their halves.
        int16_t halves = V(w + 1) == ORDINARY_PALE   ? PATTERN_PER_PALE
                         : V(w + 1) == ORDINARY_FESS ? PATTERN_PER_FESS
                                                     : PATTERN_NONE;
        if (int16_t* pattern = other(blazon.group_pattern, g())) *pattern = halves;
        p = w + 2;
        if (is(p, "sinister")) ++p;
        if (C(p) == CATEGORY_STYLE) ++p;
    }
    grammar.divided = 1;
    cur() = p;
    return true;
}

// Whether the position named at i ("in chief", "in the dexter chief point")
// is followed by a charge of its own, "a", "an" or a number: the group
// before it, still waiting for its tincture, is complete ("a fess dancetty
// in chief a martlet gules": the fess is not placed in chief).
bool position_opens_charges(int i) {
    int k = i + 1;
    if (C(i) == CATEGORY_PARTITION && V(i) == ORDINARY_BEND_SINISTER && C(k) == CATEGORY_PARTITION)
        ++k; // "in sinister chief"
    if (is(k, "point")) ++k;
    return is(k, "a") || is(k, "an") || C(k) == CATEGORY_NUMBER;
}

// The word "in" that opens the position named by the ordinary word at i:
// "in chief", "in dexter chief", "in the chief", "in the dexter chief", "in
// the centre chief"; -1 when no position opens there.
// "In the" with no side or centre opens a position only where charges of
// its own follow: "three piles meeting in the base argent" names where the
// piles meet.
int position_opened_at(int i) {
    int k = i - 1;
    bool side = is(k, "dexter") || is(k, "centre") || is(k, "middle");
    if (side) --k;
    if (is(k, "the")) {
        --k;
        if (!side && !position_opens_charges(i)) return -1;
    }
    return is(k, "in") ? k : -1;
}

// "A sinister hand", "three sinister gauntlets": "sinister" before a charge
// word is the side of the charge, not the bend sinister; the charge is drawn
// by its own picture.
bool side_of_charge(int i) {
    return is(i, "sinister") && is_charge_category(C(i + 1));
}

// "A cross gyronny of four sable and gules", "on a chief paly of six", "a
// fess bendy of ten or and azure": a word of a field of pieces after a
// charge or an ordinary already named divides it, as "per pale" does; its
// number of pieces is read with it, and the charge takes its first
// tincture (the painters draw it whole).
bool pieces_of_charge(int w) {
    if (!has_kind() || has_tincture() || C(w) != CATEGORY_PARTITION) return false;
    if (V(w) < ORDINARY_GYRONNY || V(w) > ORDINARY_CHEVRONNY) return false;
    // An ordinary quarterly of two tinctures (normalized "gyronny of four")
    // is drawn in its quarters: the ordinary's own rule reads it.
    if (V(w) == ORDINARY_GYRONNY && blazon.group_kind[g()] == CATEGORY_PARTITION &&
        is(w + 1, "of") && is(w + 2, "four") && C(w + 3) == CATEGORY_COLOR && is(w + 4, "and") &&
        C(w + 5) == CATEGORY_COLOR)
        return false;
    int p = w + 1;
    if (C(p) == CATEGORY_STYLE) ++p;
    int pieces = PATTERN_PIECES_UNNAMED;
    if (is(p, "of") && C(p + 1) == CATEGORY_NUMBER) pieces = V(p + 1), p += 2;
    // Paly, barry and bendy are drawn in their stripes, of the two tinctures
    // that follow; the others whole, in the first.
    const int16_t stripes = V(w) == ORDINARY_PALY    ? PATTERN_PALY
                            : V(w) == ORDINARY_BARRY ? PATTERN_BARRY
                            : V(w) == ORDINARY_BENDY ? PATTERN_BENDY
                                                     : PATTERN_NONE;
    if (stripes != PATTERN_NONE && pieces >= 2 && pieces <= MAX_STRIPES) {
        blazon.group_pattern[g()] = stripes;
        blazon.group_pattern_pieces[g()] = int16_t(pieces);
    }
    grammar.divided = 1;
    cur() = p;
    return true;
}

// A label's points after its word, from k: "of five points", "of five"
// before its tincture (the book leaves the word out), "of as many points"
// (as the nearest earlier group of several). Returns the words read; the
// points are set when named.
int label_points_named(int k, int& points) {
    if (!is(k, "of")) return 0;
    if (C(k + 1) == CATEGORY_NUMBER && std::strncmp(W(k + 2), "point", 5) == 0) {
        points = V(k + 1);
        return 3;
    }
    if (C(k + 1) == CATEGORY_NUMBER && C(k + 2) == CATEGORY_COLOR) {
        points = V(k + 1);
        return 2;
    }
    if (is(k + 1, "as") && is(k + 2, "many") && std::strncmp(W(k + 3), "point", 5) == 0) {
        for (int e = g() - 1; e >= 0; --e)
            if (blazon.charge_count[e] > 1) {
                points = blazon.charge_count[e];
                break;
            }
        return 4;
    }
    return 0;
}

// An ordinary quarterly of two tinctures at word i ("quarterly gules and
// ermine", which normalization reads as gyronny of four) after the
// ordinary's own word: its tinctures taken, the group finished.
bool ordinary_quarterly(int i) {
    if (V(i) != ORDINARY_GYRONNY || blazon.group_kind[g()] != CATEGORY_PARTITION) return false;
    if (!is(i + 1, "of") || !is(i + 2, "four") || C(i + 3) != CATEGORY_COLOR || !is(i + 4, "and") ||
        C(i + 5) != CATEGORY_COLOR)
        return false;
    tincture() = int16_t(V(i + 3));
    grammar.quarterly[g()] = int16_t(V(i + 5));
    cur() = i + 6;
    finish_group_keeping_place();
    if (cur() >= count()) grammar.ended = 1;
    return true;
}

// Whether the group before is an ordinary that charges lie on ("on a chief
// gules a saltire or"): an ordinary named next is a charge on it, drawn
// small as its picture, never across the whole field. Charges between
// may come first: "on a cross flory between four escallops argent another
// cross".
bool on_the_ordinary_before() {
    int e = g() - 1;
    if (e > 0 && blazon.group_between[e] == 1) --e;
    return e >= 0 && blazon.group_on[e] == 1 && blazon.group_kind[e] == CATEGORY_PARTITION &&
           blazon.charge_count[g()] <= 1;
}

// "Another" on an ordinary: "on a cross azure another of the first" is a
// cross on the cross, the picture of the ordinary before; "another cross
// humetty" names its own charge, read as after "a". True when read.
bool another_word() {
    if (!is(cur(), "another") || blazon.charge_count[g()] != 0) return false;
    // Only on what it lies on: elsewhere ("three bars (another or)") it is
    // another family's version of the coat, and draws nothing.
    int e = g() - 1;
    if (e > 0 && blazon.group_between[e] == 1) --e;
    if (!grammar.on_each[g()] && (e < 0 || blazon.group_on[e] != 1)) return false;
    blazon.charge_count[g()] = 1;
    ++cur();
    if (C(cur()) == CATEGORY_PARTITION || is_charge_category(C(cur()))) return true;
    for (int e = g() - 1; e >= 0; --e) {
        if (!blazon.group_name[e][0]) continue;
        int16_t kind = blazon.group_kind[e];
        blazon.group_kind[g()] = kind == CATEGORY_PARTITION ? int16_t(CATEGORY_THING) : kind;
        set_group_name(g(), blazon.group_name[e]);
        break;
    }
    return true;
}

// The charges an ordinary may be made of, conjoined along it: "a fess of
// four fusils", "a bend fusily gules" (one tincture: of fusils, not a
// pattern of two).
struct conjoined_piece {
    const char* plural; // "a fess of four fusils"
    const char* pieces; // "a bend fusily"
    const char* name;   // the charge's picture
    int width, height;  // the picture's, in shield pixels at scale 1
};
constexpr conjoined_piece CONJOINED_PIECES[] = {
    {"fusils", "fusily", "fusil", 66, 106},
    {"lozenges", "lozengy", "lozenge", 105, 108},
    {"mascles", "masculy", "mascle", 105, 108},
};
constexpr int CONJOINED_ALONG_FESS = 5; // "a fess fusily": fusils across the shield
constexpr int CONJOINED_ALONG_PALE = 4;

// The group, an ordinary `type` just named, becomes `n` charges of `name`
// conjoined in its place, read as "five fusils conjoined in fess" is.
void ordinary_of_charges(int type, int n, const char* name) {
    set_group_name(g(), name);
    blazon.group_kind[g()] = CATEGORY_THING;
    blazon.charge_count[g()] = int16_t(n);
    blazon.group_in[g()] = 1;
    blazon.group_location[g()] = int16_t(type);
    grammar.conjoined[g()] = 1;
    grammar.last_charge_class = CATEGORY_THING;
}

// Fusils, lozenges or mascles conjoined in fess, in pale or in bend, drawn
// so large that each meets the next: side by side across a fess, point to
// point down a pale or (turned bendwise) along a bend.
void conjoin_touching() {
    const int e = g();
    const int type = blazon.group_location[e];
    if (!grammar.conjoined[e] || !blazon.group_in[e]) return;
    if (type != ORDINARY_FESS && type != ORDINARY_PALE && type != ORDINARY_BEND) return;
    const conjoined_piece* piece = nullptr;
    for (const conjoined_piece& p : CONJOINED_PIECES)
        if (std::strcmp(blazon.group_name[e], p.name) == 0 ||
            std::strcmp(blazon.group_name[e], p.plural) == 0)
            piece = &p;
    if (!piece) return;
    const coat_charge* first = nullptr;
    double apart = 0;
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i) {
        const coat_charge& c = blazon_coat.charges[i];
        if (c.group != e) continue;
        if (!first) {
            first = &c;
        } else {
            apart = std::hypot(c.x - first->x, c.y - first->y);
            break;
        }
    }
    if (apart <= 0) return;
    double scale = (type == ORDINARY_FESS ? piece->width : piece->height) / apart;
    scale = std::clamp(scale, 1.0, 3.5);
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i)
        if (blazon_coat.charges[i].group == e) blazon_coat.charges[i].scale = scale;
    for (int i = 0; i < blazon_coat.paint_count && i < COAT_MAX_PAINTS; ++i)
        if (blazon_coat.paints[i].op == PAINT_CHARGE && blazon_coat.paints[i].charge.group == e)
            blazon_coat.paints[i].charge.scale = scale;
}

bool conjoined_along(int type) {
    return type == ORDINARY_FESS || type == ORDINARY_BEND || type == ORDINARY_PALE ||
           type == ORDINARY_CHEVRON;
}

// "A fess of four fusils", "a bend of five lozenges": the ordinary named at
// w is its charges conjoined. True when read; the run goes on after them.
bool ordinary_of_named_charges(int w) {
    const int type = V(w);
    if (!conjoined_along(type) || !is(w + 1, "of") || C(w + 2) != CATEGORY_NUMBER) return false;
    for (const conjoined_piece& p : CONJOINED_PIECES)
        if (is(w + 3, p.plural)) {
            ordinary_of_charges(type, V(w + 2), p.name);
            cur() = w + 4;
            return true;
        }
    return false;
}

// "A bend fusily gules", "a fess lozengy argent": an ordinary of pieces of
// one tincture is its charges conjoined along it; of two ("a bend lozengy
// or and gules", "... of the first and second") it is drawn in the pattern.
// True when read.
bool ordinary_of_pieces(int w) {
    const int type = grammar.last_charge_class;
    if (blazon.group_kind[g()] != CATEGORY_PARTITION || has_tincture() || !conjoined_along(type))
        return false;
    if (is(w + 1, "of") || (C(w + 1) == CATEGORY_COLOR && is(w + 2, "and"))) return false;
    // A word the dictionary lacks is named not understood, and draws nothing.
    if (C(w) == CATEGORY_UNKNOWN) return false;
    for (const conjoined_piece& p : CONJOINED_PIECES)
        if (is(w, p.pieces)) {
            ordinary_of_charges(
                type, type == ORDINARY_PALE ? CONJOINED_ALONG_PALE : CONJOINED_ALONG_FESS, p.name);
            cur() = w + 1;
            return true;
        }
    return false;
}

// Rule 10: an ordinary word.
void ordinary_word() {
    if (ordinary_quarterly(cur())) return;
    if (side_of_charge(cur())) {
        ++cur();
        return;
    }
    // Charges in orle: "an orle of eight martlets sable".
    if (V(cur()) == ORDINARY_ORLE && is(cur() + 1, "of")) {
        cur() += 2;
        if (C(cur()) == CATEGORY_NUMBER) {
            blazon.charge_count[g()] = int16_t(V(cur()));
            ++cur();
        } else {
            blazon.charge_count[g()] = ORLE_CHARGES;
        }
        if (C(cur()) >= CATEGORY_BEAST && C(cur()) <= CATEGORY_BIRD)
            set_group_name(g(), W(cur()++));
        if (C(cur()) == CATEGORY_COLOR) {
            const int W_ = SHIELD.shield_width, H_ = SHIELD.shield_height;
            const int W2 = SHIELD.width_half, H2 = SHIELD.height_half;
            const int places[ORLE_CHARGES][2] = {{25, 20},      {W2, 20},          {W_ - 25, 20},
                                                 {25, H2},      {W_ - 25, H2},     {25, H_ - 20},
                                                 {W2, H_ - 20}, {W_ - 25, H_ - 20}};
            blazon.picture_loaded = 0;
            tincture() = int16_t(V(cur()));
            blazon.charge_scale = 3.5;
            for (const auto& p : places) {
                blazon.charge_x = int16_t(p[0]);
                blazon.charge_y = int16_t(p[1]);
                place_charge();
            }
            ++cur();
            return;
        }
    }
    // A label: "a label of five points argent", "a label wavy argent". Its
    // line, when one is named, and its points, three unless a number of
    // points is named; the tincture that follows completes it.
    if (V(cur()) == ORDINARY_LABEL) {
        blazon.group_kind[g()] = CATEGORY_PARTITION;
        append_group_name(g(), W(cur()));
        int k = cur() + 1;
        if (C(k) == CATEGORY_STYLE && V(k) < LINE_COUNT) blazon.group_line[g()] = int16_t(V(k++));
        int points = LABEL_POINTS;
        k += label_points_named(k, points);
        points = points < 1 ? 1 : (points > MAX_LABEL_POINTS ? MAX_LABEL_POINTS : points);
        blazon.group_label_points[g()] = int16_t(points);
        // "In chief a label": a label is always in chief, and is drawn as
        // the ordinary it is, not placed there as a charge picture.
        if (blazon.group_in[g()] && blazon.group_location[g()] == ORDINARY_CHIEF) {
            blazon.group_in[g()] = 0;
            blazon.group_location[g()] = LOCATION_NONE;
        }
        cur() = k;
        return;
    }
    // A position: "in chief", "and in base", "in dexter chief", "in bend
    // sinister"; "in sinister chief" reads its ordinary after the side. The
    // book also writes "in the dexter chief (point)", "in the centre chief".
    const int at = position_opened_at(cur());
    // The group before is complete first, so that the side read below is the
    // new group's: "two bendlets and in the sinister chief a cross".
    if (at >= 0 && is(at - 1, "and") && has_tincture()) {
        finish_group();
        return;
    }
    if (at >= 0 && (is(at - 1, "and") || position_opens_charges(cur())) && has_kind()) {
        close_by_look_ahead(cur());
        return;
    }
    // "Two keys in saltire wards in chief": a position after a part of the
    // charges already in a position says which way that part points; the
    // charges keep their arrangement.
    if (at >= 0 && blazon.group_in[g()] && C(at - 1) == CATEGORY_UNDEFINED &&
        !position_opens_charges(cur())) {
        ++cur();
        return;
    }
    bool dexter = at >= 0 && is(cur() - 1, "dexter");
    if (at >= 0 && V(cur()) == ORDINARY_BEND_SINISTER && C(cur() + 1) == CATEGORY_PARTITION &&
        (V(cur() + 1) == ORDINARY_CHIEF || V(cur() + 1) == ORDINARY_BASE)) {
        grammar.side[g()] = SIDE_SINISTER;
        ++cur();
    } else if (dexter) {
        grammar.side[g()] = SIDE_DEXTER;
    }
    if (at >= 0) {
        blazon.group_in[g()] = 1;
        blazon.group_location[g()] = int16_t(V(cur()));
        if (is(at - 1, "conjoined")) grammar.conjoined[g()] = 1;
        ++cur();
        if (V(cur() - 1) == ORDINARY_BEND && C(cur()) == CATEGORY_PARTITION &&
            V(cur()) == ORDINARY_BEND_SINISTER) {
            blazon.group_location[g()] = ORDINARY_BEND_SINISTER; // in bend sinister
            ++cur();
        }
        if (cur() >= count() && tincture() != TINCTURE_OR) finish_group();
        return;
    }
    // A second ordinary sharing the tincture that follows: "a saltire and
    // chief gules". The first takes that tincture and is finished; the
    // second starts a group of its own.
    if (is(cur() - 1, "and") && blazon.group_kind[g()] == CATEGORY_PARTITION &&
        blazon.group_name[g()][0] && !has_tincture()) {
        close_by_look_ahead(cur());
        return;
    }
    if (ordinary_of_named_charges(cur())) return;
    // The ordinary itself.
    int v = V(cur());
    bool couped_or_several = is(cur() + 1, "couped") || blazon.charge_count[g()] > 1;
    bool as_charges = v >= 0 && v < ORDINARY_COUNT && ORDINARIES[v].charge_when_several;
    blazon.group_kind[g()] = as_charges && (couped_or_several || on_the_ordinary_before())
                                 ? CATEGORY_THING
                                 : CATEGORY_PARTITION;
    append_group_name(g(), W(cur()));
    grammar.last_charge_class = int16_t(v);
    if (v == ORDINARY_BEND && C(cur() + 1) == CATEGORY_PARTITION &&
        V(cur() + 1) == ORDINARY_BEND_SINISTER) {
        blazon.group_kind[g()] = CATEGORY_PARTITION; // the bend sinister
        ++cur();
        set_group_name(g(), W(cur()));
    } else if (v == ORDINARY_CROSS) {
        if (V2(cur()) == CROSS_AS_CHARGE || C(cur() - 1) == CATEGORY_PRE_DESCRIP)
            blazon.group_kind[g()] = CATEGORY_THING;
        if (C(cur() + 1) == CATEGORY_POST_DESCRIP && V(cur() + 1) == ORDINARY_CROSS) {
            blazon.group_kind[g()] = CATEGORY_THING; // a cross of a form: a picture
            variant_digits(ORDINARY_CROSS);
            return; // the last post-descriptor is read again
        }
    }
    ++cur();
}

// Rule 13: a tincture, a roundel or "between".
void tincture_word() {
    if (C(cur()) == CATEGORY_COLOR && has_tincture()) {
        finish_group();
        return;
    }
    tincture() = TINCTURE_OR; // until a tincture word or the look-ahead names one
    if (C(cur()) != CATEGORY_COLOR && C(cur()) != CATEGORY_ROUNDEL) { // "between"
        set_between_of_next();
        close_by_look_ahead(cur() + 1);
        return;
    }
    if (C(cur()) == CATEGORY_ROUNDEL) {
        blazon.group_kind[g()] = CATEGORY_ROUNDEL;
        append_group_name(g(), W(cur()));
    }
    tincture() = int16_t(V(cur()));
    // The edge takes the body's tincture, unless "fimbriated or" before
    // the body's tincture named the edge's already.
    int16_t& edge = blazon.group_edge_tincture[g()];
    if (blazon.ordinary_variant != VARIANT_FIMBRIATED || edge == TINCTURE_NONE)
        edge = int16_t(V(cur()));
    if (C(cur() + 1) == CATEGORY_POST_DESCRIP && V(cur() + 1) == grammar.last_charge_class &&
        !outline_switch(cur() + 1))
        variant_digits(grammar.last_charge_class);
    ++cur();
    // The second tincture of a divided charge belongs to it.
    if (grammar.divided && is(cur(), "and") && C(cur() + 1) == CATEGORY_COLOR) {
        if (blazon.group_pattern[g()] != PATTERN_NONE)
            blazon.group_pattern_tincture[g()] = int16_t(V(cur() + 1));
        cur() += 2;
    } else if (grammar.divided && is(cur(), "and") && named_tincture(cur() + 1) >= 0) {
        // "... per pale or and first": the tincture named first.
        if (blazon.group_pattern[g()] != PATTERN_NONE)
            blazon.group_pattern_tincture[g()] = int16_t(named_tincture(cur() + 1));
        cur() += 2;
    }
    // "A chief gules fretty or": the fret's lattice laid over the ordinary
    // or charge, in the tincture that follows.
    if (is(cur(), "fretty") && C(cur() + 1) == CATEGORY_COLOR && V(cur() + 1) < TINCTURE_COUNT) {
        blazon.group_pattern[g()] = PATTERN_FRETTY;
        blazon.group_pattern_tincture[g()] = int16_t(V(cur() + 1));
        cur() += 2;
    }
    if (cur() == count()) {
        finish_group();
        grammar.ended = 1;
        return;
    }
    if (C(cur()) == CATEGORY_POST_DESCRIP && V2(cur()) == POST_FIMBRIATED) {
        blazon.ordinary_variant = VARIANT_FIMBRIATED;
        ++cur();
        if (C(cur()) == CATEGORY_COLOR) blazon.group_edge_tincture[g()] = int16_t(V(cur()++));
    } else if (C(cur()) == CATEGORY_POST_DESCRIP && V2(cur()) == POST_VOIDED) {
        // "A fess gules voided": the outline after the tincture.
        blazon.ordinary_variant = VARIANT_VOIDED;
        ++cur();
    }
    if ((tincture() == TINCTURE_CHEQUY || tincture() == TINCTURE_VAIRE) &&
        C(cur()) == CATEGORY_COLOR) {
        blazon.field_colour_1 = int16_t(V(cur()));
        cur() += 2;
        if (C(cur()) == CATEGORY_COLOR) blazon.field_colour_2 = int16_t(V(cur()++));
    }
    if (C(cur()) == CATEGORY_COLOR && V(cur()) >= TINCTURE_GUTTEE &&
        V(cur()) <= TINCTURE_BEZANTEE) {
        blazon.field_colour_1 = colour_of_tincture(tincture());
        if (V(cur()) == TINCTURE_BEZANTEE) {
            blazon.field_colour_2 = tincture_colour[TINCTURE_OR];
            tincture() = TINCTURE_BEZANTEE;
            ++cur();
        } else {
            // "goutty de sable": the drops' tincture after "de".
            int drops = cur() + 1;
            if (is(drops, "de") && C(drops + 1) == CATEGORY_COLOR) ++drops;
            blazon.field_colour_2 = colour_of_tincture(V(drops));
            tincture() = int16_t(V(cur()));
            cur() = drops + 1;
        }
    }
    if (C(cur()) == CATEGORY_NUMBER && (C(cur() + 1) == CATEGORY_NUMBER || is(cur() + 1, "and"))) {
        row_arrangement();
        if (cur() >= count()) grammar.ended = 1;
        return; // the group stays current
    }
    // "Between the horns of each" sets a charge in each, read as such.
    if (is(cur(), "between") && about_each_words(cur()) == 0) {
        set_between_of_next();
        ++cur();
    }
    if (contains(cur(), "cotise") || (is(cur(), "double") && contains(cur() + 1, "cotise"))) {
        blazon.cotise_tincture = tincture();
        int16_t location = blazon.group_location[g()];
        finish_group();
        int p = cur();
        blazon.cotise_count = 1;
        if (is(p, "double")) {
            blazon.cotise_count = 2;
            ++p;
        }
        if (C(p + 1) == CATEGORY_STYLE) blazon.cotise_line = int16_t(V(++p));
        if (C(p + 1) == CATEGORY_COLOR) blazon.cotise_tincture = int16_t(V(++p));
        if (location != LOCATION_NONE) blazon.ordinary_type = location;
        record_cotises(g() - 1);
        paint_cotises();
        if (is(p + 1, "between")) {
            blazon.group_between[g()] = 1;
            ++p;
        }
        cur() = p + 1;
        return;
    }
    // The group is complete; the next one starts at the word now current.
    finish_group_keeping_place();
}

// The one-word semés: the word, the picture strewn (or the roundel) and the
// tincture a roundel brings with it; the others take the tincture that follows.
struct semy_form {
    const char* word;
    const char* charge;
    int16_t kind;     // CATEGORY_THING, _PLANT or _ROUNDEL
    int16_t tincture; // a roundel's tincture, else TINCTURE_NONE
};

constexpr semy_form SEMY_FORMS[] = {
    {"crusily", "croslet", CATEGORY_THING, TINCTURE_NONE}, // crosses crosslet
    {"crusilly", "croslet", CATEGORY_THING, TINCTURE_NONE},
    {"billetty", "billet", CATEGORY_THING, TINCTURE_NONE},
    {"billety", "billet", CATEGORY_THING, TINCTURE_NONE},
    {"estoilly", "estoile", CATEGORY_THING, TINCTURE_NONE},
    {"estoily", "estoile", CATEGORY_THING, TINCTURE_NONE},
    {"flory", "fleur", CATEGORY_PLANT, TINCTURE_NONE}, // "fleury": of fleurs-de-lis
    {"bezanty", "bezant", CATEGORY_ROUNDEL, TINCTURE_OR},
    {"platy", "plate", CATEGORY_ROUNDEL, TINCTURE_ARGENT},
    {"torteauxy", "torteau", CATEGORY_ROUNDEL, TINCTURE_GULES},
    {"hurty", "hurt", CATEGORY_ROUNDEL, TINCTURE_AZURE},
    {"pellety", "pellet", CATEGORY_ROUNDEL, TINCTURE_SABLE},
};

// The words that strew the charge named after them: "semy of", "powdered with".
bool strews(int i) {
    return is(i, "semy") || is(i, "powdered") || is(i, "strewn");
}

// A one-word semé at word i that opens a group, or null. "flory" is the
// cross flory after a charge, and a semé of fleurs-de-lis only where it
// opens the group and a tincture follows.
const semy_form* semy_form_at(int i) {
    if (has_kind() || blazon.charge_count[g()] != 0) return nullptr;
    for (const semy_form& f : SEMY_FORMS)
        if (is(i, f.word)) {
            // Right after the field, "flory and a lion" strews the field too.
            bool after_field = g() == 0 && i == blazon.word_cursor && is(i + 1, "and");
            if (is(i, "flory") && C(i + 1) != CATEGORY_COLOR && !after_field) return nullptr;
            return &f;
        }
    return nullptr;
}

// Rule S: a semé. "semy of" marks the group strewn and reads on to its
// charge; a one-word semé is the whole group, finished when it brings its
// tincture (a roundel's), else by the tincture that follows.
// What a semé that starts at word i lies over: the ordinary or charge of
// the group before when the semé follows its tincture, else the field.
int16_t semy_over(int i) {
    if (g() == 0 || C(i - 1) != CATEGORY_COLOR) return SEMY_FIELD;
    int kind = blazon.group_kind[g() - 1];
    if (kind == CATEGORY_PARTITION) return SEMY_ON_ORDINARY;
    return kind == CATEGORY_NONE ? SEMY_FIELD : SEMY_ON_CHARGE;
}

bool semy_rule() {
    const int c = cur();
    if (strews(c) && !has_kind()) {
        grammar.semy[g()] = semy_over(c);
        cur() += is(c + 1, "of") || is(c + 1, "with") ? 2 : 1;
        return true;
    }
    const semy_form* f = semy_form_at(c);
    if (!f) return false;
    grammar.semy[g()] = semy_over(c);
    blazon.group_kind[g()] = f->kind;
    set_group_name(g(), f->charge);
    ++cur();
    if (is(cur(), "fitchee")) { // crusily fitchy: crosses crosslet fitchy
        set_group_variant(g(), "5");
        ++cur();
    }
    if (f->tincture != TINCTURE_NONE) {
        tincture() = f->tincture;
        finish_group_keeping_place();
        if (cur() >= count()) grammar.ended = 1;
    }
    return true;
}

// "Semy of fleurs-de-lis and fretty or": the semé and the fretty over it
// share the tincture that follows; the semé is drawn, then the fretty over
// the field as "Vert fretty or" draws it. True when read.
bool semy_and_fretty() {
    const int c = cur();
    if (!grammar.semy[g()] || !has_kind() || has_tincture() || !is(c, "and") ||
        !is(c + 1, "fretty"))
        return false;
    int k = c + 2;
    if (is(k, "of") && C(k + 1) == CATEGORY_NUMBER) k += 2;
    if (C(k) != CATEGORY_COLOR || V(k) >= TINCTURE_COUNT) return false;
    const int16_t t = int16_t(V(k));
    tincture() = t;
    finish_group();
    blazon_coat.field.fretty = t;
    tincture() = t;
    add_paint(PAINT_FRETTY);
    tincture() = TINCTURE_NONE;
    cur() = k + 1;
    if (cur() >= count()) grammar.ended = 1;
    return true;
}

// "On a cross gules gouttes or": charges named in the plural with neither
// number nor article, after the ordinary or charge that "on" named, are
// strewn over it. Marks the group strewn; the charge word is read on.
void strewn_unnumbered(int w) {
    // Bars, frets and the like are drawn by their own drawers, never strewn.
    if (has_kind() || blazon.charge_count[g()] != 0 || grammar.semy[g()] ||
        C(w) == CATEGORY_SUB_ORD)
        return;
    // Right after the field ("Quarterly or and gules quatrefoils of the
    // second"): strewn over the field.
    bool after_field = g() == 0 && w == blazon.word_cursor;
    if (!after_field &&
        (g() == 0 || !blazon.group_on[g() - 1] || blazon.group_tincture[g() - 1] == TINCTURE_NONE))
        return;
    const char* word = W(w);
    size_t n = std::strlen(word);
    if (n < 2 || (word[n - 1] != 's' && word[n - 1] != 'x')) return;
    if (after_field) {
        grammar.semy[g()] = SEMY_FIELD;
        return;
    }
    int kind = blazon.group_kind[g() - 1];
    grammar.semy[g()] = kind == CATEGORY_PARTITION ? SEMY_ON_ORDINARY : SEMY_ON_CHARGE;
}

// "On the breast a crescent", "a plate at the shoulder": a small charge on
// the beast or bird named last, not a charge over the field. "on the
// breast" marks the group that follows; "at the breast" moves the charge
// just drawn. True when read.
bool on_breast_rule() {
    const int c = cur();
    bool on = is(c, "on"), at = is(c, "at");
    if ((!on && !at) || !is(c + 1, "the")) return false;
    if (!is(c + 2, "breast") && !is(c + 2, "shoulder")) return false;
    int beast = -1;
    for (int e = g() - 1; e >= 0 && beast < 0; --e)
        if (blazon.group_kind[e] >= CATEGORY_BEAST && blazon.group_kind[e] <= CATEGORY_BIRD &&
            blazon.charge_count[e] == 1)
            beast = e;
    if (beast < 0) return false;
    if (at) {
        // The charge before, drawn already, of one.
        int before = g() - 1;
        if (has_kind() || before <= beast || blazon.charge_count[before] != 1) return false;
        lay_on_breast(before, beast);
    } else {
        if (has_kind() || has_tincture()) {
            finish_group();
            if (has_kind()) return false;
        }
        blazon.group_on_breast[g()] = int16_t(beast + 1);
    }
    cur() = c + 3;
    if (cur() >= count()) grammar.ended = 1;
    return true;
}

// "for difference" ("for diff.") after a charge: that charge is a mark of
// difference, drawn small over the arms. True when read.
bool difference_rule() {
    const int c = cur();
    if (!is(c, "for") || strncasecmp(W(c + 1), "diff", 4) != 0) return false;
    // "and for diff. a canton": the mark is what follows, not the charge before.
    if (is(c - 1, "and")) return false;
    if (has_kind()) finish_group();
    if (g() == 0) return false;
    mark_of_difference(g() - 1);
    cur() = c + 2;
    if (cur() >= count()) grammar.ended = 1;
    return true;
}

// "two keys in saltire argent and or": a pair of charges of two tinctures,
// the second charge in the second. True when read.
bool pair_of_two_tinctures() {
    const int c = cur();
    if (!is(c, "and") || C(c + 1) != CATEGORY_COLOR || C(c + 2) == CATEGORY_COLOR) return false;
    auto pair = [](int e) {
        return e >= 0 && blazon.charge_count[e] == 2 && is_charge_category(blazon.group_kind[e]) &&
               blazon.group_tincture[e] != TINCTURE_NONE;
    };
    if (has_kind() || has_tincture()) {
        if (!pair(g())) return false;
        finish_group();
    }
    const int e = g() - 1;
    if (!pair(e)) return false;
    int seen = 0;
    for (int k = 0; k < blazon_coat.paint_count && k < COAT_MAX_PAINTS; ++k) {
        coat_paint& p = blazon_coat.paints[k];
        if (p.op == PAINT_CHARGE && p.charge.group == e && ++seen == 2)
            p.tincture = int16_t(V(c + 1));
    }
    cur() = c + 2;
    if (cur() >= count()) grammar.ended = 1;
    return true;
}

// The group is complete: it is drawn and the next one starts at cur, or
// the run ends when no word is left.
void complete_group_here() {
    if (cur() >= count()) {
        finish_group();
        grammar.ended = 1;
        return;
    }
    finish_group_keeping_place();
}

// "Proper" after a charge with a natural tincture: the group takes that
// tincture and is complete, as after a tincture word; the next group starts
// at the word after it.
void proper_word(int natural) {
    tincture() = int16_t(natural);
    blazon.group_edge_tincture[g()] = int16_t(natural);
    ++cur();
    complete_group_here();
}

// Whether the charge picture "pics\\NAME.blz" is there to be drawn.
bool picture_file_exists(const char* name) {
    char dos[GROUP_NAME_SIZE + 16];
    std::snprintf(dos, sizeof dos, "pics\\%.8s.blz", name);
    return picture_file_there(dos);
}

// "A leopard's face jessant-de-lys" (also "jessant de lys", "jessant de
// lis"), the words from `j` on: the face with a fleur-de-lis through it,
// drawn from its own picture where there is one, else as the face (the
// head's picture), never the stand-by. The words of the lis are read here.
void jessant_de_lys(int j) {
    int k = j + 1;
    if (is(k, "de")) ++k;
    if (is(k, "lys") || is(k, "lis")) ++k;
    if (picture_file_exists(JESSANT_PICTURE))
        set_group_name(g(), JESSANT_PICTURE);
    else
        set_group_variant(g(), "hd");
    cur() = k;
}

// "A fess fimbriated or" at the end of the blazon or before the next group
// ("..., a chief argent"): the edge is named, the body is not. The body
// shows the field's tincture (Or on a field that is no one tincture), so
// that the edging the blazon names is what is seen, rather than the next
// group's tincture; the group is complete and the next starts at cur.
void fimbriated_unnamed_body() {
    if (!has_tincture()) {
        int field = blazon_coat.field.tincture;
        tincture() = int16_t(field == TINCTURE_NONE ? TINCTURE_OR : field);
    }
    complete_group_here();
}

// Charges on charges and on ordinaries: "on each a torteau", "each charged
// with", "a bordure argent charged with eight torteaux". After an ordinary
// the charges lie on it, as after "on a ..."; after charges, one on each.
bool charged_with_rule() {
    const int c = cur();
    int words = 0;
    if (is(c, "on") && is(c + 1, "each"))
        words = 2;
    else if (is(c, "each") && is(c + 1, "charged") && is(c + 2, "with"))
        words = 3;
    else if (is(c, "charged") && is(c + 1, "with"))
        words = 2;
    else
        words = about_each_words(c);
    // "Three lozenges of the last each charged with ...": the charges before
    // are complete (their tincture named by a phrase, which leaves their
    // group open), and the charges that follow lie on each of them.
    if (words != 0 && has_kind() && blazon.charge_count[g()] != 0 && g() + 1 < MAX_GROUPS) {
        // "Three crescents on each a mullet or": untinctured, they take the
        // tincture further on, as before any next charge.
        if (has_tincture())
            finish_group();
        else
            close_by_look_ahead(c);
        cur() = c;
    }
    if (words == 0 || g() == 0 || has_kind() || blazon.charge_count[g()] != 0) return false;
    int before = g() - 1;
    if (blazon.group_kind[before] == CATEGORY_PARTITION) {
        blazon.group_on[before] = 1;
        if (coat_group* r = coat_group_at(blazon_coat, before)) r->on = true;
    } else if (blazon.group_kind[before] != CATEGORY_NONE) {
        grammar.on_each[g()] = 1;
        // One between a crescent's horns is smaller, as one on it.
        if (about_each_words(c) != 0 && !is(c, "between"))
            about_each[g()] = is(c + 1, "enfiled") ? ABOUT_ALONGSIDE : ABOUT_ENCLOSING;
    } else {
        return false;
    }
    cur() = c + words;
    return true;
}

// "Azure crusily and a lion rampant or", "argent billetty a lion rampant
// azure": a semé still waiting for its tincture when the next charge opens
// is complete, and takes the tincture that follows, as the book means
// (both or); the charge's name is not glued onto the semé's.
bool semy_ended_by_next_charge(int c) {
    if (grammar.semy[g()] == SEMY_NONE || !has_kind() || has_tincture()) return false;
    // "fretty of eight" counts no charge
    bool opens = is(c, "a") || is(c, "an") || (C(c) == CATEGORY_NUMBER && !is(c - 1, "of"));
    if (!opens || blazon.charge_count[g()] != 0) return false;
    close_by_look_ahead(c);
    return true;
}

// Words that say what kind of the charge named after them it is: "church
// bells", "lozenge buckles", "falcon bells" are bells and buckles.
constexpr const char* QUALIFYING_CHARGES[] = {"church", "lozenge", "falcon", "hawk"};

// Whether the charge word at w names a part or a kind of the charge just
// named before it, which it then replaces: the book's possessive ("a
// griffin's wing", "two swan's wings", "three buck's horns", read as
// "griffins wing") or a qualifying word ("church bells"). Compounds such as
// "sea horse" and "spear head" stay glued: they name their own pictures.
bool names_part_of_charge(int w) {
    if (!is_charge_category(C(w - 1)) || !is_charge_category(blazon.group_kind[g()])) return false;
    if (V(w) == CHARGE_OUT_OF_NAME || C(w - 1) == CATEGORY_SUB_ORD) return false;
    for (const char* q : QUALIFYING_CHARGES)
        if (is(w - 1, q)) return true;
    size_t n = std::strlen(W(w - 1));
    if (n <= 1 || W(w - 1)[n - 1] != 's') return false;
    // A possessive with a picture of its own ("an eagle's leg": the claw)
    // names that picture, as the compounds do.
    char glued[GROUP_NAME_SIZE];
    std::snprintf(glued, sizeof glued, "%s%s", W(w - 1), W(w));
    if (picture_file_exists(glued)) return false;
    return is(w, "wing") || is(w, "wings") || V(w) != CHARGE_REPLACES_NAME;
}

// "An eagle displayed wings inverted", "an eagle wings displayed": the
// wings of a bird (or a beast) already named are how it is drawn, not a
// charge of their own.
bool wings_of_charge_named(int w) {
    if (!is(w, "wings") || !is_charge_category(blazon.group_kind[g()])) return false;
    if (!blazon.group_name[g()][0]) return false;
    return !is_charge_category(C(w - 1)) || !names_part_of_charge(w);
}

// "Three six-pointed mullets", "two sixpointed pierced mullets": the
// points named before the mullet, as "a mullet of six points" names them
// after it. True when the mullet at w was named so.
bool mullet_pointed_before(int w) {
    if (std::strncmp(W(w), "mullet", 6) != 0) return false;
    int p = is(w - 1, "pierced") ? w - 2 : w - 1;
    if (!is(p, "sixpointed")) return false;
    blazon.group_kind[g()] = int16_t(C(w));
    set_group_name(g(), "mullet6");
    grammar.last_charge_class = int16_t(C(w));
    ++cur();
    return true;
}

// "An increscent or", "a decrescent": the crescent named by the way its
// horns turn, with no "crescent" after it; drawn as crescent.2 or .3.
bool crescent_by_its_horns(int c) {
    if (has_kind() || !(is(c, "increscent") || is(c, "decrescent"))) return false;
    if (is_charge_category(C(c + 1))) return false; // "an increscent crescent"? read as written
    char digit[2] = {char('0' + V2(c) % 10), 0};
    blazon.group_kind[g()] = CATEGORY_THING;
    set_group_name(g(), "crescent");
    set_group_variant(g(), digit);
    grammar.last_charge_class = CATEGORY_THING;
    ++cur();
    return true;
}

// "Three eagles displayed twoheaded", "three cross tau": a pre-descriptor
// after the charge it describes still starts the charge's name with its
// letter ("teagle", "tcross"); it replaced the name with the letter alone.
bool pre_descriptor_after_charge(int w) {
    if (C(w) != CATEGORY_PRE_DESCRIP || V(w) >= PRE_DESCRIP_SILENT) return false;
    if (!has_kind() || !blazon.group_name[g()][0]) return false;
    char name[GROUP_NAME_SIZE];
    std::snprintf(name, sizeof name, "%c%s", W(w)[0], blazon.group_name[g()]);
    set_group_name(g(), name);
    // Its attitude after it: "an eagle with two heads displayed".
    if (C(w + 1) == CATEGORY_POST_DESCRIP && V(w + 1) == grammar.last_charge_class &&
        !outline_switch(w + 1)) {
        variant_digits(grammar.last_charge_class);
        return true;
    }
    ++cur();
    return true;
}

// "Two keys addorsed and conjoined in the bows": a charge word after "in the"
// or "at the" within a charge already named is a part of it, not a charge
// of its own.
bool part_of_charge_named(int w) {
    if (!is_charge_category(C(w)) || !is_charge_category(blazon.group_kind[g()])) return false;
    if (!is(w - 1, "the") || !(is(w - 2, "in") || is(w - 2, "at"))) return false;
    ++cur();
    return true;
}

// The tincture the field's words named last: a fretty field's fret, the
// second of a divided field, of pieces, chequy or vairé, else the field's
// own tincture.
int field_last_tincture() {
    const coat_field& f = blazon_coat.field;
    if (f.fretty != TINCTURE_NONE) return f.fretty;
    bool pair = f.kind == FIELD_DIVIDED || f.kind == FIELD_PIECES ||
                f.tincture == TINCTURE_CHEQUY || f.tincture == TINCTURE_VAIRE;
    if (pair) return f.colour_2;
    return f.tincture != TINCTURE_NONE ? f.tincture : V(0);
}

// "A chief as the second": the tincture named second in the blazon, as "of
// the second" names it. True when read.
bool as_the_nth_rule(int c) {
    if (!is(c, "as") || !is(c + 1, "the") || !has_kind() || has_tincture()) return false;
    int t = named_tincture(c + 2);
    if (t < 0) return false;
    tincture() = int16_t(t);
    cur() = c + 3;
    if (cur() >= count()) finish_group();
    return true;
}

// "the" at c as a single charge's article ("the sun in splendour"): a charge
// word follows that is no part of another (a head) and names no charge
// the blazon has named already ("on the neck of the lion", "the lion
// crowned" speak of the lion drawn), and it opens a phrase.
bool the_single_charge(int c) {
    if (!is(c, "the") || blazon.charge_count[g()] != 0 || has_kind() || has_tincture())
        return false;
    if (!is_charge_category(C(c + 1)) || V(c + 1) == CHARGE_OUT_OF_NAME) return false;
    // It opens a phrase: after a tincture, "and", or first; after any other
    // word ("between the legs") it speaks of what is drawn.
    if (C(c - 1) != CATEGORY_COLOR && !is(c - 1, "and") && c != blazon.word_cursor) return false;
    const char* word = W(c + 1);
    size_t n = std::strlen(word);
    if (n > 1 && word[n - 1] == 's') --n; // "the lions" names the lion too
    for (int e = 0; e < g(); ++e)
        if (std::strncmp(blazon.group_name[e], word, n) == 0) return false;
    return true;
}

// Whether the field is quarterly: of four pieces gyronny, as normalization
// reads "quarterly", or divided per cross ("quarterly per fess indented").
bool field_quarterly() {
    const coat_field& f = blazon_coat.field;
    if (f.kind == FIELD_DIVIDED) return f.division == ORDINARY_CROSS;
    return f.kind == FIELD_PIECES && f.division == ORDINARY_GYRONNY && f.piece_count == 4;
}

// "In the first quarter", "in the second and third quarters", "in the first,
// second and fourth quarters", and on a quarterly field "in canton" (which
// normalization makes of "in the first quarter"): the charges that follow
// lie in those quarters, as many in each. The group before is complete
// first. True when read.
bool quarters_rule() {
    const int c = cur();
    if (!is(c, "in")) return false;
    int16_t mask = 0;
    int k = c + 1;
    if (C(k) == CATEGORY_PARTITION && V(k) == ORDINARY_CANTON && field_quarterly() &&
        position_opens_charges(k)) {
        mask = 1;
        ++k;
    } else {
        if (!is(k, "the")) return false;
        constexpr const char* ORDINALS[] = {"first", "second", "third", "fourth"};
        for (++k;; ++k) {
            int q = -1;
            for (int i = 0; i < 4; ++i)
                if (is(k, ORDINALS[i])) q = i;
            if (q >= 0)
                mask = int16_t(mask | (1 << q));
            else if (!is(k, "and") || mask == 0)
                break;
        }
        if (mask == 0 || !(is(k, "quarter") || is(k, "quarters"))) return false;
        ++k;
    }
    if (has_kind() && has_tincture()) {
        finish_group();
        cur() = c;
        return true;
    }
    if (has_kind()) {
        close_by_look_ahead(c);
        return true;
    }
    blazon.group_quarters[g()] = mask;
    cur() = k;
    return true;
}

// Whether group g is a charge of rays or points (an estoile, a star, an
// escarbuncle), whose "of eight points" says how it is drawn; "issuing out
// of three points of the escutcheon" says something else.
bool has_points(int g) {
    constexpr const char* RAYED[] = {"estoile", "star", "etoile", "escarbuncle", "sun", "comet"};
    for (const char* name : RAYED)
        if (std::strstr(blazon.group_name[g], name)) return true;
    return false;
}

// "A mullet pierced of six points", "a mullet pierced with six points":
// the points named after the mullet's variant; the name becomes "mullet6"
// and the variant stays. True when read.
bool mullet_points_after_variant(int c) {
    if (!(is(c, "of") || is(c, "with")) || C(c + 1) != CATEGORY_NUMBER) return false;
    if (std::strncmp(W(c + 2), "point", 5) != 0) return false;
    if (std::strncmp(blazon.group_name[g()], "mullet", 6) != 0) {
        // "Three estoiles of twelve points": the points of one picture
        // drawn as it is, never a number of further charges.
        if (!has_points(g())) return false;
        cur() = c + 3;
        if (cur() >= count()) finish_group(), grammar.ended = 1;
        return true;
    }
    const int points = std::clamp(V(c + 1), 0, MAX_MULLET_POINTS);
    char name[GROUP_NAME_SIZE];
    std::snprintf(name, sizeof name, "mullet%d", points);
    set_group_name(g(), name);
    cur() = c + 3;
    if (cur() >= count()) finish_group(), grammar.ended = 1;
    return true;
}

// "Perched on", "standing upon", "preying on" after a beast or bird: it is
// complete (taking the tincture that follows when it names none), and the
// charge named next bears it. True when read.
bool standing_on_rule(int c) {
    constexpr const char* STANDING[] = {"perched", "standing", "preying", "sitting", "resting"};
    bool standing = false;
    for (const char* word : STANDING) standing = standing || is(c, word);
    if (!standing || !(is(c + 1, "on") || is(c + 1, "upon"))) return false;
    if (!(is(c + 2, "a") || is(c + 2, "an"))) return false;
    // The beast or bird: the group still open, or the one its tincture
    // completed ("a falcon sable preying on").
    const bool open = has_kind();
    const int upper = open ? g() : g() - 1;
    if (upper < 0 || (!open && (has_tincture() || blazon.charge_count[g()] != 0))) return false;
    const int kind = blazon.group_kind[upper];
    if (kind < CATEGORY_BEAST || kind > CATEGORY_BIRD || blazon.charge_count[upper] != 1)
        return false;
    if (g() + 1 >= MAX_GROUPS) return false;
    if (open && has_tincture())
        finish_group();
    else if (open)
        close_by_look_ahead(c);
    blazon.group_bearing[g()] = int16_t(upper + 1);
    cur() = c + 2;
    return true;
}

// One rule application for the word at cur.
void apply_rules() {
    if (semy_rule() || semy_and_fretty() || on_breast_rule() || adornment_rule() ||
        difference_rule() || pair_of_two_tinctures())
        return;
    if (semy_ended_by_next_charge(cur()) || quarters_rule() || mullet_points_after_variant(cur()) ||
        standing_on_rule(cur()))
        return;
    const int c = cur();
    // A divided charge, read before the words' kinds: lozengy and fusily are
    // field pieces to the dictionary, and pieces of a charge here.
    if (ordinary_of_pieces(c) || divided_charge(c) || pieces_of_charge(c)) return;
    if (crescent_by_its_horns(c) || pairs_of_rule(c)) return;
    // Rule 0: a word the dictionary does not hold makes the group a thing,
    // drawn as the stand-by and named as not understood. A group that is
    // already an ordinary or a charge stays what its words made it: an
    // unknown word after "a fess" ("a fess dancettv", an OCR slip) must not
    // turn the fess into a picture.
    if (C(c) == CATEGORY_UNKNOWN && !has_kind()) blazon.group_kind[g()] = CATEGORY_THING;
    // Rule 1: "like" takes the previous group's kind and name.
    if (is(c, "like")) {
        if (g() > 0) grammar.like[g()] = 1;
        // "a like mullet" after an ordinary: the charge word that follows
        // names the group (a chief is no mullet).
        bool after_ordinary = g() > 0 && blazon.group_kind[g() - 1] == CATEGORY_PARTITION;
        if (after_ordinary && is_charge_category(C(c + 1))) {
            ++cur();
            return;
        }
        if (g() > 0) {
            blazon.group_kind[g()] = blazon.group_kind[g() - 1];
            set_group_name(g(), blazon.group_name[g() - 1]);
        }
        cur() += 2;
        return;
    }
    // Rule 2: "of the last" names the last tincture again: the nearest
    // tincture word before it, else the field's last tincture (the field's
    // words are no longer in the table, so word 0 is what followed them).
    if (is(c, "of") && is(c + 1, "the") && is(c + 2, "last")) {
        int j = c;
        while (j >= 0 && C(j) != CATEGORY_COLOR) --j;
        tincture() = int16_t(j >= 0 ? V(j) : field_last_tincture());
        cur() += 3;
        if (cur() >= count()) finish_group();
        return;
    }
    if (as_the_nth_rule(c)) return;
    if (charged_with_rule()) return;
    // Rule 3: "on" marks the next ordinary as one that charges lie on.
    if (is(c, "on")) {
        if (blazon.charge_count[g()] != 0) finish_group();
        blazon.group_on[g()] = 1;
        // "On each of three crescents": the charges named next bear one each.
        cur() = is(c + 1, "each") && is(c + 2, "of") ? c + 3 : c + 1;
        return;
    }
    if (another_word()) return;
    // Rule 4: "a", "an", and "the" as a single charge's article ("the sun
    // in splendour"), where a charge word follows it.
    bool the_article = the_single_charge(c);
    if (is(c, "a") || is(c, "an") || the_article) {
        if (blazon.charge_count[g()] == 0) {
            blazon.charge_count[g()] = 1;
            ++cur();
        } else if (has_tincture()) {
            finish_group();
            blazon.charge_count[g()] = 1;
            cur() = c + 1;
        } else {
            close_by_look_ahead(c);
        }
        return;
    }
    // Rule 5: numbers, and "as many".
    bool as_many = is(c, "as") && is(c + 1, "many");
    if (C(c) == CATEGORY_NUMBER || as_many) {
        int16_t& n = blazon.charge_count[g()];
        // Rows named after the charge: "three mullets two and one gules".
        bool rows_follow =
            C(c + 1) == CATEGORY_NUMBER || (is(c + 1, "and") && C(c + 2) == CATEGORY_NUMBER);
        if (n != 0 && !rows_follow) {
            if (has_tincture()) {
                finish_group();
                cur() = c - 2 >= 0 ? c - 2 : 0;
            } else {
                close_by_look_ahead(c);
            }
        } else if (n != 0) {
            for (int i = c + 1; i < count(); ++i)
                if (C(i) == CATEGORY_COLOR) {
                    tincture() = int16_t(V(i));
                    break;
                }
            row_arrangement();
            // "Four fleurs-de-lis two and two gules": the tincture after the
            // rows completes the group, so that a number after it opens the
            // next ("... gules, two fleurs-de-lis of the first").
            if (C(cur()) == CATEGORY_COLOR && is_charge_category(blazon.group_kind[g()])) {
                ++cur();
                complete_group_here();
                return;
            }
            ++cur();
        } else if (as_many) {
            // As many as the nearest earlier group of several, else as the
            // field's pieces; with neither, one.
            n = 1;
            for (int e = g() - 1; e >= 0; --e)
                if (blazon.charge_count[e] > 1) {
                    n = blazon.charge_count[e];
                    break;
                }
            if (n == 1 && blazon.piece_count > 1) n = blazon.piece_count;
            // Cotises counted just before ("between two cotises and as many
            // garbs") hold no group of their own: their number is the one.
            int j = c - 1;
            while (j >= 0 && C(j) != CATEGORY_NUMBER) --j;
            if (j >= 0 && contains(j + 1, "cotise") && V(j) > 1) n = int16_t(V(j));
            cur() += 2;
        } else {
            n = int16_t(V(c));
            ++cur();
        }
        return;
    }
    // "an increscent", "a decrescent": the crescent so turned, named by its
    // attitude alone.
    if ((is(c, "increscent") || is(c, "decrescent")) && !has_kind() && !blazon.group_name[g()][0]) {
        blazon.group_kind[g()] = CATEGORY_THING;
        set_group_name(g(), "crescent");
        char digit[2] = {char('0' + V2(c) % 10), 0};
        set_group_variant(g(), digit);
        grammar.last_charge_class = CATEGORY_THING;
        ++cur();
        return;
    }
    // Rule 6: the outline switches of post-descriptors.
    if (C(c) == CATEGORY_POST_DESCRIP) {
        if (V2(c) == POST_VOIDED) {
            blazon.ordinary_variant = VARIANT_VOIDED;
        } else if (V2(c) == POST_FIMBRIATED) {
            blazon.ordinary_variant = VARIANT_FIMBRIATED;
            ++cur();
            if (C(cur()) == CATEGORY_COLOR) {
                blazon.group_edge_tincture[g()] = int16_t(V(cur()));
                ++cur();
                if (cur() >= count() || is(cur(), "a") || is(cur(), "an") || is(cur(), "on"))
                    fimbriated_unnamed_body();
                return;
            }
        }
    }
    const int w = cur(); // the word the later rules read
    // Rule 7: a line of partition.
    if (C(w) == CATEGORY_STYLE) set_group_line_word(g(), V(w));
    // Rule 8: a mullet of several points names "mullet5", "mullet6" ...;
    // "with six points" reads as "of six points".
    if (strcasestr(W(w), "mullet") && (is(w + 1, "of") || is(w + 1, "with")) &&
        C(w + 2) == CATEGORY_NUMBER) {
        char name[GROUP_NAME_SIZE];
        int points =
            V(w + 2) < 0 ? 0 : (V(w + 2) > MAX_MULLET_POINTS ? MAX_MULLET_POINTS : V(w + 2));
        std::snprintf(name, sizeof name, "mullet%d", points);
        set_group_name(g(), name);
        cur() += 4;
        return;
    }
    // "An eagle displayed double headed": the book's order, read as "a
    // double headed eagle".
    if (is(w, "double") && is(w + 1, "headed") && blazon.group_kind[g()] == CATEGORY_BIRD) {
        char name[GROUP_NAME_SIZE];
        std::snprintf(name, sizeof name, "t%s", blazon.group_name[g()]);
        set_group_name(g(), name);
        cur() += 2;
        return;
    }
    if (pre_descriptor_after_charge(w)) return;
    // Rule 9: a pre-descriptor starts the charge's name with its first letter.
    if (C(w) == CATEGORY_PRE_DESCRIP && V(w) < PRE_DESCRIP_SILENT) {
        char first[2] = {W(w)[0], 0};
        set_group_name(g(), first);
        ++cur();
        return;
    }
    // Rule 10: an ordinary word.
    if (C(w) == CATEGORY_PARTITION) {
        ordinary_word();
        return;
    }
    // The bird's wings: its attitude after them is its picture variant ("an
    // eagle wings displayed").
    if (wings_of_charge_named(w) && C(w + 1) == CATEGORY_POST_DESCRIP &&
        V(w + 1) == grammar.last_charge_class && !outline_switch(w + 1)) {
        variant_digits(grammar.last_charge_class);
        return;
    }
    if (mullet_pointed_before(w) || part_of_charge_named(w)) return;
    // Rule 11: a charge word.
    if (is_charge_category(C(w)) && !wings_of_charge_named(w)) {
        strewn_unnumbered(w);
        if (names_part_of_charge(w)) set_group_name(g(), "");
        if (strcasecmp(W(w), "wings") == 0) {
            // A pair conjoined is one charge; two wings apart ("two wings in
            // pale") are two.
            if (strcasecmp(W(w - 1), "two") == 0 && is(w + 1, "conjoined"))
                blazon.charge_count[g()] = 1;
            blazon.group_kind[g()] = int16_t(C(w));
            append_group_name(g(), "wing");
            if (is(w + 1, "conjoined")) {
                append_group_name(g(), "c");
                cur() += 2;
                if (is(cur(), "in") && is(cur() + 1, "lure")) {
                    append_group_name(g(), "l");
                    cur() += 2;
                }
            } else {
                ++cur(); // wings alone: the picture of a wing
            }
            return;
        }
        if (V(w) != CHARGE_OUT_OF_NAME) {
            blazon.group_kind[g()] = int16_t(C(w));
            if (V(w) == CHARGE_REPLACES_NAME)
                set_group_name(g(), W(w));
            else
                append_group_name(g(), W(w));
            grammar.last_charge_class = int16_t(C(w));
        }
        if (C(w) == CATEGORY_THING && V(w) == CHARGE_OUT_OF_NAME) {
            if (contains(w + 1, "jessant")) {
                jessant_de_lys(w + 1);
                return;
            }
            // A face (affronty, no neck) is its own picture where there is
            // one, else the head's (placement falls back).
            set_group_variant(g(), is(w, "face") || is(w, "faces") ? "fc" : "hd");
        }
        if (C(w + 1) == CATEGORY_POST_DESCRIP && V(w + 1) == grammar.last_charge_class) {
            variant_digits(grammar.last_charge_class);
            return;
        }
    }
    // Rule 12: cotises.
    if (contains(w, "cotise") || (is(w, "double") && contains(w + 1, "cotise"))) {
        if (has_tincture()) {
            finish_group();
            cotise(cur());
        } else if (has_kind()) {
            close_by_look_ahead(w);
        } else if (!counted_cotises(w)) {
            cotise(w);
        }
        return;
    }
    // Rule 13: a tincture, a roundel or "between".
    if (C(w) == CATEGORY_COLOR || C(w) == CATEGORY_ROUNDEL || is(w, "between")) {
        tincture_word();
        return;
    }
    // "Proper": a charge in its natural tincture. A charge with none, or a
    // group that has its tincture already, skips the word as any other.
    if (is(w, "proper") && !has_tincture() && is_charge_category(blazon.group_kind[g()])) {
        int natural = natural_tincture(blazon.group_name[g()]);
        if (natural != TINCTURE_NONE) {
            proper_word(natural);
            return;
        }
    }
    // Rule 14: any other word is skipped.
    ++cur();
    if (cur() >= count()) {
        if (tincture() != TINCTURE_OR) finish_group();
        grammar.ended = 1;
    }
}

// "On a bend gules within a bordure or three mullets argent": the bordure
// named between the ordinary that charges lie on and those charges is a
// group of its own, and the charges still lie on the ordinary. Its words
// are moved after the rest of the blazon, where "within a bordure" is
// usually named, so that the charges follow the ordinary they lie on.
void bordure_after_charges() {
    const int n = count();
    for (int i = 1; i + 3 < n; ++i) {
        if (!is(i, "within") || !(is(i + 1, "a") || is(i + 1, "an"))) continue;
        if (C(i + 2) != CATEGORY_PARTITION || V(i + 2) != ORDINARY_BORDURE) continue;
        // The ordinary before: "on a ..." with no charge opened since.
        int on = i - 1;
        while (on >= 0 && !is(on, "on") && C(on) != CATEGORY_NUMBER && !is_charge_category(C(on)))
            --on;
        if (on < 0 || !is(on, "on")) continue;
        bool ordinary = false;
        for (int k = on + 1; k < i; ++k) ordinary = ordinary || C(k) == CATEGORY_PARTITION;
        if (!ordinary) continue;
        // The bordure's words end where the ordinary's charges open, after
        // its tincture; "charged with eight bezants" are the bordure's own,
        // and go with it (their tincture, when named, after them).
        int end = -1;
        bool tinctured = false;
        for (int k = i + 3; k < n && end < 0; ++k) {
            if (C(k) == CATEGORY_COLOR || is(k, "of")) tinctured = true;
            if (is(k, "charged") && is(k + 1, "with")) {
                k += 2; // the number or article of the bordure's charges
                tinctured = false;
                while (k + 1 < n && !is_charge_category(C(k + 1)) && C(k + 1) != CATEGORY_ROUNDEL)
                    ++k;
                ++k; // their charge word
                if (C(k + 1) == CATEGORY_COLOR) ++k;
                tinctured = true;
                continue;
            }
            if (C(k) == CATEGORY_NUMBER || is(k, "a") || is(k, "an") || is(k, "on"))
                end = tinctured ? k : n;
        }
        if (end < 0 || end >= n) return;
        // A rotation by three reversals: the words are arrays, which swap
        // but do not move.
        auto move = [&](auto& table) {
            std::reverse(table + i, table + end);
            std::reverse(table + end, table + n);
            std::reverse(table + i, table + n);
        };
        move(blazon.words);
        move(blazon.word_category);
        move(blazon.word_value);
        move(blazon.word_value2);
        return;
    }
}

} // namespace

void parse_charges() {
    bordure_after_charges();
    blazon.group_index = 0;
    blazon.ordinary_variant = VARIANT_PLAIN;
    clear_groups();
    grammar.ended = 0;
    for (int i = 0; i < MAX_GROUPS; ++i)
        grammar.semy[i] = grammar.side[i] = grammar.rows[i] = grammar.like[i] =
            grammar.conjoined[i] = grammar.on_each[i] = about_each[i] = pairs[i] = 0;
    for (int16_t& q : grammar.quarterly) q = TINCTURE_NONE;
    grammar.cursor = blazon.word_cursor;
    for (int steps = 0; !run_over() && steps < MAX_STEPS; ++steps) {
        if (cur() < 0) cur() = 0;
        apply_rules();
    }
    blazon.word_cursor = int16_t(grammar.cursor);
}
