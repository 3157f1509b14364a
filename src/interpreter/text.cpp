#include "interpreter/text.h"

#include <cstdio>
#include <cstring>

namespace {

char fold(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Whether the n characters of pattern stand at p; a terminator in the text
// ends the comparison as a mismatch.
bool matches_at(const char* pattern, size_t n, const char* p, bool nocase) {
    for (size_t i = 0; i < n; ++i) {
        if (p[i] == '\0') return false;
        if (nocase ? fold(p[i]) != fold(pattern[i]) : p[i] != pattern[i]) return false;
    }
    return true;
}

// The next place at or after p where the pattern's first character stands
// (in either case when nocase), or null. The normalization searches the
// line for some hundreds of patterns, most of them absent: the library's
// scan for one or two characters finds that soonest.
const char* next_first(const char* p, char first, bool nocase) {
    char other = first;
    if (nocase && first >= 'a' && first <= 'z') other = char(first - 'a' + 'A');
    if (nocase && first >= 'A' && first <= 'Z') other = char(first - 'A' + 'a');
    if (other == first) return std::strchr(p, first);
    const char both[3] = {first, other, 0};
    return std::strpbrk(p, both);
}

const char* find_in(const char* pattern, const char* text, bool nocase) {
    size_t n = std::strlen(pattern);
    if (n == 0) return *text ? text : nullptr;
    for (const char* p = next_first(text, pattern[0], nocase); p;
         p = next_first(p + 1, pattern[0], nocase))
        if (matches_at(pattern, n, p, nocase)) return p;
    return nullptr;
}

char* find(const char* pattern, char* text, bool nocase) {
    return const_cast<char*>(find_in(pattern, text, nocase));
}

// Closes the text up over the n characters at p.
void remove_at(char* p, size_t n) {
    std::memmove(p, p + n, std::strlen(p + n) + 1);
}

} // namespace

char* text_find(const char* pattern, char* text) {
    return find(pattern, text, false);
}

char* text_find_nocase(const char* pattern, char* text) {
    return find(pattern, text, true);
}

char* text_delete_all(const char* pattern, char* text) {
    size_t n = std::strlen(pattern);
    // An empty pattern would be "removed" at the same place for ever.
    if (n == 0) return nullptr;
    int count = 0;
    char* search = text;
    while (char* at = find(pattern, search, false)) {
        remove_at(at, n);
        ++count;
        search = at;
    }
    return count ? text : nullptr;
}

bool text_replace_at(char* text, char* at, size_t n, const char* replacement, size_t size) {
    size_t length = std::strlen(text);
    size_t m = std::strlen(replacement);
    if (m > n && length - n + m + 1 > size) return false;
    remove_at(at, n);
    std::memmove(at + m, at, std::strlen(at) + 1);
    std::memcpy(at, replacement, m);
    return true;
}

char* text_replace_all_nocase(char* text, const char* pattern, const char* replacement,
                              size_t size) {
    size_t n = std::strlen(pattern);
    if (n == 0) return nullptr;
    // The search resumes at the start of each replacement. A replacement that
    // holds the pattern would be found again at once and the text would grow
    // without end; for such a pair the search resumes behind the replacement.
    size_t m = std::strlen(replacement);
    bool resume_behind = find_in(pattern, replacement, true) != nullptr;
    int count = 0;
    char* search = text;
    while (char* at = find(pattern, search, true)) {
        if (!text_replace_at(text, at, n, replacement, size)) break;
        ++count;
        search = resume_behind ? at + m : at;
    }
    return count ? text : nullptr;
}

namespace {

// Decodes one UTF-8 character at *p and steps past it; a broken sequence
// gives 0xFFFD and steps one byte.
unsigned next_code_point(const unsigned char*& p) {
    unsigned c = *p++;
    if (c < 0x80) return c;
    int more = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
    if (more < 0) return 0xFFFD;
    unsigned cp = c & (0x3F >> more);
    for (int i = 0; i < more; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0xFFFD;
        cp = cp << 6 | (p[i] & 0x3F);
    }
    p += more;
    return cp;
}

// The plain form of a character beyond ASCII, or "" when it has none; a
// single letter is written into `one`.
const char* plain_form(unsigned cp, char (&one)[2]) {
    // U+00C0..U+00FF and U+0100..U+017F letter by letter; '.' for none.
    static const char LATIN1[] = "AAAAAA.CEEEEIIIIDNOOOOO.OUUUUY..aaaaaa.ceeeeiiiidnooooo.ouuuuy.y";
    static const char EXTENDED_A[] =
        "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLl"
        "LlLlNnNnNnnNnOoOoOo..RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
    static_assert(sizeof LATIN1 == 64 + 1 && sizeof EXTENDED_A == 128 + 1);
    struct several {
        unsigned cp;
        const char* plain;
    };
    static const several SEVERAL[] = {
        {0xA0, " "},    {0xC6, "AE"},   {0xDE, "Th"},  {0xDF, "ss"},  {0xE6, "ae"},  {0xFE, "th"},
        {0x152, "OE"},  {0x153, "oe"},  {0x2013, "-"}, {0x2014, "-"}, {0x2018, "'"}, {0x2019, "'"},
        {0x201C, "\""}, {0x201D, "\""}, {0x2009, " "}, {0x202F, " "}, {0x2010, "-"}, {0x2011, "-"},
    };
    // The ellipsis: text the source could not read, typed or pasted as the
    // mark that normalization reads (mark_illegible).
    if (cp == 0x2026) return ILLEGIBLE_MARK;
    for (const several& s : SEVERAL)
        if (s.cp == cp) return s.plain;
    char c = cp >= 0xC0 && cp < 0x100    ? LATIN1[cp - 0xC0]
             : cp >= 0x100 && cp < 0x180 ? EXTENDED_A[cp - 0x100]
                                         : '.';
    if (c == '.') return "";
    one[0] = c;
    one[1] = 0;
    return one;
}

} // namespace

int plain_text(const char* utf8, char* out, int out_size) {
    int n = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p && n < out_size - 1) {
        unsigned cp = next_code_point(p);
        const char* plain = "";
        char ascii[2] = {0, 0};
        if (cp == '\t' || cp == '\n' || cp == '\r')
            plain = " ";
        else if (cp >= 32 && cp < 127)
            plain = (ascii[0] = char(cp), ascii);
        else if (cp >= 0x80)
            plain = plain_form(cp, ascii);
        for (; *plain && n < out_size - 1; ++plain) out[n++] = *plain;
    }
    if (out_size > 0) out[n] = 0;
    return n;
}

