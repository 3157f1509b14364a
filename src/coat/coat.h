// The coat model: a plain description of a coat of arms, between reading a
// blazon and painting it. The interpreter writes one (the field, then every
// group in the order the grammar finished it, then every charge in the order
// it is painted, with its place and scale in shield pixels); the painters
// read it. Nothing here draws, reads text or calls another part of the
// program.
//
// Also here: the constant tables every part that writes or paints a coat
// needs: tincture codes and their colour numbers, ordinary codes and what the
// program knows of each, line styles, pairings and ordinary variants. The
// position of a name in its table is its code.
//
// The tables have fixed sizes; the helpers at the end drop what does not fit,
// and nothing is written past a table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Tincture codes (positions in tincture_names).
constexpr int TINCTURE_OR = 0;
constexpr int TINCTURE_ARGENT = 1;
constexpr int TINCTURE_GULES = 2;
constexpr int TINCTURE_AZURE = 3;
constexpr int TINCTURE_SABLE = 4;
constexpr int TINCTURE_VERT = 5;
constexpr int TINCTURE_PURPURE = 6;
constexpr int TINCTURE_COUNTERCHANGED = 7;
constexpr int TINCTURE_ERMINE = 8;
constexpr int TINCTURE_ERMINES = 9;
constexpr int TINCTURE_ERMINOIS = 10;
constexpr int TINCTURE_PEAN = 11;
constexpr int TINCTURE_VAIR = 12;
constexpr int TINCTURE_CHEQUY = 13;
constexpr int TINCTURE_VAIRE = 14;
constexpr int TINCTURE_GUTTEE = 15;
constexpr int TINCTURE_BILLETTEE = 16;
constexpr int TINCTURE_BEZANTEE = 17;
constexpr int TINCTURE_BROWN = 20; // no name; a value some dictionary words carry
constexpr int TINCTURE_COUNT = 18;
constexpr int TINCTURE_NONE = -1; // a piece whose tincture is not named (yet)
constexpr int BROWN_COLOUR = 6;   // the colour number of TINCTURE_BROWN

constexpr const char* tincture_names[TINCTURE_COUNT] = {
    "Or",             // 0: plain
    "Argent",         // 1
    "Gules",          // 2
    "Azure",          // 3
    "Sable",          // 4
    "Vert",           // 5
    "Purpure",        // 6
    "Counterchanged", // 7: swaps the first two tinctures named
    "Ermine",         // 8: the ermine furs
    "Ermines",        // 9
    "Erminois",       // 10
    "Pean",           // 11
    "Vair",           // 12: the vair furs and chequy
    "Chequy",         // 13
    "Vaire",          // 14
    "Guttee",         // 15: the semés
    "Billettee",      // 16
    "Bezantee",       // 17
};

// Colour number of each tincture code, in code order; the display uses the
// low four bits (62 shows as 14, yellow; 20 as 4). Plain painting uses
// entries 0..6; the field parser turns semé colours into colour numbers here.
constexpr int16_t tincture_colour[TINCTURE_COUNT] = {
    62, // Or: yellow
    7,  // Argent: light grey
    4,  // Gules: red
    1,  // Azure: blue
    0,  // Sable: black
    2,  // Vert: green
    5,  // Purpure: magenta
    7,  // Counterchanged
    20, // Ermine
    14, // Ermines
    7,  // Erminois
    4,  // Pean
    1,  // Vair
    0,  // Chequy
    2,  // Vaire
    5,  // Guttee
    7,  // Billettee
    20, // Bezantee
};

// The colour number of a tincture code: tincture_colour for 0..17, brown (6)
// for 20. Any other code (-1 when no tincture was named) gives Or's colour:
// a coat that names no tincture for a piece shows it in Or, as the "of the
// first" phrases do when no tincture is named.
constexpr int16_t colour_of_tincture(int tincture) {
    if (tincture >= 0 && tincture < TINCTURE_COUNT) return tincture_colour[tincture];
    if (tincture == TINCTURE_BROWN) return BROWN_COLOUR;
    return tincture_colour[TINCTURE_OR];
}

