// Crowns and collars worn by charges: see adorn.h.
#include "interpreter/adorn.h"

#include <strings.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <numbers>
#include <type_traits>

#include "interpreter/grammar.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "interpreter/placement.h"
#include "platform/system.h"

static_assert(std::extent_v<decltype(blazon_model::adornments), 0> == MAX_ADORNMENTS);
static_assert(std::extent_v<decltype(blazon_model::adornments), 1> == ADORNMENT_FIELDS);

namespace {

// The turn of a charge laid bendwise, in degrees, as the screen draws it.
constexpr double BENDWISE_DEGREES = 40;

int word_count() {
    return blazon.word_count < MAX_WORDS ? blazon.word_count : MAX_WORDS;
}
const char* W(int i) {
    return i >= 0 && i < word_count() ? blazon.words[i] : "";
}
int C(int i) {
    return i >= 0 && i < word_count() ? blazon.word_category[i] : int(CATEGORY_UNKNOWN);
}
int V(int i) {
    return i >= 0 && i < word_count() ? blazon.word_value[i] : 0;
}
bool is(int i, const char* text) {
    return std::strcmp(W(i), text) == 0;
}

// The picture each form is drawn with, and the word that names it.
const char* picture_of(int form) {
    switch (form) {
    case ADORN_CROWN: return "crown";
    case ADORN_COLLAR: return "ring"; // a band seen from the side
    default: return "coronet";
    }
}
const char* word_of(int form) {
    switch (form) {
    case ADORN_ATTIRES: return "attired";
    case ADORN_ARMED: return "armed";
    case ADORN_TONGUE: return "langued";
    case ADORN_HOOVES: return "unguled";
    case ADORN_COLLAR: return "collared";
    case ADORN_NECK_CROWN: return "gorged";
    default: return "crowned";
    }
}
bool worn_on_head(int form) {
    return form == ADORN_CROWN || form == ADORN_CORONET;
}

// The words that say how a charge is crowned, before "crowned".
constexpr const char* CROWN_MANNERS[] = {"imperially", "royally", "regally", "murally"};

// The words of parts a crown's tincture is named with: "crowned and armed
// or", "collared and lined or".
constexpr const char* PARTS_NAMED_WITH[] = {"armed",  "langued",  "lined",   "chained", "ringed",
                                            "beaked", "membered", "attired", "unguled", "horned"};

bool one_of(int i, const char* const* words, size_t n) {
    for (size_t k = 0; k < n; ++k)
        if (is(i, words[k])) return true;
    return false;
}

// The parts of a beast named for their tincture, and the part each draws.
struct part_word {
    const char* word;
    int form;
};
constexpr part_word PART_WORDS[] = {
    {"attired", ADORN_ATTIRES}, {"horned", ADORN_ATTIRES}, {"armed", ADORN_ARMED},
    {"langued", ADORN_TONGUE},  {"unguled", ADORN_HOOVES},
};

// The part pictures each part form is drawn from, tried in turn: "armed" is
// the claws of a beast that has them, else its horns.
const char* part_letters_of(int form) {
    static constexpr char ATTIRES[] = {PART_ATTIRES, 0}, ARMED[] = {PART_CLAWS, PART_ATTIRES, 0},
                          TONGUE[] = {PART_TONGUE, 0}, HOOVES[] = {PART_HOOVES, 0};
    switch (form) {
    case ADORN_ATTIRES: return ATTIRES;
    case ADORN_ARMED: return ARMED;
    case ADORN_TONGUE: return TONGUE;
    case ADORN_HOOVES: return HOOVES;
    default: return "";
    }
}
bool is_part(int form) {
    return *part_letters_of(form) != 0;
}

int part_form_at(int i) {
    for (const part_word& p : PART_WORDS)
        if (is(i, p.word)) return p.form;
    return 0;
}

// The word naming the tincture of what is named before `end`, past the
// other parts and crowns named with it: "armed and langued azure",
// "crowned and armed or", "armed and crowned azure".
int tincture_word_after(int end) {
    int k = end;
    while (is(k, "and") && (one_of(k + 1, PARTS_NAMED_WITH, std::size(PARTS_NAMED_WITH)) ||
                            is(k + 1, "crowned") || is(k + 1, "collared")))
        k += 2;
    return k;
}

bool is_tincture(int i) {
    return C(i) == CATEGORY_COLOR && V(i) >= 0 && V(i) < TINCTURE_COUNT;
}

// A part named at word c with its tincture after it ("attired or", "armed
// and langued azure"): its form, and the word after the part's word. False
// when no tincture follows: the word is left as it was read before.
bool read_part(int c, int& form, int& end) {
    form = part_form_at(c);
    if (!form) return false;
    int k = tincture_word_after(c + 1);
    if (!is_tincture(k) && !is(k, "proper")) return false;
    end = c + 1;
    return true;
}

// A crown, a collar or a part named at word c: its form, and the word
// after its words. False when the words at c name none.
bool read_form(int c, int& form, int& end) {
    if (read_part(c, form, end)) return true;
    int k = c;
    bool ducal = is(k, "ducally");
    bool manner = one_of(k, CROWN_MANNERS, std::size(CROWN_MANNERS));
    if (ducal || manner) ++k;
    if (is(k, "crowned"))
        form = ducal ? ADORN_CORONET : ADORN_CROWN;
    else if (is(k, "gorged") && !manner)
        form = ADORN_NECK_CROWN;
    else if (is(k, "collared") && !ducal && !manner)
        form = ADORN_COLLAR;
    else
        return false;
    ++k;
    // "crowned with an antique crown", "gorged with a collar": the crown
    // named after it, a word or two describing it between.
    if (is(k, "with") && (is(k + 1, "a") || is(k + 1, "an"))) {
        bool head = form == ADORN_CROWN || form == ADORN_CORONET;
        for (int j = k + 2; j <= k + 4; ++j) {
            if (is(j, "crown") || is(j, "coronet")) {
                bool coronet = is(j, "coronet");
                form = head ? (coronet ? ADORN_CORONET : ADORN_CROWN) : ADORN_NECK_CROWN;
                end = j + 1;
                return true;
            }
            if (is(j, "collar") && !head) {
                form = ADORN_COLLAR;
                end = j + 1;
                return true;
            }
            if (C(j) != CATEGORY_UNDEFINED) break; // "gorged with a chaplet": no crown
        }
        if (!head) return false;
    }
    end = k;
    return true;
}

// The tincture named for the crown after its words at `end` ("crowned or",
// "crowned and armed or", "crowned proper"), else Or: a crown is gold
// unless the blazon says otherwise.
int tincture_after(int end) {
    int k = tincture_word_after(end);
    if (C(k) == CATEGORY_COLOR && V(k) >= 0 && V(k) < TINCTURE_COUNT) return V(k);
    return TINCTURE_OR;
}

// Whether the tincture tincture_after found is the crown's own words: the
// word at `end` itself.
bool tincture_is_own(int end) {
    return (C(end) == CATEGORY_COLOR && V(end) >= 0 && V(end) < TINCTURE_COUNT) ||
           is(end, "proper");
}

bool is_charge_kind(int kind) {
    return kind == CATEGORY_SUB_ORD || (kind >= CATEGORY_BEAST && kind <= CATEGORY_BIRD);
}

// Whether group e is worn by another: a crown, a collar, a part.
bool is_worn(int e) {
    const coat_group* r = coat_group_at(blazon_coat, e);
    return r && r->wearer != COAT_NO_GROUP;
}

// The group that wears what is named now: the charges drawn last, with
// only groups of no kind (a tincture of a part: "langued azure") and what
// they wear since ("armed or langued gules": the tongue is the lion's).
// -1 when that is no charge drawn from a picture.
int wearer() {
    for (int e = current_group() - 1; e >= 0; --e) {
        if (blazon.group_kind[e] == CATEGORY_NONE || is_worn(e)) continue;
        if (!is_charge_kind(blazon.group_kind[e]) || grammar.semy[e] != SEMY_NONE) return -1;
        return coat_charges_of(blazon_coat, e) > 0 ? e : -1;
    }
    return -1;
}

// Names the word as not understood: the crown it names is not drawn.
void name_not_understood(const char* word) {
    for (int k = 0; k < pipeline.not_understood_count; ++k)
        if (std::strcmp(pipeline.not_understood[k].word, word) == 0) return;
    if (pipeline.not_understood_count < 0 || pipeline.not_understood_count >= MAX_NOT_UNDERSTOOD)
        return;
    not_understood_word& n = pipeline.not_understood[pipeline.not_understood_count++];
    copy_bounded(n.word, sizeof n.word, word);
    n.suggestion[0] = 0;
}

// The picture file charge c was painted from.
const char* path_of(const coat_charge& c) {
    const char* found = "";
    for (int i = 0; i < blazon_coat.paint_count && i < COAT_MAX_PAINTS; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != c.group || !p.path[0]) continue;
        if (p.charge.x == c.x && p.charge.y == c.y) return p.path;
        if (!*found) found = p.path;
    }
    return found;
}

