// Opening and closing the browse pair, reading one record, and keeping the
// user pair whole: finishing or dropping a deletion that was stopped,
// checking the index against the text file and rebuilding it from the text,
// and the lock that keeps a second program from writing the pair.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "index/index_check.h"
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

// The whole of a file; false when it cannot be read.
bool read_whole(const char* path, std::string& out) {
    out.clear();
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out.resize(size_t(size));
        ok = size == 0 || std::fread(out.data(), 1, out.size(), f) == out.size();
    }
    std::fclose(f);
    return ok;
}

file_stamp stamp_of(const char* path) {
    struct stat st {};
    if (::stat(path, &st) != 0) return {};
    return {true, int64_t(st.st_dev), int64_t(st.st_ino), int64_t(st.st_size),
            int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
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

// The start of every line of `text` that holds a record, in file order.
std::vector<int32_t> record_lines(const std::string& text) {
    std::vector<int32_t> starts;
    char key[INDEX_KEY_MAX + 1];
    size_t at = 0;
    while (at < text.size() && at <= size_t(INT32_MAX)) {
        const char* line = text.data() + at;
        const void* end = std::memchr(line, '\n', text.size() - at);
        size_t length = end ? size_t(static_cast<const char*>(end) - line) : text.size() - at;
        if (line_key(line, length, key) > 0) starts.push_back(int32_t(at));
        at += length + 1;
    }
    return starts;
}

// The index agrees with the text: as many entries as record lines, each at
// the start of its own line, with that line's name as its key.
bool index_agrees(const std::string& text, const std::vector<int32_t>& starts,
                  const std::vector<index_check_entry>& entries) {
    if (entries.size() != starts.size()) return false;
    std::vector<bool> taken(starts.size(), false);
    char key[INDEX_KEY_MAX + 1];
    for (const index_check_entry& e : entries) {
        auto at = std::lower_bound(starts.begin(), starts.end(), e.record_pos);
        if (at == starts.end() || *at != e.record_pos) return false;
        size_t n = size_t(at - starts.begin());
        if (taken[n]) return false;
        taken[n] = true;
        const char* line = text.data() + *at;
        line_key(line, text.size() - size_t(*at), key);
        if (std::strcmp(key, e.key) != 0) return false;
    }
    return true;
}

// A last line without its line feed (a save or an edit cut short) stays a
// record when it reads as one: a name starting with a letter, a blank, and
// a blazon, all in printable characters.
bool reads_as_record(const char* line, size_t length) {
    if (length < 3 || !std::isalpha(static_cast<unsigned char>(line[0]))) return false;
    const char* blank = static_cast<const char*>(std::memchr(line, ' ', length));
    if (!blank || size_t(blank - line) + 1 >= length || blank[1] == ' ') return false;
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(line[i]) < 32 || static_cast<unsigned char>(line[i]) > 126)
            return false;
    return true;
}

// Moves a torn last line that is no record into "ublazons.bad" (kept there,
// flushed, before the text file is cut), so that nothing is dropped unseen.
void move_torn_line(std::string& text) {
    if (text.empty() || text.back() == '\n') return;
    size_t start = text.rfind('\n');
    start = start == std::string::npos ? 0 : start + 1;
    if (reads_as_record(text.data() + start, text.size() - start)) return;
    std::FILE* bad = std::fopen(BAD_USER_LINES, "ab");
    if (!bad) return;
    bool kept =
        std::fwrite(text.data() + start, 1, text.size() - start, bad) == text.size() - start &&
        std::fputc('\n', bad) != EOF;
    kept = std::fclose(bad) == 0 && kept && flush_file(BAD_USER_LINES);
    if (!kept || ::truncate(USER_TEXT, off_t(start)) != 0) return;
    text.resize(start);
    records.notices |= NOTICE_LINE_MOVED;
}

// Creates "ublazons.txt" empty, and its index empty beside it.
pair_check create_user_pair(bool had_index, user_file_report& why) {
    std::FILE* empty = std::fopen(USER_TEXT, "wb");
    if (!empty || std::fclose(empty) != 0) {
        why = {user_file_code::cannot_open_text, 0};
        return pair_check::failed;
    }
    index_handle index{};
    if (!index_create(USER_INDEX, &index, 1) || !index_close(&index)) {
        why = {user_file_code::cannot_open_index, 0};
        return pair_check::failed;
    }
    note_pair_checked(0);
    // An index left without its text file pointed into nothing; kept, its
    // entries would point into the records saved from now on.
    if (!had_index) return pair_check::sound;
    records.notices |= NOTICE_INDEX_REBUILT;
    return pair_check::rebuilt;
}

pair_check check_user_pair(bool may_write, user_file_report& why) {
    records.checked_valid = false;
    if (may_write) recover_user_pair();
    std::string text, index;
    if (!read_whole(USER_TEXT, text)) {
        if (file_exists(USER_TEXT) || !may_write) {
            why = {user_file_code::cannot_open_text, 0};
            return pair_check::failed;
        }
        return create_user_pair(file_exists(USER_INDEX), why);
    }
    if (may_write) move_torn_line(text);
    std::vector<int32_t> starts = record_lines(text);
    std::vector<index_check_entry> entries;
    bool sound = read_whole(USER_INDEX, index);
    if (sound) {
        index_check_report report = index_check_bytes(
            reinterpret_cast<const uint8_t*>(index.data()), index.size(), &entries);
        sound = report.faults.empty() && index_agrees(text, starts, entries);
    }
    if (sound) {
        note_pair_checked(long(starts.size()));
        return pair_check::sound;
    }
    // Another program holds the pair: it is browsed as it is, and the
    // holder mends it.
    if (!may_write) return pair_check::unchecked;
    // A lost index beside a text file without records is made afresh
    // silently; one that disagrees with records is worth telling.
    bool tell = !starts.empty() || !entries.empty() || file_exists(USER_INDEX);
    if (!rebuild_user_index()) {
        why = {user_file_code::cannot_rebuild, errno};
        return pair_check::failed;
    }
    note_pair_checked(long(starts.size()));
    if (!tell) return pair_check::sound;
    records.notices |= NOTICE_INDEX_REBUILT;
    return pair_check::rebuilt;
}

} // namespace

