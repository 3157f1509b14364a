// The blazon model: the one shared parse state of a coat. The pipeline fills
// its word table and tincture mentions, the dictionary classifies the words,
// the field parser and the grammar fill the field state and the groups,
// placement sets where the next charge goes, and the drawing engine reads all
// of it while it paints. There is one instance, `blazon`; it lives for the
// whole run and is reset piece by piece at the start of each blazon.
//
// Also here: the constant name tables (the position of a name is its code),
// the colour number of each tincture code, and the word categories of the
// dictionary.
//
// The tables have fixed sizes. Extra words, letters, mentions and groups are
// dropped by the helpers below; nothing is written past a table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int MAX_WORDS = 25;         // entries of the word table
constexpr int WORD_SIZE = 20;         // 19 letters and a terminator
constexpr int MAX_MENTIONS = 10;      // tincture mentions kept per blazon
constexpr int MAX_GROUPS = 10;        // ordinary and charge groups
constexpr int GROUP_NAME_SIZE = 20;   // 19 characters and a terminator
constexpr int GROUP_VARIANT_SIZE = 4; // "hd" or up to three digits, and a terminator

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
int16_t colour_of_tincture(int tincture);

// Ordinary types: positions in ORDINARIES, the values of the dictionary's
// Partition words, and what blazon.ordinary_type, field_partition and the
// group locations hold.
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
constexpr int ORDINARY_COUNT = 26;

// Where an indented or a wavy line has a mirrored second edge on a field
// divided per an ordinary, rather than the first edge's complement shifted
// across the band (see drawing/lines.cpp).
enum field_mirror_code : uint8_t {
    FIELD_MIRRORS_NONE,     // parallel edges on the field and on what is drawn over it
    FIELD_MIRRORS_ALL,      // indented, dancetty and wavy mirrored: per fess, per bend
    FIELD_MIRRORS_INDENTED, // indented and dancetty only: per pale
    FIELD_MIRRORS_LAST_BAR, // only on the last bar, whose outer edge is the shield's: barry
};

// What the program knows of each ordinary, in one place. The drawers and the
// placements of charges on and between ordinaries are code of their own
// (drawing/ordinary.cpp, interpreter/placement.cpp), reached by these codes.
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
    {"Chevronny", false, false, false, FIELD_MIRRORS_NONE},   // 11: no drawer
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
};

// The names alone, in code order, for the field parser's name lookup.
constexpr std::array<const char*, ORDINARY_COUNT> ordinary_names = [] {
    std::array<const char*, ORDINARY_COUNT> names{};
    for (int i = 0; i < ORDINARY_COUNT; ++i) names[size_t(i)] = ORDINARIES[i].name;
    return names;
}();

// Line styles: positions in line_names, the values of the dictionary's Style
// words, and what blazon.line_style and group_line hold.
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

constexpr int NUMBER_WORD_COUNT = 17;
constexpr const char* number_words[NUMBER_WORD_COUNT] = {
    "zero", "one", "two",    "three",  "four",     "five",     "six",     "seven",   "eight",
    "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
};

// A Style word's value that is no line: which of a pair of charges is drawn
// mirrored left to right. group_pairing holds it.
constexpr int PAIR_PLAIN = 0;            // neither
constexpr int PAIR_FIRST_MIRRORED = 98;  // the first of two charges
constexpr int PAIR_SECOND_MIRRORED = 99; // the second

// Word categories, as the dictionary stores them.
enum word_category_code : int16_t {
    CATEGORY_UNKNOWN = -1,          // not in the dictionary
    CATEGORY_NONE = 0,              // a group's kind before a word has given it one
    CATEGORY_COLOR = 1,             // value: tincture code
    CATEGORY_PARTITION = 2,         // value: ordinary type; value2: CROSS_AS_*
    CATEGORY_STYLE = 3,             // value: line style, or a pairing (PAIR_*)
    CATEGORY_SUB_ORD = 4,           // a sub-ordinary, drawn as a picture or by its own drawer
    CATEGORY_NUMBER = 5,            // value: the number
    CATEGORY_LOCATION = 6,          //
    CATEGORY_VERB = 7,              //
    CATEGORY_PRE_DESCRIP = 8,       // descriptor before a charge; value: below PRE_DESCRIP_SILENT
    CATEGORY_POST_DESCRIP = 9,      // descriptor after a charge; value: its class, value2: POST_*
    CATEGORY_ROUNDEL = 10,          // value: tincture code of the roundel
    CATEGORY_BEAST = 11,            // the charge words, Sub-ord and Beast to Bird: value CHARGE_*
    CATEGORY_PLANT = 12,            //
    CATEGORY_THING = 13,            //
    CATEGORY_BIRD = 14,             //
    CATEGORY_UNDEFINED = 15,        //
    CATEGORY_COUNT = 15,            // the categories are 1..15
    CATEGORY_STORED_UNDEFINED = 25, // an old code of UNDEFINED that a dictionary may hold
};

