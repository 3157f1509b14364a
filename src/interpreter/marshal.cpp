// Marshalled arms: see marshal.h. The reading works on the record line as
// typed (abbreviations and all): it finds the words that number quarters
// ("1st and 4th", "first and fourth", "2 and 3", "second grand quarter"),
// the halves of an impalement and the escutcheon over all, and hands each
// part's own text, behind the family name, to the ordinary interpreter.
#include "interpreter/marshal.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "interpreter/text.h"

marshal_state marshal = {};
coat_marshal blazon_marshal;

namespace {

constexpr int MAX_TOKENS = 64;   // words of a record line that the reading looks at
constexpr int TOKEN_SIZE = 16;   // a word's letters and digits, lower case
constexpr int MAX_NUMBER = 8;    // quarters of a quarterly of eight
constexpr int MAX_SEGMENTS = 24; // numbered passages of one blazon

// A word of the text: where it lies, its letters and digits in lower case,
// and the punctuation between it and the word before (0 when none).
struct token {
    int begin = 0, end = 0;
    char low[TOKEN_SIZE] = {};
    char separator = 0;
};

struct tokens {
    token t[MAX_TOKENS];
    int count = 0;
};

void split_tokens(const char* text, int begin, int end, tokens& out) {
    out.count = 0;
    char pending = 0;
    for (int i = begin; i < end;) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ',' || c == ';' || c == ':' || c == '.') {
            if (pending != ';') pending = char(c == '.' && pending ? pending : c);
            ++i;
            continue;
        }
        if (std::isspace(c)) {
            ++i;
            continue;
        }
        token& k = out.t[out.count < MAX_TOKENS ? out.count : MAX_TOKENS - 1];
        k = token{};
        k.begin = i;
        int n = 0;
        while (i < end && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != ',' &&
               text[i] != ';' && text[i] != ':' && text[i] != '.') {
            unsigned char w = static_cast<unsigned char>(text[i]);
            if (std::isalnum(w) && n < TOKEN_SIZE - 1) k.low[n++] = char(std::tolower(w));
            if (w == '&' && n < TOKEN_SIZE - 1) k.low[n++] = '&';
            ++i;
        }
        k.end = i;
        k.separator = pending;
        pending = 0;
        if (out.count < MAX_TOKENS) ++out.count;
    }
}

bool is(const token& k, const char* word) {
    return std::strcmp(k.low, word) == 0;
}

// The number an ordinal names: "1st", "first", "1", "2d", "second" ... up
// to eight; 0 for any other word.
int ordinal(const token& k) {
    static const char* const words[MAX_NUMBER][4] = {
        {"1", "1st", "first", ""},   {"2", "2nd", "second", "2d"}, {"3", "3rd", "third", "3d"},
        {"4", "4th", "fourth", ""},  {"5", "5th", "fifth", ""},    {"6", "6th", "sixth", ""},
        {"7", "7th", "seventh", ""}, {"8", "8th", "eighth", ""},
    };
    for (int n = 0; n < MAX_NUMBER; ++n)
        for (const char* w : words[n])
            if (*w && is(k, w)) return n + 1;
    return 0;
}

// The count of "of four", "of six", "of eight"; 0 for any other word.
int quarter_count(const token& k) {
    if (is(k, "four") || is(k, "4")) return 4;
    if (is(k, "six") || is(k, "6")) return 6;
    if (is(k, "eight") || is(k, "8")) return 8;
    return 0;
}

// Words that, before an ordinal, make it part of a phrase ("of the second",
// "in the first quarter") and not a quarter's number.
bool binds_ordinal(const token& k) {
    for (const char* w : {"the", "of", "in", "on", "with", "as", "to", "a", "and", "&"})
        if (is(k, w)) return true;
    return false;
}

// A run of numbers naming quarters at token i: "1st and 4th", "2, 3",
// "second grand quarter". Fills the numbers as bits and returns the token
// after it (after "grand", "quarter(s)"), or i when there is none there.
int number_run(const tokens& ts, int i, unsigned& numbers) {
    numbers = 0;
    int j = i;
    while (j < ts.count) {
        int n = ordinal(ts.t[j]);
        if (n == 0) break;
        numbers |= 1u << n;
        ++j;
        if (j < ts.count && (is(ts.t[j], "and") || is(ts.t[j], "&")) && j + 1 < ts.count &&
            ordinal(ts.t[j + 1]))
            ++j;
        else if (j < ts.count && ordinal(ts.t[j]) && ts.t[j].separator == ',')
            continue;
        else
            break;
    }
    if (j == i) return i;
    while (j < ts.count && (is(ts.t[j], "grand") || is(ts.t[j], "quarter") ||
                            is(ts.t[j], "quarters") || is(ts.t[j], "quarterings")))
        ++j;
    return j;
}