// Whether group h can hold n charges worn, with a group left after it.
bool room_for(int h, int n) {
    return h >= 0 && h < MAX_GROUPS - 1 && blazon_coat.charge_count + n <= COAT_MAX_CHARGES &&
           blazon_coat.paint_count + n <= COAT_MAX_PAINTS;
}

// What came of placing a crown, a collar or a part.
enum placed_as { PLACED, NONE_TO_DRAW, NO_ROOM };

// The picture of part `form` of the picture file `path` into `out`: the
// first of its part's pictures that is there. False when there is none.
bool part_path_of(const char* path, int form, char* out, size_t size) {
    // The grammar's picture names lose a last s and spell "cross" "cros":
    // such a name would not find its part's file.
    const char* file = std::strrchr(path, '\\');
    file = file ? file + 1 : path;
    const char* dot = std::strchr(file, '.');
    if (!dot || dot == file || dot[-1] == 's' || dot[-1] == 'S') return false;
    int width = 0, rows = 0;
    for (const char* l = part_letters_of(form); *l; ++l)
        if (part_picture_path(path, *l, out, size) && picture_file_box(out, width, rows))
            return true;
    return false;
}

// The placement state of the charge being read, kept while a worn group is
// placed in between and put back after.
struct kept_placement {
    int16_t x, y, mirrored, bendwise, group;
    double scale;
};

