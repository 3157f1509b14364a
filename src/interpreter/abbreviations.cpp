#include "interpreter/abbreviations.h"

#include <cstdio>
#include <cstring>

#include "interpreter/text.h"

// One table, a row a form: it is read by nothing but the expander below, it
// is small, and compiled in it cannot go missing or out of step with the
// program the way a data file beside it could. Forms hold their own inner
// punctuation ("fl.-de-lis", "3-foils"); the full stop behind a form is
// matched by the expander, not written here. Every form is a whole word that
// the dictionary and the rewrites leave unknown today, or two words of which
// one is; the test of this table checks that against the dictionary's
// source.
const abbreviation ABBREVIATIONS[] = {
    // Tinctures and furs ("or" and "vert" are printed in full).
    {"arg", "argent", NEED_NOTHING},
    {"gu", "gules", NEED_NOTHING},
    {"az", "azure", NEED_NOTHING},
    {"sa", "sable", NEED_NOTHING},
    {"purp", "purpure", NEED_NOTHING},
    {"erm", "ermine", NEED_NOTHING},
    {"ppr", "proper", NEED_NOTHING},
    // The plain English the book also writes for the metals.
    {"gold", "or", NEED_NOTHING},
    {"silver", "argent", NEED_NOTHING},
    // The field divided: "Q." opens a blazon quartered.
    {"q", "quarterly", NEED_STOP_OPENING},
    // Ordinaries, their diminutives and the escutcheon.
    {"chev", "chevron", NEED_NOTHING},
    {"chevs", "chevrons", NEED_NOTHING},
    {"escu", "escutcheon", NEED_NOTHING},
    {"escucheon", "escutcheon", NEED_NOTHING},
    {"escucheons", "escutcheons", NEED_NOTHING},
    {"inescucheon", "inescutcheon", NEED_NOTHING},
    // Lines of partition.
    {"engr", "engrailed", NEED_NOTHING},
    {"invecked", "invected", NEED_NOTHING},
    // Placing.
    {"betw", "between", NEED_NOTHING},
    // Attitudes of beasts and birds. "pass" and "guard" are English words
    // too: read only where the book's punctuation follows them.
    {"ramp", "rampant", NEED_NOTHING},
    {"pass", "passant", NEED_PUNCTUATION},
    {"counterpass", "counterpassant", NEED_NOTHING},
    {"counter-pass", "counter-passant", NEED_NOTHING},
    {"guard", "guardant", NEED_PUNCTUATION},
    {"reguard", "reguardant", NEED_NOTHING},
    {"displ", "displayed", NEED_NOTHING},
    {"tripp", "trippant", NEED_NOTHING},
    {"conj", "conjoined", NEED_NOTHING},
    // A mark of difference ("for diff."): nothing to draw.
    {"diff", "difference", NEED_NOTHING},
    // The foils by their number of leaves.
    {"3-foil", "trefoil", NEED_NOTHING},
    {"3-foils", "trefoils", NEED_NOTHING},
    {"4-foil", "quatrefoil", NEED_NOTHING},
    {"4-foils", "quatrefoils", NEED_NOTHING},
    {"5-foil", "cinquefoil", NEED_NOTHING},
    {"5-foils", "cinquefoils", NEED_NOTHING},
    {"five-foil", "cinquefoil", NEED_NOTHING},
    {"five-foils", "cinquefoils", NEED_NOTHING},
    {"6-foil", "sexfoil", NEED_NOTHING},
    {"6-foils", "sexfoils", NEED_NOTHING},
    {"6-foil", "sexfoil", NEED_NOTHING},
    {"6-foils", "sexfoils", NEED_NOTHING},
    {"six-foil", "sexfoil", NEED_NOTHING},
    {"six-foils", "sexfoils", NEED_NOTHING},
    {"8-foil", "octofoil", NEED_NOTHING},
    {"8-foils", "octofoils", NEED_NOTHING},
    // The fleur-de-lis shortened and spelt with a y.
    {"fl.-de-lis", "fleur-de-lis", NEED_NOTHING},
    {"fls.-de-lis", "fleurs-de-lis", NEED_NOTHING},
    {"fleur-de-lys", "fleur-de-lis", NEED_NOTHING},
    {"fleurs-de-lys", "fleurs-de-lis", NEED_NOTHING},
    // ... and parted where the book's line broke it: one of the two words is
    // always one the dictionary does not know.
    {"fleurs-de lis", "fleurs-de-lis", NEED_NOTHING},
    {"fleur-de lis", "fleur-de-lis", NEED_NOTHING},
    {"fleursde lis", "fleurs-de-lis", NEED_NOTHING},
    {"fleurde lis", "fleur-de-lis", NEED_NOTHING},
    {"fleurs de-lis", "fleurs-de-lis", NEED_NOTHING},
    {"fleur de-lis", "fleur-de-lis", NEED_NOTHING},
    {"fleurs-delis", "fleurs-de-lis", NEED_NOTHING},
    // Crosses and semes spelt as the older books spell them; their accents
    // are folded before (fold_accents), so "pattée" is read as "pattee".
    {"croslet", "crosslet", NEED_NOTHING},
    {"croslets", "crosslets", NEED_NOTHING},
    {"patty", "pattee", NEED_NOTHING},
    {"formy", "formee", NEED_NOTHING},
    {"goutty", "guttee", NEED_NOTHING},
    {"gutty", "guttee", NEED_NOTHING},
    {"seme", "semy", NEED_NOTHING},
    {"semee", "semy", NEED_NOTHING},
    // The ampersand of the book's lists.
    {"&", "and", NEED_NOTHING},
};

