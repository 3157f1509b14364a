// Placement: a finished group is placed as an ordinary, or as charges at
// fixed places that depend on their number and on the ordinary or position
// they are related to. Places are shield pixels built from the shield's
// fractions (W/2 ... H/6), so each table below gives its formula.
#include "interpreter/placement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "interpreter/field.h"
#include "interpreter/grammar.h"
#include "interpreter/model.h"
#include "interpreter/text.h"
#include "platform/system.h"

namespace {

struct point {
    int x, y;
};

int group() {
    return current_group();
}
int count() {
    return blazon.charge_count[group()];
}
bool named(const char* name) {
    return std::strcmp(blazon.group_name[group()], name) == 0;
}

void draw_at(int x, int y) {
    blazon.charge_x = int16_t(x);
    blazon.charge_y = int16_t(y);
    place_charge();
}

void draw_all(double scale, std::initializer_list<point> places) {
    blazon.charge_scale = scale;
    for (point p : places) draw_at(p.x, p.y);
}

// n charges evenly along a row at y.
void draw_row(double scale, int y) {
    blazon.charge_scale = scale;
    int n = count();
    for (int k = 1; k <= n; ++k) draw_at(k * SHIELD.shield_width / (n + 1), y);
}

// The first group that is not strewn over the field: a semé comes before
// the charges and ordinaries it lies beneath, and these are placed as if it
// were not there.
int first_group() {
    int g = 0;
    while (g < MAX_GROUPS - 1 && grammar.semy[g]) ++g;
    return g;
}

// A group earlier than this one, if it exists.
bool earlier_on(int back) {
    int g = group() - back;
    return g >= 0 && blazon.group_on[g] == 1;
}

} // namespace

bool picture_file_box(const char* path, int& width, int& rows) {
    char host[HOST_PATH_SIZE];
    if (!*path || !host_path(path, host, sizeof host)) return false;
    FILE* f = std::fopen(host, "rb");
    if (!f) return false;
    rows = std::fgetc(f);
    width = std::fgetc(f) * 8;
    std::fclose(f);
    return rows > 0 && width > 0;
}

bool picture_file_there(const char* path) {
    char host[HOST_PATH_SIZE];
    if (!host_path(path, host, sizeof host)) return false;
    FILE* f = std::fopen(host, "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

namespace {

// Whether the picture at `path` can be drawn: the group's picture is kept
// from its first charge, or the file opens. A picture read for a scaled or
// turned charge is kept for the group's other charges (placement starts
// each group, row and orle afresh).
bool picture_draws(const char* path) {
    if (blazon.picture_loaded) return true;
    if (!picture_file_there(path)) return false;
    if (blazon.charge_scale != 1.0 || blazon.charge_bendwise) blazon.picture_loaded = 1;
    return true;
}

// A beast's attitudes (their variant digits) and, for each, the attitudes
// nearest to it in the order a picture of them stands in: a beast whose
// attitude has no picture is drawn in the nearest one it has, and only then
// in its plain picture, never as another beast. The digits after the
// attitude (guardant 3, regardant 9) are dropped for the stand-ins.
struct attitude_stand_ins {
    char attitude;
    const char* nearest;
};
constexpr attitude_stand_ins ATTITUDE_STAND_INS[] = {
    {'1', "64"},  // rampant: salient, sejant
    {'2', "507"}, // passant: statant, courant, couchant
    {'5', "207"}, // statant: passant, courant, couchant
    {'0', "25"},  // courant: passant, statant
    {'6', "1"},   // salient: rampant
    {'4', "71"},  // sejant: couchant, rampant
    {'7', "42"},  // couchant: sejant, passant
};

// The first attitude digit of a variant and its stand-ins, tried as
// `name.<digit>`; true when one draws (its path in p.path).
bool nearest_attitude(coat_paint& p, const char* name, const char* variant) {
    for (const char* v = variant; *v; ++v)
        for (const attitude_stand_ins& a : ATTITUDE_STAND_INS) {
            if (a.attitude != *v) continue;
            char tries[8] = {a.attitude};
            copy_bounded(tries + 1, sizeof tries - 1, a.nearest);
            for (const char* t = tries; *t; ++t) {
                if (t == tries && variant[0] == *t && variant[1] == 0) continue; // tried already
                std::snprintf(p.path, sizeof p.path, "pics\\%.8s.%c", name, *t);
                if (picture_draws(p.path)) return true;
            }
            return false;
        }
    return false;
}

// The picture file of the current group's charge, into `path`: its name
// (a plural loses its s, "cross" is "cros", cut to 8 letters) with its
// variant, else with ".blz", else the stand-by picture "question", whose
// name then replaces the group's. "" when even that is missing. The name is
// rewritten in the group as it is tried, each charge again.
// The picture file the group's earlier charge was drawn from, when its
// picture is read already: the rest of the group is drawn from that file, not
// from the first name tried for it (a variant with no picture of its own).
bool kept_picture(coat_paint& p) {
    for (int i = blazon_coat.paint_count - 1; i >= 0; --i) {
        const coat_paint& q = blazon_coat.paints[i];
        if (&q == &p || q.op != PAINT_CHARGE || q.group != p.group || !q.path[0]) continue;
        copy_bounded(p.path, sizeof p.path, q.path);
        p.stand_by = q.stand_by;
        copy_bounded(p.wanted, sizeof p.wanted, q.wanted);
        return true;
    }
    return false;
}

void choose_picture(coat_paint& p) {
    if (blazon.picture_loaded && kept_picture(p)) return;
    int g = current_group();
    for (int attempt = 0; attempt < 2; ++attempt) {
        char* name = blazon.group_name[g];
        text_replace_all_nocase(name, "cross", "cros", GROUP_NAME_SIZE);
        size_t len = std::strlen(name);
        if (!text_find("cros", name) && len > 0 && name[len - 1] == 's') name[len - 1] = 0;
        char* variant = blazon.group_variant[g];
        if (!*variant) copy_bounded(variant, GROUP_VARIANT_SIZE, "blz");
        std::snprintf(p.path, sizeof p.path, "pics\\%.8s.%s", name, variant);
        if (picture_draws(p.path)) return;
        // A face without a picture of its own is drawn as the head.
        if (std::strcmp(variant, "fc") == 0) {
            std::snprintf(p.path, sizeof p.path, "pics\\%.8s.hd", name);
            if (picture_draws(p.path)) return;
        }
        if (blazon.group_kind[g] == CATEGORY_BEAST && nearest_attitude(p, name, variant)) return;
        std::snprintf(p.path, sizeof p.path, "pics\\%.8s.blz", name);
        if (picture_draws(p.path)) return;
        if (!p.stand_by) copy_bounded(p.wanted, sizeof p.wanted, name);
        set_group_name(g, "question");
        set_group_variant(g, "");
        p.stand_by = true;
    }
    p.path[0] = 0;
}

} // namespace

namespace {

void place_turned_charge() {
    record_charge();
    bool kept = blazon.picture_loaded != 0;
    coat_paint* p = add_paint(PAINT_CHARGE);
    coat_paint scratch;
    if (!p) p = &scratch; // the painting is full: the choice is still made, as it names the group
    p->picture_kept = kept;
    if (!p->charge.roundel) choose_picture(*p);
}

void in_bend_row_place(int k); // below, with the other places beside a bend
void place_on_canton();        // below, with the other places on a canton

} // namespace

void place_charge() {
    int g = current_group();
    if (grammar.rows[g] && blazon.group_between[g] == 1)
        in_bend_row_place(coat_charges_of(blazon_coat, g));
    // "bendwise": the group's charges turned as the charges on a bend are.
    bool turned =
        blazon.group_pairing[current_group()] == PAIR_ALL_BENDWISE && !blazon.charge_bendwise;
    if (turned) blazon.charge_bendwise = 1;
    place_turned_charge();
    if (turned) blazon.charge_bendwise = 0;
}

namespace {

bool has_chief();

// The rows of the picture file at `path`, or 0.
int picture_rows(const char* path) {
    int width = 0, rows = 0;
    return picture_file_box(path, width, rows) ? rows : 0;
}

constexpr double SHARE_FILLED = 0.8; // of its share of the field a charge's height takes
constexpr double LARGEST_IN_ROWS = 1.5;

// The scale at which the current group's picture is as high as 0.8 of a
// share of `share` rows; 0 when it has no picture of known height.
double share_scale(int share) {
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != group() || p.charge.roundel) continue;
        int rows = picture_rows(p.path);
        return rows == 0 ? 0 : double(rows) / (SHARE_FILLED * share);
    }
    return 0;
}

// The current group's pictures (not its roundels) drawn at `scale` where
// that makes them larger (`grow`), or smaller.
void rescale_group(double scale, bool grow) {
    if (scale == 0) return;
    int g = group();
    auto apply = [&](coat_charge& c) {
        if (c.group == g && !c.roundel && (grow ? scale < c.scale : scale > c.scale))
            c.scale = scale;
    };
    for (int i = 0; i < blazon_coat.charge_count; ++i) apply(blazon_coat.charges[i]);
    // The first paint is read at the new scale; the others repaint it, as
    // before (their paths may name a variant only the first one tried).
    for (int i = 0; i < blazon_coat.paint_count; ++i)
        if (blazon_coat.paints[i].op == PAINT_CHARGE) apply(blazon_coat.paints[i].charge);
}

// The current group's charges, one above the other `share` rows apart,
// drawn larger when their picture is low (a lion passant, a swan): as high
// as 0.8 of their share, at most at 1.5, never smaller than they are.
void grow_to_share(int share) {
    double scale = share_scale(share);
    if (scale != 0) rescale_group(std::max(scale, LARGEST_IN_ROWS), true);
}

// The same, drawn smaller where a tall picture would meet the next (many
// billets on a pale): as high as 0.8 of their share at most.
void shrink_to_share(int share) {
    rescale_group(share_scale(share), false);
}

// The height and width in pixels of the current group's picture as its
// file holds it (not its roundels); false when it has none that opens.
bool group_picture_size(int& rows, int& width) {
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != group() || p.charge.roundel) continue;
        return picture_file_box(p.path, width, rows);
    }
    return false;
}

// Whether the current group's picture is long and low (a beast passant, a
// fish naiant, a sword fesswise): wider than half again its height.
bool group_picture_wide() {
    int rows = 0, width = 0;
    return group_picture_size(rows, width) && width * 2 > rows * 3;
}

// The current group's pictures drawn no wider than `width` pixels.
void shrink_to_width(int width) {
    int rows = 0, wide = 0;
    if (group_picture_size(rows, wide)) rescale_group(double(wide) / width, false);
}

// The usual arrangements of five to twelve charges in the field, in shield
// pixels: 5 in saltire (2-1-2), 6 as 3-2-1, 7 as 3-3-1, 8 in orle, 9 as 3-3-3,
// 10 as 4-3-2-1, 11 as 4-3-4, 12 as 4-4-4; the lower rows drawn in where
// the shield narrows. Each scale keeps neighbours apart.
struct arrangement {
    int count;
    double scale;
    point places[12];
};

constexpr arrangement ARRANGEMENTS[] = {
    {5, 2.5, {{70, 55}, {210, 55}, {140, 120}, {90, 185}, {190, 185}}},
    {6, 2.5, {{70, 50}, {140, 50}, {210, 50}, {105, 115}, {175, 115}, {140, 180}}},
    {7, 2.5, {{70, 45}, {140, 45}, {210, 45}, {70, 110}, {140, 110}, {210, 110}, {140, 180}}},
    {8,
     3.0,
     {{50, 35}, {140, 30}, {230, 35}, {40, 100}, {240, 100}, {62, 165}, {218, 165}, {140, 212}}},
    {9,
     3.0,
     {{70, 45},
      {140, 45},
      {210, 45},
      {70, 110},
      {140, 110},
      {210, 110},
      {90, 175},
      {140, 175},
      {190, 175}}},
    {10,
     3.0,
     {{50, 35},
      {110, 35},
      {170, 35},
      {230, 35},
      {80, 88},
      {140, 88},
      {200, 88},
      {110, 141},
      {170, 141},
      {140, 194}}},
    {11,
     3.5,
     {{50, 40},
      {110, 40},
      {170, 40},
      {230, 40},
      {80, 105},
      {140, 105},
      {200, 105},
      {74, 170},
      {118, 170},
      {162, 170},
      {206, 170}}},
    {12,
     3.5,
     {{50, 40},
      {110, 40},
      {170, 40},
      {230, 40},
      {50, 105},
      {110, 105},
      {170, 105},
      {230, 105},
      {74, 170},
      {118, 170},
      {162, 170},
      {206, 170}}},
};

// The charges strewn over the whole field: a staggered grid, every other
// row shifted by half a step, running past the edges so that the field's
// outline cuts the outer charges. Small pictures, smaller roundels.
constexpr int SEMY_STEP_X = 40;            // between charges of a row
constexpr int SEMY_STEP_Y = 34;            // between rows
constexpr int SEMY_TOP = 14;               // the first row's centre
constexpr double SEMY_SCALE = 5.0;         // a picture's divisor
constexpr double SEMY_ROUNDEL = 3.9;       // a roundel's: a radius of 6
constexpr double PAIR_SCALE = 1.5;         // two charges side by side
constexpr double WITHIN_CRESCENT = 4.0;    // a charge in a crescent's hollow
constexpr double WITHIN_CHARGE = 3.0;      // a charge within another
constexpr int ON_FLAUNCH_WIDTH = 50;       // the widest a charge on a flaunch is drawn
constexpr double SALTIRE_SCALE = 1.5;      // two long charges crossed
constexpr double UPRIGHT_IN_CROSS = 2.2;   // the upright one of two in cross: as long as the other
constexpr int ORLE_CHARGES_UNNUMBERED = 8; // charges in orle with no number named
constexpr int ORLE_RADIUS_X = 105;         // charges in orle other than eight: their oval
constexpr int ORLE_RADIUS_Y = 92;

} // namespace

