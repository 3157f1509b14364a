/*
 * Reads the plain-text word list, checks it line by line, and writes the pair of files the
 * run-time dictionary opens: fixed-size records in "dict.wrd" and an index in "words.idx" that
 * gives each word's byte offset there. read_dictionary_source must succeed first, since
 * write_dictionary checks neither spelling nor values and relies on the order of the words for its
 * offsets. Faults in the text are gathered as messages with path and line, so one pass can report
 * many. Apart from this, natural_tincture looks a charge name up in a fixed table of tinctures,
 * singular or plural.
 */
#include "interpreter/dictionary_source.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "index/index.h"
#include "interpreter/model.h"

namespace {

// Both ends are included, so a caller with a count passes count - 1.
bool in(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

bool is_pairing(int v) {
    return is_pairing_value(v);
}

// Why a value does not suit its category, or null when it does.
const char* range_error(int category, int value, int value2) {
    // The limits tested come from constants, but the messages spell them out in digits: a new
    // tincture, ordinary or line style means changing the text here as well.
    switch (category) {
    case CATEGORY_COLOR:
        return in(value, 0, TINCTURE_COUNT - 1) ? nullptr
                                                : "a colour's value is a tincture code 0..17";
    case CATEGORY_PARTITION:
        return in(value, 0, ORDINARY_COUNT - 1) ? nullptr
                                                : "a partition's value is an ordinary type 0..25";
    case CATEGORY_STYLE:
        return in(value, 0, LINE_COUNT - 1) || is_pairing(value)
                   ? nullptr
                   : "a style's value is a line style 0..15, or 96 to 99";
    case CATEGORY_NUMBER: return in(value, 0, 99) ? nullptr : "a number's value is 0..99";
    case CATEGORY_PRE_DESCRIP:
        return in(value, 0, PRE_DESCRIP_SILENT) ? nullptr : "a pre-descriptor's value is 0..99";
    case CATEGORY_POST_DESCRIP:
        // One test covers both meanings, because the charge categories 11..14 already lie inside
        // the ordinary range 0..25.
        if (!in(value, 0, ORDINARY_COUNT - 1))
            return "a post-descriptor's value is the class it follows: a charge category 11..14 "
                   "or an ordinary type 0..25";
        return in(value2, 0, POST_DIGIT_MAX) || value2 == POST_FIMBRIATED
                   ? nullptr
                   : "a post-descriptor's value2 is a digit 0..9, or 19";
    case CATEGORY_ROUNDEL:
        // With value2 at 1, classify_words replaces the value by that of a colour word standing
        // next. The value in the source must still be a tincture code, as it stays in force when
        // no colour follows.
        if (!in(value2, 0, ROUNDEL_OF_TINCTURE_AFTER))
            return "a roundel's value2 is 0, or 1 (of the tincture named after it)";
        return in(value, 0, TINCTURE_COUNT - 1) ? nullptr
                                                : "a roundel's value is a tincture code 0..17";
    case CATEGORY_SUB_ORD:
    case CATEGORY_BEAST:
    case CATEGORY_PLANT:
    case CATEGORY_THING:
    case CATEGORY_BIRD:
        return value == CHARGE_NAMES || value == CHARGE_REPLACES_NAME || value == CHARGE_OUT_OF_NAME
                   ? nullptr
                   : "a charge's value is 0, 8 (replaces the name) or 9 (stays out of it)";
    // Categories without a case here take whatever values the line gives.
    default: return nullptr;
    }
}

// Low byte first, whatever the machine's own order, because le16 in dictionary.cpp puts the number
// together that way: 300 is stored as 44, 1 and read back as 44 + 1 * 256.
void put16(unsigned char* p, int v) {
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t((v >> 8) & 0xFF);
}

} // namespace

// Accepts a category by name or by number and returns its code, or 0 when it is neither. Codes
// start at 1, so the name at index 0 of category_names gives 1 and 0 stays free to mean unknown.
int dictionary_category(const std::string& name) {
    for (int i = 0; i < CATEGORY_COUNT; ++i)
        if (name == category_names[i]) return i + 1;
    char* end = nullptr;
    long n = std::strtol(name.c_str(), &end, 10);
    // The whole text must be a number: "12x" leaves end on the x and is refused. An empty text has
    // to be ruled out separately, since strtol leaves end on its closing zero too.
    if (!name.empty() && *end == 0) {
        // Tested before the range, so that the stored form of the undefined category is turned
        // into its run-time code, as classify_words does on lookup.
        if (n == CATEGORY_STORED_UNDEFINED) return CATEGORY_UNDEFINED;
        if (n >= 1 && n <= CATEGORY_COUNT) return int(n);
    }
    return 0;
}

const char* dictionary_category_name(int category) {
    return category >= 1 && category <= CATEGORY_COUNT ? category_names[category - 1] : "?";
}

// Appends the good lines to words and one message per bad line to errors, going on after each
// fault. A line is dropped at its first fault, so correcting it may bring out a second one.
bool read_dictionary_source(const std::string& path, std::vector<dictionary_word>& words,
                            std::vector<std::string>& errors) {
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path + ": cannot be read");
        return false;
    }
    // Maps each accepted word to the line that holds it. Spelling is case-sensitive, so "azure"
    // and "Azure" are two entries and not duplicates.
    std::map<std::string, int> seen;
    std::string text;
    int line_no = 0;
    // Holds line_no by reference, so a message names whatever line that variable has when fail is
    // called.
    auto fail = [&](const std::string& what) {
        errors.push_back(path + ":" + std::to_string(line_no) + ": " + what);
    };
    while (std::getline(in, text)) {
        ++line_no;
        // A # starts a comment wherever it stands; a line with nothing before it yields no word
        // and is passed over without a message.
        size_t hash = text.find('#');
        if (hash != std::string::npos) text.resize(hash);
        std::istringstream fields(text);
        std::string word, category;
        if (!(fields >> word)) continue;
        int value = 0, value2 = 0;
        std::string extra;
        // Exactly four fields are wanted: the read of extra must fail, so a fifth field is an
        // error just as a missing one is.
        if (!(fields >> category >> value >> value2) || (fields >> extra)) {
            fail("expected: word category value value2");
            continue;
        }
        bool letters = true;
        // The unsigned char matters: isalpha is undefined for the negative values a plain char may
        // give for bytes above 127.
        for (unsigned char c : word) letters &= std::isalpha(c) != 0;
        if (!letters || word.size() > size_t(WORD_SIZE - 1)) {
            fail("'" + word + "': a word is 1 to 19 letters");
            continue;
        }
        int code = dictionary_category(category);
        if (code == 0) {
            fail("'" + word + "': unknown category '" + category + "'");
            continue;
        }
        if (const char* why = range_error(code, value, value2)) {
            fail("'" + word + "': " + why);
            continue;
        }
        // emplace leaves an existing entry alone, so on a duplicate the iterator points at the
        // first line that held the word. Lines refused above never get here and do not count as a
        // first use.
        auto [it, fresh] = seen.emplace(word, line_no);
        if (!fresh) {
            fail("'" + word + "': duplicate of line " + std::to_string(it->second));
            continue;
        }
        words.push_back({word, code, value, value2, line_no});
    }
    // Normalization writes tincture names with a capital first letter, and
    // the lookup is case-sensitive: each tincture needs both spellings.
    for (const dictionary_word& w : words) {
        // This runs after the whole source is read, because the twin may stand on a later line.
        if (w.category != CATEGORY_COLOR || !std::islower(static_cast<unsigned char>(w.word[0])))
            continue;
        std::string cap = w.word;
        cap[0] = char(std::toupper(static_cast<unsigned char>(cap[0])));
        if (!seen.count(cap)) {
            // Set back to the word's own line, since reading has left line_no at the last line and
            // fail prints it.
            line_no = w.line;
            fail("'" + w.word + "': the tincture needs its capitalised twin '" + cap + "' too");
        }
    }
    // Judges the whole vector, so it must come in empty: messages left from an earlier call would
    // make a good source fail.
    return errors.empty();
}