// Ordinary types: positions in ORDINARIES, the values of the dictionary's
// Partition words, and what the field's division, the groups' ordinaries and
// their locations hold.
constexpr int ORDINARY_NONE = -1; // no ordinary: an undivided field
constexpr int ORDINARY_FESS = 0;
constexpr int ORDINARY_BEND = 1;
constexpr int ORDINARY_BEND_SINISTER = 2;
constexpr int ORDINARY_PALE = 3;
constexpr int ORDINARY_CHEVRON = 4;
constexpr int ORDINARY_CROSS = 5;
constexpr int ORDINARY_SALTIRE = 6;
constexpr int ORDINARY_GYRONNY = 7; // the first of the fields of pieces
constexpr int ORDINARY_BARRY = 8;
constexpr int ORDINARY_PALY = 9;
constexpr int ORDINARY_BENDY = 10;
constexpr int ORDINARY_CHEVRONNY = 11;
constexpr int ORDINARY_FLAUNCHES = 12;
constexpr int ORDINARY_FUSIL = 13;
constexpr int ORDINARY_CHEVRONNELS = 14;
constexpr int ORDINARY_RUSTRE = 15;
constexpr int ORDINARY_CHIEF = 16;
constexpr int ORDINARY_BASE = 17;
constexpr int ORDINARY_LABEL = 18;
constexpr int ORDINARY_BORDURE = 19;
constexpr int ORDINARY_CANTON = 20;
constexpr int ORDINARY_BARS = 21;
constexpr int ORDINARY_BENDLET = 22;
constexpr int ORDINARY_CHEQUY = 23;
constexpr int ORDINARY_PILE = 24;
constexpr int ORDINARY_ORLE = 25;
constexpr int ORDINARY_MOUNT = 26; // a hillock in base
// The mount's outline, in fractions of the shield's height above its base:
// the crest at the middle and the curve's height at the sides (a parabola
// between them), the same for both painters.
constexpr double MOUNT_CREST = 0.2;
constexpr double MOUNT_SIDES = 0.06;
constexpr int ORDINARY_COUNT = 27;

// Where an indented or a wavy line has a mirrored second edge on a field
// divided per an ordinary, rather than the first edge's complement shifted
// across the band (the EGA painter's lines of partition).
enum field_mirror_code : uint8_t {
    FIELD_MIRRORS_NONE,     // parallel edges on the field and on what is drawn over it
    FIELD_MIRRORS_ALL,      // indented, dancetty and wavy mirrored: per fess, per bend
    FIELD_MIRRORS_INDENTED, // indented and dancetty only: per pale
    FIELD_MIRRORS_LAST_BAR, // only on the last bar, whose outer edge is the shield's: barry
};

// What the program knows of each ordinary, in one place. The drawers and the
// placements of charges on and between ordinaries are code of their own
// (the painters' drawers, the interpreter's placement), reached by these codes.
struct ordinary_facts {
    const char* name;                // as the field parser and placement look it up
    bool divides_field;              // "per ...": the field in its two colours
    bool charge_when_several;        // several, or couped: charges drawn as pictures
    bool own_mirrored_lines;         // indented and wavy mirrored on the ordinary itself
    field_mirror_code field_mirrors; // indented and wavy on a field divided per it
};

constexpr ordinary_facts ORDINARIES[ORDINARY_COUNT] = {
    {"Fess", true, false, false, FIELD_MIRRORS_ALL},          // 0
    {"Bend", true, false, false, FIELD_MIRRORS_ALL},          // 1: also per bend sinister
    {"Sinister", true, false, false, FIELD_MIRRORS_NONE},     // 2: the bend sinister
    {"Pale", true, false, false, FIELD_MIRRORS_INDENTED},     // 3
    {"Chevron", true, true, false, FIELD_MIRRORS_NONE},       // 4
    {"Cross", true, true, false, FIELD_MIRRORS_NONE},         // 5: divided, quarterly
    {"Saltire", true, true, false, FIELD_MIRRORS_NONE},       // 6
    {"Gyronny", false, false, false, FIELD_MIRRORS_NONE},     // 7
    {"Barry", false, false, false, FIELD_MIRRORS_LAST_BAR},   // 8
    {"Paly", false, false, false, FIELD_MIRRORS_NONE},        // 9
    {"Bendy", false, false, false, FIELD_MIRRORS_NONE},       // 10
    {"Chevronny", false, false, false, FIELD_MIRRORS_NONE},   // 11
    {"Flaunches", false, false, false, FIELD_MIRRORS_NONE},   // 12
    {"Fusil", false, false, false, FIELD_MIRRORS_NONE},       // 13: no drawer, a picture charge
    {"Chevronnels", false, false, false, FIELD_MIRRORS_NONE}, // 14
    {"Rustre", false, false, false, FIELD_MIRRORS_NONE},      // 15: no drawer, a picture charge
    {"Chief", false, false, true, FIELD_MIRRORS_NONE},        // 16
    {"Base", false, false, false, FIELD_MIRRORS_NONE},        // 17: no drawer
    {"Label", false, false, false, FIELD_MIRRORS_NONE},       // 18
    {"Bordure", false, false, true, FIELD_MIRRORS_NONE},      // 19
    {"Canton", false, false, false, FIELD_MIRRORS_NONE},      // 20
    {"Bars", false, false, false, FIELD_MIRRORS_NONE},        // 21: drawn by draw_bars, by name
    {"Bendlet", false, false, false, FIELD_MIRRORS_NONE},     // 22
    {"Chequy", false, false, false, FIELD_MIRRORS_NONE},      // 23
    {"Pile", false, false, false, FIELD_MIRRORS_NONE},        // 24
    {"Orle", false, false, false, FIELD_MIRRORS_NONE},        // 25
    {"Mount", false, false, false, FIELD_MIRRORS_NONE},       // 26
};

