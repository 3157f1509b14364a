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

// Where the head and the neck of each picture lie, as it faces dexter (see
// adornment_anchor). Measured on the pictures one by one: the crown's foot
// on the top of the head between the ears, the collar across the neck where
// it meets the body.
constexpr adornment_anchor ANCHORS[] = {
    // picture      head: x     y     width  neck: x     y     width
    // The lion: rampant (also its plain picture), guardant, passant,
    // passant guardant, sejant, statant, salient, couchant, courant, its
    // head and face, the demi lion.
    {"lion", 0.42, 0.07, 0.25, 0.45, 0.28, 0.25},
    {"lion.13", 0.37, 0.03, 0.22, 0.40, 0.21, 0.20},
    {"lion.3", 0.37, 0.03, 0.22, 0.40, 0.21, 0.20},
    {"lion.2", 0.20, 0.15, 0.18, 0.30, 0.38, 0.10},
    {"lion.23", 0.21, 0.10, 0.18, 0.27, 0.38, 0.10},
    {"lion.4", 0.30, 0.07, 0.25, 0.35, 0.28, 0.25},
    {"lion.5", 0.20, 0.12, 0.17, 0.28, 0.40, 0.10},
    {"lion.6", 0.43, 0.06, 0.22, 0.45, 0.28, 0.22},
    {"lion.7", 0.20, 0.10, 0.15, 0.30, 0.45, 0.10},
    {"lion.0", 0.18, 0.10, 0.14, 0.28, 0.35, 0.08},
    {"lion.hd", 0.50, 0.12, 0.35, 0.65, 0.80, 0.40},
    {"lion.fc", 0.50, 0.05, 0.30, 0.50, 0.90, 0.30},
    {"leopard", 0.21, 0.10, 0.18, 0.27, 0.38, 0.10},    // the lion passant guardant
    {"leopard.hd", 0.50, 0.07, 0.30, 0.50, 0.90, 0.30}, // the face, affronty
    {"dlion", 0.45, 0.07, 0.22, 0.47, 0.30, 0.20},
    {"dlion.1", 0.45, 0.12, 0.22, 0.50, 0.35, 0.20},
    // Hounds: the greyhound courant (its plain picture), passant, its head;
    // the talbot sitting, passant, its head.
    {"greyhoun", 0.12, 0.08, 0.10, 0.18, 0.30, 0.07},
    {"greyhoun.0", 0.15, 0.10, 0.12, 0.24, 0.33, 0.08},
    {"greyhoun.2", 0.17, 0.12, 0.12, 0.27, 0.30, 0.08},
    {"greyhoun.hd", 0.62, 0.10, 0.25, 0.77, 0.68, 0.40},
    {"talbot", 0.35, 0.05, 0.25, 0.45, 0.32, 0.20},
    {"talbot.2", 0.17, 0.10, 0.13, 0.30, 0.33, 0.08},
    {"talbot.hd", 0.52, 0.07, 0.25, 0.70, 0.75, 0.45},
    // The wolf rampant, salient, passant; the bear rampant, salient and its
    // plain picture.
    {"wolf", 0.47, 0.08, 0.20, 0.50, 0.25, 0.20},
    {"wolf.6", 0.42, 0.08, 0.20, 0.50, 0.25, 0.20},
    {"wolf.2", 0.25, 0.12, 0.12, 0.30, 0.38, 0.10},
    {"bear", 0.20, 0.22, 0.18, 0.33, 0.50, 0.15},
    {"bear.1", 0.42, 0.06, 0.20, 0.45, 0.30, 0.22},
    {"bear.6", 0.45, 0.04, 0.20, 0.45, 0.22, 0.22},
    // Birds: the eagle displayed, with two heads, the falcon, the swan, the
    // owl, the bird and the popinjay (one drawing), the dove, the cock, the
    // martlet, the pelican.
    {"eagle", 0.50, 0.27, 0.16, 0.50, 0.43, 0.12},
    {"teagle", 0.50, 0.25, 0.20, 0.50, 0.45, 0.12},
    {"falcon", 0.50, 0.12, 0.15, 0.50, 0.38, 0.12},
    {"swan", 0.14, 0.02, 0.12, 0.22, 0.30, 0.10},
    {"owl", 0.50, 0.08, 0.35, 0.50, 0.80, 0.30},
    {"bird", 0.25, 0.03, 0.20, 0.30, 0.28, 0.15},
    {"popinjay", 0.25, 0.03, 0.20, 0.30, 0.28, 0.15},
    {"dove", 0.52, 0.30, 0.12, 0.52, 0.42, 0.10},
    {"cock", 0.20, 0.08, 0.15, 0.20, 0.35, 0.15},
    {"martlet", 0.30, 0.27, 0.18, 0.45, 0.35, 0.12},
    {"pelican", 0.45, 0.30, 0.15, 0.50, 0.60, 0.10},
    // The griffin segreant, passant and its plain picture; the dragon, the
    // unicorn rampant, statant and its head; the stag, its head; the boar,
    // its head; the antelope; the serpent.
    {"griffin", 0.30, 0.05, 0.15, 0.35, 0.25, 0.15},
    {"griffin.1", 0.35, 0.12, 0.18, 0.35, 0.30, 0.18},
    {"griffin.2", 0.13, 0.27, 0.12, 0.20, 0.42, 0.10},
    {"dragon", 0.45, 0.20, 0.15, 0.50, 0.38, 0.12},
    {"unicorn", 0.20, 0.12, 0.15, 0.28, 0.35, 0.15},
    {"unicorn.1", 0.40, 0.12, 0.18, 0.50, 0.30, 0.20},
    {"unicorn.hd", 0.50, 0.20, 0.20, 0.80, 0.82, 0.35},
    {"buck", 0.30, 0.20, 0.18, 0.25, 0.38, 0.15},
    {"buck.2", 0.22, 0.38, 0.12, 0.32, 0.50, 0.10},
    {"buck.hd", 0.50, 0.52, 0.25, 0.50, 0.95, 0.20},
    {"boar", 0.20, 0.10, 0.18, 0.35, 0.45, 0.12},
    {"boar.hd", 0.45, 0.30, 0.20, 0.75, 0.75, 0.35},
    {"antelope", 0.25, 0.20, 0.12, 0.33, 0.40, 0.08},
    {"serpent", 0.20, 0.03, 0.18, 0.30, 0.18, 0.10},
    // Things crowned: the heart (in the cleft of its top), the harp.
    {"heart", 0.50, 0.10, 0.50, 0.50, 0.25, 0.30},
    {"harp", 0.45, 0.05, 0.40, 0.50, 0.25, 0.30},
};