kept_placement keep_placement() {
    return {blazon.charge_x,        blazon.charge_y,    blazon.charge_mirrored,
            blazon.charge_bendwise, blazon.group_index, blazon.charge_scale};
}

// Group h finished as worn by group `bearer` (on its head or not), and the
// placement of the charge being read put back as it was kept.
void end_worn_group(int h, int bearer, bool on_head, const kept_placement& kept) {
    if (coat_group* r = coat_group_at(blazon_coat, h)) {
        r->finished = true;
        r->wearer = int16_t(bearer);
        r->worn_on_head = on_head;
    }
    blazon.charge_x = kept.x;
    blazon.charge_y = kept.y;
    blazon.charge_scale = kept.scale;
    blazon.charge_mirrored = kept.mirrored;
    blazon.charge_bendwise = kept.bendwise;
    blazon.picture_loaded = 0;
    blazon.group_index = kept.group;
}

// Group h drawn as the part `a`: on each charge of the group that wears it
// whose picture has the part, its picture at the charge's own place, scale,
// mirroring and turn.
placed_as place_part(int h, const int16_t* a) {
    int bearer = a[ADORNMENT_BEARER], form = a[ADORNMENT_FORM];
    if (bearer < 0 || bearer >= MAX_GROUPS) return NO_ROOM;
    char part[COAT_PATH_SIZE];
    int n = 0;
    const int charges = blazon_coat.charge_count;
    for (int i = 0; i < charges && i < COAT_MAX_CHARGES; ++i)
        if (blazon_coat.charges[i].group == bearer &&
            part_path_of(path_of(blazon_coat.charges[i]), form, part, sizeof part))
            ++n;
    if (n == 0) return NONE_TO_DRAW;
    if (!room_for(h, n)) return NO_ROOM;

    // The placement of the next charge, restored after.
    const kept_placement kept = keep_placement();
    blazon.group_index = int16_t(h);
    blazon.group_kind[h] = CATEGORY_THING;
    blazon.charge_count[h] = int16_t(n);
    blazon.group_tincture[h] = a[ADORNMENT_TINCTURE];
    blazon.group_edge_tincture[h] = a[ADORNMENT_TINCTURE];
    bool recorded = false;
    for (int i = 0; i < charges && i < COAT_MAX_CHARGES; ++i) {
        const coat_charge c = blazon_coat.charges[i];
        if (c.group != bearer || !part_path_of(path_of(c), form, part, sizeof part)) continue;
        // The group's name and variant are the part file's: "buck", "2a".
        const char* file = std::strrchr(part, '\\');
        file = file ? file + 1 : part;
        const char* dot = std::strchr(file, '.');
        char name[COAT_PATH_SIZE];
        std::snprintf(name, sizeof name, "%.*s", int(dot - file), file);
        set_group_name(h, name);
        set_group_variant(h, dot + 1);
        // The first reads the picture; the others repaint it, as the
        // beasts are: the same pixels at each.
        if (!recorded) {
            record_group(h);
            blazon.picture_loaded = 0;
        }
        recorded = true;
        blazon.charge_x = c.x;
        blazon.charge_y = c.y;
        blazon.charge_scale = c.scale > 0 ? c.scale : 1.0;
        blazon.charge_mirrored = c.mirrored ? 1 : 0;
        blazon.charge_bendwise = c.bendwise ? 1 : 0;
        place_charge();
    }
    end_worn_group(h, bearer, false, kept);
    return PLACED;
}