const int ABBREVIATION_COUNT = int(sizeof ABBREVIATIONS / sizeof ABBREVIATIONS[0]);

namespace {

char fold(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The book's punctuation behind a word.
bool is_punctuation(char c) {
    return c == '.' || c == ',' || c == ';' || c == ':';
}

// Where a word may end: the token's end or its punctuation.
bool ends_word(char c) {
    return c == '\0' || c == ' ' || c == '\n' || c == '\r' || is_punctuation(c) || c == ')' ||
           c == ']';
}

bool at_line_end(const char* p) {
    while (*p == ' ' || *p == '\n' || *p == '\r') ++p;
    return *p == '\0';
}

// The row whose form stands at p as a whole word with what it needs, or
// null. `opening`: p starts the blazon's first word.
const abbreviation* match_at(const char* p, bool opening) {
    for (const abbreviation& row : ABBREVIATIONS) {
        size_t n = std::strlen(row.form);
        size_t i = 0;
        while (i < n && p[i] && fold(p[i]) == fold(row.form[i])) ++i;
        if (i < n) continue;
        char behind = p[n];
        if (!ends_word(behind)) continue;
        if (row.need == NEED_PUNCTUATION && !is_punctuation(behind) && !at_line_end(p + n))
            continue;
        if (row.need == NEED_STOP_OPENING && (behind != '.' || !opening)) continue;
        return &row;
    }
    return nullptr;
}

// Expands the abbreviations of the token at `token` (which ends at a blank or
// the terminator); returns where the token now ends.
char* expand_token(char* text, char* token, size_t size, bool opening) {
    char* p = token;
    while (*p == '(' || *p == '[') ++p;
    while (const abbreviation* row = match_at(p, opening)) {
        size_t n = std::strlen(row->form);
        bool stop = p[n] == '.';
        // A full stop run into the next word ("gu.a", "arg.betw.") parts
        // the two as a blank would.
        bool run_on = stop && is_letter(p[n + 1]);
        char word[32];
        std::snprintf(word, sizeof word, "%s%s", row->word, run_on ? " " : "");
        if (!text_replace_at(text, p, n + (stop ? 1 : 0), word, size)) break;
        p += std::strlen(word);
        if (!run_on) break;
        opening = false;
    }
    while (*p && *p != ' ') ++p;
    return p;
}

bool punctuation_only(const char* token, const char* end) {
    for (const char* p = token; p < end; ++p)
        if (!is_punctuation(*p)) return false;
    return true;
}

} // namespace

void expand_abbreviations(char* text, size_t size) {
    // The family name first: never read.
    char* p = text;
    while (*p == ' ') ++p;
    while (*p && *p != ' ') ++p;
    bool opening = true;
    while (*p) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        char* end = p;
        while (*end && *end != ' ') ++end;
        if (is_illegible_run(p, size_t(end - p))) {
            p = end; // text the source could not read: a word, named as not understood
            opening = false;
            continue;
        }
        if (punctuation_only(p, end)) {
            // A lone stop or colon: no word, and the grammar would read it
            // as an empty one.
            std::memmove(p, end, std::strlen(end) + 1);
            continue;
        }
        p = expand_token(text, p, size, opening);
        opening = false;
    }
}