// The names alone, in code order, for the field parser's name lookup.
constexpr std::array<const char*, ORDINARY_COUNT> ordinary_names = [] {
    std::array<const char*, ORDINARY_COUNT> names{};
    for (int i = 0; i < ORDINARY_COUNT; ++i) names[size_t(i)] = ORDINARIES[i].name;
    return names;
}();

// Line styles: positions in line_names, the values of the dictionary's Style
// words, and what the field's and the groups' lines hold.
constexpr int LINE_PLAIN = -1; // a straight line
constexpr int LINE_ENGRAILED = 0;
constexpr int LINE_INVECTED = 1;
constexpr int LINE_EMBATTLED = 2;
constexpr int LINE_COUNTEREMBATTLED = 3;
constexpr int LINE_INDENTED = 4;
constexpr int LINE_DANCETTY = 5;
constexpr int LINE_WAVY = 6;
constexpr int LINE_NEBULY = 7;
constexpr int LINE_RAGULY = 8;
constexpr int LINE_POTENTE = 9;
constexpr int LINE_DOVETAILED = 10;
constexpr int LINE_FLORY = 11;
constexpr int LINE_RAYONNE = 12;
constexpr int LINE_ROMPU = 13;
constexpr int LINE_COTISED = 14;
constexpr int LINE_GAMEL = 15;
constexpr int LINE_COUNT = 16;

constexpr const char* line_names[LINE_COUNT] = {
    "Engrailed",        // 0
    "Invected",         // 1
    "Embattled",        // 2
    "Counterembattled", // 3
    "Indented",         // 4
    "Dancetty",         // 5
    "Wavy",             // 6
    "Nebuly",           // 7
    "Raguly",           // 8
    "Potente",          // 9
    "Dovetailed",       // 10
    "Flory",            // 11
    "Rayonne",          // 12
    "Rompu",            // 13
    "Cotised",          // 14
    "Gamel",            // 15
};

// A Style word's value that is no line: which of a pair of charges is drawn
// mirrored left to right. A group's pairing holds it.
constexpr int PAIR_PLAIN = 0; // neither
// Beasts and birds face dexter: two facing each other (combatant, the
// dictionary's 99) have the dexter one mirrored, two back to back the sinister.
constexpr int PAIR_FIRST_MIRRORED = 99;  // the first (dexter) of two charges
constexpr int PAIR_SECOND_MIRRORED = 98; // the second (sinister)
constexpr int PAIR_ALL_MIRRORED = 97;    // every charge of the group: contourné, facing sinister
constexpr int PAIR_ALL_BENDWISE = 96;    // not mirrored: every charge of the group turned bendwise
// Whether a Style word's value is one of the pairings above, not a line.
constexpr bool is_pairing_value(int v) {
    return v == PAIR_FIRST_MIRRORED || v == PAIR_SECOND_MIRRORED || v == PAIR_ALL_MIRRORED ||
           v == PAIR_ALL_BENDWISE;
}