// Group h drawn as the crown or collar `a`, one on each charge of the group
// that wears it. False, and nothing drawn, when the tables have no room.
bool place_adornment(int h, const int16_t* a) {
    int bearer = a[ADORNMENT_BEARER], form = a[ADORNMENT_FORM];
    if (bearer < 0 || bearer >= MAX_GROUPS) return false;
    char worn_path[COAT_PATH_SIZE];
    std::snprintf(worn_path, sizeof worn_path, "pics\\%s.blz", picture_of(form));
    int worn_width = 0, worn_rows = 0;
    int n = coat_charges_of(blazon_coat, bearer);
    if (n <= 0 || !room_for(h, n) || !picture_file_box(worn_path, worn_width, worn_rows))
        return false;

    // The placement of the next charge, restored after.
    const kept_placement kept = keep_placement();
    blazon.group_index = int16_t(h);
    blazon.group_kind[h] = CATEGORY_THING;
    set_group_name(h, picture_of(form));
    set_group_variant(h, "");
    blazon.charge_count[h] = int16_t(n);
    blazon.group_tincture[h] = a[ADORNMENT_TINCTURE];
    blazon.group_edge_tincture[h] = a[ADORNMENT_TINCTURE];
    blazon.picture_loaded = 0;
    record_group(h);
    const int charges = blazon_coat.charge_count;
    for (int i = 0; i < charges && i < COAT_MAX_CHARGES; ++i) {
        const coat_charge c = blazon_coat.charges[i];
        if (c.group != bearer) continue;
        const char* path = path_of(c);
        int width = 0, rows = 0;
        if (!picture_file_box(path, width, rows)) width = rows = 0;
        const adornment_anchor* at = adornment_anchor_of(path);
        double scale = c.scale > 0 ? c.scale : 1.0;
        double box_w = width / scale, box_h = rows / scale;
        bool head = worn_on_head(form);
        double fx = head ? at->head_x : at->neck_x, fy = head ? at->head_y : at->neck_y;
        double share = head ? at->head_width : at->neck_width;
        // Drawn as wide as the share of the wearer's box: its scale.
        double worn_scale = width > 0 && share > 0 ? scale * worn_width / (share * width) : scale;
        double dx = (fx - 0.5) * box_w, dy = (fy - 0.5) * box_h;
        // A crown stands on the head: its middle above the head's top.
        if (head) dy -= (0.5 - CROWN_SINKS) * worn_rows / worn_scale;
        if (c.bendwise) {
            double r = BENDWISE_DEGREES * std::numbers::pi / 180,
                   turned_x = dx * std::cos(r) + dy * std::sin(r);
            dy = -dx * std::sin(r) + dy * std::cos(r);
            dx = turned_x;
        }
        if (c.mirrored) dx = -dx;
        blazon.charge_x = int16_t(std::lround(c.x + dx));
        blazon.charge_y = int16_t(std::lround(c.y + dy));
        blazon.charge_scale = worn_scale;
        blazon.charge_mirrored = c.mirrored ? 1 : 0;
        blazon.charge_bendwise = c.bendwise ? 1 : 0;
        place_charge();
    }
    end_worn_group(h, bearer, worn_on_head(form), kept);
    return true;
}