// Whether a run at token i may start a quarter: the first word, or after
// punctuation, or after a word that does not bind it into a phrase.
bool may_start(const tokens& ts, int i) {
    // "...; and fourth as the first": an "and" after punctuation only joins.
    if (i > 0 && is(ts.t[i - 1], "and") && ts.t[i - 1].separator != 0) return true;
    return i == 0 || ts.t[i].separator != 0 || !binds_ordinal(ts.t[i - 1]);
}

// Token after "quarterly" (or "quartered") and its "of four", when they open
// a quarterly of coats at token i: the first run of numbers must follow.
// Returns -1 when they do not.
int quarterly_opening(const tokens& ts, int i, int& count) {
    count = 0;
    if (i >= ts.count || !(is(ts.t[i], "quarterly") || is(ts.t[i], "quartered"))) return -1;
    int j = i + 1;
    if (j + 1 < ts.count && is(ts.t[j], "of") && quarter_count(ts.t[j + 1]))
        count = quarter_count(ts.t[j + 1]), j += 2;
    if (j < ts.count && (is(ts.t[j], "grand") || is(ts.t[j], "quarters"))) {
        while (j < ts.count &&
               (is(ts.t[j], "grand") || is(ts.t[j], "quarters") || is(ts.t[j], "viz")))
            ++j;
    }
    unsigned numbers = 0;
    if (j >= ts.count || number_run(ts, j, numbers) == j) return -1;
    return j;
}

// ---------------------------------------------------------------------------
// The parts as read, before they are interpreted.

struct segment {
    unsigned numbers = 0;   // the quarters it names (bits 1..8)
    int outer = 0;          // for a quarter of a grand quarter: its grand quarter's segment + 1
    int begin = 0, end = 0; // its text in the record line
    bool quartered = false; // a grand quarter made of the segments after it
};

struct reading {
    const char* line = nullptr; // the record line
    int name_end = 0;           // where the family name ends
    coat_marshal* out = nullptr;
    int error_part = -1;      // the first part that could not be read
    char error_name[24] = {}; // how that part is named
};

void cut_blanks(const char* text, int& begin, int& end) {
    auto blank = [](char c) { return c == ' ' || c == ',' || c == ';' || c == ':' || c == '\n'; };
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
}

// The part of a marshalled coat a whole area's text becomes.
coat_part* add_part(reading& r, coat_part_role role, coat_area area, int number, int sub) {
    if (r.out->part_count >= COAT_MAX_PARTS) return nullptr;
    coat_part& p = r.out->parts[r.out->part_count++];
    p = coat_part{};
    p.role = role;
    p.area = area;
    p.number = int16_t(number);
    p.sub_number = int16_t(sub);
    return &p;
}