// A pattern an ordinary, a bordure or a charge is drawn in, of its own
// tincture and a second one: compony (cut across its length into squares of
// the two, or, for a bordure, into sixteen pieces all round), counter-compony
// (two rows of them, chequered), lozengy, fusily and masculy (a lattice of
// lozenges, fusils or voided lozenges of the second tincture) and fretty (the
// fret's lattice of the second tincture laid over it), or divided per pale
// or per fess (at the palar or fess line of the shield for an ordinary, at
// its own middle for a charge). A field lozengy,
// fusily or masculy is drawn in the same lattice.
enum coat_pattern_code : int16_t {
    PATTERN_NONE = 0,
    PATTERN_COMPONY = 1,
    PATTERN_COUNTER_COMPONY = 2,
    PATTERN_LOZENGY = 3,
    PATTERN_FUSILY = 4,
    PATTERN_MASCULY = 5,
    PATTERN_FRETTY = 6,
    PATTERN_PER_PALE = 7, // divided: the sinister half of the second tincture
    PATTERN_PER_FESS = 8, // the lower half
    // Of pieces across the shield ("a chief paly of six", "a chevron barry",
    // "a fess bendy"): the stripes of the field of that name, as many as
    // pattern_pieces, the even ones of the piece's own tincture.
    PATTERN_PALY = 9,
    PATTERN_BARRY = 10,
    PATTERN_BENDY = 11,
};
constexpr int PATTERN_PIECES_UNNAMED = 6; // "a chief paly": six pieces

// The lattices' cells, in shield pixels: a lozenge of the lozengy, fusily
// and masculy lattices is lattice_width across and lattice_height tall
// (taller than wide; fusils narrower still); the fretty lattice's cell is a
// square of FRETTY_CELL, its bands FRETTY_BAND across.
constexpr int LOZENGY_WIDTH = 40, LOZENGY_HEIGHT = 60;
constexpr int FUSILY_WIDTH = 28, FUSILY_HEIGHT = 60;
constexpr int FRETTY_CELL = 40, FRETTY_BAND = 8;
// The pieces of a bordure compony on each side of the shield (sixteen in all).
constexpr int BORDURE_PIECES_A_SIDE = 4;

// How an ordinary is drawn: its variant.
constexpr int VARIANT_PLAIN = 0;      // filled
constexpr int VARIANT_VOIDED = 1;     // its outline only
constexpr int VARIANT_FIMBRIATED = 2; // its edges in the group's edge tincture

// A group's location when none was named. It is the code of the fess, so
// that "in fess" reads as no location.
constexpr int LOCATION_NONE = ORDINARY_FESS;

// ---------------------------------------------------------------------------
// The shield the places of charges are measured on: its size and its
// fractions, truncated, in shield pixels (0..280 across, 0..240 down), and
// its place on the screen. The EGA painter's geometry holds the same.

struct shield_measures {
    int16_t shield_left, shield_top; // screen place of its top-left corner
    int16_t shield_width, shield_height;
    int16_t width_half, width_third, width_quarter, width_fifth, width_sixth;
    int16_t height_half, height_third, height_quarter, height_fifth, height_sixth;
};

constexpr shield_measures SHIELD = {24,      105,     280,     240,     280 / 2, 280 / 3, 280 / 4,
                                    280 / 5, 280 / 6, 240 / 2, 240 / 3, 240 / 4, 240 / 5, 240 / 6};

// ---------------------------------------------------------------------------
// The coat itself.

constexpr int COAT_MAX_GROUPS = 10;  // groups a blazon can hold (the grammar's table)
constexpr int COAT_NAME_SIZE = 20;   // a group's name: 19 characters and a terminator
constexpr int COAT_VARIANT_SIZE = 4; // "hd", up to three digits, and a terminator
constexpr int COAT_MAX_CHARGES = 64; // charges kept; more are painted but not described
constexpr int COAT_NO_GROUP = -1;    // a charge or cotise of no finished group

// What the field is.
enum coat_field_kind : uint8_t {
    FIELD_UNREAD,   // no field: the blazon was not read (a syntax error), nothing is painted
    FIELD_TINCTURE, // one tincture, fur, pattern (chequy, vairé) or semé, maybe fretty
    FIELD_DIVIDED,  // per an ordinary, in two tinctures along a line
    FIELD_PIECES,   // barry, paly, bendy, gyronny ... of a number of pieces
};