// Whether part `form`, its words ending at `end`, is named proper: it keeps
// the beast's own tincture, read and drawn as the beast is.
bool part_proper(int form, int end) {
    return is_part(form) && is(tincture_word_after(end), "proper");
}

// Notes the crown or collar `form` of `tincture` as waiting for the charges
// of group `bearer` to be placed; with no room left its word is named as not
// understood.
void note_waiting(int bearer, int form, int tincture) {
    if (blazon.adornment_count < 0 || blazon.adornment_count >= MAX_ADORNMENTS) {
        name_not_understood(word_of(form));
        return;
    }
    int16_t* a = blazon.adornments[blazon.adornment_count++];
    a[ADORNMENT_BEARER] = int16_t(bearer);
    a[ADORNMENT_FORM] = int16_t(form);
    a[ADORNMENT_TINCTURE] = int16_t(tincture);
}

// The crowns and collars waiting placed in the groups from h on; returns
// the group after the last one placed. Those without room are dropped, their
// words named as not understood.
int place_waiting(int h) {
    for (int k = 0; k < blazon.adornment_count && k < MAX_ADORNMENTS; ++k) {
        const int16_t* a = blazon.adornments[k];
        placed_as placed = is_part(a[ADORNMENT_FORM]) ? place_part(h, a)
                           : place_adornment(h, a)    ? PLACED
                                                      : NO_ROOM;
        if (placed == PLACED)
            ++h;
        else if (placed == NO_ROOM)
            name_not_understood(word_of(a[ADORNMENT_FORM]));
    }
    blazon.adornment_count = 0;
    return h;
}

} // namespace

bool adornment_rule() {
    const int c = grammar.cursor;
    int form = 0, end = 0;
    if (!read_form(c, form, end)) return false;
    const int g = current_group();
    // "a lion rampant crowned or": the charge still waits for its tincture,
    // which the crown shares; the tincture is read as the charge's, and the
    // crown placed after the charge is.
    if (is_charge_kind(blazon.group_kind[g]) && blazon.charge_count[g] > 0 &&
        blazon.group_tincture[g] == TINCTURE_NONE && grammar.semy[g] == SEMY_NONE) {
        if (!part_proper(form, end)) note_waiting(g, form, tincture_after(end));
        grammar.cursor = end;
        if (grammar.cursor >= word_count()) grammar.ended = 1;
        return true;
    }
    if (blazon.group_kind[g] != CATEGORY_NONE || blazon.charge_count[g] != 0) return false;
    const int bearer = wearer();
    if (bearer < 0) return false;
    if (!part_proper(form, end)) note_waiting(bearer, form, tincture_after(end));
    if (tincture_is_own(end)) ++end;
    grammar.cursor = end;
    // "crowned or and collared azure": the next is read by this rule again.
    int next_form = 0, next_end = 0;
    if (is(end, "and") && read_form(end + 1, next_form, next_end)) {
        grammar.cursor = end + 1;
        return true;
    }
    if (is(grammar.cursor, "between")) {
        // The charges about the wearer are placed before its crown, as the
        // group after it ("a lion crowned between three crosses"): the crown
        // goes where the wearer ends up.
        blazon.group_between[g] = 1;
        ++grammar.cursor;
    } else {
        blazon.group_index = int16_t(place_waiting(g));
    }
    if (grammar.cursor >= word_count()) grammar.ended = 1;
    return true;
}

void place_adornments_after(int g) {
    if (blazon.adornment_count <= 0 || g < 0 || g >= MAX_GROUPS) return;
    // "a lion rampant crowned between three crosses or": the charges about
    // the wearer are placed first, as about it uncrowned.
    if (g + 1 < MAX_GROUPS && blazon.group_between[g + 1] != 0)
        for (int k = 0; k < blazon.adornment_count && k < MAX_ADORNMENTS; ++k)
            if (blazon.adornments[k][ADORNMENT_BEARER] == g) return;
    // "between" said before the group after this one belongs to the group
    // after the crowns.
    int16_t* between = g + 1 < MAX_GROUPS ? &blazon.group_between[g + 1] : nullptr;
    int16_t carried = between ? *between : 0;
    if (between) *between = 0;
    int next = place_waiting(g + 1);
    if (next < MAX_GROUPS) blazon.group_between[next] = carried;
    // The grammar opens the group after the last one placed.
    if (next > g + 1) blazon.group_index = int16_t(next - 1);
}