// Pictures drawn from the same drawing as another's, by their names.
struct same_drawing {
    const char* name;
    const char* as;
};
constexpr same_drawing SAME_DRAWINGS[] = {
    {"hound", "talbot"},  {"dog", "talbot"},    {"griffon", "griffin"},   {"gryphon", "griffin"},
    {"snake", "serpent"}, {"wivern", "dragon"}, {"dgriffon", "dgriffin"}, {"dgryphon", "dgriffin"},
};

// The anchors of a picture the table does not hold: the crown above the top
// centre of its box, the collar across the middle of its upper part.
constexpr adornment_anchor TOP_CENTRE = {"", 0.5, 0.0, 0.3, 0.5, 0.25, 0.3};

// How far a crown's foot sinks onto the head, of the crown's height: it
// sits on the head, not above it.
constexpr double CROWN_SINKS = 0.25;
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
                                            "beaked", "membered", "attired", "unguled"};

bool one_of(int i, const char* const* words, size_t n) {
    for (size_t k = 0; k < n; ++k)
        if (is(i, words[k])) return true;
    return false;
}

// A crown or collar named at word c: its form, and the word after its
// words. False when the words at c name none.
bool read_form(int c, int& form, int& end) {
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
    int k = end;
    if (is(k, "and") && one_of(k + 1, PARTS_NAMED_WITH, std::size(PARTS_NAMED_WITH))) k += 2;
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

// The group that wears what is named now: the charges drawn last, with
// only groups of no kind (a tincture of a part: "langued azure") since.
// -1 when that is no charge drawn from a picture.
int wearer() {
    for (int e = current_group() - 1; e >= 0; --e) {
        if (blazon.group_kind[e] == CATEGORY_NONE) continue;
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

// The width and the rows of the picture file at `path`, from its header.
bool picture_box(const char* path, int& width, int& rows) {
    char host[HOST_PATH_SIZE];
    if (!*path || !host_path(path, host, sizeof host)) return false;
    FILE* f = std::fopen(host, "rb");
    if (!f) return false;
    rows = std::fgetc(f);
    width = std::fgetc(f) * 8;
    std::fclose(f);
    return rows > 0 && width > 0;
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

// Group h drawn as the crown or collar `a`, one on each charge of the group
// that wears it. False, and nothing drawn, when the tables have no room.
bool place_adornment(int h, const int16_t* a) {
    int bearer = a[ADORNMENT_BEARER], form = a[ADORNMENT_FORM];
    if (bearer < 0 || bearer >= MAX_GROUPS) return false;
    char worn_path[COAT_PATH_SIZE];
    std::snprintf(worn_path, sizeof worn_path, "pics\\%s.blz", picture_of(form));
    int worn_width = 0, worn_rows = 0;
    int n = coat_charges_of(blazon_coat, bearer);
    if (n <= 0 || !room_for(h, n) || !picture_box(worn_path, worn_width, worn_rows)) return false;

    // The placement of the next charge, restored after.
    const int16_t kept_x = blazon.charge_x, kept_y = blazon.charge_y;
    const double kept_scale = blazon.charge_scale;
    const int16_t kept_mirrored = blazon.charge_mirrored, kept_bendwise = blazon.charge_bendwise;
    const int16_t kept_group = blazon.group_index;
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
        if (!picture_box(path, width, rows)) width = rows = 0;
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
    if (coat_group* r = coat_group_at(blazon_coat, h)) r->finished = true;
    blazon.charge_x = kept_x;
    blazon.charge_y = kept_y;
    blazon.charge_scale = kept_scale;
    blazon.charge_mirrored = kept_mirrored;
    blazon.charge_bendwise = kept_bendwise;
    blazon.picture_loaded = 0;
    blazon.group_index = kept_group;
    return true;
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
        if (place_adornment(h, a))
            ++h;
        else
            name_not_understood(word_of(a[ADORNMENT_FORM]));
    }
    blazon.adornment_count = 0;
    return h;
}

} // namespace

const adornment_anchor* adornment_anchor_of(const char* path) {
    const char* file = path;
    if (const char* slash = std::strrchr(path, '\\')) file = slash + 1;
    char name[COAT_PATH_SIZE];
    copy_bounded(name, sizeof name, file);
    char variant[COAT_PATH_SIZE] = "";
    if (char* dot = std::strchr(name, '.')) {
        copy_bounded(variant, sizeof variant, dot + 1);
        *dot = 0;
    }
    for (const same_drawing& d : SAME_DRAWINGS)
        if (std::strcmp(name, d.name) == 0) copy_bounded(name, sizeof name, d.as);
    // The picture itself, then its variant's first digits ("lion.35" as
    // "lion.3"), then the name alone: its plain picture's attitude.
    char wanted[COAT_PATH_SIZE];
    for (size_t n = std::strlen(variant); n > 0; --n) {
        size_t used = std::strlen(name);
        if (used + 1 + n >= sizeof wanted) continue;
        std::memcpy(wanted, name, used);
        wanted[used] = '.';
        std::memcpy(wanted + used + 1, variant, n);
        wanted[used + 1 + n] = 0;
        for (const adornment_anchor& a : ANCHORS)
            if (strcasecmp(a.picture, wanted) == 0) return &a;
    }
    for (const adornment_anchor& a : ANCHORS)
        if (strcasecmp(a.picture, name) == 0) return &a;
    return &TOP_CENTRE;
}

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
        note_waiting(g, form, tincture_after(end));
        grammar.cursor = end;
        if (grammar.cursor >= word_count()) grammar.ended = 1;
        return true;
    }
    if (blazon.group_kind[g] != CATEGORY_NONE || blazon.charge_count[g] != 0) return false;
    const int bearer = wearer();
    if (bearer < 0) return false;
    note_waiting(bearer, form, tincture_after(end));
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