namespace {

// One strewn charge at (x, y), marked as one in the coat.
void mark_semy(int x, int y) {
    int charges = blazon_coat.charge_count, paints = blazon_coat.paint_count;
    draw_at(x, y);
    if (blazon_coat.charge_count > charges)
        blazon_coat.charges[blazon_coat.charge_count - 1].semy = true;
    if (blazon_coat.paint_count > paints)
        blazon_coat.paints[blazon_coat.paint_count - 1].charge.semy = true;
}

// Whether a strewn charge centred at (x, y) lies on the ordinary of type
// `type`, as the EGA drawers draw it, `M` rows and columns within its edges
// (a negative margin: whether it comes within that much of the ordinary).
// False for an ordinary without such a test.
bool within_ordinary(int type, int x, int y, int M) {
    constexpr double DIAGONAL = 368.78; // the length of (280, 240)
    const double HALF_BAND = 35.0 - M;  // half a bend's or saltire's breadth, less the margin
    double dexter = std::abs(240.0 * x - 280.0 * y) / DIAGONAL;
    double sinister = std::abs(240.0 * (280 - x) - 280.0 * y) / DIAGONAL;
    int chevron = y - (85 + std::abs(x - 140) * 120 / 140); // below the chevron's upper edge
    switch (type) {
    case ORDINARY_FESS: return y >= 91 + M && y <= 150 - M;
    case ORDINARY_PALE: return x >= 105 + M && x <= 175 - M;
    case ORDINARY_BEND: return dexter < HALF_BAND;
    case ORDINARY_BEND_SINISTER: return sinister < HALF_BAND;
    case ORDINARY_CROSS: return (x >= 105 + M && x <= 175 - M) || (y >= 95 + M && y <= 146 - M);
    case ORDINARY_SALTIRE: return dexter < HALF_BAND || sinister < HALF_BAND;
    case ORDINARY_CHEVRON: return chevron >= M && chevron <= 70 - M;
    case ORDINARY_CHIEF: return y <= 40 - M;
    case ORDINARY_PILE: return std::abs(x - 140) < (240 - y) * 84 / 240 - M;
    default: return false;
    }
}

// Whether a strewn charge at (x, y) lies on the ordinary by a margin that
// keeps most of the small charge on it.
bool on_ordinary(int type, int x, int y) {
    return within_ordinary(type, x, y, 8);
}

// The ordinaries whose outline within_ordinary knows.
bool outline_known(int type) {
    return type == ORDINARY_FESS || type == ORDINARY_PALE || type == ORDINARY_BEND ||
           type == ORDINARY_BEND_SINISTER || type == ORDINARY_SALTIRE || type == ORDINARY_CHEVRON ||
           type == ORDINARY_CHIEF || type == ORDINARY_PILE;
}

// How near a strewn charge's centre comes to an ordinary it lies beside:
// the small picture's half height and a gap.
constexpr int SEMY_CLEAR = -14;

// The group's charge strewn over the field round the ordinary of type
// `type`, clear of it ("a chevron between crosses crosslet", no number:
// the field crusily about the chevron), in the grid of a semé.
void strew_beside(int type) {
    if (coat_group* r = coat_group_at(blazon_coat, group())) r->semy = true;
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    bool roundel = blazon.group_kind[group()] == CATEGORY_ROUNDEL;
    blazon.charge_scale = roundel ? SEMY_ROUNDEL : SEMY_SCALE;
    for (int row = 0; SEMY_TOP + row * SEMY_STEP_Y < H + SEMY_STEP_Y / 2; ++row) {
        int y = SEMY_TOP + row * SEMY_STEP_Y;
        for (int x = row % 2 ? 0 : SEMY_STEP_X / 2; x <= W; x += SEMY_STEP_X)
            if (!within_ordinary(type, x, y, SEMY_CLEAR)) mark_semy(x, y);
    }
}

// n charges beside a bend (or a bend sinister), half on either side, each
// half evenly along the field's edge as charges in orle are, clear of the
// bend's ends: four and four about a bend for eight.
point beside_bend_place(int k, int n, bool sinister) {
    constexpr double PI = 3.141592653589793;
    constexpr double CLEAR = 0.2 * PI; // of the oval kept free at each end of the bend
    // The bend meets the oval towards the dexter chief and sinister base.
    const double dexter_chief = -0.25 * PI;
    int first = (n + 1) / 2;
    bool upper = k < first;
    int m = upper ? first : n - first, i = upper ? k : k - first;
    double start = dexter_chief + (upper ? 0 : PI) + CLEAR;
    double a = start + (PI - 2 * CLEAR) * (i + 0.5) / m;
    int x = int(std::lround(ORLE_RADIUS_X * std::sin(a)));
    return {SHIELD.width_half + (sinister ? -x : x),
            SHIELD.height_half - 5 - int(std::lround(ORLE_RADIUS_Y * std::cos(a)))};
}

constexpr double BESIDE_BEND_SCALE_MANY = 3.5; // more than eight beside a bend
void draw_beside_bend(int n, bool sinister) {
    blazon.charge_scale = n > 8 ? BESIDE_BEND_SCALE_MANY : 3.0;
    for (int k = 0; k < n; ++k) {
        point p = beside_bend_place(k, n, sinister);
        draw_at(p.x, p.y);
    }
}

// Charges of a second kind after those between a bend ("a bend between six
// lozenges and three pickaxes"): both groups beside the bend, half on
// either side of it, this group's spread evenly among the places of the
// first, all at the scale of as many charges. They lay over the bend and
// over the first group, placed as if no bend were there. False (nothing
// placed) unless the group before lies between a bend or a bend sinister.
// Charges after one in chief between a saltire ("a saltire between a
// garb in chief and three escallops"): in the angles left, the flanks
// and the base (two: the flanks; one: the base), at the scale of the
// angles' charges. They lay in a row across the chief, over the saltire's
// arms and under the charge in chief. False (nothing placed) otherwise.
bool place_in_saltires_other_angles() {
    int g = group(), n = count();
    if (g < 2 || n < 1 || n > 3 || blazon.group_between[g] == 1) return false;
    if (blazon.group_between[g - 1] != 1 || blazon.group_in[g - 1] != 1 ||
        blazon.group_location[g - 1] != ORDINARY_CHIEF || blazon.charge_count[g - 1] != 1)
        return false;
    if (blazon.group_in[g] == 1 || blazon.group_kind[g] == CATEGORY_PARTITION) return false;
    const coat_group* saltire = coat_group_at(blazon_coat, g - 2);
    if (!saltire || saltire->ordinary != ORDINARY_SALTIRE) return false;
    // The flanks' places a little nearer the edges than the middle of the
    // angle, where a wide charge (a crescent) keeps clear of both arms.
    const int W = SHIELD.shield_width, H = SHIELD.shield_height, W2 = SHIELD.width_half,
              FLANK = SHIELD.width_fifth - 6, H2 = SHIELD.height_half, H5 = SHIELD.height_fifth;
    if (n == 1) draw_all(2.0, {{W2, H - H5}});
    if (n == 2) draw_all(2.0, {{FLANK, H2}, {W - FLANK, H2}});
    if (n == 3) draw_all(2.0, {{FLANK, H2}, {W - FLANK, H2}, {W2, H - H5}});
    return true;
}

void move_charge(int g, int k, int x, int y, double scale); // below, with the rows on a fess

bool place_beside_bend_with_before() {
    int g = group(), b = count();
    if (g < 2 || b < 1 || blazon.group_between[g] == 1 || blazon.group_between[g - 1] != 1)
        return false;
    if (blazon.group_in[g] == 1 || blazon.group_on[g] == 1 ||
        blazon.group_kind[g] == CATEGORY_PARTITION)
        return false;
    // "on a bend between six martlets three lozenges": on the bend, not beside it.
    if (blazon.group_on[g - 2] == 1) return false;
    const coat_group* bend = coat_group_at(blazon_coat, g - 2);
    if (!bend || (bend->ordinary != ORDINARY_BEND && bend->ordinary != ORDINARY_BEND_SINISTER))
        return false;
    bool sinister = bend->ordinary == ORDINARY_BEND_SINISTER;
    int a = 0;
    for (int i = 0; i < blazon_coat.charge_count; ++i) a += blazon_coat.charges[i].group == g - 1;
    int n = a + b;
    if (a < 2 || a != blazon.charge_count[g - 1] || n > 12) return false;
    double scale = n > 8 ? BESIDE_BEND_SCALE_MANY : 3.0;
    blazon.charge_scale = scale;
    for (int k = 0, earlier = 0; k < n; ++k) {
        point p = beside_bend_place(k, n, sinister);
        if ((k + 1) * b / n > k * b / n)
            draw_at(p.x, p.y);
        else
            move_charge(g - 1, earlier++, p.x, p.y, scale);
    }
    return true;
}

} // namespace

// Places the group's charge strewn over the field (a semé, or more charges
// than an arrangement holds), or over the ordinary named just before it,
// beneath what follows it. A semé of a charge is not drawn: its strewing
// would cover the field round the charge.
void place_semy() {
    int g = group();
    int over = grammar.semy[g];
    if (over == SEMY_ON_CHARGE) return;
    int type = g > 0 && g - 1 < blazon_coat.group_count ? blazon_coat.groups[g - 1].ordinary
                                                        : ORDINARY_NONE;
    if (coat_group* r = coat_group_at(blazon_coat, g)) r->semy = true;
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    bool roundel = blazon.group_kind[g] == CATEGORY_ROUNDEL;
    blazon.charge_scale = roundel ? SEMY_ROUNDEL : SEMY_SCALE;
    if (over == SEMY_ON_ORDINARY && type == ORDINARY_BORDURE) {
        // Round the bordure, along its middle.
        constexpr int IN = 10, STEP = 30;
        for (int x = IN; x < W - IN; x += STEP) mark_semy(x, IN), mark_semy(W - x, H - IN);
        for (int y = IN + STEP; y < H - IN; y += STEP) mark_semy(IN, H - y), mark_semy(W - IN, y);
        return;
    }
    for (int row = 0; SEMY_TOP + row * SEMY_STEP_Y < H + SEMY_STEP_Y / 2; ++row) {
        int y = SEMY_TOP + row * SEMY_STEP_Y;
        for (int x = row % 2 ? 0 : SEMY_STEP_X / 2; x <= W; x += SEMY_STEP_X) {
            if (over == SEMY_ON_ORDINARY && !on_ordinary(type, x, y)) continue;
            mark_semy(x, y);
        }
    }
}

namespace {

// Whether the blazon has a chief (a chief word not after "in"): the
// arrangements then keep to the field below it.
bool has_chief() {
    for (int i = 0; i < blazon.word_count && i < MAX_WORDS; ++i)
        if (blazon.word_category[i] == CATEGORY_PARTITION &&
            blazon.word_value[i] == ORDINARY_CHIEF &&
            (i == 0 || std::strcmp(blazon.words[i - 1], "in") != 0))
            return true;
    return false;
}

constexpr int CHIEF_DEPTH = 40; // rows the chief covers

} // namespace

// n charges in the usual arrangement of that number; none for a number
// without one. Below a chief the arrangement is drawn together into the
// rest of the field, its charges smaller by as much.
void draw_many(int n) {
    const int H = SHIELD.shield_height;
    bool chief = has_chief();
    for (const arrangement& a : ARRANGEMENTS)
        if (a.count == n) {
            blazon.charge_scale = chief ? a.scale * H / (H - CHIEF_DEPTH) : a.scale;
            for (int k = 0; k < n; ++k) {
                int y = a.places[k].y;
                if (chief) y = CHIEF_DEPTH + y * (H - CHIEF_DEPTH) / H;
                draw_at(a.places[k].x, y);
            }
        }
}

void arrange_charges() {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    const int W2 = SHIELD.width_half, W3 = SHIELD.width_third, W4 = SHIELD.width_quarter,
              W5 = SHIELD.width_fifth;
    const int H2 = SHIELD.height_half, H3 = SHIELD.height_third, H4 = SHIELD.height_quarter,
              H5 = SHIELD.height_fifth;
    bool first = group() == first_group();
    double scale = first ? 1.5 : 2.0;
    int pairing = blazon.group_pairing[group()];
    switch (count()) {
    case 2:
        blazon.charge_scale = 1.5;
        blazon.charge_mirrored = pairing == PAIR_FIRST_MIRRORED;
        draw_at(W4, H2);
        blazon.charge_mirrored = pairing == PAIR_SECOND_MIRRORED;
        draw_at(W - W4, H2);
        blazon.charge_mirrored = 0;
        break;
    case 3:
        if (blazon.field_partition == ORDINARY_BEND || blazon.field_partition == ORDINARY_BENDLET)
            // Two in bend in the sinister chief half, one in the dexter base
            // half: the two a charge's breadth and more apart along the line.
            draw_all(1.5, {{W2 + W5 - 37, H5 - 4}, {W - W5 - 2, H2 - H5 + 31}, {W3, H - H3}});
        else
            draw_all(scale, {{W4, H4 + 5}, {W - W4, H4 + 5}, {W2, first ? H - H4 : H - H4 + 15}});
        break;
    case 4: draw_all(scale, {{W4, H4}, {W - W4, H4}, {W4, H - H4}, {W - W4, H - H4}}); break;
    default: draw_many(count()); break;
    }
}

namespace {

// Charges in a named position of the field ("in pale", "in saltire", "in
// orle", "in dexter chief" ...) where the position's own placing differs
// from that of charges on the ordinary of its name: smaller, so that
// charges in pale or in fess stand apart, never end to end. False where
// the position places them as on its ordinary.
bool place_in_position(int type, int n) {
    const int H = SHIELD.shield_height;
    const int W2 = SHIELD.width_half, H2 = SHIELD.height_half, H5 = SHIELD.height_fifth;
    int side = grammar.side[group()];
    switch (type) {
    case ORDINARY_PALE:
        if (grammar.conjoined[group()]) return false;
        blazon.charge_scale = n <= 2 ? 2.5 : n == 3 ? 3.0 : 3.5;
        for (int k = 1; k <= n; ++k) draw_at(W2, k * H / (n + 1));
        if (!has_chief()) grow_to_share(H / (n + 1)); // under a chief the top one would meet it
        return true;
    case ORDINARY_FESS:
        // Conjoined charges touch, as on the ordinary.
        if (grammar.conjoined[group()]) return false;
        draw_row(n <= 2 ? 2.0 : n == 3 ? 2.5 : 3.0, H2);
        return true;
    case ORDINARY_SALTIRE: {
        if (n != 2) return false;
        // Two long charges crossed: both turned, the second mirrored about
        // the same centre to lie the other way.
        blazon.charge_scale = SALTIRE_SCALE;
        blazon.charge_bendwise = 1;
        draw_at(W2, H2);
        blazon.charge_mirrored = 1;
        draw_at(W2, H2);
        blazon.charge_mirrored = 0;
        blazon.charge_bendwise = 0;
        return true;
    }
    case ORDINARY_CROSS: {
        if (n != 2) return false;
        // Two long charges crossed upright and across: the second in its
        // fesswise picture (variant 4), where the charge has one; that is
        // at most 136 pixels across, so the upright one is drawn smaller.
        blazon.charge_scale = UPRIGHT_IN_CROSS;
        draw_at(W2, H2);
        blazon.charge_scale = SALTIRE_SCALE;
        char kept[GROUP_VARIANT_SIZE];
        copy_bounded(kept, sizeof kept, blazon.group_variant[group()]);
        set_group_variant(group(), "4");
        blazon.picture_loaded = 0;
        draw_at(W2, H2);
        set_group_variant(group(), kept);
        return true;
    }
    case ORDINARY_ORLE:
        if (n == 0) n = ORLE_CHARGES_UNNUMBERED; // "martlets in orle": as many as its places
        if (n == 8) {
            draw_many(8);
        } else {
            // Evenly round an oval inside the field's edge, from the top.
            blazon.charge_scale = 3.0;
            for (int k = 0; k < n; ++k) {
                double a = 6.283185307179586 * k / n;
                draw_at(W2 + int(std::lround(ORLE_RADIUS_X * std::sin(a))),
                        H2 - 5 - int(std::lround(ORLE_RADIUS_Y * std::cos(a))));
            }
        }
        return true;
    case ORDINARY_CHIEF:
    case ORDINARY_BASE: {
        if (side == SIDE_NONE) return false;
        // A quarter of the field: dexter or sinister, chief or base.
        int left = side == SIDE_DEXTER ? 0 : W2;
        int y = type == ORDINARY_CHIEF ? H5 : H - H5;
        blazon.charge_scale = n == 1 ? 2.5 : 3.5;
        for (int k = 1; k <= n; ++k) draw_at(left + k * W2 / (n + 1), y);
        return true;
    }
    default: return false;
    }
}

} // namespace