// Interprets one part's text as a whole blazon behind the family name.
void interpret_part(reading& r, coat_part& p, const char* text, int begin, int end) {
    cut_blanks(text, begin, end);
    // "... for Hamilton": the armorials name the family a quarter is for.
    for (int i = begin; i + 5 < end; ++i)
        if (text[i] == ' ' && strncasecmp(text + i, " for ", 5) == 0 &&
            std::isupper(static_cast<unsigned char>(text[i + 5]))) {
            end = i;
            break;
        }
    cut_blanks(text, begin, end);
    char line[RECORD_LINE_SIZE];
    std::snprintf(line, sizeof line, "%.*s %.*s\n", r.name_end, r.line, end - begin, text + begin);
    copy_bounded(pipeline.record_line, RECORD_LINE_SIZE, line);
    const char* error_before = pipeline.syntax_error;
    char word_before[SYNTAX_WORD_SIZE], suggestion_before[SYNTAX_WORD_SIZE];
    copy_bounded(word_before, sizeof word_before, pipeline.syntax_word);
    copy_bounded(suggestion_before, sizeof suggestion_before, pipeline.syntax_suggestion);
    pipeline.syntax_error = nullptr;
    int rejected = end > begin ? interpret_single_blazon() : 1;
    if (end <= begin) pipeline.syntax_error = "Color or partition required.";
    p.read = rejected == 0;
    p.arms = blazon_coat;
    p.arms.marshalled = nullptr;
    // A half's bordure is cut at the palar line: whatever turn paints one.
    for (int t = 0; t < p.arms.paint_count && t < COAT_MAX_PAINTS; ++t)
        if (p.arms.paints[t].op == PAINT_ORDINARY && p.arms.paints[t].ordinary == ORDINARY_BORDURE)
            p.palar_cut = p.role == PART_DEXTER || p.role == PART_SINISTER;
    if (rejected && r.error_part < 0) {
        r.error_part = int(&p - r.out->parts);
        const char* message = pipeline.syntax_error ? pipeline.syntax_error : "";
        if (p.role == PART_QUARTER && p.sub_number)
            std::snprintf(marshal.message, sizeof marshal.message, "Quarter %d.%d: %s", p.number,
                          p.sub_number, message);
        else if (p.role == PART_QUARTER)
            std::snprintf(marshal.message, sizeof marshal.message, "Quarter %d: %s", p.number,
                          message);
        else if (p.number && p.sub_number && (p.role == PART_DEXTER || p.role == PART_SINISTER))
            std::snprintf(marshal.message, sizeof marshal.message, "Quarter %d.%d, %s: %s",
                          p.number, p.sub_number, p.role == PART_DEXTER ? "dexter" : "sinister",
                          message);
        else if (p.number && (p.role == PART_DEXTER || p.role == PART_SINISTER))
            std::snprintf(marshal.message, sizeof marshal.message, "Quarter %d, %s: %s", p.number,
                          p.role == PART_DEXTER ? "dexter" : "sinister", message);
        else {
            const char* names[] = {"Quarter", "Dexter", "Sinister", "Escutcheon", "Over all"};
            std::snprintf(marshal.message, sizeof marshal.message, "%s: %s", names[p.role],
                          message);
        }
        return; // the error's word stays for the caller
    }
    pipeline.syntax_error = error_before;
    copy_bounded(pipeline.syntax_word, sizeof pipeline.syntax_word, word_before);
    copy_bounded(pipeline.syntax_suggestion, sizeof pipeline.syntax_suggestion, suggestion_before);
}

// The area of quarter n (1..count) of `whole`: two rows of count / 2.
coat_area quarter_area(coat_area whole, int n, int count) {
    int columns = count / 2;
    int column = (n - 1) % columns, row = (n - 1) / columns;
    coat_area a;
    a.x = int16_t(whole.x + column * whole.w / columns);
    a.w = int16_t(whole.x + (column + 1) * whole.w / columns - a.x);
    a.y = int16_t(whole.y + row * whole.h / 2);
    a.h = int16_t(whole.y + (row + 1) * whole.h / 2 - a.y);
    return a;
}

// Where a phrase of words starts in text[begin, end), case aside, as a whole
// word; -1 when it is not there.
int find_phrase(const char* text, int begin, int end, const char* phrase) {
    int n = int(std::strlen(phrase));
    for (int i = begin; i + n <= end; ++i) {
        bool word_first = std::isalpha(static_cast<unsigned char>(phrase[0]));
        if (word_first && i > begin && std::isalpha(static_cast<unsigned char>(text[i - 1])))
            continue;
        if (strncasecmp(text + i, phrase, size_t(n)) != 0) continue;
        if (i + n < end && std::isalpha(static_cast<unsigned char>(text[i + n]))) continue;
        return i;
    }
    return -1;
}

// The dexter half of `whole` (the viewer's left), or its sinister half.
coat_area half_area(coat_area whole, bool sinister) {
    coat_area a = whole;
    a.w = int16_t(whole.w / 2);
    if (sinister) {
        a.x = int16_t(whole.x + a.w);
        a.w = int16_t(whole.w - a.w);
    }
    return a;
}

