#include "interpreter/model.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

blazon_model blazon;
coat blazon_coat;

namespace {

// The ordinary a group's name names, as the field parser's lookup finds it:
// a tincture of the same name comes first and is no ordinary.
int ordinary_named(const char* name) {
    for (const char* t : tincture_names)
        if (strcasecmp(name, t) == 0) return ORDINARY_NONE;
    for (int i = 0; i < ORDINARY_COUNT; ++i)
        if (strcasecmp(name, ordinary_names[size_t(i)]) == 0) return i;
    return ORDINARY_NONE;
}

coat_group_kind kind_of(int category) {
    switch (category) {
    case CATEGORY_NONE: return GROUP_NOTHING;
    case CATEGORY_PARTITION: return GROUP_ORDINARY;
    case CATEGORY_ROUNDEL: return GROUP_ROUNDEL;
    default: return GROUP_CHARGE;
    }
}

} // namespace

void record_group(int g) {
    coat_group* r = coat_group_at(blazon_coat, g);
    if (!r) return;
    r->category = blazon.group_kind[g];
    r->kind = kind_of(blazon.group_kind[g]);
    copy_bounded(r->name, sizeof r->name, blazon.group_name[g]);
    copy_bounded(r->variant, sizeof r->variant, blazon.group_variant[g]);
    r->ordinary = int16_t(r->kind == GROUP_ORDINARY ? ordinary_named(r->name) : ORDINARY_NONE);
    r->count = blazon.charge_count[g];
    r->tincture = blazon.group_tincture[g];
    r->edge_tincture = blazon.group_edge_tincture[g];
    r->variant_kind = blazon.ordinary_variant;
    r->line = blazon.group_line[g];
    r->pairing = blazon.group_pairing[g];
    r->label_points = blazon.group_label_points[g];
    r->on = blazon.group_on[g] == 1;
    r->in = blazon.group_in[g] == 1;
    r->location = blazon.group_location[g];
    r->between = blazon.group_between[g] == 1;
    r->pattern = blazon.group_pattern[g];
    r->pattern_tincture = blazon.group_pattern_tincture[g];
}

namespace {

// The next charge of the current group as placement has set it.
coat_charge charge_here() {
    int g = current_group();
    coat_charge c;
    c.group = int16_t(g);
    c.x = blazon.charge_x;
    c.y = blazon.charge_y;
    c.scale = blazon.charge_scale;
    c.mirrored = blazon.charge_mirrored != 0 || blazon.group_pairing[g] == PAIR_ALL_MIRRORED;
    c.bendwise = blazon.charge_bendwise != 0;
    c.roundel = blazon.group_kind[g] == CATEGORY_ROUNDEL;
    return c;
}

} // namespace

coat_paint* add_paint(coat_paint_op op, int arg) {
    int g = current_group();
    coat_paint p;
    p.op = op;
    p.arg = int16_t(arg);
    p.group = int16_t(g);
    p.tincture = blazon.group_tincture[g];
    p.edge_tincture = blazon.group_edge_tincture[g];
    p.variant = blazon.ordinary_variant;
    p.line = blazon.line_style;
    p.ordinary = blazon.ordinary_type;
    p.division = blazon.field_partition;
    p.cotise_count = blazon.cotise_count;
    p.cotise_line = blazon.cotise_line;
    p.cotise_tincture = blazon.cotise_tincture;
    p.colour_1 = blazon.field_colour_1;
    p.colour_2 = blazon.field_colour_2;
    p.piece_count = blazon.piece_count;
    p.count = blazon.charge_count[g];
    p.group_line = blazon.group_line[g];
    p.label_points = blazon.group_label_points[g];
    p.charge = charge_here();
    p.picture_kept = blazon.picture_loaded != 0;
    // The group's pattern goes with what draws the group itself: compony
    // only with the ordinary, whose shape its pieces follow; a lattice with
    // every piece of the group, but not with the cotises.
    int16_t pattern = blazon.group_pattern[g];
    bool lattice = pattern != PATTERN_COMPONY && pattern != PATTERN_COUNTER_COMPONY &&
                   pattern != PATTERN_PER_PALE && pattern != PATTERN_PER_FESS;
    bool halves = pattern == PATTERN_PER_PALE || pattern == PATTERN_PER_FESS;
    if (op == PAINT_ORDINARY || (halves && op == PAINT_CHARGE) ||
        (lattice && op != PAINT_COTISES && op != PAINT_FIELD_ROWS && op != PAINT_DIVISION &&
         op != PAINT_FRETTY)) {
        p.pattern = pattern;
        p.pattern_tincture = blazon.group_pattern_tincture[g];
        p.pattern_pieces = blazon.group_pattern_pieces[g];
    }
    if (!coat_add_paint(blazon_coat, p)) return nullptr;
    return &blazon_coat.paints[blazon_coat.paint_count - 1];
}