namespace {

// Charges on several piles, one on each ("three piles charged with as many
// fleurs-de-lis", "two piles each charged with a bezant"): on each pile's
// middle line, a fifth of the way down, as
// drawing/several.cpp draws the piles. False when the charges lie on no
// several piles.
bool place_on_several_piles() {
    int g = group();
    for (int back = 1; back <= 3 && g - back >= 0; ++back) {
        int carrier = g - back;
        if (blazon.group_on[carrier] != 1) continue;
        for (int i = 0; i < blazon_coat.paint_count; ++i) {
            const coat_paint& p = blazon_coat.paints[i];
            if (p.op != PAINT_SEVERAL || p.group != carrier) continue;
            // As many as the piles, or one said of each.
            if (p.arg != ORDINARY_PILE || p.count < 2 || (count() != p.count && count() != 1))
                return false;
            constexpr int GAP = 14, POINT_STEP = 30, POINT_RISE = 12; // as the piles are drawn
            const int W = SHIELD.shield_width, H = SHIELD.shield_height, n = p.count;
            const int y = SHIELD.height_fifth;
            blazon.charge_scale = n == 2 ? 2.5 : 3.5;
            blazon.charge_count[g] = int16_t(n);
            for (int k = 0; k < n; ++k) {
                int top = (k * W / n + GAP + (k + 1) * W / n - GAP) / 2;
                int point = SHIELD.width_half + (2 * k - (n - 1)) * POINT_STEP / 2;
                draw_at(top + (point - top) * y / (H - POINT_RISE), y);
            }
            return true;
        }
        return false;
    }
    return false;
}

// Whether the ordinary the group's charges lie on (the nearest group
// before it that "on" came before, up to three back: "on a chief a sword
// ... enclosed by two keys") is a chief.
bool on_the_chief() {
    for (int back = 1; back <= 3; ++back)
        if (earlier_on(back)) {
            const coat_group* r = coat_group_at(blazon_coat, group() - back);
            return r && r->ordinary == ORDINARY_CHIEF;
        }
    return false;
}

constexpr int CHIEF_ROWS = 40; // the rows a chief covers: its charges' share

// Four or more charges on a bend (or a bend sinister), evenly along its
// middle line from chief to base, smaller by their number so that they
// stand apart, as three stand at the scale of two.
void draw_along_bend(int n, bool sinister) {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    blazon.charge_scale = 2.0 * n / 3;
    for (int k = 1; k <= n; ++k) {
        int x = k * W / (n + 1), y = k * (H - 4) / (n + 1);
        draw_at(sinister ? W - x : x, y);
    }
}

// Moves the k-th charge of group g, in the coat and in the painting, to
// (x, y) at `scale`; its picture is read again at that scale.
void move_charge(int g, int k, int x, int y, double scale) {
    auto set = [&](coat_charge& c) {
        c.x = int16_t(x);
        c.y = int16_t(y);
        c.scale = scale;
    };
    for (int i = 0, seen = 0; i < blazon_coat.charge_count; ++i)
        if (blazon_coat.charges[i].group == g && seen++ == k) set(blazon_coat.charges[i]);
    const coat_paint* first = nullptr;
    for (int i = 0, seen = 0; i < blazon_coat.paint_count; ++i) {
        coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != g) continue;
        if (!first) first = &p;
        if (seen++ != k) continue;
        set(p.charge);
        p.picture_kept = false;
        // Read afresh, it is the picture the group's first charge found (a
        // later one may name a variant that only the first tried and fell
        // back from, as "two cows passant" draw the plain cow).
        if (&p != first) copy_bounded(p.path, sizeof p.path, first->path);
    }
}

// Charges on a fess, a chief or in base with the charges of the group
// before there, between them or about them ("on a fess a mullet between
// two crescents", "on a chief two leaves between as many mullets", "in
// base a pheon enclosed by two escallops"): one row along it, the earlier charges in its
// middle and these at its ends, all at one scale, smaller by their number
// as three stand at the scale of two, so that none touch. False (nothing
// placed) when the group before does not lie in a row at y.
bool row_about_charges_before(int y, double least_scale) {
    int g = group(), n = count();
    if (g < 1 || n < 2 || n % 2) return false;
    int m = 0;
    std::vector<double> before;
    for (int i = 0; i < blazon_coat.charge_count; ++i) {
        const coat_charge& c = blazon_coat.charges[i];
        if (c.group != g - 1) continue;
        if (c.y != y || c.semy) return false;
        before.push_back(c.scale);
        ++m;
    }
    if (m < 1) return false;
    const int total = m + n, W = SHIELD.shield_width;
    double scale = std::max(least_scale, 2.0 * total / 3);
    // The earlier ones no larger than these (a charge on a charge keeps its size).
    for (int k = 0; k < m; ++k)
        move_charge(g - 1, k, (n / 2 + k + 1) * W / (total + 1), y,
                    std::max(scale, before[size_t(k)]));
    blazon.charge_scale = scale;
    for (int k = 0; k < n; ++k) {
        int slot = k < n / 2 ? k : m + k;
        draw_at((slot + 1) * W / (total + 1), y);
    }
    return true;
}

// The lone charge of group g as painted: its place, scale and the rows
// its picture takes at that scale; false when it has none.
bool lone_charge(int g, coat_charge& c, int& rows) {
    if (g < 0 || coat_charges_of(blazon_coat, g) != 1) return false;
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != g || p.charge.roundel) continue;
        c = p.charge;
        rows = int(picture_rows(p.path) / c.scale);
        return rows > 0;
    }
    return false;
}

// Whether group g - 2 is a mount that group g - 1, one charge, stands on.
bool charge_on_mount_before(int g) {
    if (g < 2 || blazon.group_on[g - 2] != 1) return false;
    const coat_group* mount = coat_group_at(blazon_coat, g - 2);
    return mount && mount->ordinary == ORDINARY_MOUNT && blazon.group_on[g - 1] != 1;
}

// How much smaller a charge on the top of another is drawn than that one.
constexpr double ON_TOP_SHRINK = 2.5;
constexpr double ON_TOP_SMALLEST = 3.5; // the largest divisor, as of charges drawn in
constexpr int ON_TOP_HIGHEST = 20;      // its centre no nearer the chief's edge

// One charge on the top of the charge that stands on the mount ("on a
// mount a tree, on the top an owl"): small, sitting on its top, so that
// both show. False when there is no such charge.
bool place_on_top() {
    int g = group(), rows = 0;
    coat_charge under;
    if (count() != 1 || !charge_on_mount_before(g) || !lone_charge(g - 1, under, rows))
        return false;
    blazon.charge_scale = std::min(under.scale * ON_TOP_SHRINK, ON_TOP_SMALLEST);
    draw_at(under.x, std::max(under.y - rows / 2, ON_TOP_HIGHEST));
    return true;
}

} // namespace

void place_on_ordinary() {
    if (blazon.group_in[group()] == 1 && place_in_position(blazon.ordinary_type, count())) return;
    if (place_on_several_piles()) return;
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    const int W2 = SHIELD.width_half, W3 = SHIELD.width_third, W4 = SHIELD.width_quarter,
              W5 = SHIELD.width_fifth, W6 = SHIELD.width_sixth;
    const int H2 = SHIELD.height_half, H3 = SHIELD.height_third, H4 = SHIELD.height_quarter,
              H5 = SHIELD.height_fifth, H6 = SHIELD.height_sixth;
    int n = count(), g = group();
    double single = n == 1 && blazon.group_in[g] == 1 ? 1.0 : 2.0;
    switch (blazon.ordinary_type) {
    case ORDINARY_FESS:
        if (named("bars"))
            add_paint(PAINT_BARS, PLACE_ON_FESS);
        else if (named("pallet") || named("pallets"))
            add_paint(PAINT_PALLETS, PLACE_ON_FESS);
        else if (!row_about_charges_before(H2, single))
            draw_row(single, H2);
        break;
    case ORDINARY_BEND: // the charges follow it, turned
        blazon.charge_bendwise = 1;
        if (n == 1) draw_all(single, {{W2, H2}});
        if (n == 2) draw_all(single, {{W3, H3}, {2 * W3, 2 * H3}});
        if (n == 3) draw_all(single, {{W4, H4}, {W2, H2 - 2}, {W - W4, H - H4 - 4}});
        if (n > 3) draw_along_bend(n, false);
        blazon.charge_bendwise = 0;
        break;
    case ORDINARY_BEND_SINISTER:
        if (n == 1) draw_all(2.0, {{W2, H2}});
        if (n == 2) draw_all(2.0, {{2 * W3, H3}, {W3, 2 * H3}});
        if (n == 3) draw_all(2.0, {{W - W4, H4}, {W2, H2}, {W4, H - H4}});
        if (n > 3) draw_along_bend(n, true);
        break;
    case ORDINARY_PALE:
    case ORDINARY_PILE:
        blazon.charge_scale = 2.0;
        for (int k = 1; k <= n; ++k) draw_at(W2, k * H / (n + 1));
        if (!grammar.conjoined[group()]) shrink_to_share(H / (n + 1)); // each apart from the next
        break;
    case ORDINARY_CHEVRON: {
        point four[] = {{W3, H - H3}, {W - W3, H - H3}, {W5, H - H5}, {W - W5, H - H5}};
        blazon.charge_scale = 2.0;
        if (n == 1 || n == 3 || n == 5) draw_at(W2, H2 + 10);
        if (n == 2 || n == 3) draw_all(2.0, {{W4, H - H4}, {W - W4, H - H4}});
        if (n == 4 || n == 5)
            for (point p : four) draw_at(p.x, p.y);
        break;
    }
    case ORDINARY_CROSS:
        blazon.charge_scale = 2.0;
        if (n == 1 || n == 5) draw_at(W2, H2);
        if (n == 4 || n == 5) draw_all(2.0, {{W2, H5}, {W5, H2}, {W - W5, H2}, {W2, H - H5}});
        break;
    case ORDINARY_SALTIRE:
        blazon.charge_scale = n == 9 ? 2.5 : 2.0;
        if (n == 1 || n == 5 || n == 9) draw_at(W2, H2);
        if (n == 4 || n == 5)
            for (point p : {point{W4, H4}, {W - W4, H4}, {W4, H - H4}, {W - W4, H - H4}})
                draw_at(p.x, p.y);
        if (n == 9)
            for (point p : {point{W6, H6},
                            {W - W6, H6},
                            {2 * W6, 2 * H6},
                            {W - 2 * W6, 2 * H6},
                            {2 * W6, H - 2 * H6},
                            {W - 2 * W6, H - 2 * H6},
                            {W6, H - H6},
                            {W - W6, H - H6}})
                draw_at(p.x, p.y);
        break;
    case ORDINARY_CHIEF: { // smaller and higher on an ordinary that lies on it
        // Charges "in chief" lie on a chief only when there is one, not on
        // the ordinary charged before them ("on a chev. betw. in chief a
        // unicorn's head ...": the head is in the field's chief).
        bool small = blazon.group_in[g] == 1
                         ? has_chief() && on_the_chief()
                         : earlier_on(1) || (blazon.group_between[g] == 1 && earlier_on(2)) ||
                               on_the_chief();
        if (named("bars"))
            add_paint(PAINT_BARS, PLACE_CHIEF);
        else if (named("pallet") || named("pallets"))
            add_paint(PAINT_PALLETS, PLACE_CHIEF);
        else if (!row_about_charges_before(small ? H5 / 2 - 5 : H4 - 15, small ? 3.0 : 2.0))
            draw_row(small ? 3.0 : 2.0, small ? H5 / 2 - 5 : H4 - 15);
        // Charges on a chief stay within it: a tall picture is drawn smaller.
        if (small && !named("bars") && !named("pallet") && !named("pallets"))
            shrink_to_share(CHIEF_ROWS);
        break;
    }
    case ORDINARY_BASE:
        if (!row_about_charges_before(H - H4 + 15, 2.0)) draw_row(2.0, H - H4 + 15);
        break;
    // On a mount: the charges stand on its crest rather than lying in it.
    case ORDINARY_MOUNT:
        if (place_on_top()) break;
        if (n == 1)
            draw_all(1.0, {{W2, H2 + 10}});
        else
            draw_row(2.0, H - H5 - 28);
        break;
    case ORDINARY_CANTON: place_on_canton(); break;
    case ORDINARY_FLAUNCHES: {
        // Half on each flaunch, one above another down its middle, each
        // within the flaunch's breadth there (an eighth of the shield's
        // width from its edge at half height).
        const int x = W / 8, per = std::max(1, n / 2);
        blazon.charge_scale = 2.5;
        for (int k = 0; k < n; ++k) draw_at(k % 2 ? W - x : x, (k / 2 + 1) * H / (per + 1));
        shrink_to_width(ON_FLAUNCH_WIDTH);
        if (per > 1) shrink_to_share(H / (per + 1));
        break;
    }
    case ORDINARY_BORDURE: place_round_bordure(n); break;
    default: break;
    }
}

namespace {

// The painting of the group before by the drawer `op`: as bands across the
// field (PAINT_SEVERAL: two bends, three chevrons ...), as one ordinary
// (PAINT_ORDINARY) or as bars (PAINT_BARS); null when it has none.
const coat_paint* painted_before(coat_paint_op op) {
    int g = group() - 1;
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.group == g && p.op == op) return &p;
    }
    return nullptr;
}

constexpr int BANDS_STEP = 62;         // between bends drawn as bands, down the edge
constexpr int BEND_HALF_ACROSS = 27;   // a plain bend's half breadth, square to it
constexpr int SHAPED_BEND_ACROSS = 40; // engrailed, indented ...: to its teeth's points
constexpr int COTISED_ACROSS = 44;     // the same to the outer edge of its cotises
constexpr int DOUBLE_COTISED_ACROSS = 54;
constexpr int CHARGE_HALF_AT_1 = 60; // a charge's half size at scale 1, near enough
constexpr double CORNER_REACH = 1.2; // of a charge's half size, across a bend
constexpr int BESIDE_GAP = 6; // field kept between a charge and the bend, and between charges

// How far, square to the diagonal, the bend (or the bends) of the group
// before reach from it; 0 when that group is no bend.
int bend_reach_before(bool& sinister) {
    if (const coat_paint* p = painted_before(PAINT_SEVERAL)) {
        if (p->arg != ORDINARY_BEND && p->arg != ORDINARY_BEND_SINISTER) return 0;
        sinister = p->arg == ORDINARY_BEND_SINISTER;
        const int W = SHIELD.shield_width, H = SHIELD.shield_height;
        double down = (p->count - 1) * BANDS_STEP / 2.0; // the outer band's, down the edge
        return int(std::lround(down * W / std::hypot(W, H) + p->band_width / 2.0));
    }
    if (const coat_paint* p = painted_before(PAINT_ORDINARY))
        if (p->ordinary == ORDINARY_BEND || p->ordinary == ORDINARY_BEND_SINISTER) {
            sinister = p->ordinary == ORDINARY_BEND_SINISTER;
            const coat_group* r = coat_group_at(blazon_coat, p->group);
            int cotises = r ? r->cotise_count : 0;
            if (cotises == 0 && p->line != LINE_PLAIN) return SHAPED_BEND_ACROSS;
            return cotises == 0   ? BEND_HALF_ACROSS
                   : cotises == 1 ? COTISED_ACROSS
                                  : DOUBLE_COTISED_ACROSS;
        }
    return 0;
}