// One quarter's text into its area: "X impaling Y" makes its two halves
// (each numbered as the quarter), any other text one coat filling it.
void read_quarter(reading& r, int begin, int end, coat_area area, coat_part_role role, int number,
                  int sub) {
    int at = find_phrase(r.line, begin, end, "impaling");
    if (at < 0 || role != PART_QUARTER) {
        coat_part* p = add_part(r, role, area, number, sub);
        if (p) interpret_part(r, *p, r.line, begin, end);
        return;
    }
    coat_part* dexter = add_part(r, PART_DEXTER, half_area(area, false), number, sub);
    if (dexter) interpret_part(r, *dexter, r.line, begin, at);
    coat_part* sinister = add_part(r, PART_SINISTER, half_area(area, true), number, sub);
    if (sinister) interpret_part(r, *sinister, r.line, at + 8, end);
}

// "as the first", "as the second grand quarter": the number of the quarter
// whose text this one repeats, or 0.
int repeats(const char* text, int begin, int end) {
    tokens ts;
    split_tokens(text, begin, end, ts);
    if (ts.count >= 3 && ts.count <= 5 && is(ts.t[0], "as") && is(ts.t[1], "the"))
        return ordinal(ts.t[2]);
    return 0;
}

// Reads a quarterly of coats from text[begin, end) into `whole`; false when
// the text is no quarterly of coats (nothing added).
bool read_quarterly(reading& r, int begin, int end, coat_area whole, coat_part_role role) {
    const char* text = r.line;
    tokens ts;
    split_tokens(text, begin, end, ts);
    int count = 0;
    int first = quarterly_opening(ts, 0, count);
    if (first < 0) return false;

    segment segs[MAX_SEGMENTS];
    int n = 0;
    unsigned outer_seen = 0, inner_seen = 0;
    int grand = -1; // the quartered grand quarter being read, as a segment
    int highest = 0;
    for (int i = first; i < ts.count && n < MAX_SEGMENTS;) {
        unsigned numbers = 0;
        int after = may_start(ts, i) ? number_run(ts, i, numbers) : i;
        bool inner = grand >= 0 && (numbers & inner_seen) == 0 && inner_seen != 0x1e;
        bool outer = (numbers & outer_seen) == 0;
        if (after == i || !(inner || outer)) {
            ++i;
            continue;
        }
        if (n > 0) segs[n - 1].end = ts.t[i].begin;
        segment& s = segs[n++];
        s = segment{};
        s.numbers = numbers;
        s.begin = after < ts.count ? ts.t[after].begin : end;
        s.end = end;
        if (inner) {
            s.outer = grand + 1;
            inner_seen |= numbers;
        } else {
            grand = -1;
            outer_seen |= numbers;
            for (int q = 1; q <= MAX_NUMBER; ++q)
                if (numbers & (1u << q)) highest = q > highest ? q : highest;
            // "1st and 4th grand quarters, quarterly, 1 and 4 ...": its own
            // quarters follow.
            int inner_count = 0;
            int inner_first = quarterly_opening(ts, after, inner_count);
            if (inner_first > 0) {
                s.quartered = true;
                grand = n - 1;
                inner_seen = 0;
                after = inner_first;
            }
        }
        i = after;
    }
    if (n == 0) return false;
    if (count == 0) count = highest <= 4 ? 4 : highest <= 6 ? 6 : 8;

    int placed[MAX_SEGMENTS];    // the first part each segment's text was read into
    int made[MAX_SEGMENTS] = {}; // how many parts it made: two when its quarter is impaled
    for (int& p : placed) p = -1;
    for (int k = 0; k < n; ++k) {
        const segment& s = segs[k];
        if (s.quartered) continue;
        for (int q = 1; q <= MAX_NUMBER; ++q) {
            if (!(s.numbers & (1u << q))) continue;
            int sb = s.begin, se = s.end;
            int again = repeats(text, sb, se);
            // A quarter "as the first" takes that quarter's text (quartered or not).
            const segment* source = &s;
            if (again)
                for (int o = 0; o < n; ++o)
                    if (segs[o].outer == 0 && o != k && (segs[o].numbers & (1u << again)) &&
                        !(s.outer))
                        source = &segs[o];
            // A text placed before is not read again: the part repeats it
            // (both halves, when the quarter is impaled).
            auto place = [&](const segment& from, coat_area area, int number, int sub) {
                int earlier = placed[&from - segs];
                if (earlier < 0) {
                    placed[&from - segs] = r.out->part_count;
                    read_quarter(r, from.begin, from.end, area, role, number, sub);
                    made[&from - segs] = r.out->part_count - placed[&from - segs];
                    return;
                }
                int halves = made[&from - segs];
                for (int h = 0; h < halves; ++h) {
                    const coat_part& e = r.out->parts[earlier + h];
                    coat_area a = area;
                    if (halves == 2) a = half_area(area, h == 1);
                    coat_part* p = add_part(r, e.role, a, number, sub);
                    if (!p) return;
                    p->arms = e.arms;
                    p->read = e.read;
                    p->palar_cut = e.palar_cut;
                    p->same_as = int16_t(earlier + h);
                }
            };
            if (s.outer) {
                const segment& g = segs[s.outer - 1];
                for (int outer_q = 1; outer_q <= MAX_NUMBER; ++outer_q)
                    if (g.numbers & (1u << outer_q))
                        place(s, quarter_area(quarter_area(whole, outer_q, count), q, 4), outer_q,
                              q);
            } else if (source->quartered) {
                int gi = int(source - segs);
                for (int o = gi + 1; o < n && segs[o].outer == gi + 1; ++o)
                    for (int sub = 1; sub <= 4; ++sub)
                        if (segs[o].numbers & (1u << sub))
                            place(segs[o], quarter_area(quarter_area(whole, q, count), sub, 4), q,
                                  sub);
            } else if (q <= count) {
                place(*source, quarter_area(whole, q, count), q, 0);
            }
        }
        // The quarters of a grand quarter "as the first" were placed with it.
    }
    return true;
}