namespace {

// What drawing the cotises beside `type` leaves of the cotises: a fess's and
// a bend's are counted down pair by pair, the others' at once; beside any
// other ordinary they stay to be drawn.
void count_off_cotises(int type) {
    int16_t& n = blazon.cotise_count;
    if (type == ORDINARY_FESS || type == ORDINARY_BEND) {
        if (--n != 0) --n;
    } else if (type == ORDINARY_BEND_SINISTER || type == ORDINARY_CHEVRON) {
        n = 0;
    } else {
        return;
    }
    blazon.cotise_line = LINE_PLAIN;
}

} // namespace

void paint_cotises() {
    add_paint(PAINT_COTISES);
    count_off_cotises(blazon.ordinary_type);
    blazon.group_tincture[current_group()] = TINCTURE_NONE;
}

void paint_ordinary() {
    add_paint(PAINT_ORDINARY);
    int16_t& tincture = blazon.group_tincture[current_group()];
    int n = blazon.piece_count;
    switch (blazon.ordinary_type) {
    case ORDINARY_FESS:
    case ORDINARY_BEND_SINISTER:
        if (blazon.cotise_count != 0) {
            count_off_cotises(blazon.ordinary_type);
            tincture = TINCTURE_NONE;
        }
        break;
    case ORDINARY_CHEVRON:
        if (blazon.cotise_count != 0) {
            tincture = blazon.cotise_tincture;
            blazon.cotise_count = 0;
            blazon.cotise_line = LINE_PLAIN;
        }
        break;
    case ORDINARY_GYRONNY:
        if (n > 0)
            tincture = n != 4 && (n - 1) % 2 == 0 ? blazon.field_colour_1 : blazon.field_colour_2;
        break;
    case ORDINARY_BARRY:
    case ORDINARY_PALY:
    case ORDINARY_BENDY:
    case ORDINARY_CHEVRONNY: tincture = blazon.field_colour_2; break;
    case ORDINARY_CHEQUY: tincture = TINCTURE_CHEQUY; break;
    default: break;
    }
}

void record_cotises(int g) {
    if (g < 0 || g >= blazon_coat.group_count) return;
    coat_group& r = blazon_coat.groups[g];
    r.cotise_count = blazon.cotise_count;
    r.cotise_line = blazon.cotise_line;
    r.cotise_tincture = blazon.cotise_tincture;
}

void record_charge() {
    int g = current_group();
    // A group that places charges before the grammar finishes it (a row
    // arrangement, an orle of charges) is described as it stands now; its
    // finishing describes it again.
    if (blazon_coat.group_count <= g) record_group(g);
    coat_add_charge(blazon_coat, charge_here());
}

void face_pair(int g) {
    if (g < 0 || g >= MAX_GROUPS) return;
    int pairing = blazon.group_pairing[g];
    if (pairing != PAIR_FIRST_MIRRORED && pairing != PAIR_SECOND_MIRRORED) return;
    int found[2] = {-1, -1}, n = 0;
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i)
        if (blazon_coat.charges[i].group == g && n++ < 2) found[n - 1] = i;
    if (n != 2) return;
    coat_charge& a = blazon_coat.charges[found[0]];
    coat_charge& b = blazon_coat.charges[found[1]];
    // The dexter one: the one further left, else (one above the other) the first.
    bool a_dexter = a.x <= b.x;
    bool mirror_dexter = pairing == PAIR_FIRST_MIRRORED;
    const coat_charge before[2] = {a, b};
    a.mirrored = a_dexter == mirror_dexter;
    b.mirrored = !a.mirrored;
    for (int i = 0; i < blazon_coat.paint_count && i < COAT_MAX_PAINTS; ++i) {
        coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != g) continue;
        for (int k = 0; k < 2; ++k)
            if (p.charge.x == before[k].x && p.charge.y == before[k].y)
                p.charge.mirrored = (k == 0 ? a : b).mirrored;
    }
}