// The places of charges in bend on either side of a bend: `upper` of them
// on a line along it in the half towards the sinister chief (the dexter
// chief for a bend sinister), the rest the same in the other half; each a
// gap clear of the bend and of its neighbour.
std::vector<point> in_bend_beside(int upper, int lower, int reach, double scale, bool sinister) {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    const double len = std::hypot(W, H), ax = W / len, ay = H / len; // along the bend
    // A charge's reach from its centre square to the bend and along it: a
    // box turned by the bend's angle reaches further than its half side.
    const double half = CORNER_REACH * CHARGE_HALF_AT_1 / scale;
    const double across = reach + half + BESIDE_GAP, step = 2 * half + BESIDE_GAP;
    std::vector<point> out;
    for (int side = 0; side < 2; ++side) {
        int m = side == 0 ? upper : lower;
        double sign = side == 0 ? 1 : -1; // square to the bend, towards the chief or base
        for (int k = 0; k < m; ++k) {
            double along = (k - (m - 1) / 2.0) * step;
            double x = W / 2.0 + sign * across * ay + along * ax;
            double y = H / 2.0 - sign * across * ax + along * ay;
            out.push_back({int(std::lround(sinister ? W - x : x)), int(std::lround(y))});
        }
    }
    return out;
}

// Charges beside a bend, or bends, of the group before, in bend on each
// side: three and three for six, two and one for three (about bends drawn
// as bands). False when the group before is no bend or the number has no
// such form.
bool in_bend_about_bends() {
    int n = count();
    bool sinister = false;
    int reach = bend_reach_before(sinister);
    // About one bend the tables below place two to five and more than six.
    if (reach == 0 || (n != 2 && n != 3 && n != 4 && n != 6) ||
        (painted_before(PAINT_ORDINARY) && n != 6))
        return false;
    double scale = n >= 6 ? (reach > BEND_HALF_ACROSS ? 3.0 : 2.5) : 2.0;
    int upper = (n + 1) / 2;
    std::vector<point> at = in_bend_beside(upper, n - upper, reach, scale, sinister);
    blazon.charge_scale = scale;
    for (const point& p : at) draw_at(p.x, p.y);
    return true;
}

// Charges read in rows ("six escallops three and three") beside a bend:
// the k-th is moved from its row to its place in bend on its side.
void in_bend_row_place(int k) {
    int n = count();
    bool sinister = false;
    int reach = bend_reach_before(sinister);
    if (reach == 0 || n % 2 || k >= n) return;
    double scale = n >= 6 ? (reach > BEND_HALF_ACROSS ? 3.0 : 2.5) : 2.0;
    std::vector<point> at = in_bend_beside(n / 2, n / 2, reach, scale, sinister);
    blazon.charge_x = int16_t(at[size_t(k)].x);
    blazon.charge_y = int16_t(at[size_t(k)].y);
    blazon.charge_scale = scale;
}

// Charges between two or three bars across the field: in chief above
// them and in base below, two and one for three.
bool about_bars() {
    const coat_paint* p = painted_before(PAINT_BARS);
    if (!p || p->arg != PLACE_FIELD || p->count < 2 || p->count > 3) return false;
    const int W = SHIELD.shield_width, W2 = SHIELD.width_half, W3 = SHIELD.width_third;
    constexpr int IN_CHIEF = 40, IN_BASE = 204; // clear of the bars the bars drawer draws
    if (count() == 3)
        draw_all(2.5, {{W3, IN_CHIEF}, {W - W3, IN_CHIEF}, {W2, IN_BASE}});
    else if (count() == 2)
        draw_all(2.5, {{W2, IN_CHIEF}, {W2, IN_BASE}});
    else
        return false;
    return true;
}

// Charges between chevrons drawn as bands: two in chief above the highest,
// one in base below the lowest (or one above and one below for two).
bool about_chevron_bands() {
    const coat_paint* p = painted_before(PAINT_SEVERAL);
    if (!p || p->arg != ORDINARY_CHEVRON) return false;
    const int W = SHIELD.shield_width, H = SHIELD.shield_height, W4 = SHIELD.width_quarter;
    const int H4 = SHIELD.height_quarter;
    int n = count();
    blazon.charge_scale = p->count >= 3 ? 3.0 : 2.5;
    int base = p->count >= 3 ? H - 20 : H - 28;
    if (n == 3)
        draw_all(blazon.charge_scale, {{W4 - 5, H4 - 5}, {W - W4 + 5, H4 - 5}, {W / 2, base}});
    else if (n == 2)
        draw_all(blazon.charge_scale, {{W / 2, H4 - 25}, {W / 2, base}});
    else
        return false;
    return true;
}

} // namespace

namespace {

// The cross's quarters as the screen draws it: the pale 105..175 across,
// the fess 95..146 down.
constexpr int CROSS_PALE_LEFT = 105, CROSS_PALE_RIGHT = 175;
constexpr int CROSS_FESS_TOP = 95, CROSS_FESS_BOTTOM = 146;

// `per` charges in each quarter of a cross (eight, twelve or sixteen about
// it): two side by side, three two and one, four two and two, each
// quarter's figure in its middle, small enough to keep clear of the arms
// and of one another.
void draw_in_cross_quarters(int per) {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    const int cols[2][2] = {{0, CROSS_PALE_LEFT}, {CROSS_PALE_RIGHT, W}};
    const int rows[2][2] = {{0, CROSS_FESS_TOP}, {CROSS_FESS_BOTTOM, H}};
    blazon.charge_scale = per == 2 ? 3.5 : 4.0;
    for (int q = 0; q < 4; ++q) {
        const int x0 = cols[q % 2][0], x1 = cols[q % 2][1];
        const int y0 = rows[q / 2][0], y1 = rows[q / 2][1];
        const int w = x1 - x0, h = y1 - y0, cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const int left = x0 + w / 4 + 2, right = x1 - w / 4 - 2;
        const int top = y0 + h / 4 + 2, bottom = y1 - h / 4 - 2;
        if (per == 2) {
            draw_at(left, cy);
            draw_at(right, cy);
        } else {
            draw_at(left, top);
            draw_at(right, top);
            if (per == 3) draw_at(cx, bottom);
            if (per == 4) draw_at(left, bottom), draw_at(right, bottom);
        }
    }
}

} // namespace

// The charge in base below a chevron: the chevron's lower edge is 155
// rows down at its point and falls 6 rows in 7 columns either side, so a
// charge 48 across there has its top corners clear of it.
constexpr double UNDER_CHEVRON_SCALE = 2.5;
constexpr int UNDER_CHEVRON_Y = 203;

// Two charges beside a bend, one in each open corner: small enough to keep
// clear of the bend's edges.
constexpr double BESIDE_BEND_SCALE = 1.5;

void place_between() {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    const int W2 = SHIELD.width_half, W4 = SHIELD.width_quarter, W5 = SHIELD.width_fifth,
              W6 = SHIELD.width_sixth;
    const int H2 = SHIELD.height_half, H3 = SHIELD.height_third, H4 = SHIELD.height_quarter,
              H5 = SHIELD.height_fifth, H6 = SHIELD.height_sixth;
    int n = count(), g = group(), type = blazon.ordinary_type;
    const point six[] = {{W2, H6}, {W - W6, H6}, {W - W6, H2},
                         {W6, H2}, {W6, H - H6}, {W2, H - H6}};
    // Charges named without a number about an ordinary ("a chevron between
    // crosses crosslet") are the field strewn with them round it; the
    // cross takes four, one in each angle, below.
    if (n == 0 && outline_known(type) && !named("bars") && !named("pallets")) {
        strew_beside(type);
        return;
    }
    if (in_bend_about_bends() || about_chevron_bands() || about_bars()) return;
    if (type == ORDINARY_FESS) {
        if (named("bars")) {
            // A fess between bars: the bars are drawn as its cotises.
            blazon.cotise_count = 1;
            blazon.cotise_tincture = blazon.group_tincture[g];
            blazon.cotise_line = blazon.group_line[g];
            blazon.ordinary_type = ORDINARY_FESS;
            record_cotises(g);
            paint_cotises();
            return;
        }
        blazon.charge_scale = 2.0;
        if (n == 2) draw_all(2.0, {{W2, H4}, {W2, H - H4}});
        if (n == 3) draw_all(2.0, {{W4, H4}, {W - W4, H4}, {W2, H - H4}});
        if (n == 4) draw_all(2.0, {{W4, H4}, {W - W4, H4}, {W4, H - H4}, {W - W4, H - H4}});
        if (n == 6)
            draw_all(
                2.0,
                {{W4, H4}, {W2, H4}, {W - W4, H4}, {W4, H - H4}, {W2, H - H4}, {W - W4, H - H4}});
        if (n == 8)
            for (int y : {H4, H - H4})
                for (int k = 1; k <= 4; ++k) draw_at(W5 * k, y);
    } else if (type == ORDINARY_BEND || type == ORDINARY_BENDLET) {
        blazon.charge_scale = n == 3 || n == 6 ? 2.0 : 1.0;
        if (n == 2) draw_all(BESIDE_BEND_SCALE, {{W - W4, H4}, {W4, H - H4}});
        if (n == 3) draw_all(2.0, {{W - W2, H6}, {W - W6, H2}, {W4, H - H4}});
        if (n == 6)
            for (point p : six) draw_at(p.x, p.y);
        if (n == 4 || n == 5 || n > 6) draw_beside_bend(n, false);
    } else if (type == ORDINARY_BEND_SINISTER) {
        // Dexter chief and sinister base lie open, the bend's places mirrored.
        if (n == 2) draw_all(BESIDE_BEND_SCALE, {{W4, H4}, {W - W4, H - H4}});
        if (n == 3) draw_all(2.0, {{W2, H6}, {W6, H2}, {W - W4, H - H4}});
        if (n == 4)
            draw_all(2.5,
                     {{W6 + 5, H2 - 30}, {W2 - 30, H6}, {W - W6 - 5, H2 + 30}, {W2 + 30, H - H6}});
        if (n == 6) {
            blazon.charge_scale = 2.0;
            for (point p : six) draw_at(p.x, p.y);
        }
        if (n == 5 || n > 6) draw_beside_bend(n, true);
    } else if (type == ORDINARY_PALE) {
        if (named("pallets")) {
            add_paint(PAINT_PALLETS, PLACE_FIELD);
            return;
        }
        // Beside the pale, never on it: two on the dexter side of three.
        if (n == 2) draw_all(2.0, {{W5, H2}, {W - W5, H2}});
        if (n == 3) draw_all(2.0, {{W5, H3}, {W5, H - H3}, {W - W5, H2}});
        if (n == 4) draw_all(2.0, {{W4, H3}, {W - W4, H3}, {W4, H - H3}, {W - W4, H - H3}});
        if (n == 6)
            draw_all(
                2.5,
                {{W5, H4}, {W5, H2}, {W5, H - H4}, {W - W5, H4}, {W - W5, H2}, {W - W5, H - H4}});
    } else if (type == ORDINARY_CHEVRON) {
        if (n == 2) draw_all(2.0, {{W2, H4}, {W2, H - H5}});
        if (n == 3) {
            // Two in chief; the one in base lower and smaller, below the
            // chevron's point and clear of its arms either side of it.
            draw_all(2.0, {{W4, H4 + 5}, {W - W4, H4 + 5}});
            blazon.picture_loaded = 0; // read again at its own scale
            draw_all(UNDER_CHEVRON_SCALE, {{W2, UNDER_CHEVRON_Y}});
        }
    } else if (type == ORDINARY_CROSS) {
        // One in each angle, the chief's first: three are two in chief
        // and one in dexter base. Charges named without a number ("a cross
        // between billets") are four.
        const point angles[] = {{W5, H5}, {W - W5, H5}, {W5, H - H5}, {W - W5, H - H5}};
        if (n == 0) n = 4;
        if (n == 8 || n == 12 || n == 16) {
            draw_in_cross_quarters(n / 4);
            return;
        }
        blazon.charge_scale = 2.0;
        for (int k = 0; k < n && k < 4; ++k) draw_at(angles[k].x, angles[k].y);

    } else if (type == ORDINARY_SALTIRE) { // one charge in each of its quarters
        if (n > 2) draw_all(2.0, {{W2, H5}, {W5, H2}, {W - W5, H2}});
        if (n == 4) draw_at(W2, H - H5);
    } else if (type >= ORDINARY_GYRONNY) { // the fields of pieces and all after them
        blazon.charge_scale = 2.0;
        arrange_charges();
    }
}

namespace {

// Several ordinaries of a kind across the field, by the group's name: the
// kind of band and its width; `from` is the fewest that this drawer takes
// (fewer are drawn by the ordinary's own drawer or the bars' and pallets').
struct several_form {
    const char* name;
    int16_t type;
    int16_t width;
    int16_t from;
};

constexpr several_form SEVERAL_FORMS[] = {
    {"pales", ORDINARY_PALE, 40, 2},
    {"pallets", ORDINARY_PALE, 24, 3},
    {"fesss", ORDINARY_FESS, 36, 2},
    {"bars", ORDINARY_FESS, 28, 4},
    {"barrulets", ORDINARY_FESS, 12, 1},
    {"barrulet", ORDINARY_FESS, 12, 1},
    {"bends", ORDINARY_BEND, 36, 2},
    {"bendlet", ORDINARY_BEND, 18, 2},
    {"sinister", ORDINARY_BEND_SINISTER, 36, 2},
    {"bendletsinister", ORDINARY_BEND_SINISTER, 18, 1}, // "bendlets sinister", "a bendlet sinister"
    {"chevrons", ORDINARY_CHEVRON, 32, 2},
    {"chevron", ORDINARY_CHEVRON, 32, 2}, // "three chev.", the abbreviation read singular
    {"chevronnels", ORDINARY_CHEVRON, 16, 1},
    {"chevronnel", ORDINARY_CHEVRON, 16, 1},
    {"piles", ORDINARY_PILE, 0, 2},
};
constexpr int GEMEL_WIDTH = 24; // a bar gemel: two thin bars and the gap between
// A several turn's divisor that says its bands lie on the ordinary the
// turn names (its `ordinary`), as both painters read it.
constexpr double SEVERAL_ON_ORDINARY = 0;

// Several diminutives on a pale, a chief or a fess ("on a pale three
// bendlets", "on a chief two bendlets"): drawn across that ordinary and cut
// by its edges, never across the field. False when the group lies on no
// such ordinary or is no band of SEVERAL_FORMS.
bool place_several_on_ordinary() {
    int g = group();
    if (g < 1 || blazon.group_on[g - 1] != 1 || blazon.group_between[g] == 1) return false;
    const coat_group* under = coat_group_at(blazon_coat, g - 1);
    if (!under || under->kind != GROUP_ORDINARY) return false;
    int on = under->ordinary;
    if (on != ORDINARY_PALE && on != ORDINARY_CHIEF && on != ORDINARY_FESS) return false;
    // Bars and pallets on a chief or a fess have a drawer of their own.
    if (on != ORDINARY_PALE && (named("bars") || named("pallets") || named("pallet"))) return false;
    for (const several_form& f : SEVERAL_FORMS) {
        if (!named(f.name) || f.type == ORDINARY_PILE || f.type == ORDINARY_CHEVRON) continue;
        coat_paint* p = add_paint(PAINT_SEVERAL, f.type);
        if (p) {
            p->count = int16_t(std::max(1, count()));
            // Narrower than across the field: the ordinary is a third of it.
            p->band_width = int16_t(std::max(8, f.width / 2));
            // A divisor of 0: the bands lie on the ordinary named, not
            // across the field (1) or the field reduced (above 1).
            p->ordinary = int16_t(on);
            p->charge.x = SHIELD.width_half;
            p->charge.y = SHIELD.height_half;
            p->charge.scale = SEVERAL_ON_ORDINARY;
        }
        return true;
    }
    return false;
}

// Whether the blazon has an ordinary word followed by "couped": ordinaries
// couped are charges ("three chevrons couped"), never bands across the field.
bool couped_ordinary() {
    for (int i = 0; i + 1 < blazon.word_count && i + 1 < MAX_WORDS; ++i)
        if (blazon.word_category[i] == CATEGORY_PARTITION &&
            std::strcmp(blazon.words[i + 1], "couped") == 0)
            return true;
    return false;
}

// Draws the group as several ordinaries across the field when its name and
// number call for it; false when they do not.
bool place_several() {
    int g = group(), n = count();
    if (blazon.group_kind[g] != CATEGORY_PARTITION && couped_ordinary()) return false;
    bool gemel = named("bars") && blazon.group_line[g] == LINE_GAMEL;
    // Bars of a shaped line (wavy, engrailed ...) from two, spread as bars are.
    bool shaped = named("bars") && blazon.group_line[g] != LINE_PLAIN && n >= 2;
    for (const several_form& f : SEVERAL_FORMS) {
        if (!named(f.name) || (n < f.from && !gemel && !shaped)) continue;
        if (gemel && n < 1) n = 2; // "bars gemel": two pairs
        coat_paint* p = add_paint(PAINT_SEVERAL, f.type);
        if (p) {
            p->count = int16_t(n);
            p->band_width = int16_t(gemel ? GEMEL_WIDTH : f.width);
            p->charge.x = SHIELD.width_half; // across the whole field
            p->charge.y = SHIELD.height_half;
            p->charge.scale = 1;
        }
        return true;
    }
    return false;
}

} // namespace