// The category names of the dictionary source, in code order from 1.
constexpr const char* category_names[CATEGORY_COUNT] = {
    "Color",        // 1
    "Partition",    // 2
    "Style",        // 3
    "Sub-ord",      // 4
    "Number",       // 5
    "Location",     // 6
    "Verb",         // 7
    "Pre-descrip",  // 8
    "Post-descrip", // 9
    "Roundel",      // 10
    "Beast",        // 11
    "Plant",        // 12
    "Thing",        // 13
    "Bird",         // 14
    "UNDEFINED",    // 15
};

// The value2 of a Partition word for the cross.
constexpr int CROSS_AS_CHARGE = 0;   // a cross charge, drawn as a picture
constexpr int CROSS_AS_ORDINARY = 1; // the plain cross, the ordinary

// The value of a charge word (Sub-ord, Beast, Plant, Thing, Bird).
constexpr int CHARGE_NAMES = 0;         // the word joins the charge's picture name
constexpr int CHARGE_REPLACES_NAME = 8; // the word replaces the name so far
constexpr int CHARGE_OUT_OF_NAME = 9;   // it stays out of the name; a Thing so is a head ("hd")

// The value of a Pre-descrip word: below this, its first letter starts the
// charge's name.
constexpr int PRE_DESCRIP_SILENT = 99;

// The value2 of a Post-descrip word: a digit of the picture variant, or one
// of the ordinary's switches.
constexpr int POST_DIGIT_MAX = 9;
constexpr int POST_VOIDED = 8;      // the ordinary drawn as its outline
constexpr int POST_FIMBRIATED = 19; // the ordinary edged in the tincture that follows

// blazon.ordinary_variant: how the next ordinary is drawn.
constexpr int VARIANT_PLAIN = 0;      // filled
constexpr int VARIANT_VOIDED = 1;     // its outline only
constexpr int VARIANT_FIMBRIATED = 2; // its edges in the group's edge tincture

// A group's location when none was named. It is the code of the fess, so
// that "in fess" reads as no location.
constexpr int LOCATION_NONE = ORDINARY_FESS;

// Which name table the field parser's last lookup matched.
constexpr int MATCHED_NONE = 0;
constexpr int MATCHED_TINCTURE = 1;
constexpr int MATCHED_ORDINARY = 2;
constexpr int MATCHED_LINE = 3;

struct blazon_model {
    // Word table: the blazon without the family name, one word an entry.
    char words[MAX_WORDS][WORD_SIZE] = {}; // each word's letters, at most 19
    int16_t word_count = 0;                // entries in use
    int16_t word_cursor = 0;               // the word being parsed
    int16_t word_category[MAX_WORDS] = {}; // category code, CATEGORY_UNKNOWN when not found
    int16_t word_value[MAX_WORDS] = {};    // the dictionary value
    int16_t word_value2[MAX_WORDS] = {};   // the dictionary second value

    // Tincture mentions, in text order, noted while the blazon is shown.
    int16_t tincture_mentions[MAX_MENTIONS] = {};       // codes of all tincture words
    int16_t tincture_mention_count = 0;                 // entries used
    int16_t plain_tincture_mentions[MAX_MENTIONS] = {}; // only the codes below TINCTURE_VAIR
    int16_t plain_tincture_mention_count = 0;           // entries used

    int16_t matched_table = MATCHED_NONE; // table the last name lookup matched