struct coat_field {
    coat_field_kind kind = FIELD_UNREAD; // which of the kinds above
    int16_t tincture = TINCTURE_NONE;    // FIELD_TINCTURE: its tincture code (a semé: GUTTEE ...)
    // The two tinctures: of a division or pieces (codes), of chequy and
    // vairé (codes), or of a semé (colour numbers: ground, then the strewn
    // pieces), as the painters read them.
    int16_t colour_1 = 0;
    int16_t colour_2 = 0;
    int16_t division = ORDINARY_NONE; // ordinary type of the division or of the pieces
    bool sinister = false;            // per bend sinister, bendy sinister: the other diagonal
    int16_t line = LINE_PLAIN;        // line of the division or of the pieces
    int16_t piece_count = 8;          // FIELD_PIECES: pieces named ("of six"), 8 when none
    int16_t fretty = TINCTURE_NONE;   // the tincture of a fretty field, or none
    // A field lozengy, fusily or masculy: its pattern (its tinctures are
    // colour_1, the ground, and colour_2), else PATTERN_NONE.
    int16_t pattern = PATTERN_NONE;
};

// What a group is drawn as.
enum coat_group_kind : uint8_t {
    GROUP_NOTHING,  // no word gave the group a kind: painted only when placed as charges
    GROUP_ORDINARY, // an ordinary (or a position of charges) drawn by its drawer
    GROUP_CHARGE,   // charges drawn from pictures
    GROUP_ROUNDEL,  // roundels: filled ellipses
};

struct coat_group {
    bool finished = false; // the grammar finished it (else the run ended with its charges placed)
    coat_group_kind kind = GROUP_NOTHING;     // how it is drawn
    int16_t category = 0;                     // the dictionary category of its main word
    char name[COAT_NAME_SIZE] = {};           // the ordinary's or the charge's name, as read
    char variant[COAT_VARIANT_SIZE] = {};     // the picture variant: "hd", digits, or empty
    int16_t ordinary = ORDINARY_NONE;         // GROUP_ORDINARY: the ordinary its name names
    int16_t count = 0;                        // charges (or bars, pallets ...) named
    int16_t tincture = TINCTURE_NONE;         // its tincture code (COUNTERCHANGED: counterchanged)
    int16_t edge_tincture = TINCTURE_NONE;    // fimbriated: the edge's tincture
    int16_t variant_kind = VARIANT_PLAIN;     // VARIANT_PLAIN, _VOIDED or _FIMBRIATED
    int16_t line = LINE_PLAIN;                // its line of partition
    int16_t pairing = PAIR_PLAIN;             // which of two charges is mirrored: PAIR_*
    int16_t label_points = -1;                // a label's points, -1 when none were named
    bool on = false;                          // "on": later charges lie on this ordinary
    bool in = false;                          // "in chief", "in base": charges in a position
    int16_t location = LOCATION_NONE;         // the ordinary type of that position
    bool between = false;                     // "between": the charges lie around an ordinary
    int16_t cotise_count = 0;                 // cotises drawn beside it: 1 a pair, 2 double
    int16_t cotise_line = LINE_PLAIN;         // their line
    int16_t cotise_tincture = TINCTURE_NONE;  // their tincture
    bool semy = false;                        // strewn over the field in a staggered grid
    int16_t pattern = PATTERN_NONE;           // drawn in a pattern of its tincture and ...
    int16_t pattern_tincture = TINCTURE_NONE; // ... this one (PATTERN_*)
    // A crown or collar worn by the charges of another group, one on each
    // (coat/anchors.h): that group, and whether on the head or round the neck.
    int16_t wearer = COAT_NO_GROUP;
    bool worn_on_head = false;
};

struct coat_charge {
    int16_t group = COAT_NO_GROUP; // the group it belongs to (index into groups)
    int16_t x = 0, y = 0;          // centre, in shield pixels
    double scale = 1.0;            // divisor of the picture size, 1.0 to 3.5 (a semé's 5)
    bool mirrored = false;         // drawn mirrored left to right
    bool bendwise = false;         // turned by the tilt angle, on a bend
    bool roundel = false;          // a roundel, not a picture
    bool semy = false;             // one of a semé: small, and cut off at the field's edge
};