namespace {

// "a mullet ... and a like mullet": the single charge before, drawn alone in
// the middle of the field, moves to the dexter place of a pair and this one
// takes the sinister place, both at the scale of two charges. False (nothing
// moved) when the group is no like charge of such a one.
bool pair_with_like(int dexter_x, int sinister_x, int y) {
    int g = group();
    if (!grammar.like[g] || g == 0) return false;
    int moved = 0;
    for (int i = 0; i < blazon_coat.charge_count; ++i) {
        coat_charge& c = blazon_coat.charges[i];
        if (c.group != g - 1) continue;
        if (c.x != SHIELD.width_half || c.y != SHIELD.height_half || ++moved > 1) return false;
    }
    if (moved != 1) return false;
    for (int i = 0; i < blazon_coat.charge_count; ++i)
        if (blazon_coat.charges[i].group == g - 1) {
            blazon_coat.charges[i].x = int16_t(dexter_x);
            blazon_coat.charges[i].y = int16_t(y);
            blazon_coat.charges[i].scale = PAIR_SCALE;
        }
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != g - 1) continue;
        p.charge.x = int16_t(dexter_x);
        p.charge.y = int16_t(y);
        p.charge.scale = PAIR_SCALE;
        p.picture_kept = false; // read again at the new scale
    }
    draw_all(PAIR_SCALE, {{sinister_x, y}});
    return true;
}

} // namespace

namespace {

// A charge on each charge of the group before: at its centre, smaller by
// half again its own scale, turned as it is.
constexpr double ON_EACH_SHRINK = 2.0;
constexpr double ON_EACH_SMALLEST = 5.0; // the smallest a picture is drawn (a semé's)

void place_on_each() {
    int g = group(), before = g - 1;
    coat_charge under[COAT_MAX_CHARGES];
    int n = 0;
    for (int i = 0; i < blazon_coat.charge_count; ++i)
        if (blazon_coat.charges[i].group == before) under[n++] = blazon_coat.charges[i];
    for (int i = 0; i < n; ++i) {
        double scale = under[i].scale * ON_EACH_SHRINK;
        blazon.charge_scale = scale > ON_EACH_SMALLEST ? ON_EACH_SMALLEST : scale;
        // A cross or a saltire turned with the charge under it would read
        // as the other: it stays upright.
        blazon.charge_bendwise = under[i].bendwise && !named("saltire") && !named("saltires") &&
                                 !named("cross") && !named("cros");
        draw_at(under[i].x, under[i].y);
    }
    blazon.charge_bendwise = 0;
}

} // namespace

namespace {

// The forms of cross whose ends the painter draws on the ordinary.
constexpr const char* CROSS_ENDS = "123479";
constexpr char FITCHY_DIGIT = '5';

bool cross_throughout(int g);

// Whether group g is one cross of a form (flory, moline, pattée ...) that
// is charged, has charges about it or is throughout: then it is the
// ordinary with those ends, not a picture in the middle of the field.
bool cross_of_a_form(int g) {
    if (blazon.group_kind[g] != CATEGORY_THING || blazon.charge_count[g] != 1) return false;
    if (std::strcmp(blazon.group_name[g], "cross") != 0 || blazon.group_in[g] == 1) return false;
    const char* v = blazon.group_variant[g];
    if (!v[0] || !std::strchr(CROSS_ENDS, v[0])) return false;
    bool charges_about = g + 1 < MAX_GROUPS && blazon.group_between[g + 1] == 1;
    return blazon.group_on[g] == 1 || charges_about || cross_throughout(g);
}

// A cross or saltire of a breadth and reach of its own: the upright arm
// CROSS_BREADTH across as the ordinary is, one on an ordinary of its own
// kind narrower and as long as that one, one couped short of the edges.
constexpr int CROSS_BREADTH = 70;
constexpr int ON_ITS_KIND_BREADTH = 28; // a cross on a cross: two fifths of its breadth
constexpr double COUPED_SHRINK = 1.25;  // a couped cross's arms reach four fifths of the way
// A cross of a form throughout: its ends, drawn short of the edges so that
// they show, reach them.
constexpr double THROUGHOUT_SHRINK = 0.92;

// The word of group g's cross in the blazon (the groups' crosses and the
// words' taken in the same order), or -1.
int cross_word(int g) {
    int before = 0; // crosses of the groups before g
    for (int k = 0; k < g && k < blazon_coat.group_count; ++k)
        before += std::strcmp(blazon_coat.groups[k].name, "cross") == 0 ||
                  std::strcmp(blazon_coat.groups[k].name, "cros") == 0;
    for (int i = 0; i + 1 < blazon.word_count && i + 1 < MAX_WORDS; ++i)
        if (std::strcmp(blazon.words[i], "cross") == 0 && before-- == 0) return i;
    return -1;
}

// Whether the blazon names group g's cross couped or humetty (the word
// after its "cross", the groups' crosses and the words' taken in the same
// order): its arms then stop short of the field's edges.
bool cross_couped(int g) {
    int i = cross_word(g);
    if (i < 0 || i + 1 >= blazon.word_count || i + 1 >= MAX_WORDS) return false;
    const char* next = blazon.words[i + 1];
    return std::strcmp(next, "couped") == 0 || std::strcmp(next, "humetty") == 0 ||
           std::strcmp(next, "humettee") == 0;
}

// Whether the blazon names group g's cross throughout after its form ("a
// cross patty throughout"): its arms reach the field's edges.
bool cross_throughout(int g) {
    int i = cross_word(g);
    if (i < 0) return false;
    while (++i < blazon.word_count && i < MAX_WORDS &&
           blazon.word_category[i] == CATEGORY_POST_DESCRIP) {}
    return i < blazon.word_count && i < MAX_WORDS &&
           std::strcmp(blazon.words[i], "throughout") == 0;
}

// Group g drawn as the ordinary of type `type` (a cross or a saltire) of
// the breadth given, its arms' reach divided by `shrink`, with the ends of
// the cross's form (a variant digit, 0 for plain).
// Group g, read as a charge, made the ordinary of type `type` that it is
// drawn as.
void make_ordinary_group(int g, int type) {
    blazon.group_kind[g] = CATEGORY_PARTITION;
    if (coat_group* r = coat_group_at(blazon_coat, g)) {
        r->kind = GROUP_ORDINARY;
        r->category = CATEGORY_PARTITION;
        r->ordinary = int16_t(type);
    }
    blazon.ordinary_type = int16_t(type);
}

void paint_crossing(int g, int type, int breadth, double shrink, int ends, bool fitchy) {
    make_ordinary_group(g, type);
    coat_paint* p = add_paint(PAINT_SEVERAL, type);
    if (!p) return;
    p->count = 1;
    p->band_width = int16_t(breadth);
    p->charge.x = SHIELD.width_half;
    p->charge.y = SHIELD.height_half;
    p->charge.scale = shrink;
    p->cross_ends = int16_t(ends);
    p->cross_fitchy = fitchy;
}

// The reach divisor of the cross or saltire group g is drawn with: above 1
// when it is couped.
double crossing_shrink(int g) {
    for (int i = blazon_coat.paint_count - 1; i >= 0; --i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.group == g && p.op == PAINT_SEVERAL) return p.charge.scale > 1 ? p.charge.scale : 1;
    }
    return 1;
}

// The group the charges of group g lie on: the nearest before it, up to
// three back, that "on" came before ("on a cross flory between four
// escallops another"), or COAT_NO_GROUP.
int carrier_of(int g) {
    for (int back = 1; back <= 3 && g - back >= 0; ++back)
        if (blazon.group_on[g - back] == 1) return g - back;
    return COAT_NO_GROUP;
}

// Whether group g is one cross (or saltire) on an ordinary of its own kind
// ("on a cross gules another of the first"): then it is that ordinary
// again, narrower and as long, not a small charge in the middle. Its kind,
// or ORDINARY_NONE.
int on_its_own_kind(int g) {
    int carrier = carrier_of(g);
    if (carrier == COAT_NO_GROUP || blazon.charge_count[g] != 1) return ORDINARY_NONE;
    if (blazon.group_in[g] == 1 || blazon.group_between[g] == 1 || blazon.group_variant[g][0])
        return ORDINARY_NONE;
    const coat_group* under = coat_group_at(blazon_coat, carrier);
    if (!under || under->kind != GROUP_ORDINARY) return ORDINARY_NONE;
    const char* name = blazon.group_name[g];
    if (under->ordinary == ORDINARY_CROSS && std::strcmp(name, "cross") == 0) return ORDINARY_CROSS;
    if (under->ordinary == ORDINARY_SALTIRE && std::strcmp(name, "saltire") == 0)
        return ORDINARY_SALTIRE;
    if (under->ordinary == ORDINARY_CHEVRON && std::strcmp(name, "chevron") == 0)
        return ORDINARY_CHEVRON;
    return ORDINARY_NONE;
}

// A chevron on a chevron ("on a chev. sa. another chev. erm."): along the
// middle of the one it lies on, two fifths of its breadth, drawn as one
// band of the several drawer with its apex on that chevron's centre line
// (its charge's y ten rows above the apex, as the drawer takes it).
constexpr int CHEVRON_CENTRE_APEX = 120;       // the screen chevron's centre line at the pale line
constexpr int CHEVRON_ON_CHEVRON_BREADTH = 21; // square to its arms: the chevron's is 53

void paint_chevron_on_chevron(int g) {
    make_ordinary_group(g, ORDINARY_CHEVRON);
    coat_paint* p = add_paint(PAINT_SEVERAL, ORDINARY_CHEVRON);
    if (!p) return;
    p->count = 1;
    p->band_width = CHEVRON_ON_CHEVRON_BREADTH;
    p->charge.x = SHIELD.width_half;
    p->charge.y = CHEVRON_CENTRE_APEX - 10;
    p->charge.scale = 1;
}

// The canton as the screen draws it: its middle, and the divisor of the
// field that is its size (70 columns of 280, 60 rows of 240).
constexpr int CANTON_X = 35, CANTON_Y = 30;
constexpr double CANTON_DIVISOR = 4;

// Whether group g is a bend, bend sinister, fess or pale on a canton ("on a
// canton argent a bend sable"): it is drawn within the canton.
bool ordinary_on_canton(int g) {
    if (g < 1 || blazon.group_on[g - 1] != 1 || blazon.group_kind[g] != CATEGORY_PARTITION)
        return false;
    const coat_group* canton = coat_group_at(blazon_coat, g - 1);
    if (!canton || canton->ordinary != ORDINARY_CANTON || blazon.charge_count[g] > 1) return false;
    return named("bend") || named("sinister") || named("fess") || named("pale");
}

// The ordinary of group g within the canton, a quarter of its breadth on
// the field.
void paint_on_canton(int g) {
    int type = named("bend")       ? ORDINARY_BEND
               : named("sinister") ? ORDINARY_BEND_SINISTER
               : named("fess")     ? ORDINARY_FESS
                                   : ORDINARY_PALE;
    if (coat_group* r = coat_group_at(blazon_coat, g)) r->ordinary = int16_t(type);
    blazon.ordinary_type = int16_t(type);
    coat_paint* p = add_paint(PAINT_SEVERAL, type);
    if (!p) return;
    p->count = 1;
    p->band_width = int16_t(CROSS_BREADTH / CANTON_DIVISOR);
    p->charge.x = CANTON_X;
    p->charge.y = CANTON_Y;
    p->charge.scale = CANTON_DIVISOR;
}

// The ordinary drawn on the canton that group g's charges lie about (or in
// chief and in base of), up to two groups before, or ORDINARY_NONE.
int canton_ordinary_before(int g) {
    for (int back = 1; back <= 2 && g - back >= 1; ++back) {
        int k = g - back;
        const coat_group* canton = coat_group_at(blazon_coat, k - 1);
        const coat_group* o = coat_group_at(blazon_coat, k);
        bool band = o && (o->ordinary == ORDINARY_BEND || o->ordinary == ORDINARY_BEND_SINISTER ||
                          o->ordinary == ORDINARY_FESS || o->ordinary == ORDINARY_PALE);
        if (canton && band && canton->ordinary == ORDINARY_CANTON && blazon.group_on[k - 1] == 1)
            return o->ordinary;
    }
    return ORDINARY_NONE;
}

// The smallest a charge on a canton is drawn: a picture's smallest scale.
constexpr double ON_CANTON_SCALE = 5.0;
constexpr double ONE_ON_CANTON_SCALE = 2.5; // a lone charge on it

// The group's charges beside the ordinary on the canton: in its chief side
// ("in chief"), its base side ("in base"), or one on each side.
void place_beside_canton_ordinary(int type) {
    const int x0 = CANTON_X - 35, y0 = CANTON_Y - 30, w = 70, h = 60;
    // The two sides, towards their far corners: chief and base for a bend
    // or a fess, dexter and sinister for a pale; a bend sinister's chief
    // side is the dexter.
    point chief{x0 + 3 * w / 4, y0 + h / 4}, base{x0 + w / 4, y0 + 3 * h / 4};
    if (type == ORDINARY_BEND_SINISTER)
        chief = {x0 + w / 4, y0 + h / 4}, base = {x0 + 3 * w / 4, y0 + 3 * h / 4};
    if (type == ORDINARY_FESS)
        chief = {x0 + w / 2, y0 + h / 6 + 2}, base = {x0 + w / 2, y0 + h - h / 6 - 2};
    if (type == ORDINARY_PALE)
        chief = {x0 + w / 6 + 2, y0 + h / 2}, base = {x0 + w - w / 6 - 2, y0 + h / 2};
    blazon.charge_scale = ON_CANTON_SCALE;
    int g = group();
    bool in = blazon.group_in[g] == 1;
    if (in && blazon.group_location[g] == ORDINARY_CHIEF)
        draw_at(chief.x, chief.y);
    else if (in && blazon.group_location[g] == ORDINARY_BASE)
        draw_at(base.x, base.y);
    else {
        draw_at(chief.x, chief.y);
        if (count() > 1) draw_at(base.x, base.y);
    }
}

