// Opening and closing the browse pair, reading one record, and keeping the
// user pair whole: finishing or dropping a deletion that was stopped, and
// rebuilding a lost user index from the text file.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/dialog.h"
#include "platform/system.h"
#include "records/records.h"

records_state records = {};

namespace {

bool file_exists(const char* path) {
    return ::access(path, F_OK) == 0;
}

long file_size(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return -1;
    long size = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    std::fclose(f);
    return size;
}

// An entry takes at least 9 bytes of a block, so an index can hold no more
// entries than its size / 9; a walk that takes more steps goes round a
// damaged tree.
long step_budget(const char* index_path) {
    long size = file_size(index_path);
    return size < 0 ? 0 : size / 9 + 16;
}

void start_browse(std::FILE* text, const char* index_path) {
    records.browse_file = text;
    records.position_on_entry = false;
    records.shown_valid = false;
    records.step_budget = step_budget(index_path);
    records.steps_left = records.step_budget;
}

// The user index, opened for browsing or saving: rebuilt from the text file
// when it cannot be opened (or its root is unreadable) and the text file has
// records; created empty when the text file has none.
int open_user_index() {
    if (index_open(USER_INDEX, &records.browse_index, 1)) {
        if (!records.browse_index.damaged) return 1;
        index_close(&records.browse_index);
    }
    if (file_size(USER_TEXT) > 0) {
        if (!rebuild_user_index()) return 0;
        if (!index_open(USER_INDEX, &records.browse_index, 1)) return 0;
        if (!records.browse_index.damaged) return 1;
        index_close(&records.browse_index);
        return 0;
    }
    return index_create(USER_INDEX, &records.browse_index, 1);
}

} // namespace

void record_file_step() {
    if (records.stop_countdown > 0 && --records.stop_countdown == 0) std::_Exit(3);
}

int read_record(std::FILE* file, int32_t position, char* dest, int size) {
    if (!file || position < 0 || size < 2) return 0;
    if (std::fseek(file, position, SEEK_SET) != 0) return 0;
    int limit = size - 1 < RECORD_READ_MAX ? size - 1 : RECORD_READ_MAX;
    int n = 0;
    while (n < limit) {
        int c = std::getc(file);
        if (c == EOF) break;
        // Text with NUL bytes in it would end early everywhere after here.
        dest[n++] = c == 0 ? ' ' : char(c);
        if (c == '\n') break;
    }
    if (n >= 2 && dest[n - 1] == '\n' && dest[n - 2] == '\r') {
        dest[n - 2] = '\n';
        --n;
    }
    dest[n] = 0;
    return n;
}

open_result open_builtin_file() {
    close_browse_files();
    // The built-in pair is data of the program's, read from its data directory.
    char index_path[HOST_PATH_SIZE], text_path[HOST_PATH_SIZE];
    if (!host_path(BUILTIN_INDEX, index_path, sizeof index_path) ||
        !host_path(BUILTIN_TEXT, text_path, sizeof text_path))
        return open_result::no_index;
    // Without its index the built-in file cannot be reached at all.
    if (!index_open(index_path, &records.browse_index, 0)) return open_result::no_index;
    std::FILE* text = std::fopen(text_path, "rb");
    if (!text) {
        index_close(&records.browse_index);
        return open_result::no_text;
    }
    start_browse(text, index_path);
    return open_result::opened;
}

int open_user_file() {
    close_browse_files();
    recover_user_pair();
    std::FILE* text = std::fopen(USER_TEXT, "rb");
    bool created = false;
    if (!text) {
        std::FILE* empty = std::fopen(USER_TEXT, "wb");
        if (empty) std::fclose(empty);
        text = std::fopen(USER_TEXT, "rb");
        created = text != nullptr;
    }
    if (!text) {
        show_message(MESSAGE_ERROR, "Can't open user file!");
        return 0;
    }
    // An index left without its text file points into nothing; kept, its
    // entries would point into the records saved from now on.
    bool index_ready =
        created ? index_create(USER_INDEX, &records.browse_index, 1) == 1 : open_user_index() == 1;
    if (!index_ready) {
        std::fclose(text);
        show_message(MESSAGE_ERROR, "Can't open user index!");
        return 0;
    }
    start_browse(text, USER_INDEX);
    return 1;
}

bool browse_files_open() {
    return records.browse_file != nullptr;
}

void close_browse_files() {
    if (records.browse_index.file > 0) index_close(&records.browse_index);
    records.browse_index.file = 0;
    if (records.browse_file) std::fclose(records.browse_file);
    records.browse_file = nullptr;
    records.position_on_entry = false;
    records.shown_valid = false;
}

void recover_user_pair() {
    if (file_exists(NEW_USER_TEXT)) {
        // Stopped before the text file was replaced: the old pair is whole.
        std::remove(NEW_USER_TEXT);
        std::remove(NEW_USER_INDEX);
    } else if (file_exists(NEW_USER_INDEX)) {
        // Stopped between the two renames: the text file is already the new
        // one, and its index, flushed before, goes with it.
        commit_file(NEW_USER_INDEX, USER_INDEX);
    }
    std::remove(REBUILT_USER_INDEX);
}

int rebuild_user_index() {
    std::FILE* text = std::fopen(USER_TEXT, "rb");
    if (!text) return 0;
    index_handle rebuilt{};
    if (!index_create(REBUILT_USER_INDEX, &rebuilt, 1)) {
        std::fclose(text);
        return 0;
    }
    bool ok = true;
    long start = 0, at = 0;
    index_entry entry{};
    int key_length = 0;
    bool in_key = true, line_empty = true;
    for (int c = std::getc(text);; c = std::getc(text)) {
        if (c == EOF || c == '\n') {
            if (!line_empty && key_length > 0 && start <= INT32_MAX) {
                entry.key[key_length] = 0;
                entry.record_pos = int32_t(start);
                if (index_insert(&entry, &rebuilt) != 1) ok = false;
            }
            if (c == EOF) break;
            start = at + 1;
            key_length = 0;
            in_key = true;
            line_empty = true;
        } else {
            line_empty = false;
            if (c == ' ' || c == '\r' || c == 0)
                in_key = false;
            else if (in_key && key_length < INDEX_KEY_MAX)
                entry.key[key_length++] = char(c);
        }
        ++at;
    }
    std::fclose(text);
    if (!index_close(&rebuilt)) ok = false;
    if (ok) ok = commit_file(REBUILT_USER_INDEX, USER_INDEX);
    if (!ok) std::remove(REBUILT_USER_INDEX);
    return ok ? 1 : 0;
}
