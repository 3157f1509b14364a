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

constexpr int ORDINARY_COUNT = 26;
constexpr const char* ordinary_names[ORDINARY_COUNT] = {
    "Fess",        // 0
    "Bend",        // 1
    "Sinister",    // 2: the bend sinister
    "Pale",        // 3
    "Chevron",     // 4
    "Cross",       // 5
    "Saltire",     // 6
    "Gyronny",     // 7
    "Barry",       // 8
    "Paly",        // 9
    "Bendy",       // 10
    "Chevronny",   // 11
    "Flaunches",   // 12
    "Fusil",       // 13
    "Chevronnels", // 14
    "Rustre",      // 15
    "Chief",       // 16
    "Base",        // 17
    "Label",       // 18
    "Bordure",     // 19
    "Canton",      // 20
    "Bars",        // 21
    "Bendlet",     // 22
    "Chequy",      // 23
    "Pile",        // 24
    "Orle",        // 25
};

constexpr int LINE_COUNT = 16;
constexpr int LINE_PLAIN = -1; // a straight line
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

// Word categories, as the dictionary stores them.
enum word_category_code : int16_t {
    CATEGORY_UNKNOWN = -1,  // not in the dictionary
    CATEGORY_COLOR = 1,     // value: tincture code
    CATEGORY_PARTITION = 2, // value: ordinary type; value2 0 marks a cross charge
    CATEGORY_STYLE = 3,     // value: line style, or 98 / 99 for a mirrored pair
    CATEGORY_SUB_ORD = 4,   // a sub-ordinary, drawn as a picture or by its own drawer
    CATEGORY_NUMBER = 5,    // value: the number
    CATEGORY_LOCATION = 6,
    CATEGORY_VERB = 7,
    CATEGORY_PRE_DESCRIP = 8,  // descriptor before a charge
    CATEGORY_POST_DESCRIP = 9, // descriptor after a charge
    CATEGORY_ROUNDEL = 10,     // value: tincture code of the roundel
    CATEGORY_BEAST = 11,
    CATEGORY_PLANT = 12,
    CATEGORY_THING = 13,
    CATEGORY_BIRD = 14,
    CATEGORY_UNDEFINED = 15,
};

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
    int16_t plain_tincture_mentions[MAX_MENTIONS] = {}; // only the codes 0..11
    int16_t plain_tincture_mention_count = 0;           // entries used

    int16_t matched_table = MATCHED_NONE; // table the last name lookup matched

    // Field state.
    int16_t field_colour_1 = 0;      // first colour of a divided field, pattern or semé
    int16_t field_colour_2 = 0;      // second colour of the same
    int16_t ordinary_type = -1;      // ordinary the drawing engine draws next; position type
    int16_t field_partition = -1;    // ordinary type of the field's division, -1 undivided
    int16_t line_style = LINE_PLAIN; // line style of the next drawing
    int16_t piece_count = 8;         // pieces of a barry, paly ... field; "as many" fallback
    int16_t countercharged = 0;      // 1 when the text holds "counterch": the colour buffer records
    int16_t coat_drawn = 0;          // 1 once the pipeline has run to its end

    // Group table: one group per ordinary or set of like charges.
    int16_t group_index = 0;                                 // group being parsed or drawn
    int16_t charge_count[MAX_GROUPS] = {};                   // charges in the group
    int16_t group_kind[MAX_GROUPS] = {};                     // category of its main word
    char group_name[MAX_GROUPS][GROUP_NAME_SIZE] = {};       // picture or ordinary name
    char group_variant[MAX_GROUPS][GROUP_VARIANT_SIZE] = {}; // "hd", digits, or empty
    int16_t group_tincture[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t group_line[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t group_on[MAX_GROUPS] = {};       // 1: "on" came before this ordinary
    int16_t group_in[MAX_GROUPS] = {};       // 1: the charges lie in a named position
    int16_t group_location[MAX_GROUPS] = {}; // ordinary type of that position
    int16_t group_between[MAX_GROUPS] = {};  // 1: "between" came before the charges
    int16_t group_edge_tincture[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Ordinary decorations.
    int16_t ordinary_variant = 0; // 0 plain, 1 outline only, 2 edges in the edge tincture
    int16_t cotise_count = 0;     // 1 cotised, 2 double cotised
    int16_t cotise_line = -1;     // line style of the cotises
    int16_t cotise_tincture = 0;  // tincture code of the cotises

    // Placement of the next single charge.
    int16_t charge_x = 0, charge_y = 0; // centre, in shield pixels
    double charge_scale = 1.0;          // divisor of the picture size, 1.0 to 3.5
    int16_t charge_mirrored = 0;        // 1: draw mirrored left to right
    int16_t charge_bendwise = 0;        // 1: turned by the tilt angle, on a bend
    int16_t picture_loaded = 0;         // 1: the group's picture is already read
};

extern blazon_model blazon;

// Empties the ten groups (no tincture, no line, no flags) and clears
// charge_bendwise.
void clear_groups();

// group_index kept within the table: the group that painting and parsing use.
int current_group();

// Notes a tincture word: its code goes to tincture_mentions and, for codes
// below 12, to plain_tincture_mentions. Mentions beyond ten are dropped.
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
