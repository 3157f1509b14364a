// The blazon model: the one shared parse state of a coat. The pipeline fills
// its word table and tincture mentions, the dictionary classifies the words,
// the field parser and the grammar fill the field state and the groups,
// placement sets where the next charge goes, and all of it goes into the coat
// (blazon_coat) that the painters read. There is one instance, `blazon`; it lives for the
// whole run and is reset piece by piece at the start of each blazon.
//
// Also here: the number words and the word categories of the dictionary; the
// tincture, ordinary and line tables are the coat model's (coat/coat.h).
//
// The tables have fixed sizes. Extra words, letters, mentions and groups are
// dropped by the helpers below; nothing is written past a table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "coat/coat.h"

constexpr int MAX_WORDS = 64;                         // entries of the word table
constexpr int WORD_SIZE = 20;                         // 19 letters and a terminator
constexpr int MAX_MENTIONS = 10;                      // tincture mentions kept per blazon
constexpr int MAX_GROUPS = COAT_MAX_GROUPS;           // ordinary and charge groups
constexpr int GROUP_NAME_SIZE = COAT_NAME_SIZE;       // 19 characters and a terminator
constexpr int GROUP_VARIANT_SIZE = COAT_VARIANT_SIZE; // "hd" or up to three digits, and NUL

constexpr int NUMBER_WORD_COUNT = 17;
constexpr const char* number_words[NUMBER_WORD_COUNT] = {
    "zero", "one", "two",    "three",  "four",     "five",     "six",     "seven",   "eight",
    "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen",
};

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
    int16_t ordinary_type = ORDINARY_NONE;   // ordinary of the next painting turn; position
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
    // The group + 1 of the beast whose breast the charges lie on, else 0.
    int16_t group_on_breast[MAX_GROUPS] = {};
    // The quarters of a quarterly field the charges are named in ("in the
    // first and fourth quarters"): bit k for quarter k + 1, 0 when none.
    int16_t group_quarters[MAX_GROUPS] = {};
    // The group + 1 of the beast or bird that stands on (is perched on,
    // preys on) this group's charge, drawn above it; else 0.
    int16_t group_bearing[MAX_GROUPS] = {};
    int16_t group_edge_tincture[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // The pattern the group is drawn in (PATTERN_*: "a bordure compony argent
    // and azure") and the pattern's second tincture.
    int16_t group_pattern[MAX_GROUPS] = {};
    int16_t group_pattern_tincture[MAX_GROUPS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int16_t group_pattern_pieces[MAX_GROUPS] = {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}; // paly of six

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

    // Crowns and collars read and not yet placed (interpreter/adorn.h).
    int16_t adornments[4][3] = {}; // MAX_ADORNMENTS entries of ADORNMENT_FIELDS
    int16_t adornment_count = 0;
};

extern blazon_model blazon;

// The coat the blazon interpreted last describes: the interpreter fills it
// as it reads (prepare_words empties it), the painters and --explain read it.
extern coat blazon_coat;

// Records group g into blazon_coat as the grammar decided it: kind, name,
// count, tinctures, line, variant, relations. Also finds the ordinary its
// name names.
void record_group(int g);
// Records the charge about to be painted at charge_x, charge_y in the
// current group, with its scale and turning.
void record_charge();
// Appends a drawer's turn to blazon_coat's painting, with the values the
// drawers read as they stand now (the current group's tincture, the line in
// force, the charge's place ...).
// Returns the entry, or null when the painting is full.
coat_paint* add_paint(coat_paint_op op, int arg = 0);
// The cotises beside ordinary_type painted, in cotise_tincture and
// cotise_line, cotise_count of them; afterwards the cotises are counted off
// (those of a fess, bend, bend sinister or chevron) and the group has no
// tincture, as the painting leaves them.
void paint_cotises();
// The ordinary of type ordinary_type painted in the current group; after
// it, the group's tincture and the cotises are as painting it leaves them
// (the chevron's cotises, drawn with it, give the group their tincture; a
// field of pieces as an ordinary ends in its last piece's tincture; chequy
// turns the group chequy).
void paint_ordinary();
// Records the cotises about to be drawn (cotise_count, _line, _tincture) as
// those of group g.
void record_cotises(int g);

// Two charges of group g that a pairing faces to each other or away (a
// pair combatant): the one mirrored chosen by where each stands, dexter or
// sinister, so that every placement of the pair faces them alike. Its
// painting's entries follow. Other groups are left as placed.
void face_pair(int g);

// The charges of group g moved onto the breast of the one beast or bird of
// group beast, small (a fifth of it), as "on the breast a crescent" or "a
// plate at the shoulder" lays them; its painting's entries follow.
void lay_on_breast(int g, int beast);

// The charges of group g moved to x, y at the scale given (a roundel no
// smaller than an orle's); its painting's entries follow.
void move_group(int g, int x, int y, double scale);

// The one charge of group g drawn as a mark of difference ("a crescent for
// difference"): small, at the fess point or in chief centre, or where it
// lies on the ordinary before that is charged with it.
void mark_of_difference(int g);

// The one charge of group `first` and the one of group `second` crossed in
// saltire about the fess point ("a crosier and a sword in saltire"), both
// turned bendwise, the second mirrored to lie the other way; their
// painting's entries follow. False (nothing moved) unless each group holds
// one charge.
bool cross_in_saltire(int first, int second, double scale);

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
