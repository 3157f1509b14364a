#include "interpreter/dictionary.h"

#include <cstring>

#include "interpreter/dictionary_source.h"
#include "interpreter/model.h"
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
    add_word(text, end);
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
}