void lay_on_breast(int g, int beast) {
    if (g < 0 || g >= MAX_GROUPS || beast < 0 || beast >= MAX_GROUPS || g == beast) return;
    // A picture at scale 1 is about this tall in shield pixels; the breast
    // lies this far before and above the beast's middle, as it faces.
    constexpr double PICTURE_SIZE = 160, BREAST_FORE = 0.08, BREAST_UP = 0.04, PART = 5;
    const coat_charge* b = nullptr;
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i)
        if (blazon_coat.charges[i].group == beast) b = &blazon_coat.charges[i];
    if (!b) return;
    double size = PICTURE_SIZE / (b->scale > 0 ? b->scale : 1);
    int x = int(b->x + (b->mirrored ? 1 : -1) * BREAST_FORE * size);
    int y = int(b->y - BREAST_UP * size);
    move_group(g, x, y, b->scale * PART);
}

void move_group(int g, int x, int y, double scale) {
    if (g < 0 || g >= MAX_GROUPS) return;
    // A roundel's size falls with its scale down to nothing: kept at the
    // smallest one drawn, an orle's.
    constexpr double SMALLEST_ROUNDEL = 3.5;
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i) {
        coat_charge& c = blazon_coat.charges[i];
        if (c.group != g) continue;
        if (c.roundel && scale > SMALLEST_ROUNDEL) scale = SMALLEST_ROUNDEL;
        for (int k = 0; k < blazon_coat.paint_count && k < COAT_MAX_PAINTS; ++k) {
            coat_charge& p = blazon_coat.paints[k].charge;
            if (blazon_coat.paints[k].op == PAINT_CHARGE && p.group == g && p.x == c.x &&
                p.y == c.y) {
                p.x = int16_t(x), p.y = int16_t(y), p.scale = scale;
            }
        }
        c.x = int16_t(x), c.y = int16_t(y), c.scale = scale;
    }
}

void mark_of_difference(int g) {
    if (g < 0 || g >= MAX_GROUPS) return;
    // A mark is about a fifth of the shield; it lies at the fess point, or
    // in chief centre when another charge holds the fess point. On an
    // ordinary that is charged with it, it keeps its place there.
    constexpr double MARK_SCALE = 5;
    constexpr int FESS_X = 140, FESS_Y = 120, CHIEF_Y = 40, NEAR = 40;
    const coat_charge* mark = nullptr;
    bool fess_held = false;
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i) {
        const coat_charge& c = blazon_coat.charges[i];
        if (c.group == g) {
            mark = &c;
        } else if (!c.semy && std::abs(c.x - FESS_X) < NEAR && std::abs(c.y - FESS_Y) < NEAR) {
            fess_held = true;
        }
    }
    if (!mark) return;
    double scale = mark->scale > MARK_SCALE ? mark->scale : MARK_SCALE;
    const coat_group* before = g > 0 ? coat_group_at(blazon_coat, g - 1) : nullptr;
    if (before && before->on) {
        move_group(g, mark->x, mark->y, scale);
        return;
    }
    move_group(g, FESS_X, fess_held ? CHIEF_Y : FESS_Y, scale);
}

bool cross_in_saltire(int first, int second, double scale) {
    if (first < 0 || second < 0 || first >= MAX_GROUPS || second >= MAX_GROUPS) return false;
    int found[2] = {-1, -1}, n[2] = {0, 0};
    for (int i = 0; i < blazon_coat.charge_count && i < COAT_MAX_CHARGES; ++i)
        for (int k = 0; k < 2; ++k)
            if (blazon_coat.charges[i].group == (k == 0 ? first : second) && n[k]++ == 0)
                found[k] = i;
    if (n[0] != 1 || n[1] != 1) return false;
    for (int k = 0; k < 2; ++k) {
        coat_charge& c = blazon_coat.charges[found[k]];
        for (int i = 0; i < blazon_coat.paint_count && i < COAT_MAX_PAINTS; ++i) {
            coat_paint& p = blazon_coat.paints[i];
            if (p.op != PAINT_CHARGE || p.charge.group != c.group || p.charge.x != c.x ||
                p.charge.y != c.y)
                continue;
            p.charge.x = SHIELD.width_half, p.charge.y = SHIELD.height_half;
            p.charge.scale = scale, p.charge.bendwise = true, p.charge.mirrored = k == 1;
        }
        c.x = SHIELD.width_half, c.y = SHIELD.height_half;
        c.scale = scale, c.bendwise = true, c.mirrored = k == 1;
    }
    return true;
}

