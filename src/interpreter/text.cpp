#include "interpreter/text.h"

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

const char* find_in(const char* pattern, const char* text, bool nocase) {
    size_t n = std::strlen(pattern);
    for (const char* p = text; *p != '\0'; ++p)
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