// Writes and closes "dict.wrd" first, then builds the index, whose offsets rest on the records
// lying in the order of words. False with error set on the first file that fails; what has been
// written by then stays on disk.
bool write_dictionary(const std::vector<dictionary_word>& words, const std::string& directory,
                      std::string& error) {
    std::string wrd = directory + "/dict.wrd", idx_path = directory + "/words.idx";
    FILE* f = std::fopen(wrd.c_str(), "wb");
    if (!f) {
        error = wrd + ": cannot be written";
        return false;
    }
    bool ok = true;
    for (const dictionary_word& w : words) {
        unsigned char record[DICT_RECORD_SIZE] = {};
        // The record starts out all zeros and at most DICT_WORD_FIELD - 1 letters are copied, so
        // the word field keeps a closing zero.
        std::memcpy(record, w.word.data(), std::min(w.word.size(), size_t(DICT_WORD_FIELD - 1)));
        put16(record + DICT_CATEGORY_AT, w.category);
        put16(record + DICT_VALUE_AT, w.value);
        put16(record + DICT_VALUE2_AT, w.value2);
        ok &= std::fwrite(record, 1, sizeof record, f) == sizeof record;
    }
    // fclose writes out what is still buffered, so a full disk may show only here; its result
    // counts like that of fwrite.
    ok &= std::fclose(f) == 0;
    if (!ok) {
        error = wrd + ": cannot be written";
        return false;
    }
    index_handle handle{};
    // The last argument matches the 1 open_dictionary passes to index_open: the index is made and
    // opened with duplicates allowed.
    if (index_create(idx_path.c_str(), &handle, 1) != 1) {
        error = idx_path + ": cannot be created";
        return false;
    }
    for (size_t i = 0; i < words.size() && ok; ++i) {
        index_entry entry{};
        std::snprintf(entry.key, sizeof entry.key, "%s", words[i].word.c_str());
        // Record i starts at i times the record size, so with 32-byte records the third word (i =
        // 2) lies at byte 64, where classify_words seeks.
        entry.record_pos = int32_t(i * DICT_RECORD_SIZE);
        ok = index_insert(&entry, &handle) == 1;
    }
    // index_close stands before the && so that the index is closed even when an insert has failed.
    ok = index_close(&handle) == 1 && ok;
    if (!ok) error = idx_path + ": cannot be written";
    return ok;
}