// One side of an impalement, or the main coat beneath an escutcheon: a
// quarterly of coats in the area, or one coat filling it.
void read_area(reading& r, int begin, int end, coat_area area, coat_part_role role) {
    cut_blanks(r.line, begin, end);
    if (read_quarterly(r, begin, end, area, role)) return;
    coat_part* p = add_part(r, role, area, 0, 0);
    if (p) interpret_part(r, *p, r.line, begin, end);
}

// The escutcheon over all: where its phrase starts and where its coat's text
// begins; false when there is none.
bool find_pretence(const char* text, int begin, int end, int& at, int& coat_begin) {
    static const char* const openings[] = {
        "over all on an escutcheon of pretence",
        "overall on an escutcheon of pretence",
        "over all an escutcheon of pretence",
        "on an escutcheon of pretence",
        "upon an escutcheon of pretence",
        "an escutcheon of pretence",
        "over all an inescutcheon of",
        "overall an inescutcheon of",
        "over all an escutcheon of",
        "overall an escutcheon of",
        "over all upon an escutcheon of pretence",
    };
    at = -1;
    for (const char* o : openings) {
        int i = find_phrase(text, begin, end, o);
        if (i >= 0 && (at < 0 || i < at)) {
            at = i;
            coat_begin = i + int(std::strlen(o));
        }
    }
    if (at < 0) return false;
    // "... of pretence the arms of ...": the arms are what follows.
    int arms = find_phrase(text, coat_begin, end, "the arms of");
    if (arms >= 0 && arms - coat_begin < 3) coat_begin = arms + 11;
    return true;
}

// A label or other charge over a whole marshalled coat: "; over all a label
// of three points argent" or "; a label ..." after the last part.
bool find_overlay(const char* text, int begin, int end, int& at, int& coat_begin) {
    at = -1;
    for (const char* o :
         {"; over all", "; overall", ", over all", "; a label", ", over all a label"}) {
        int i = find_phrase(text, begin, end, o);
        if (i >= 0 && (at < 0 || i < at)) {
            at = i;
            coat_begin = o[2] == 'a' && o[3] == ' ' ? i + 2 : i + int(std::strlen(o));
        }
    }
    return at >= 0;
}

// Whether the "impaling" at `at` lies inside one quarter of a quarterly of
// coats ("Quarterly, 1st X impaling Y; 2nd Z ..."): the text before it opens
// a quarterly, and the text after it, itself no quarterly, numbers a further
// quarter. "Quarterly, 1st and 4th X; 2nd and 3rd Y impaling Z" impales the
// whole.
bool impales_a_quarter(const char* text, int begin, int at, int end) {
    tokens before, after;
    split_tokens(text, begin, at, before);
    int count = 0;
    if (quarterly_opening(before, 0, count) < 0) return false;
    split_tokens(text, at + 8, end, after);
    if (quarterly_opening(after, 0, count) >= 0) return false;
    for (int i = 1; i < after.count; ++i) {
        unsigned numbers = 0;
        if (after.t[i].separator != 0 && number_run(after, i, numbers) != i) return true;
    }
    return false;
}

