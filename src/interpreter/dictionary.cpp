#include "interpreter/dictionary.h"

#include <cctype>
#include <cstring>

#include "interpreter/dictionary_source.h"
#include "interpreter/model.h"
#include "interpreter/text.h"
#include "platform/system.h"

dictionary_state dictionary = {{}, nullptr, {}, false};

namespace {

int16_t le16(const uint8_t* p) {
    return int16_t(p[0] | p[1] << 8);
}
} // namespace

int open_dictionary() {
    char path[HOST_PATH_SIZE] = "";
    host_path("words.idx", path, sizeof path);
    dictionary.index_open = index_open(path, &dictionary.words_index, 1) == 1;
    host_path("dict.wrd", path, sizeof path);
    // The dictionary is only read, so it is opened for reading alone: it may
    // be installed where the user cannot write.
    dictionary.dict_file = std::fopen(path, "rb");
    if (!dictionary.index_open || !dictionary.dict_file) {
        close_dictionary();
        return 0;
    }
    return 1;
}

void close_dictionary() {
    if (dictionary.index_open) index_close(&dictionary.words_index);
    dictionary.index_open = false;
    if (dictionary.dict_file) std::fclose(dictionary.dict_file);
    dictionary.dict_file = nullptr;
}

const char* split_word(const char* text) {
    const char* end = text;
    while (*end && *end != ' ') ++end;
    int n = blazon.word_count;
    add_word(text, end);
    // The mark of text the source could not read keeps its stops: a word no
    // dictionary holds, named as it was printed.
    size_t length = size_t(end - text);
    if (n >= 0 && n < MAX_WORDS && length == std::strlen(ILLEGIBLE_MARK) &&
        std::strncmp(text, ILLEGIBLE_MARK, length) == 0)
        copy_bounded(blazon.words[n], WORD_SIZE, ILLEGIBLE_MARK);
    return end;
}

const char* skip_blanks(const char* text) {
    while (*text == ' ') ++text;
    return text;
}

void classify_words() {
    int count = blazon.word_count < MAX_WORDS ? blazon.word_count : MAX_WORDS;
    for (int i = 0; i < count; ++i) {
        index_entry entry{};
        std::memcpy(entry.key, blazon.words[i], WORD_SIZE - 1);
        blazon.word_category[i] = CATEGORY_UNKNOWN;
        if (!dictionary.index_open || !dictionary.dict_file) continue;
        if (index_find(&entry, &dictionary.words_index) != 1) continue;
        if (std::fseek(dictionary.dict_file, entry.record_pos, SEEK_SET) != 0 ||
            std::fread(dictionary.dict_record, 1, DICT_RECORD_SIZE, dictionary.dict_file) !=
                DICT_RECORD_SIZE)
            continue; // a record past the end of the file: the word stays unknown
        int category = le16(dictionary.dict_record + DICT_CATEGORY_AT);
        if (category == CATEGORY_STORED_UNDEFINED) {
            blazon.word_category[i] = CATEGORY_UNDEFINED;
            continue;
        }
        blazon.word_category[i] = int16_t(category);
        blazon.word_value[i] = le16(dictionary.dict_record + DICT_VALUE_AT);
        blazon.word_value2[i] = le16(dictionary.dict_record + DICT_VALUE2_AT);
    }
    // "Three roundels gules": the roundel is of the tincture that follows it,
    // as a torteau is of gules.
    for (int i = 0; i + 1 < count; ++i)
        if (blazon.word_category[i] == CATEGORY_ROUNDEL &&
            blazon.word_value2[i] == ROUNDEL_OF_TINCTURE_AFTER &&
            blazon.word_category[i + 1] == CATEGORY_COLOR)
            blazon.word_value[i] = blazon.word_value[i + 1];
}

namespace {

// The edits that turn a into b: letters put in, taken out, changed, or two
// neighbours swapped; stops counting past `limit` (returns limit + 1).
int edit_distance(const char* a, const char* b, int limit) {
    constexpr int N = INDEX_KEY_MAX + 1;
    int la = int(std::strlen(a)), lb = int(std::strlen(b));
    if (la >= N || lb >= N) return limit + 1;
    if (la - lb > limit || lb - la > limit) return limit + 1;
    static int d[N + 1][N + 1];
    for (int i = 0; i <= la; ++i) d[i][0] = i;
    for (int j = 0; j <= lb; ++j) d[0][j] = j;
    for (int i = 1; i <= la; ++i) {
        int row_best = limit + 1;
        for (int j = 1; j <= lb; ++j) {
            int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int v = d[i - 1][j - 1] + cost;
            if (d[i - 1][j] + 1 < v) v = d[i - 1][j] + 1;
            if (d[i][j - 1] + 1 < v) v = d[i][j - 1] + 1;
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1] &&
                d[i - 2][j - 2] + 1 < v)
                v = d[i - 2][j - 2] + 1;
            d[i][j] = v;
            if (v < row_best) row_best = v;
        }
        if (row_best > limit) return limit + 1;
    }
    return d[la][lb] <= limit ? d[la][lb] : limit + 1;
}

} // namespace

bool suggest_word(const char* word, char* out, size_t size) {
    if (size) out[0] = 0;
    if (!dictionary.index_open || !word[0] || !size) return false;
    // The dictionary's words are in small letters; the word may not be.
    char small[INDEX_KEY_MAX + 1];
    int length = 0;
    for (; word[length] && length < INDEX_KEY_MAX; ++length)
        small[length] = char(std::tolower(static_cast<unsigned char>(word[length])));
    small[length] = 0;
    if (length < 3) return false; // too short for a miss to say anything
    const int limit = length <= 4 ? 1 : 2;
    int best = limit + 1;
    if (index_first(&dictionary.words_index) != 1) return false;
    index_entry entry{};
    while (index_next(&entry, &dictionary.words_index) == 1) {
        int d = edit_distance(small, entry.key, limit);
        if (d == 0) return false; // the word is known after all
        if (d < best) {
            best = d;
            std::snprintf(out, size, "%s", entry.key);
        }
    }
    return best <= limit;
}