namespace {

// Only singulars are listed, as names_charge works out the plurals.
struct natural_entry {
    const char* charge; // singular, small letters, as the dictionary spells it
    int16_t tincture;
};

// Charges with a natural tincture: the nearest of the tinctures the program
// paints (brown for the coats of deer, boars and bears, argent for carnation
// and for silvery fish and steel).
constexpr natural_entry NATURAL_TINCTURES[] = {
    // Birds.
    {"crow", TINCTURE_SABLE},
    {"raven", TINCTURE_SABLE},
    {"rook", TINCTURE_SABLE},
    {"chough", TINCTURE_SABLE},
    {"corbie", TINCTURE_SABLE},
    {"blackbird", TINCTURE_SABLE},
    {"moorcock", TINCTURE_SABLE},
    {"eagle", TINCTURE_BROWN},
    {"falcon", TINCTURE_BROWN},
    {"hawk", TINCTURE_BROWN},
    {"owl", TINCTURE_BROWN},
    {"swan", TINCTURE_ARGENT},
    {"dove", TINCTURE_ARGENT},
    {"pelican", TINCTURE_ARGENT},
    {"heron", TINCTURE_ARGENT},
    {"parrot", TINCTURE_VERT},
    {"popinjay", TINCTURE_VERT},
    // Trees and plants.
    {"tree", TINCTURE_VERT},
    {"oak", TINCTURE_VERT},
    {"pine", TINCTURE_VERT},
    {"palm", TINCTURE_VERT},
    {"laurel", TINCTURE_VERT},
    {"olive", TINCTURE_VERT},
    {"holly", TINCTURE_VERT},
    {"leaf", TINCTURE_VERT},
    {"branch", TINCTURE_VERT},
    {"sprig", TINCTURE_VERT},
    {"slip", TINCTURE_VERT},
    {"trefoil", TINCTURE_VERT},
    {"shamrock", TINCTURE_VERT},
    {"thistle", TINCTURE_VERT},
    {"fern", TINCTURE_VERT},
    {"wreath", TINCTURE_VERT},
    {"mount", TINCTURE_VERT},
    {"mountain", TINCTURE_VERT},
    {"rose", TINCTURE_GULES},
    {"cherry", TINCTURE_GULES},
    {"strawberry", TINCTURE_GULES},
    {"garb", TINCTURE_OR},
    {"sheaf", TINCTURE_OR},
    // Beasts.
    {"stag", TINCTURE_BROWN},
    {"buck", TINCTURE_BROWN},
    {"hart", TINCTURE_BROWN},
    {"hind", TINCTURE_BROWN},
    {"deer", TINCTURE_BROWN},
    {"roe", TINCTURE_BROWN},
    {"boar", TINCTURE_BROWN},
    {"bear", TINCTURE_BROWN},
    {"horse", TINCTURE_BROWN},
    {"squirrel", TINCTURE_BROWN},
    {"beaver", TINCTURE_BROWN},
    {"otter", TINCTURE_BROWN},
    {"hedgehog", TINCTURE_BROWN},
    {"fox", TINCTURE_BROWN},
    {"lion", TINCTURE_OR},
    {"serpent", TINCTURE_VERT},
    {"snake", TINCTURE_VERT},
    {"frog", TINCTURE_VERT},
    {"lizard", TINCTURE_VERT},
    // Fish.
    {"fish", TINCTURE_ARGENT},
    {"salmon", TINCTURE_ARGENT},
    {"trout", TINCTURE_ARGENT},
    {"pike", TINCTURE_ARGENT},
    {"luce", TINCTURE_ARGENT},
    {"herring", TINCTURE_ARGENT},
    {"roach", TINCTURE_ARGENT},
    {"eel", TINCTURE_ARGENT},
    // People and their parts, in carnation.
    {"hand", TINCTURE_ARGENT},
    {"arm", TINCTURE_ARGENT},
    {"leg", TINCTURE_ARGENT},
    {"man", TINCTURE_ARGENT},
    {"woman", TINCTURE_ARGENT},
    {"maidenhead", TINCTURE_ARGENT},
    {"savage", TINCTURE_ARGENT},
    {"heart", TINCTURE_GULES},
    // Things.
    {"sword", TINCTURE_ARGENT},
    {"sun", TINCTURE_OR},
    {"fountain", TINCTURE_AZURE}, // barry wavy argent and azure: drawn blue, its waves cut
    {"club", TINCTURE_BROWN},     // of wood
    {"fasces", TINCTURE_BROWN},   // rods of wood
    {"beehive", TINCTURE_OR},     // of straw
    {"gillyflower", TINCTURE_GULES},
    {"gilliflower", TINCTURE_GULES},
};

// Whether `name` is `charge` or one of its plurals: "crows", "fishes",
// "leaves" (of leaf), "men" (of man).
bool names_charge(const std::string& name, const std::string& charge) {
    if (name == charge) return true;
    // True when name is charge with its last cut letters replaced by ending. For "leaves" of
    // "leaf", cut is 1 and ending "ves": the sizes agree (4 - 1 + 3 = 6), "lea" matches in front
    // and "ves" behind. The size test must come first, as it keeps the subtraction in the last
    // comparison from going below zero.
    auto plural = [&](const std::string& ending, size_t cut) {
        return name.size() == charge.size() - cut + ending.size() &&
               name.compare(0, charge.size() - cut, charge, 0, charge.size() - cut) == 0 &&
               name.compare(name.size() - ending.size(), ending.size(), ending) == 0;
    };
    if (plural("s", 0) || plural("es", 0)) return true;
    if (charge.size() > 1 && charge.back() == 'f' && plural("ves", 1)) return true;
    // The length test keeps cut within the word. "woman" keeps "wo" and gives "women"; "man" keeps
    // nothing and gives "men".
    if (charge.size() >= 3 && charge.compare(charge.size() - 3, 3, "man") == 0 && plural("men", 3))
        return true;
    return false;
}

} // namespace

// Reduces the name to its letters in lower case, then takes the first entry that matches: "Eagles"
// becomes "eagles", matches "eagle" and gives brown. The whole name must match, so "seahorse" does
// not count as "horse". A null, empty or unlisted name gives TINCTURE_NONE.
int natural_tincture(const char* charge_name) {
    if (!charge_name) return TINCTURE_NONE;
    std::string name;
    for (const char* p = charge_name; *p; ++p)
        if (std::isalpha(static_cast<unsigned char>(*p)))
            name += char(std::tolower(static_cast<unsigned char>(*p)));
    for (const natural_entry& e : NATURAL_TINCTURES)
        if (names_charge(name, e.charge)) return e.tincture;
    return TINCTURE_NONE;
}