// Reads the halves of "X impaling Y" or "Per pale, dexter X, sinister Y";
// false when the text is neither.
bool read_impalement(reading& r, int begin, int end, coat_area whole) {
    const char* text = r.line;
    coat_area dexter = whole, sinister = whole;
    dexter.w = int16_t(whole.w / 2);
    sinister.x = int16_t(whole.x + dexter.w);
    sinister.w = int16_t(whole.w - dexter.w);
    int at = find_phrase(text, begin, end, "impaling");
    if (at >= 0 && impales_a_quarter(text, begin, at, end)) return false;
    if (at >= 0) {
        int after = at + 8;
        int sb = after, se = end;
        cut_blanks(text, sb, se);
        read_area(r, begin, at, dexter, PART_DEXTER);
        // "impaling the same": the dexter's text again.
        while (se > sb && text[se - 1] == '.') --se;
        if (se - sb == 8 && strncasecmp(text + sb, "the same", 8) == 0)
            read_area(r, begin, at, sinister, PART_SINISTER);
        else
            read_area(r, after, end, sinister, PART_SINISTER);
        return true;
    }
    tokens ts;
    split_tokens(text, begin, end, ts);
    int i = 0;
    if (i < ts.count && (is(ts.t[i], "party") || is(ts.t[i], "parted"))) ++i;
    if (!(i + 2 < ts.count && is(ts.t[i], "per") && is(ts.t[i + 1], "pale") &&
          is(ts.t[i + 2], "dexter")))
        return false;
    int dexter_begin = ts.t[i + 2].end;
    for (int k = i + 3; k < ts.count; ++k)
        if (is(ts.t[k], "sinister") && ts.t[k].separator != 0) {
            read_area(r, dexter_begin, ts.t[k].begin, dexter, PART_DEXTER);
            read_area(r, ts.t[k].end, end, sinister, PART_SINISTER);
            return true;
        }
    return false;
}

// Where "X quartering Y" names its second coat: the position of
// "quartering", or -1 when the text is no such pair (no coat follows it, or
// "a quartering granted" names the piece rather than the marshalling).
int quartering_at(const char* text, int begin, int end) {
    int at = find_phrase(text, begin, end, "quartering");
    if (at < 0) return -1;
    int sb = at + 10, se = end;
    cut_blanks(text, sb, se);
    if (se <= sb || !std::isalpha(static_cast<unsigned char>(text[sb]))) return -1;
    tokens before, after;
    split_tokens(text, begin, at, before);
    if (before.count == 0 || is(before.t[before.count - 1], "a")) return -1;
    split_tokens(text, sb, se, after);
    // "quartering second ...; third ...": quarters numbered after it;
    // "quartering the last": no coat of its own.
    if (after.count > 0 && (ordinal(after.t[0]) > 0 || is(after.t[0], "the"))) return -1;
    return at;
}

// "X quartering Y": quarterly, X in the first and fourth quarters and Y in
// the second and third.
void read_quartering(reading& r, int begin, int at, int end, coat_area whole) {
    int sb = at + 10, se = end;
    cut_blanks(r.line, sb, se);
    for (int q = 1; q <= 4; ++q) {
        coat_part* p = add_part(r, PART_QUARTER, quarter_area(whole, q, 4), q, 0);
        if (!p) return;
        bool first = q == 1 || q == 4;
        interpret_part(r, *p, r.line, first ? begin : sb, first ? at : se);
    }
}

} // namespace