// The painting of a coat, in order: each entry is one drawer's turn, with
// the values that drawer reads as the grammar had them at that point. Read
// by the EGA painter; the groups and charges above say what the entries are.
enum coat_paint_op : uint8_t {
    PAINT_FIELD_ROWS, // the whole field in its tincture; arg: the right end of the rows
    PAINT_DIVISION,   // the field divided per an ordinary, or of pieces (colour_1, colour_2);
                      // arg: PIECES_SINISTER for bendy sinister
    PAINT_FRETTY,     // the field strewn fretty
    PAINT_ORDINARY,   // the group's ordinary (ordinary)
    PAINT_CHARGE,     // one charge, a picture (path) or a roundel
    PAINT_COTISES,    // the cotises of the ordinary beside them (ordinary)
    PAINT_BARS,       // bars; arg: their place (PLACE_*)
    PAINT_PALLETS,    // pallets; arg: their place (PLACE_*)
    PAINT_FRET,       // a fret
    PAINT_SEVERAL,    // several ordinaries of a kind; arg: the kind, count, band_width
};

// The argument of a division whose pieces run from sinister chief to dexter base.
constexpr int PIECES_SINISTER = 1;
// The arguments of a field quarterly whose line of partition is on one of
// its two lines only ("quarterly per fess indented": the line across the
// fess point indented, the palar line plain; "quarterly per pale indented").
constexpr int QUARTERLY_LINE_ON_FESS = 2;
constexpr int QUARTERLY_LINE_ON_PALE = 3;

// Places of bars and pallets.
constexpr int PLACE_FIELD = 0;   // across the whole field
constexpr int PLACE_CHIEF = 1;   // in the chief
constexpr int PLACE_ON_FESS = 2; // bars as across the field; pallets on a fess

constexpr int COAT_PATH_SIZE = 32;   // a picture file's name, "pics\\lion.blz"
constexpr int COAT_MAX_PAINTS = 512; // drawers' turns kept; more are not painted

struct coat_paint {
    coat_paint_op op = PAINT_FIELD_ROWS;   // which drawer
    int16_t arg = 0;                       // its argument, as the op says
    int16_t group = 0;                     // the group it paints for (the current group)
    int16_t tincture = TINCTURE_NONE;      // the tincture painted in
    int16_t edge_tincture = TINCTURE_NONE; // a fimbriated ordinary's edge
    int16_t variant = VARIANT_PLAIN;       // plain, voided or fimbriated
    int16_t line = LINE_PLAIN;             // the line of partition in force
    int16_t ordinary = ORDINARY_NONE;      // the ordinary drawn (or that cotises go beside)
    int16_t division = ORDINARY_NONE;      // the field's division: it decides mirrored lines
    int16_t cotise_count = 0;              // cotises still to draw: 1 a pair, 2 double
    int16_t cotise_line = LINE_PLAIN;      // their line
    int16_t cotise_tincture = 0;           // their tincture
    int16_t colour_1 = 0, colour_2 = 0;    // the field's two tinctures (or semé colours)
    int16_t piece_count = 8;               // pieces of a field of pieces
    int16_t count = 0;                     // the group's number (bendlets, bars, pallets)
    int16_t group_line = LINE_PLAIN;       // the group's own line (each bar's)
    int16_t label_points = -1;             // a label's points
    int16_t band_width = 0;                // PAINT_SEVERAL: each band's width
    coat_charge charge;                    // PAINT_CHARGE: its place, scale and turning
    bool picture_kept = false;             // the group's picture is already read: drawn again
    bool stand_by = false;                 // the picture is the stand-by "question"
    char path[COAT_PATH_SIZE] = {};        // the picture file; "" when none was found
    char wanted[COAT_PATH_SIZE] = {}; // with the stand-by: the charge's name that has no picture
    // PAINT_ORDINARY: an ordinary quarterly of two tinctures (a bordure
    // quarterly): the tincture of its second and third quarters, or none.
    int16_t quarter_tincture = TINCTURE_NONE;
    // PAINT_ORDINARY of the cross: the form of its ends (the digit of the
    // cross's picture variant: 1 crosslet, 2 pattée, 3 moline, 4 flory, 7
    // botonny, 9 potent), 0 for the plain cross; and its foot pointed.
    int16_t cross_ends = 0;
    bool cross_fitchy = false;
    // PAINT_ORDINARY, PAINT_CHARGE and the field's rows: the pattern the
    // piece is drawn in (PATTERN_*), of its tincture and pattern_tincture.
    int16_t pattern = PATTERN_NONE;
    int16_t pattern_tincture = TINCTURE_NONE;
    int16_t pattern_pieces = PATTERN_PIECES_UNNAMED; // PATTERN_PALY ...: the stripes
};