// The charges on the ordinary drawn on the canton ("on a canton a bend
// charged with a crescent"): evenly along its middle line within the
// canton, turned along a bend. False when the group's charges lie on no
// such ordinary.
bool place_on_canton_ordinary() {
    int g = group(), carrier = carrier_of(g);
    if (carrier < 1 || carrier + 1 != g || canton_ordinary_before(g) == ORDINARY_NONE) return false;
    const coat_group* o = coat_group_at(blazon_coat, carrier);
    if (!o || o->ordinary == ORDINARY_CANTON) return false;
    const int x0 = CANTON_X - 35, y0 = CANTON_Y - 30, w = 70, h = 60, n = count();
    point from{x0, y0}, to{x0 + w, y0 + h};
    if (o->ordinary == ORDINARY_BEND_SINISTER) from = {x0 + w, y0}, to = {x0, y0 + h};
    if (o->ordinary == ORDINARY_FESS) from = {x0, CANTON_Y}, to = {x0 + w, CANTON_Y};
    if (o->ordinary == ORDINARY_PALE) from = {CANTON_X, y0}, to = {CANTON_X, y0 + h};
    blazon.charge_scale = ON_CANTON_SCALE;
    blazon.charge_bendwise = o->ordinary == ORDINARY_BEND;
    for (int k = 1; k <= n; ++k)
        draw_at(from.x + (to.x - from.x) * k / (n + 1), from.y + (to.y - from.y) * k / (n + 1));
    blazon.charge_bendwise = 0;
    return true;
}

// Whether group g's charges lie on the canton of the group before ("on a
// canton gu. three bezants", "two lions passant in pale"): they are drawn
// within it, whatever position they are in.
bool charges_on_canton(int g) {
    if (g < 1 || blazon.group_on[g - 1] != 1 || blazon.group_between[g] == 1) return false;
    if (blazon.group_kind[g] == CATEGORY_PARTITION || count() < 1) return false;
    const coat_group* canton = coat_group_at(blazon_coat, g - 1);
    return canton && canton->ordinary == ORDINARY_CANTON;
}

// The current group's charges drawn to fit a cell of w by h pixels, with a
// margin: a roundel's radius is 45 less ten times its scale, a picture
// its file's size over its scale.
void fit_group_to(int w, int h) {
    constexpr double FILL = 0.85, ROUNDEL_FILL = 0.75;
    int rows = 0, width = 0;
    if (group_picture_size(rows, width)) {
        double scale = std::max(width / (FILL * w), rows / (FILL * h));
        rescale_group(scale, true);
        rescale_group(scale, false);
    }
    double radius = ROUNDEL_FILL * std::min(w, h) / 2;
    for (int i = 0; i < blazon_coat.charge_count; ++i) {
        coat_charge& c = blazon_coat.charges[i];
        if (c.group == group() && c.roundel) c.scale = (45 - radius) / 10;
    }
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        coat_paint& p = blazon_coat.paints[i];
        if (p.op == PAINT_CHARGE && p.charge.group == group() && p.charge.roundel)
            p.charge.scale = (45 - radius) / 10;
    }
}

// The charges on a canton (70 columns by 60 rows at the dexter chief): one
// in its middle at its own scale, two side by side (in pale when so blazoned or long and
// low), three two and one (in pale, in fess or in bend when so blazoned),
// more in rows; each as large as its cell allows.
void place_on_canton() {
    constexpr int CW = 70, CH = 60;
    int n = count(), g = group();
    // A group with no charges yet (a tincture's words left over after the
    // charge on the canton) has nothing to place, and no cell to share.
    if (n < 1) return;
    int position = blazon.group_in[g] == 1 ? blazon.group_location[g] : ORDINARY_NONE;
    if (n == 1) {
        draw_all(ONE_ON_CANTON_SCALE, {{CANTON_X, CANTON_Y}});
        return;
    }
    blazon.charge_scale = ON_CANTON_SCALE;
    bool pale = position == ORDINARY_PALE;
    bool fess = position == ORDINARY_FESS;
    bool bend = position == ORDINARY_BEND;
    if (n == 2 && !fess) pale = pale || blazon.group_kind[g] == CATEGORY_BEAST; // long and low
    if (pale || fess || bend) {
        for (int k = 1; k <= n; ++k) {
            int x = pale ? CANTON_X : k * CW / (n + 1);
            int y = fess ? CANTON_Y : k * CH / (n + 1);
            draw_at(x, y);
        }
        fit_group_to(pale ? CW : CW / n, fess ? CH : CH / n);
        return;
    }
    // Rows: the upper holds the more, as two and one.
    int rows = n <= 3 ? 2 : (n + 2) / 3, per = (n + rows - 1) / rows;
    int k = 0;
    for (int r = 0; r < rows && k < n; ++r) {
        int in_row = std::min(per - (n <= 3 ? r : 0), n - k);
        for (int c = 1; c <= in_row; ++c, ++k)
            draw_at(c * CW / (in_row + 1), (2 * r + 1) * CH / (2 * rows));
    }
    fit_group_to(CW / per, CH / rows);
}

// Whether group g is one cross of a form standing alone voided, of forms
// that no picture draws together ("a cross patty flory voided"): rather
// than a small plain cross, it is the ordinary couped with the first form's
// ends, voided where the painter can.
bool voided_cross_of_a_form(int g) {
    if (blazon.group_kind[g] != CATEGORY_THING || blazon.charge_count[g] != 1) return false;
    if (std::strcmp(blazon.group_name[g], "cross") != 0 || blazon.group_in[g] == 1) return false;
    const char* v = blazon.group_variant[g];
    if (!v[0] || !std::strchr(CROSS_ENDS, v[0]) || blazon.ordinary_variant != VARIANT_VOIDED)
        return false;
    char path[COAT_PATH_SIZE];
    std::snprintf(path, sizeof path, "pics\\cros.%s", v);
    return !picture_file_there(path);
}

void paint_cross_of_a_form(int g) {
    if (cross_couped(g) || voided_cross_of_a_form(g) || cross_throughout(g)) {
        const char* v = blazon.group_variant[g];
        paint_crossing(g, ORDINARY_CROSS, CROSS_BREADTH,
                       cross_throughout(g) ? THROUGHOUT_SHRINK : COUPED_SHRINK, v[0] - '0',
                       std::strchr(v + 1, FITCHY_DIGIT) != nullptr);
        return;
    }
    const char* v = blazon.group_variant[g];
    make_ordinary_group(g, ORDINARY_CROSS);
    int paints = blazon_coat.paint_count;
    paint_ordinary();
    if (blazon_coat.paint_count > paints) {
        blazon_coat.paints[paints].cross_ends = int16_t(v[0] - '0');
        blazon_coat.paints[paints].cross_fitchy = std::strchr(v + 1, FITCHY_DIGIT) != nullptr;
    }
}

} // namespace

// n charges evenly round the bordure, along its middle: spaced alike all
// the way round, from the chief's middle, half a step either side of it,
// so that they stand alike on either side and no corner is favoured (six
// are two in chief, one on each flank and two in base).
void place_round_bordure(int n) {
    if (n <= 0) return;
    constexpr int IN = 10; // the bordure's middle, from the shield's edge
    const int across = SHIELD.shield_width - 2 * IN, down = SHIELD.shield_height - 2 * IN;
    blazon.charge_scale = blazon.group_kind[group()] == CATEGORY_ROUNDEL ? 3.7 : 5.0;
    if (n < 4) {
        // Too few for the corners: the flanks and the base.
        const point few[] = {{IN, SHIELD.height_half},
                             {SHIELD.shield_width - IN, SHIELD.height_half},
                             {SHIELD.width_half, SHIELD.shield_height - IN}};
        for (int k = 0; k < n; ++k) draw_at(few[k].x, few[k].y);
        return;
    }
    // The distance s along the middle line, clockwise from the chief's
    // middle, as a point: the half of the chief edge, the sinister flank,
    // the base, the dexter flank, the other half of the chief edge.
    const double round = 2.0 * (across + down), step = round / n;
    auto at = [&](double s) {
        const double half = across / 2.0;
        if (s < half) return point{SHIELD.width_half + int(std::lround(s)), IN};
        s -= half;
        if (s < down) return point{SHIELD.shield_width - IN, IN + int(std::lround(s))};
        s -= down;
        if (s < across) return point{SHIELD.shield_width - IN - int(std::lround(s)), IN + down};
        s -= across;
        if (s < down) return point{IN, IN + down - int(std::lround(s))};
        s -= down;
        return point{IN + int(std::lround(s)), IN};
    };
    for (int k = 0; k < n; ++k) {
        point p = at(step * (k + 0.5));
        draw_at(p.x, p.y);
    }
}

namespace {

// Whether group k is empty: no name, no number, no kind (a tincture read
// after a charge's detail, "masoned ppr.", "fructed gu.").
bool empty_group(int k) {
    return blazon.group_kind[k] == 0 && blazon.charge_count[k] == 0 && !blazon.group_name[k][0];
}

// The group before g that has something in it: empty groups between the
// charges and those "between" which they lie are passed over.
int group_before(int g) {
    int k = g - 1;
    while (k > first_group() && empty_group(k)) --k;
    return k;
}

// Whether group g's charges are "between" the charges of the group before
// (a lion between three crosses), not about an ordinary: that group drew
// charges (bars and barrulets, drawn by their own shapes, draw none), and
// this one is no shape of its own (pallets between charges in pale).
bool around_charges(int g) {
    if (named("bars") || named("pallets") || named("fret")) return false;
    int before = group_before(g), k = blazon.group_kind[before];
    bool charge = k == CATEGORY_ROUNDEL || k == CATEGORY_SUB_ORD ||
                  (k >= CATEGORY_BEAST && k <= CATEGORY_BIRD);
    return charge && coat_charges_of(blazon_coat, before) > 0;
}

// How far the charges in the middle draw in towards the centre, and grow
// smaller by as much, to leave room for those about them.
constexpr double AMID_FEW = 0.8;   // three or four about them
constexpr double AMID_ORLE = 0.62; // an orle about them
constexpr double AMID_SCALE_MOST = 3.5;

// Draws the charges of the group before in towards the centre, smaller.
void draw_in_charges_before(double f) {
    int before = group_before(group());
    const int cx = SHIELD.width_half, cy = SHIELD.height_half;
    auto move = [&](coat_charge& c) {
        c.x = int16_t(cx + std::lround((c.x - cx) * f));
        c.y = int16_t(cy + std::lround((c.y - cy) * f));
        c.scale = std::min(c.scale / f, AMID_SCALE_MOST);
    };
    for (int i = 0; i < blazon_coat.charge_count; ++i)
        if (blazon_coat.charges[i].group == before) move(blazon_coat.charges[i]);
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || p.charge.group != before) continue;
        move(p.charge); // all alike: the first is read at the new scale, the others repaint it
    }
}

// The group's charges about the charges of the group before (passing over
// empty groups between): two on the flanks, three two and one, four in
// the angles, more in orle; the charges in the middle drawn in and
// smaller.
void place_round_charges() {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    const int W2 = SHIELD.width_half, W5 = SHIELD.width_fifth, W6 = SHIELD.width_sixth;
    const int H2 = SHIELD.height_half, H5 = SHIELD.height_fifth, H6 = SHIELD.height_sixth;
    int n = count(), before = group_before(group());
    bool alone = blazon.charge_count[before] == 1;
    if (alone && n <= 4) {
        draw_in_charges_before(1 / 1.35);
        // Keep the single charge where it was: only its size changes.
        for (int i = 0; i < blazon_coat.charge_count; ++i)
            if (blazon_coat.charges[i].group == before)
                blazon_coat.charges[i].x = int16_t(W2), blazon_coat.charges[i].y = int16_t(H2);
        for (int i = 0; i < blazon_coat.paint_count; ++i) {
            coat_paint& p = blazon_coat.paints[i];
            if (p.op == PAINT_CHARGE && p.charge.group == before)
                p.charge.x = int16_t(W2), p.charge.y = int16_t(H2);
        }
        if (n == 1) draw_all(2.5, {{W2, H - H6 + 8}});
        if (n == 2) draw_all(2.5, {{W6 - 4, H2}, {W - W6 + 4, H2}});
        if (n == 3) draw_all(2.5, {{W5, H5}, {W - W5, H5}, {W2, H - H6 + 8}});
        if (n == 4) draw_all(2.5, {{W5, H5}, {W - W5, H5}, {W5, H - H5}, {W - W5, H - H5}});
        return;
    }
    draw_in_charges_before(n <= 4 ? AMID_FEW : AMID_ORLE);
    if (n == 2) { // on the flanks, between the charges' rows
        draw_all(3.0, {{W6 - 4, H2}, {W - W6 + 4, H2}});
        return;
    }
    if (n <= 4) {
        const point angles[] = {{W6, H6}, {W - W6, H6}, {W6, H - H6}, {W - W6, H - H6}};
        blazon.charge_scale = 3.0;
        for (int k = 0; k < n; ++k) draw_at(angles[k].x, angles[k].y);
        return;
    }
    // In orle: evenly round an oval inside the field's edge, from the top.
    blazon.charge_scale = n > 10 ? 3.5 : 3.0;
    for (int k = 0; k < n; ++k) {
        double a = 6.283185307179586 * k / n;
        draw_at(W2 + int(std::lround(ORLE_RADIUS_X * std::sin(a))),
                H2 - 5 - int(std::lround(ORLE_RADIUS_Y * std::cos(a))));
    }
}

} // namespace