void fold_accents(char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    char* out = text;
    while (*p) {
        if (*p < 0x80) {
            *out++ = char(*p++);
            continue;
        }
        // A character beyond ASCII takes two bytes or more and its plain
        // form at most as many, so the text never grows past what is read.
        const unsigned char* from = p;
        char one[2] = {0, 0};
        const char* plain = plain_form(next_code_point(p), one);
        for (size_t room = size_t(p - from); *plain && room > 0; --room) *out++ = *plain++;
    }
    *out = 0;
}

void spell_out_ellipsis(char* text, size_t size) {
    text_replace_all_nocase(text, "\xE2\x80\xA6", ILLEGIBLE_MARK, size);
}

bool is_illegible_run(const char* p, size_t n) {
    if (n < std::strlen(ILLEGIBLE_MARK)) return false;
    for (size_t i = 0; i < n; ++i)
        if (p[i] != '.') return false;
    return true;
}

void mark_illegible(char* text, size_t size) {
    for (char* p = text; *p; ++p) {
        if (*p != '.') continue;
        size_t run = 0;
        while (p[run] == '.') ++run;
        if (!is_illegible_run(p, run)) {
            p += run - 1;
            continue;
        }
        // Blanks either side, and the run as long as the mark.
        bool before = p > text && p[-1] != ' ';
        bool after = p[run] && p[run] != ' ';
        char mark[8];
        std::snprintf(mark, sizeof mark, "%s%s%s", before ? " " : "", ILLEGIBLE_MARK,
                      after ? " " : "");
        if (!text_replace_at(text, p, run, mark, size)) {
            p += run - 1;
            continue;
        }
        p += std::strlen(mark) - 1;
    }
}

namespace {

bool opens_aside(char c) {
    return c == '(' || c == '[';
}
bool closes_aside(char c) {
    return c == ')' || c == ']';
}

// Copies the aside of n characters at p to out, cut to fit with "...)".
void copy_aside(const char* p, size_t n, char (&out)[ASIDE_SIZE]) {
    constexpr size_t ROOM = ASIDE_SIZE - 1;
    if (n <= ROOM) {
        std::memcpy(out, p, n);
        out[n] = 0;
        return;
    }
    constexpr char CUT[] = "...)";
    size_t keep = ROOM - (sizeof CUT - 1);
    std::memcpy(out, p, keep);
    std::memcpy(out + keep, CUT, sizeof CUT);
}

} // namespace

int cut_asides(char* text, char (*asides)[ASIDE_SIZE], int max) {
    int count = 0;
    for (char* p = text; *p; ++p) {
        if (!opens_aside(*p)) continue;
        size_t n = 0;
        int depth = 0;
        do {
            if (opens_aside(p[n])) ++depth;
            if (closes_aside(p[n])) --depth;
            ++n;
        } while (p[n] && depth > 0);
        if (n > 5 && matches_at("for ", 4, p + 1, true) && closes_aside(p[n - 1])) {
            *p = p[n - 1] = ' ';
            continue;
        }
        if (count < max && asides) copy_aside(p, n, asides[count]);
        ++count;
        // A blank in its place keeps the words either side apart.
        *p = ' ';
        std::memmove(p + 1, p + n, std::strlen(p + n) + 1);
    }
    return count;
}