int interpret_marshalled() {
    static char line[RECORD_LINE_SIZE];
    copy_bounded(line, sizeof line, pipeline.record_line);
    line[RECORD_LINE_SIZE - 1] = 0;
    int end = int(std::strlen(line));
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r')) --end;
    int begin = 0;
    while (begin < end && line[begin] == ' ') ++begin;
    int name_end = begin;
    while (name_end < end && line[name_end] != ' ') ++name_end;

    reading r;
    r.line = line;
    r.name_end = name_end;
    r.out = &blazon_marshal;
    blazon_marshal.part_count = 0;
    marshal.message[0] = 0;

    // The main coat ends where an escutcheon over all or an overlay begins.
    int main_end = end;
    int pretence_at = -1, pretence_begin = 0, overlay_at = -1, overlay_begin = 0;
    if (find_pretence(line, name_end, end, pretence_at, pretence_begin)) main_end = pretence_at;
    find_overlay(line, name_end, main_end, overlay_at, overlay_begin);
    // After an escutcheon, a label over the whole still follows.
    int pretence_end = end;
    if (pretence_at >= 0) {
        int o = -1, ob = 0;
        if (find_overlay(line, pretence_begin, end, o, ob)) {
            pretence_end = o;
            overlay_at = o, overlay_begin = ob;
        }
    }
    int body_end = overlay_at >= 0 && overlay_at < main_end ? overlay_at : main_end;

    coat_area whole;
    tokens ts;
    split_tokens(line, name_end, body_end, ts);
    int count = 0;
    bool quarterly = quarterly_opening(ts, 0, count) >= 0;
    bool impaled = find_phrase(line, name_end, body_end, "impaling") >= 0;
    if (!impaled) {
        int i = 0;
        if (i < ts.count && (is(ts.t[i], "party") || is(ts.t[i], "parted"))) ++i;
        impaled = i + 2 < ts.count && is(ts.t[i], "per") && is(ts.t[i + 1], "pale") &&
                  is(ts.t[i + 2], "dexter");
    }
    int quartering = !quarterly && !impaled ? quartering_at(line, name_end, body_end) : -1;
    // Only a marshalled coat takes an overlay: "over all a bend" on a single
    // coat keeps its meaning, and so does an escutcheon that is no coat.
    if (!quarterly && !impaled && quartering < 0 && pretence_at < 0) return -1;
    if (!quarterly && !impaled && quartering < 0) body_end = main_end, overlay_at = -1;

    bool read = false;
    if (impaled) read = read_impalement(r, name_end, body_end, whole);
    if (!read && quarterly) read = read_quarterly(r, name_end, body_end, whole, PART_QUARTER);
    if (!read && quartering >= 0) {
        read_quartering(r, name_end, quartering, body_end, whole);
        read = true;
    }
    if (!read) read_area(r, name_end, body_end, whole, PART_QUARTER);
    if (pretence_at >= 0) {
        coat_area centre;
        centre.w = 94, centre.h = 80;
        centre.x = int16_t((whole.w - centre.w) / 2), centre.y = 80;
        coat_part* p = add_part(r, PART_PRETENCE, centre, 0, 0);
        if (p) interpret_part(r, *p, line, pretence_begin, pretence_end);
    }
    if (overlay_at >= 0) {
        // The overlay's charges on a field of its own, which is not painted.
        int ob = overlay_begin, oe = overlay_at < main_end ? main_end : end;
        if (pretence_at >= 0 && overlay_at > pretence_at) oe = end;
        char text[RECORD_LINE_SIZE];
        cut_blanks(line, ob, oe);
        std::snprintf(text, sizeof text, "%.*s Argent %.*s\n", name_end, line, oe - ob, line + ob);
        coat_part* p = add_part(r, PART_OVERLAY, whole, 0, 0);
        if (p) {
            static char overlay_line[RECORD_LINE_SIZE];
            copy_bounded(overlay_line, sizeof overlay_line, text);
            reading o = r;
            o.line = overlay_line;
            int oname = name_end;
            interpret_part(o, *p, overlay_line, oname + 1, int(std::strlen(overlay_line)));
            r.error_part = o.error_part;
        }
    }

    // The whole coat: the line as typed in the prompt strip, no painting of
    // its own; the words not understood are those of its parts.
    copy_bounded(pipeline.record_line, RECORD_LINE_SIZE, line);
    int noted = pipeline.not_understood_count;
    prepare_words();
    pipeline.not_understood_count = noted;
    blazon_coat.field.kind = FIELD_TINCTURE;
    blazon_coat.countercharged = false;
    blazon_coat.marshalled = &blazon_marshal;
    blazon.word_count = 0;
    blazon.coat_drawn = 1;
    if (r.error_part < 0) return 0;
    pipeline.syntax_error = marshal.message;
    return 1;
}