namespace {

// Whether the blazon names a cross made of charges ("a cross of four
// pheons", "a cross of five lozenges"): "cross of" and a number.
bool cross_of_charges() {
    for (int i = 0; i + 2 < blazon.word_count && i + 2 < MAX_WORDS; ++i)
        if (std::strcmp(blazon.words[i], "cross") == 0 &&
            std::strcmp(blazon.words[i + 1], "of") == 0 &&
            blazon.word_category[i + 2] == CATEGORY_NUMBER)
            return true;
    return false;
}

// Whether group g is the charges the cross of the group before is made of.
bool charges_of_the_cross(int g) {
    if (g < 1 || !cross_of_charges() || blazon.group_on[g - 1] == 1) return false;
    const coat_group* cross = coat_group_at(blazon_coat, g - 1);
    return cross && cross->kind == GROUP_ORDINARY && cross->ordinary == ORDINARY_CROSS &&
           blazon.charge_count[g] >= 4;
}

// The charges of a cross made of them, in cross: one in the middle when
// their number is odd, the others shared evenly among the four arms, each
// arm's charges spaced out from the middle towards its edge.
void place_as_cross() {
    int n = count(), per_arm = n / 4;
    const int W2 = SHIELD.width_half, H2 = SHIELD.height_half;
    blazon.charge_scale = per_arm == 1 ? 2.5 : 3.5;
    if (n % 2) draw_at(W2, H2);
    // The arms' reach from the middle, in halves of a step: the first
    // charge a step out, the last half a step short of the reach.
    constexpr int REACH_X = 110, REACH_Y = 95;
    const point arms[4] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    for (const point& a : arms)
        for (int k = 1; k <= per_arm; ++k)
            draw_at(W2 + a.x * REACH_X * 2 * k / (2 * per_arm + 1),
                    H2 + a.y * REACH_Y * 2 * k / (2 * per_arm + 1));
}

// Whether group g's charges lie about the lone charge two groups before,
// which grows out of the mount named between them ("a tree growing out of
// a mount between two crosses"): that charge is the one they are about.
bool about_charge_on_mount(int g) {
    if (g != first_group() + 2 || blazon.group_between[g] != 1) return false;
    const coat_group* mount = coat_group_at(blazon_coat, g - 1);
    int k = blazon.group_kind[g - 2];
    return mount && mount->ordinary == ORDINARY_MOUNT && blazon.group_on[g - 1] != 1 &&
           k >= CATEGORY_BEAST && k <= CATEGORY_BIRD;
}

constexpr double ON_MOUNT_SHRINK = 1.25; // the charge on the mount, smaller by this
constexpr int MOUNT_FOOT_SINK = 4;       // rows its foot goes into the mount's crest

// The charge on the mount drawn smaller, its foot on the mount's crest, and
// the group's charges about it: on the flanks, in chief for a third, the
// upper two of four in the dexter and sinister chief.
void place_about_charge_on_mount() {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    const int W2 = SHIELD.width_half, W5 = SHIELD.width_fifth, W6 = SHIELD.width_sixth;
    const int H2 = SHIELD.height_half, H5 = SHIELD.height_fifth, H6 = SHIELD.height_sixth;
    int on = group() - 2, rows = 0;
    coat_charge c;
    if (lone_charge(on, c, rows)) {
        double scale = c.scale * ON_MOUNT_SHRINK;
        int crest = H - int(MOUNT_CREST * H);
        int y = crest + MOUNT_FOOT_SINK - int(rows / ON_MOUNT_SHRINK) / 2;
        auto move = [&](coat_charge& m) {
            if (m.group != on) return;
            m.y = int16_t(y);
            m.scale = scale;
        };
        for (int i = 0; i < blazon_coat.charge_count; ++i) move(blazon_coat.charges[i]);
        for (int i = 0; i < blazon_coat.paint_count; ++i)
            if (blazon_coat.paints[i].op == PAINT_CHARGE) move(blazon_coat.paints[i].charge);
    }
    blazon.charge_scale = 2.5;
    switch (count()) {
    case 1: draw_at(W2, H6); break;
    case 2: draw_all(2.5, {{W6, H2 + 10}, {W - W6, H2 + 10}}); break;
    case 3: draw_all(2.5, {{W6, H2 + 10}, {W - W6, H2 + 10}, {W2, H6}}); break;
    case 4: draw_all(3.0, {{W5, H5}, {W - W5, H5}, {W6, H2 + 25}, {W - W6, H2 + 25}}); break;
    default: break;
    }
}

} // namespace

namespace {

// A lone charge in the middle of the field with charges between in chief
// and in base ("a lion between in chief two fleurs-de-lis and in base a
// mascle"): drawn smaller, so that it leaves them room above and below.
constexpr double LONE_AMID_SCALE = 1.6;
void shrink_lone_charge_amid() {
    int before = group() - 1;
    coat_charge c;
    int rows = 0;
    if (before != first_group() || !lone_charge(before, c, rows)) return;
    if (c.x != SHIELD.width_half || c.y != SHIELD.height_half || c.scale >= LONE_AMID_SCALE) return;
    move_charge(before, 0, c.x, c.y, LONE_AMID_SCALE);
}

} // namespace

namespace {

// "on a fess between in chief a buck's head and in base a pheon, three
// mullets": the ordinary that "on" came before has the charges about it
// named first and its own charges last. The type of that ordinary when
// group g is those charges (the last group of the blazon, neither between
// nor in a position, "between" following the ordinary at once), else
// ORDINARY_NONE. `cursor` is the word the grammar reads.
int carrier_named_between(int g, int cursor) {
    if (blazon.group_between[g] == 1 || blazon.group_in[g] == 1 || count() < 1 ||
        blazon.group_kind[g] == CATEGORY_PARTITION)
        return ORDINARY_NONE;
    for (int i = std::max(cursor, 0); i < blazon.word_count && i < MAX_WORDS; ++i)
        if (blazon.word_category[i] == CATEGORY_NUMBER || blazon.word_category[i] == CATEGORY_VERB)
            return ORDINARY_NONE; // more charges follow
    for (int c = g - 2; c >= 0; --c) {
        if (blazon.group_on[c] != 1) continue;
        const coat_group* r = coat_group_at(blazon_coat, c);
        if (!r || r->kind != GROUP_ORDINARY || blazon.group_between[c + 1] != 1)
            return ORDINARY_NONE;
        return r->ordinary;
    }
    return ORDINARY_NONE;
}

// Whether `word` begins with the letters of `start`, either case; the whole
// of it when `whole`.
bool begins_nocase(const char* word, const char* start, bool whole) {
    for (; *start; ++word, ++start)
        if (std::tolower((unsigned char)*word) != std::tolower((unsigned char)*start)) return false;
    return !whole || !*word;
}

// The words that set a charge within the one named before it.
constexpr const char* ENCLOSING_WORDS[] = {"enclosing", "environing", "encircling"};

// Whether group g's charge is named after an enclosing word ("a crescent
// enclosing an estoile"): the word, an article or none, then its name.
bool named_as_enclosed(int g) {
    const char* name = blazon.group_name[g];
    size_t len = std::strlen(name);
    if (len < 3) return false;
    for (int i = 0; i + 1 < blazon.word_count && i + 1 < MAX_WORDS; ++i) {
        bool enclosing = false;
        for (const char* w : ENCLOSING_WORDS) enclosing |= begins_nocase(blazon.words[i], w, true);
        if (!enclosing) continue;
        int j = i + 1;
        if (j + 1 < blazon.word_count && j + 1 < MAX_WORDS &&
            (begins_nocase(blazon.words[j], "a", true) ||
             begins_nocase(blazon.words[j], "an", true)))
            ++j;
        if (begins_nocase(blazon.words[j], name, false)) return true;
    }
    return false;
}

// A lone charge named as enclosed by the lone charge before, in the middle
// of the field ("a crescent enclosing an estoile", "an annulet environing
// a crosier"), is drawn small within it: in a crescent's hollow between its horns, in the
// middle of any other. False where the charge before lies elsewhere.
bool place_within_lone_charge() {
    const int W2 = SHIELD.width_half, H2 = SHIELD.height_half;
    int g = group(), rows = 0;
    coat_charge before{};
    if (g < 1 || !named_as_enclosed(g) || !lone_charge(g - 1, before, rows) || before.x != W2 ||
        before.y != H2 || blazon.group_kind[g - 1] == CATEGORY_PARTITION)
        return false;
    bool crescent = text_find("crescent", blazon.group_name[g - 1]) != nullptr;
    // A crescent's hollow is a quarter of its picture high, its middle
    // a little above the crescent's own.
    int y = crescent ? H2 - rows * 3 / 10 : H2;
    double inner = crescent ? WITHIN_CRESCENT : WITHIN_CHARGE;
    draw_all(std::max(inner, before.scale * inner), {{W2, y}});
    return true;
}

} // namespace

namespace {

// Charges named before "between two bendlets" ("three torteaux betw. two
// bendlets", "three lions passant betw. two bendlets"): true when group g
// is two such bands (bendlets or bends) and the group before is charges in
// the field.
bool bendlets_about_charges(int g) {
    if (g < 1 || g != first_group() + 1 || blazon.group_between[g] != 1) return false;
    if (blazon.group_kind[g] != CATEGORY_PARTITION || blazon.charge_count[g] != 2) return false;
    if (!named("bendlet") && !named("bendlets") && !named("bends") && !named("bendletsinister") &&
        !named("sinister"))
        return false;
    int k = blazon.group_kind[g - 1];
    bool charge = k == CATEGORY_ROUNDEL || k == CATEGORY_SUB_ORD ||
                  (k >= CATEGORY_BEAST && k <= CATEGORY_BIRD);
    return charge && blazon.group_in[g - 1] != 1 && coat_charges_of(blazon_coat, g - 1) > 0;
}

constexpr double BETWEEN_BENDLETS_SCALE = 3.2; // a picture in the gap between the two
constexpr double BETWEEN_BENDLETS_ROUNDEL = 2.8;

// The charges of the group before moved in bend onto the line between the
// two bendlets (the field's diagonal), evenly along it, small enough for
// the gap, turned as the charges on a bend are.
void charges_between_bendlets() {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    int before = group() - 1, n = coat_charges_of(blazon_coat, before);
    for (int k = 0; k < n; ++k) {
        int x = (k + 1) * W / (n + 1), y = (k + 1) * H / (n + 1);
        bool roundel = false;
        for (int i = 0, seen = 0; i < blazon_coat.charge_count; ++i)
            if (blazon_coat.charges[i].group == before && seen++ == k)
                roundel = blazon_coat.charges[i].roundel;
        move_charge(before, k, x, y, roundel ? BETWEEN_BENDLETS_ROUNDEL : BETWEEN_BENDLETS_SCALE);
    }
    auto turn = [&](coat_charge& c) {
        if (c.group == before) c.bendwise = true;
    };
    for (int i = 0; i < blazon_coat.charge_count; ++i) turn(blazon_coat.charges[i]);
    for (int i = 0; i < blazon_coat.paint_count; ++i)
        if (blazon_coat.paints[i].op == PAINT_CHARGE) turn(blazon_coat.paints[i].charge);
}

} // namespace

namespace {

constexpr int BELOW_CHIEF_GAP = 3;        // field kept between the chief and a charge below it
constexpr double BELOW_CHIEF_LEAST = 0.7; // of its size, the smallest a charge is drawn there

// The current group's charges in the field below a chief, each lowered so
// that its top clears the chief ("a cross between four crescents, a chief":
// the crescents in chief were half under it), as far as the ordinary they
// lie about and the base leave room; a charge with too little room is drawn
// smaller, its lower edge where the room ends. Charges on the chief, in
// chief or on an ordinary stay.
void keep_below_chief() {
    int g = group();
    if (!has_chief() || blazon.group_kind[g] == CATEGORY_PARTITION || grammar.semy[g]) return;
    if (carrier_of(g) != COAT_NO_GROUP || on_the_chief()) return;
    if (blazon.group_in[g] == 1 && blazon.group_location[g] == ORDINARY_CHIEF) return;
    const coat_group* before = g > 0 ? coat_group_at(blazon_coat, g - 1) : nullptr;
    int about = blazon.group_between[g] == 1 && before ? before->ordinary : ORDINARY_NONE;
    int rows = 0, width = 0;
    bool picture = group_picture_size(rows, width);
    const int top_clear = CHIEF_DEPTH + BELOW_CHIEF_GAP, H = SHIELD.shield_height;
    // Whether a charge's lower edge at y, half as wide as `half`, is clear.
    auto clear_below = [&](int x, double y, double half) {
        if (y > H - BELOW_CHIEF_GAP) return false;
        for (double dx : {-0.7 * half, 0.0, 0.7 * half})
            if (within_ordinary(about, int(x + dx), int(y), 0)) return false;
        return true;
    };
    // Each charge's room: how far it may move down, and how much smaller
    // it must be drawn to clear the chief in the room it has.
    auto half_of = [&](const coat_charge& c) {
        return c.roundel ? 45 - 10 * c.scale : picture ? rows / c.scale / 2 : 0.0;
    };
    auto under_chief = [&](const coat_charge& c) {
        double half = half_of(c);
        return c.group == g && !c.semy && c.y >= CHIEF_DEPTH && half > 0 &&
               c.y - half <= CHIEF_DEPTH; // rows 0..40 are the chief's
    };
    double shrink = 1; // the group's charges are drawn alike: the least room decides
    for (int i = 0; i < blazon_coat.charge_count; ++i) {
        const coat_charge& c = blazon_coat.charges[i];
        if (!under_chief(c)) continue;
        double half = half_of(c), shift = top_clear - (c.y - half);
        while (shift > 0 && !clear_below(c.x, c.y + shift + half, half)) --shift;
        double room = c.y + std::max(shift, 0.0) + half - top_clear;
        shrink = std::min(shrink, std::clamp(room / (2 * half), BELOW_CHIEF_LEAST, 1.0));
    }
    if (shrink == 1 && std::none_of(blazon_coat.charges,
                                    blazon_coat.charges + blazon_coat.charge_count, under_chief))
        return;
    auto lower = [&](coat_charge& c) {
        if (c.group != g) return false;
        bool moves = under_chief(c);
        if (c.roundel) {
            double radius = half_of(c) * shrink;
            c.scale = (45 - radius) / 10;
            if (moves) c.y = int16_t(std::lround(top_clear + radius));
        } else {
            c.scale /= shrink;
            if (moves) c.y = int16_t(std::lround(top_clear + rows / c.scale / 2));
        }
        return true;
    };
    for (int i = 0; i < blazon_coat.charge_count; ++i) lower(blazon_coat.charges[i]);
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        coat_paint& p = blazon_coat.paints[i];
        if (p.op == PAINT_CHARGE && lower(p.charge)) p.picture_kept = false; // read at its scale
    }
}

} // namespace

namespace {

// Charges conjoined in fess, in pale or in bend ("five lozenges conjoined
// in fess", "mascles conjoined in bend"): point to point along the line
// through the fess point, as many as there are, each as long along it as
// its picture's ink (its box less the blank the pictures keep round it),
// at a scale that fills the line without drawing them too high across it.
// Those that touch as placed stay as they are.
constexpr int CONJOINED_INK_MARGIN = 6;         // blank columns and rows a picture keeps
constexpr int CONJOINED_LENGTH = 240;           // the line they fill, at most
constexpr int CONJOINED_ACROSS = 90;            // their height across it, at most
constexpr double CONJOINED_LARGEST_SCALE = 1.2; // never drawn larger than this
constexpr double CONJOINED_TOUCH = 0.97;        // of a charge's length between centres: touching

void conjoin_in_line(int position) {
    int g = group(), n = coat_charges_of(blazon_coat, g);
    if (n < 2 || !grammar.conjoined[g]) return;
    double dx = 0, dy = 0;
    const double W = SHIELD.shield_width, H = SHIELD.shield_height;
    switch (position) {
    case ORDINARY_FESS: dx = 1; break;
    case ORDINARY_PALE: dy = 1; break;
    case ORDINARY_BEND: dx = W / std::hypot(W, H), dy = H / std::hypot(W, H); break;
    case ORDINARY_BEND_SINISTER: dx = -W / std::hypot(W, H), dy = H / std::hypot(W, H); break;
    default: return;
    }
    int rows = 0, width = 0;
    if (!group_picture_size(rows, width)) return;
    // Along a pale a picture's rows lie along the line; along a fess or a
    // bend (turned bendwise) its width does.
    double along = (position == ORDINARY_PALE ? rows : width) - CONJOINED_INK_MARGIN;
    double across = (position == ORDINARY_PALE ? width : rows) - CONJOINED_INK_MARGIN;
    // Charges that touch already (annulets interlaced in pale) stay.
    coat_charge first{}, second{};
    for (int i = 0, seen = 0; i < blazon_coat.charge_count && seen < 2; ++i)
        if (blazon_coat.charges[i].group == g)
            (seen++ == 0 ? first : second) = blazon_coat.charges[i];
    if (std::hypot(second.x - first.x, second.y - first.y) * first.scale <= along) return;
    double scale = std::max(
        {n * along / CONJOINED_LENGTH, across / CONJOINED_ACROSS, CONJOINED_LARGEST_SCALE});
    double step = CONJOINED_TOUCH * along / scale;
    for (int k = 0; k < n; ++k) {
        double off = (k - (n - 1) / 2.0) * step;
        move_charge(g, k, int(std::lround(SHIELD.width_half + off * dx)),
                    int(std::lround(SHIELD.height_half + off * dy)), scale);
    }
}

} // namespace