void clear_groups() {
    for (int g = 0; g < MAX_GROUPS; ++g) {
        blazon.group_on[g] = 0;
        blazon.group_in[g] = 0;
        blazon.group_location[g] = 0;
        blazon.charge_count[g] = 0;
        blazon.group_kind[g] = CATEGORY_NONE;
        blazon.group_name[g][0] = '\0';
        blazon.group_variant[g][0] = '\0';
        blazon.group_tincture[g] = TINCTURE_NONE;
        blazon.group_line[g] = LINE_PLAIN;
        blazon.group_pairing[g] = PAIR_PLAIN;
        blazon.group_label_points[g] = -1;
        blazon.group_edge_tincture[g] = TINCTURE_NONE;
        blazon.group_between[g] = 0;
        blazon.group_on_breast[g] = 0;
        blazon.group_quarters[g] = 0;
        blazon.group_bearing[g] = 0;
        blazon.group_pattern[g] = PATTERN_NONE;
        blazon.group_pattern_tincture[g] = TINCTURE_NONE;
        blazon.group_pattern_pieces[g] = PATTERN_PIECES_UNNAMED;
    }
    blazon.charge_bendwise = 0;
    blazon.adornment_count = 0;
}

void set_group_line_word(int group, int value) {
    if (group < 0 || group >= MAX_GROUPS) return;
    blazon.group_line[group] = int16_t(value < LINE_COUNT ? value : LINE_PLAIN);
    bool pairing = is_pairing_value(value);
    blazon.group_pairing[group] = int16_t(pairing ? value : PAIR_PLAIN);
    blazon.group_label_points[group] = int16_t(value);
}

int current_group() {
    int g = blazon.group_index;
    return g < 0 ? 0 : g >= MAX_GROUPS ? MAX_GROUPS - 1 : g;
}

void add_tincture_mention(int tincture) {
    if (blazon.tincture_mention_count >= 0 && blazon.tincture_mention_count < MAX_MENTIONS)
        blazon.tincture_mentions[blazon.tincture_mention_count++] = int16_t(tincture);
    if (tincture >= 0 && tincture < TINCTURE_VAIR && blazon.plain_tincture_mention_count >= 0 &&
        blazon.plain_tincture_mention_count < MAX_MENTIONS)
        blazon.plain_tincture_mentions[blazon.plain_tincture_mention_count++] = int16_t(tincture);
}

void clear_tincture_mentions() {
    blazon.tincture_mention_count = 0;
    blazon.plain_tincture_mention_count = 0;
    for (int i = 0; i < MAX_MENTIONS; ++i) {
        blazon.tincture_mentions[i] = 0;
        blazon.plain_tincture_mentions[i] = 0;
    }
}

int add_word(const char* begin, const char* end) {
    int n = blazon.word_count;
    if (n < 0 || n >= MAX_WORDS) return 0;
    char* word = blazon.words[n];
    int length = 0;
    for (const char* p = begin; p < end && *p; ++p) {
        bool letter = (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z');
        if (letter && length < WORD_SIZE - 1) word[length++] = *p;
    }
    word[length] = '\0';
    blazon.word_count = int16_t(n + 1);
    return 1;
}

void copy_bounded(char* dest, size_t size, const char* text) {
    if (size == 0) return;
    size_t n = std::strlen(text);
    if (n > size - 1) n = size - 1;
    std::memcpy(dest, text, n);
    dest[n] = '\0';
}

void set_group_name(int group, const char* text) {
    if (group < 0 || group >= MAX_GROUPS) return;
    copy_bounded(blazon.group_name[group], GROUP_NAME_SIZE, text);
}

void append_group_name(int group, const char* text) {
    if (group < 0 || group >= MAX_GROUPS) return;
    char* name = blazon.group_name[group];
    size_t used = std::strlen(name);
    copy_bounded(name + used, GROUP_NAME_SIZE - used, text);
}

void set_group_variant(int group, const char* text) {
    if (group < 0 || group >= MAX_GROUPS) return;
    copy_bounded(blazon.group_variant[group], GROUP_VARIANT_SIZE, text);
}