int line_key(const char* line, size_t length, char* key) {
    int n = 0;
    for (size_t i = 0; i < length && n < INDEX_KEY_MAX; ++i) {
        char c = line[i];
        if (c == ' ' || c == '\r' || c == '\n' || c == 0) break;
        key[n++] = c;
    }
    key[n] = 0;
    return n;
}

void note_pair_checked(long entries) {
    records.checked_text = stamp_of(USER_TEXT);
    records.checked_index = stamp_of(USER_INDEX);
    records.checked_entries = entries;
    records.checked_valid = records.checked_text.exists && records.checked_index.exists;
}

bool pair_unchanged() {
    return records.checked_valid && stamp_of(USER_TEXT) == records.checked_text &&
           stamp_of(USER_INDEX) == records.checked_index;
}

bool take_user_lock() {
    if (records.lock_held) return true;
    int handle = -1;
    switch (lock_file(USER_LOCK, &handle)) {
    case lock_result::taken:
        records.lock_held = true;
        records.lock_handle = handle;
        return true;
    case lock_result::busy: return false;
    case lock_result::unavailable: return true; // nothing here can be written; the writes say so
    }
    return false;
}

void release_user_lock() {
    if (!records.lock_held) return;
    unlock_file(records.lock_handle);
    records.lock_held = false;
    records.checked_valid = false;
}

pair_check prepare_user_pair(user_file_report& why) {
    bool ours = take_user_lock();
    if (ours && pair_unchanged()) return pair_check::sound;
    return check_user_pair(ours, why);
}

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

user_file_report open_user_pair() {
    close_browse_files();
    user_file_report why{user_file_code::done, 0};
    if (prepare_user_pair(why) == pair_check::failed) return why;
    std::FILE* text = std::fopen(USER_TEXT, "rb");
    if (!text) return {user_file_code::cannot_open_text, 0};
    if (!index_open(USER_INDEX, &records.browse_index, 1) || records.browse_index.damaged) {
        if (records.browse_index.file > 0) index_close(&records.browse_index);
        records.browse_index.file = 0;
        std::fclose(text);
        return {user_file_code::cannot_open_index, 0};
    }
    start_browse(text, USER_INDEX);
    return {user_file_code::done, 0};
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
    std::string text;
    if (!read_whole(USER_TEXT, text)) return 0;
    index_handle rebuilt{};
    if (!index_create(REBUILT_USER_INDEX, &rebuilt, 1)) return 0;
    bool ok = true;
    index_entry entry{};
    for (int32_t start : record_lines(text)) {
        line_key(text.data() + start, text.size() - size_t(start), entry.key);
        entry.record_pos = start;
        if (index_insert(&entry, &rebuilt) != 1) ok = false;
    }
    ok = index_close(&rebuilt) == 1 && ok;
    if (ok) ok = commit_file(REBUILT_USER_INDEX, USER_INDEX);
    if (!ok) {
        int saved = errno;
        std::remove(REBUILT_USER_INDEX);
        errno = saved;
    }
    return ok ? 1 : 0;
}