namespace {

// The ordinary that charges "in chief" and "in base" lie about ("a bend
// between in chief a fox and in base two mullets"): the first group's, when
// it is a bend, a bend sinister, a cross or a pale; else ORDINARY_NONE.
int ordinary_about_positions(int g) {
    int first = first_group();
    if (g <= first || blazon.group_in[g] != 1) return ORDINARY_NONE;
    int at = blazon.group_location[g];
    if ((at != ORDINARY_CHIEF && at != ORDINARY_BASE) || grammar.side[g] != SIDE_NONE)
        return ORDINARY_NONE;
    if (blazon.group_on[first] == 1 || has_chief()) return ORDINARY_NONE;
    // This group or the one in chief before it says "between".
    bool between =
        blazon.group_between[g] == 1 ||
        (g - 1 > first && blazon.group_between[g - 1] == 1 && blazon.group_in[g - 1] == 1);
    const coat_group* o = coat_group_at(blazon_coat, first);
    if (!between || !o || o->kind != GROUP_ORDINARY) return ORDINARY_NONE;
    int t = o->ordinary;
    bool known = t == ORDINARY_BEND || t == ORDINARY_BEND_SINISTER || t == ORDINARY_CROSS ||
                 t == ORDINARY_PALE;
    return known ? t : ORDINARY_NONE;
}

// Charges in chief and in base about a bend lie in the two open corners
// (the sinister chief and the dexter base; mirrored for a bend sinister),
// two or three in bend there; about a cross or a pale, either side of its
// upright arm, one in the dexter angle. False when the number has no place.
bool place_in_position_about(int type) {
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    int g = group(), n = count();
    bool chief = blazon.group_location[g] == ORDINARY_CHIEF;
    std::vector<point> at;
    double scale = 2.0;
    if (type == ORDINARY_BEND || type == ORDINARY_BEND_SINISTER) {
        // The open corner's middle and the line along the bend through it.
        const double cx = chief ? W - 70 : 70, cy = chief ? 60 : H - 60;
        const double ax = W / std::hypot(W, H), ay = H / std::hypot(W, H);
        constexpr double STEP = 56; // between two in bend there
        if (n < 1 || n > 3) return false;
        scale = n == 1 ? 2.0 : n == 2 ? 2.5 : 3.0;
        for (int k = 0; k < n; ++k) {
            double along = (k - (n - 1) / 2.0) * STEP * (n == 3 ? 0.8 : 1.0);
            at.push_back({int(std::lround(cx + along * ax)), int(std::lround(cy + along * ay))});
        }
        if (type == ORDINARY_BEND_SINISTER)
            for (point& p : at) p.x = W - p.x;
    } else {
        // Beside the upright arm, 105..175 across: one in the dexter angle.
        const int y = chief ? SHIELD.height_fifth : H - SHIELD.height_fifth;
        const int dexter = SHIELD.width_fifth, sinister = W - SHIELD.width_fifth;
        if (n == 1)
            at = {{dexter, y}};
        else if (n == 2)
            at = {{dexter, y}, {sinister, y}};
        else
            return false;
    }
    blazon.charge_scale = scale;
    for (const point& p : at) draw_at(p.x, p.y);
    return true;
}

// How a lone charge stands to the lone charge named before it: held by it
// ("holding", "in the mouth", "in its beak"), under its feet ("standing
// on"), or neither.
enum held_kind { HELD_NONE, HELD_IN_PAWS, HELD_UNDER };

// The words before group g's charge's name that say it is held or stood on.
held_kind held_by_charge_before(int g) {
    const char* name = blazon.group_name[g];
    if (std::strlen(name) < 3) return HELD_NONE;
    held_kind kind = HELD_NONE;
    for (int i = 0; i < blazon.word_count && i < MAX_WORDS; ++i) {
        const char* w = blazon.words[i];
        if (begins_nocase(w, "holding", true) || begins_nocase(w, "mouth", true) ||
            begins_nocase(w, "beak", true) || begins_nocase(w, "grasping", true))
            kind = HELD_IN_PAWS;
        else if (begins_nocase(w, "standing", true) && i + 1 < blazon.word_count &&
                 i + 1 < MAX_WORDS && begins_nocase(blazon.words[i + 1], "on", true))
            kind = HELD_UNDER;
        else if (kind != HELD_NONE && begins_nocase(w, name, false))
            return kind;
    }
    return HELD_NONE;
}

constexpr double HELD_SHRINK = 2.5;   // a held charge, smaller than the one holding it by this
constexpr double HELD_SMALLEST = 4.0; // and no smaller than this

// A lone charge held by the lone charge before it in the middle of the
// field ("a lion holding a sword", "a dragon's head, in the mouth a hand")
// is drawn smaller at the dexter side of its upper part, where the paws
// and the mouth of a charge facing dexter are; one it stands on ("an eagle
// standing on a billet") smaller below its feet. False where there is no
// such pair.
bool place_held_by_lone_charge() {
    const int W2 = SHIELD.width_half, H2 = SHIELD.height_half;
    int g = group(), rows = 0;
    coat_charge holder{};
    if (g < 1 || count() != 1 || !lone_charge(group_before(g), holder, rows)) return false;
    if (holder.x != W2 || holder.y != H2 ||
        blazon.group_kind[group_before(g)] == CATEGORY_PARTITION)
        return false;
    held_kind kind = held_by_charge_before(g);
    if (kind == HELD_NONE) return false;
    double scale = std::clamp(holder.scale * HELD_SHRINK, HELD_SMALLEST / 1.6, HELD_SMALLEST);
    if (kind == HELD_UNDER) {
        // The holder drawn up a little and smaller, the charge below it.
        move_charge(group_before(g), 0, W2, H2 - rows / 8, holder.scale * 1.2);
        draw_all(scale, {{W2, std::min(H2 + rows / 2, SHIELD.shield_height - 20)}});
    } else {
        draw_all(scale, {{W2 - rows / 4, H2 - rows / 6}});
    }
    return true;
}

} // namespace

void place_group() {
    int g = group();
    blazon.line_style = blazon.group_line[g];
    blazon.charge_mirrored = 0;
    blazon.picture_loaded = 0;
    int16_t cursor = blazon.word_cursor;
    blazon.word_cursor = 0;
    const int W = SHIELD.shield_width, H = SHIELD.shield_height;
    const int W2 = SHIELD.width_half, W3 = SHIELD.width_third, W4 = SHIELD.width_quarter;
    const int H2 = SHIELD.height_half, H3 = SHIELD.height_third, H4 = SHIELD.height_quarter;

    // "five bezants in saltire a chief or", "... in pale on a chief": the
    // position is the charges' before, not the chief's, which is drawn as
    // the chief it is.
    if (blazon.group_kind[g] == CATEGORY_PARTITION && blazon.group_in[g] == 1 && named("chief") &&
        blazon.group_location[g] != ORDINARY_CHIEF && blazon.group_location[g] != ORDINARY_BASE)
        blazon.group_in[g] = 0;
    if (grammar.rows[g]) {
        // Placed in rows as the grammar read them.
    } else if (grammar.semy[g]) {
        place_semy();
    } else if (grammar.on_each[g]) {
        place_on_each();
    } else if (ordinary_on_canton(g)) {
        paint_on_canton(g);
    } else if (place_on_canton_ordinary()) {
        // On the ordinary on the canton.
    } else if (place_several_on_ordinary()) {
        // Diminutives across the ordinary they lie on.
    } else if (place_beside_bend_with_before()) {
        // Beside the bend among the charges between it.
    } else if (place_in_saltires_other_angles()) {
        // In the saltire's angles below the one in chief.
    } else if (charges_on_canton(g)) {
        place_on_canton();
    } else if (int under = canton_ordinary_before(g);
               under != ORDINARY_NONE &&
               (blazon.group_between[g] == 1 || blazon.group_in[g] == 1)) {
        place_beside_canton_ordinary(under);
    } else if (cross_of_a_form(g) || voided_cross_of_a_form(g)) {
        paint_cross_of_a_form(g);
    } else if (g >= 1 && blazon.group_between[g] == 1 && on_its_own_kind(g - 1) != ORDINARY_NONE) {
        // "on a cross another ... between four lions": about the crosses,
        // in the angles, not on them.
        if (const coat_group* crosses = coat_group_at(blazon_coat, g - 1)) {
            blazon.ordinary_type = crosses->ordinary;
            place_between();
        }
    } else if (int kind = on_its_own_kind(g); kind == ORDINARY_CHEVRON) {
        paint_chevron_on_chevron(g);
    } else if (int kind = on_its_own_kind(g); kind != ORDINARY_NONE) {
        double shrink = cross_couped(g) ? COUPED_SHRINK : crossing_shrink(carrier_of(g));
        paint_crossing(g, kind, ON_ITS_KIND_BREADTH, shrink, 0, false);
    } else if (blazon.group_in[g] == 1 && blazon.group_location[g] == ORDINARY_CHIEF &&
               (named("piles") || named("pile")) && !blazon.group_between[g] && place_several()) {
        // "in chief three piles": piles issue from the chief as they always do.
    } else if (blazon.group_in[g] == 1 && blazon.group_location[g] == ORDINARY_CHIEF &&
               (named("bars") || named("barrulets") || named("barrulet"))) {
        // Bars in chief are drawn across the chief's part of the field, as on a chief.
        add_paint(PAINT_BARS, PLACE_CHIEF);
    } else if (named("cross") && cross_couped(g) &&
               (blazon.group_kind[g] == CATEGORY_PARTITION ||
                (blazon.group_on[g] == 1 && !blazon.group_variant[g][0]))) {
        // Couped, or humetty: a charged one too ("on a cross couped ..."),
        // which its charges lie on.
        paint_crossing(g, ORDINARY_CROSS, CROSS_BREADTH, COUPED_SHRINK, 0, false);
    } else if (blazon.group_in[g] != 1 && !blazon.group_between[g] && !earlier_on(1) &&
               !earlier_on(2) && !earlier_on(3) && place_several()) {
        // Drawn as several bands.
    } else if (blazon.group_kind[g] == CATEGORY_PARTITION && named("cross") && cross_of_charges() &&
               blazon.group_on[g] != 1) {
        // Made of the charges that follow: nothing of its own is drawn.
    } else if (charges_of_the_cross(g)) {
        place_as_cross();
    } else if (blazon.group_kind[g] == CATEGORY_PARTITION || blazon.group_in[g] == 1) {
        if (bendlets_about_charges(g)) charges_between_bendlets();
        if (blazon.group_in[g] == 1) {
            if (blazon.group_between[g] == 1) shrink_lone_charge_amid();
            blazon.ordinary_type = blazon.group_location[g];
            int about = ordinary_about_positions(g);
            if (about == ORDINARY_NONE || !place_in_position_about(about)) place_on_ordinary();
            conjoin_in_line(blazon.group_location[g]);
        } else {
            // The ordinary by its name, looked up as the field parser does
            // (in word 0, which the grammar has finished with).
            copy_bounded(blazon.words[0], WORD_SIZE, blazon.group_name[g]);
            int t = lookup_name_tables();
            if (blazon.matched_table == MATCHED_ORDINARY) {
                blazon.ordinary_type = int16_t(t);
                int paints = blazon_coat.paint_count;
                paint_ordinary();
                if (blazon_coat.paint_count > paints)
                    blazon_coat.paints[paints].quarter_tincture = grammar.quarterly[g];
            }
        }
    } else if (about_charge_on_mount(g)) {
        place_about_charge_on_mount();
    } else if (blazon.group_between[g] == 1 && group_before(g) == first_group() && count() > 0 &&
               around_charges(g)) {
        place_round_charges();
    } else if (blazon.group_between[g] == 1 && group_before(g) == first_group()) {
        place_between();
    } else if (g >= 2 && blazon.group_between[g] == 1 && grammar.on_each[g - 1] &&
               blazon.group_in[g - 2] == 1) {
        // "in chief a bezant charged with an anchor between two estoiles":
        // about the charge in that position, in its row.
        blazon.ordinary_type = blazon.group_location[g - 2];
        place_on_ordinary();
    } else if (int carrier = carrier_named_between(g, cursor); carrier != ORDINARY_NONE) {
        blazon.ordinary_type = int16_t(carrier);
        place_on_ordinary();
    } else if (g >= 1 && count() == 1 && coat_charges_of(blazon_coat, g - 1) == 1 &&
               !earlier_on(1) && !earlier_on(2) &&
               (ordinary_about_positions(g - 1) == ORDINARY_CROSS ||
                ordinary_about_positions(g - 1) == ORDINARY_PALE)) {
        // "a cross between in chief a lion and a dexter hand": the second
        // in the sinister angle, the first having the dexter.
        const int y = blazon.group_location[g - 1] == ORDINARY_CHIEF
                          ? SHIELD.height_fifth
                          : SHIELD.shield_height - SHIELD.height_fifth;
        draw_all(2.0, {{SHIELD.shield_width - SHIELD.width_fifth, y}});
    } else if (earlier_on(1) || earlier_on(2) || earlier_on(3) ||
               (g >= 1 && blazon.group_in[g - 1] == 1)) {
        place_on_ordinary();
    } else if (named("bars")) {
        add_paint(PAINT_BARS, PLACE_FIELD);
    } else if (named("pallets")) {
        add_paint(PAINT_PALLETS, PLACE_FIELD);
    } else if (named("fret")) {
        add_paint(PAINT_FRET);
    } else {
        int pairing = blazon.group_pairing[g], part = blazon.field_partition;
        switch (count()) {
        case 1:
            if (!pair_with_like(W3, W - W3, H2) && !place_within_lone_charge() &&
                !place_held_by_lone_charge())
                draw_all(1.0, {{W2, H2}});
            break;
        case 2: {
            blazon.charge_scale = 1.5;
            point first{W3, H2}, second{W - W3, H2};
            if (part == ORDINARY_BEND || part == ORDINARY_BENDLET) {
                first = {W - W3, H3};
                second = {W3, H - H3};
            }
            if (part == ORDINARY_FESS) {
                first = {W2, H3};
                second = {W2, H - H3};
            }
            blazon.charge_mirrored = pairing == PAIR_FIRST_MIRRORED;
            if (pairing == PAIR_FIRST_MIRRORED) first.x = W3;
            draw_at(first.x, first.y);
            blazon.charge_mirrored = pairing == PAIR_SECOND_MIRRORED;
            draw_at(second.x, second.y);
            blazon.charge_mirrored = 0;
            // Two long, low beasts (passant, naiant) side by side would meet nose
            // to tail: they stand one above the other, in pale.
            if (part == ORDINARY_NONE && !is_pairing_value(pairing) &&
                blazon.group_kind[g] == CATEGORY_BEAST && group_picture_wide()) {
                move_charge(g, 0, W2, H3, PAIR_SCALE);
                move_charge(g, 1, W2, H - H3, PAIR_SCALE);
            }
            break;
        }
        case 3: arrange_charges(); break;
        case 4:
            if (part == ORDINARY_SALTIRE) {
                blazon.ordinary_type = ORDINARY_SALTIRE;
                place_between();
            } else {
                draw_all(2.0, {{W4, H4}, {W - W4, H4}, {W4, H - H4}, {W - W4, H - H4}});
            }
            break;
        default:
            // Five to twelve take the general arrangements; more are strewn.
            if (count() > 12)
                place_semy();
            else
                arrange_charges();
            break;
        }
    }
    keep_below_chief();
    blazon.word_cursor = cursor;
}