constexpr int COAT_FAMILY_NAME_SIZE = 100; // the family name's letters and a terminator
constexpr int COAT_LINE_SIZE = 200;        // the blazon's words as shown, and a terminator

struct coat_marshal; // below: the parts of a marshalled coat

struct coat {
    // The record line as the prompt strip above the shield shows it: the
    // family name, then the blazon's words, their letters only, one blank
    // between (a word without letters shows as nothing between blanks).
    bool name_shown = false;                      // the line had a first word
    char family_name[COAT_FAMILY_NAME_SIZE] = {}; // its letters
    char shown_words[COAT_LINE_SIZE] = {};        // the blazon's words after it
    int16_t shown_word_count = 0;                 // words in shown_words
    coat_field field;                             // the field
    bool countercharged = false;             // the text counterchanges: the colours are recorded
    int16_t first_tincture = TINCTURE_NONE;  // the first two tinctures named, that
    int16_t second_tincture = TINCTURE_NONE; //   counterchanging swaps
    coat_group groups[COAT_MAX_GROUPS] = {}; // the groups, by their number
    int16_t group_count = 0;                 // groups 0 .. group_count - 1 were finished or placed
    coat_charge charges[COAT_MAX_CHARGES] = {}; // the charges, in the order painted
    int16_t charge_count = 0;                   // entries in use
    coat_paint paints[COAT_MAX_PAINTS] = {};    // the drawers' turns, in painting order
    int16_t paint_count = 0;                    // entries in use
    // A marshalled coat (quarterly of coats, impaled, an escutcheon over
    // all): its parts, each a whole coat in its area; null for a single coat,
    // which is all the rest describes. The parts' own coats are never
    // marshalled: nesting is kept in the areas.
    const coat_marshal* marshalled = nullptr;
};

// ---------------------------------------------------------------------------
// Marshalled arms: a coat made of coats. Each part is a whole coat painted
// into its area of the shield (shield pixels, 280 x 240), smaller than the
// shield; the areas of quarters and halves tile the shield, an escutcheon
// lies over them in the centre, and an overlay (a label over the whole) is
// painted at full size over everything, without its field.

constexpr int COAT_MAX_PARTS = 20; // four grand quarters of four, an escutcheon, an overlay

enum coat_part_role : uint8_t {
    PART_QUARTER,  // a quarter (or a quarter of a grand quarter) of a quarterly coat
    PART_DEXTER,   // the dexter half of an impaled coat (the viewer's left)
    PART_SINISTER, // the sinister half
    PART_PRETENCE, // an escutcheon over all, in the centre
    PART_OVERLAY,  // drawn over the whole at full size, field left out (a label)
};

struct coat_area {
    int16_t x = 0, y = 0;     // top-left corner, shield pixels
    int16_t w = 280, h = 240; // size
};

struct coat_part {
    coat_part_role role = PART_QUARTER;
    int16_t number = 0;     // a quarter's number (1 ..), a grand quarter's quarter after it
    int16_t sub_number = 0; // the quarter within a quartered grand quarter, 0 when none
    bool palar_cut = false; // a half: its bordure is cut at the palar line
    bool read = false;      // the part's text was read (else its area stays empty)
    int16_t same_as = -1;   // an earlier part of the same text ("1st and 4th"), or -1
    coat_area area;         // where it is drawn
    coat arms;              // the part's own coat
};

struct coat_marshal {
    int16_t part_count = 0; // parts in use
    coat_part parts[COAT_MAX_PARTS] =
        {}; // in painting order: quarters or halves, escutcheon, overlay
};

// Appends a drawer's turn; one beyond COAT_MAX_PAINTS is dropped. 1 when kept.
int coat_add_paint(coat& c, const coat_paint& paint);

// Appends a charge; one beyond COAT_MAX_CHARGES is dropped. 1 when kept.
int coat_add_charge(coat& c, const coat_charge& charge);
// The group numbered g, counted in group_count; null outside the table.
coat_group* coat_group_at(coat& c, int g);
// The number of charges that belong to group g.
int coat_charges_of(const coat& c, int g);