    // Field state.
    int16_t field_colour_1 = 0;              // first colour of a divided field, pattern or semé
    int16_t field_colour_2 = 0;              // second colour of the same
    int16_t ordinary_type = ORDINARY_NONE;   // ordinary the drawing engine draws next; position
    int16_t field_partition = ORDINARY_NONE; // ordinary type of the field's division
    int16_t line_style = LINE_PLAIN;         // line style of the next drawing
    int16_t piece_count = 8;    // pieces of a barry, paly ... field; "as many" fallback
    int16_t countercharged = 0; // 1 when the text holds "counterch": the colour buffer records
    int16_t coat_drawn = 0;     // 1 once the pipeline has run to its end

    // Group table: one group per ordinary or set of like charges.
    int16_t group_index = 0;                                 // group being parsed or drawn
    int16_t charge_count[MAX_GROUPS] = {};                   // charges in the group
    int16_t group_kind[MAX_GROUPS] = {};                     // category of its main word, or NONE
    char group_name[MAX_GROUPS][GROUP_NAME_SIZE] = {};       // picture or ordinary name
    char group_variant[MAX_GROUPS][GROUP_VARIANT_SIZE] = {}; // "hd", digits, or empty
    int16_t group_tincture[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The group's line of partition: a line style below LINE_COUNT, else LINE_PLAIN.
    int16_t group_line[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t group_pairing[MAX_GROUPS] = {}; // which of two charges is mirrored: PAIR_*
    int16_t group_label_points[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t group_on[MAX_GROUPS] = {};       // 1: "on" came before this ordinary
    int16_t group_in[MAX_GROUPS] = {};       // 1: the charges lie in a named position
    int16_t group_location[MAX_GROUPS] = {}; // ordinary type of that position, or LOCATION_NONE
    int16_t group_between[MAX_GROUPS] = {};  // 1: "between" came before the charges
    int16_t group_edge_tincture[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Ordinary decorations.
    int16_t ordinary_variant = VARIANT_PLAIN; // VARIANT_PLAIN, _VOIDED or _FIMBRIATED
    int16_t cotise_count = 0;                 // 1 cotised, 2 double cotised
    int16_t cotise_line = LINE_PLAIN;         // line style of the cotises
    int16_t cotise_tincture = 0;              // tincture code of the cotises

    // Placement of the next single charge.
    int16_t charge_x = 0, charge_y = 0; // centre, in shield pixels
    double charge_scale = 1.0;          // divisor of the picture size, 1.0 to 3.5
    int16_t charge_mirrored = 0;        // 1: draw mirrored left to right
    int16_t charge_bendwise = 0;        // 1: turned by the tilt angle, on a bend
    int16_t picture_loaded = 0;         // 1: the group's picture is already read
};

extern blazon_model blazon;

// Empties the ten groups (no tincture, no line, no pairing, no points, no
// flags) and clears charge_bendwise.
void clear_groups();

// Takes a Style word's value, or a label's number of points, for a group:
// its line (a value below LINE_COUNT), its pairing (PAIR_FIRST_MIRRORED or
// PAIR_SECOND_MIRRORED) and its label's points. Each such word takes the
// place of the one before in all three: a line word after a label's points
// gives the label as many points as the line's number ("a label of three
// points wavy" has six), and the points give the group the line of that
// number (which the label itself draws plain). Kept so that every coat draws
// as before.
void set_group_line_word(int group, int value);

// group_index kept within the table: the group that painting and parsing use.
int current_group();

// Notes a tincture word: its code goes to tincture_mentions and, for codes
// below TINCTURE_VAIR, to plain_tincture_mentions. Mentions beyond ten are dropped.
void add_tincture_mention(int tincture);
// Sets the mention lists and their counts to 0.
void clear_tincture_mentions();

// Appends a word made of the letters (A..Z, a..z) in [begin, end), cut to 19
// letters; other characters are dropped. A word beyond the 25th is not
// stored. Returns 1 when the word was stored.
int add_word(const char* begin, const char* end);

// Copies text into a group's name or variant, cut to fit; appends to a name.
// Group numbers outside 0..9 are ignored.
void set_group_name(int group, const char* text);
void append_group_name(int group, const char* text);
void set_group_variant(int group, const char* text);

// Copies text into a buffer of `size` bytes, cut to fit and terminated.
void copy_bounded(char* dest, size_t size, const char* text);
