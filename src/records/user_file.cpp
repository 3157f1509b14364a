// The user file: a typed blazon saved (F2), and the record on screen
// deleted again (F7); the dialogues around them, and what the user is told
// of the outcome, are the application's. Saving appends a line to
// "ublazons.txt" and a key to "unames.idx". Deleting writes a new pair,
// "ublazons.tmp" and "tunames.idx", in key order without the record, flushes
// both to the disk and renames each over its old file, text first; opening
// the user pair later finishes or drops a deletion that was stopped between
// (see recover_user_pair), so the old records or the new ones are always
// there whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "interpreter/model.h"
#include "platform/system.h"
#include "records/records.h"

namespace {

constexpr user_file_report DONE = {user_file_code::done, 0};

// That the user file could not be written, and why.
user_file_report cannot_write(int error) {
    return {user_file_code::cannot_write, error};
}

// The user pair may be written by this program now (`done`): no other
// program holds its lock, and the files (and the directory, for the new
// files a deletion makes) let it write.
user_file_report may_write_pair(bool directory_too) {
    if (!take_user_lock()) return {user_file_code::in_use, 0};
    for (const char* path : {USER_TEXT, USER_INDEX, "."}) {
        if (path[0] == '.' && !directory_too) continue;
        if (::access(path, W_OK) != 0 && errno != ENOENT) return cannot_write(errno);
    }
    return DONE;
}

// The file layer while a save changes the user index in place: before a
// write lands on bytes the index held, they are kept, so that a save that
// fails half-way (a full disk) can put the index back as it was.
long undo_write(int file, int32_t position, const void* data, int count) {
    index_undo& u = records.undo;
    if (file == u.file && position >= 0 && position < u.old_size && count > 0) {
        long keep = std::min<long>(count, u.old_size - position);
        std::vector<uint8_t> old(size_t(keep), 0);
        u.below.read(file, position, old.data(), int(keep));
        u.kept.push_back({position, std::move(old)});
    }
    return u.below.write(file, position, data, count);
}

int undo_open(const char* path) {
    int file = records.undo.below.open(path);
    if (file > 0 && std::strcmp(path, USER_INDEX) == 0) records.undo.file = file;
    return file;
}

void start_index_undo() {
    index_undo& u = records.undo;
    u.below = idx.files;
    u.file = 0;
    u.kept.clear();
    struct stat st {};
    u.old_size = ::stat(USER_INDEX, &st) == 0 ? long(st.st_size) : 0;
    idx.files.open = undo_open;
    idx.files.write = undo_write;
}

// Ends the undo; with `put_back` the kept bytes go back, newest first, and
// the index is cut to its old length.
void end_index_undo(bool put_back) {
    index_undo& u = records.undo;
    idx.files = u.below;
    if (put_back) {
        int file = idx.files.open(USER_INDEX);
        if (file > 0) {
            for (auto k = u.kept.rbegin(); k != u.kept.rend(); ++k)
                idx.files.write(file, k->first, k->second.data(), int(k->second.size()));
            idx.files.close(file);
        }
        if (::truncate(USER_INDEX, off_t(u.old_size)) != 0) records.checked_valid = false;
    }
    u.file = 0;
    u.kept.clear();
}

} // namespace

// The pair is opened here and closed again. Every write goes through the
// index file layer, so that a test can make the disk full at any of them;
// when one fails the line is cut off again and the index put back, so the
// pair is as it was. A stop between the writes leaves a line without its
// entry, or a damaged index, which the next opening rebuilds from the text.
user_file_report append_user_record(const char* name, const char* blazon_text) {
    user_file_report why = may_write_pair(false);
    if (why.code != user_file_code::done) return why;
    if (prepare_user_pair(why) == pair_check::failed) return why;
    int file = idx.files.open(USER_TEXT);
    if (file <= 0) return cannot_write(errno);
    long size = idx.files.size(file);
    // A file whose last line lost its line feed would run that line into
    // the new record.
    char last = '\n';
    if (size > 0 && idx.files.read(file, int32_t(size - 1), &last, 1) != 1) size = -1;
    std::string line = last == '\n' ? "" : "\n";
    long position = size + long(line.size());
    line += std::string(name) + " " + blazon_text + "\n";
    errno = 0;
    record_file_step();
    bool written =
        size >= 0 && position <= INT32_MAX &&
        idx.files.write(file, int32_t(size), line.data(), int(line.size())) == long(line.size());
    int error = errno;
    written = idx.files.close(file) == 0 && written;
    if (!written) {
        if (!error) error = errno;
        if (size >= 0 && ::truncate(USER_TEXT, off_t(size)) != 0) records.checked_valid = false;
        return cannot_write(error);
    }
    index_entry entry{};
    copy_bounded(entry.key, sizeof entry.key, name);
    entry.record_pos = int32_t(position);
    start_index_undo();
    index_handle index{};
    errno = 0;
    record_file_step();
    bool added =
        index_open(USER_INDEX, &index, 1) && !index.damaged && index_insert(&entry, &index) == 1;
    error = errno;
    if (index.file > 0) {
        record_file_step();
        added = index_close(&index) == 1 && added;
        if (!error) error = errno;
    }
    end_index_undo(!added);
    if (!added) {
        if (::truncate(USER_TEXT, off_t(size)) != 0) records.checked_valid = false;
        return cannot_write(error);
    }
    note_pair_checked(records.checked_entries + 1);
    return {user_file_code::saved, 0};
}

namespace {

// Why a new pair could not be written.
enum class new_pair { written, not_found, unreadable, write_failed };

// Copies the whole line at `position` of `from` to the end of `to` byte for
// byte, ending it with a line feed where it had none (the last line); false
// when nothing can be read there (read_ok false) or the write fails. A
// carriage return stays: the record reads as it did (dropping it here would
// take one more off a line that ends in several each time).
bool copy_line(std::FILE* from, int32_t position, std::FILE* to, bool& read_ok) {
    std::string line;
    read_ok = std::fseek(from, position, SEEK_SET) == 0;
    for (int c = read_ok ? std::getc(from) : EOF; c != EOF && c != '\n'; c = std::getc(from))
        line += char(c);
    if (!read_ok || std::ferror(from) || (line.empty() && std::feof(from))) {
        read_ok = false;
        return false;
    }
    line += '\n';
    return std::fwrite(line.data(), 1, line.size(), to) == line.size();
}

// Writes the new user pair without `gone` into "ublazons.tmp" and
// "tunames.idx". Anything but `written` leaves the old pair untouched: the
// old index cannot be walked whole (a read error, a damaged tree, fewer
// entries than the check found), `gone` is not in it, or a file fails.
new_pair write_new_pair(const index_entry& gone) {
    std::remove(NEW_USER_TEXT);
    std::remove(NEW_USER_INDEX);
    record_file_step();
    std::FILE* text = std::fopen(NEW_USER_TEXT, "w+b");
    if (!text) return new_pair::write_failed;
    index_handle index{};
    record_file_step();
    bool ok = index_create(NEW_USER_INDEX, &index, 1) == 1;
    bool found = false, readable = true;
    long budget = records.step_budget, walked = 0;
    index_entry entry{}, before{};
    bool first = true;
    if (ok && index_first(&records.browse_index) != 1) readable = false;
    while (ok && readable && index_next(&entry, &records.browse_index) == 1) {
        ++walked;
        // A damaged tree that goes round, or hands out names out of
        // order, would make the new pair lose or repeat records.
        if (--budget < 0 || (!first && index_compare_keys(entry.key, before.key) < 0)) {
            readable = false;
            break;
        }
        first = false;
        before = entry;
        if (!found && entry.record_pos == gone.record_pos &&
            std::strcmp(entry.key, gone.key) == 0) {
            found = true;
            continue;
        }
        long position = std::ftell(text);
        if (position < 0 || position > INT32_MAX) {
            ok = false;
            break;
        }
        record_file_step();
        bool read_ok = true;
        if (!copy_line(records.browse_file, entry.record_pos, text, read_ok)) {
            if (!read_ok) readable = false;
            ok = false;
            break;
        }
        index_entry copy{};
        std::memcpy(copy.key, entry.key, sizeof copy.key);
        copy.record_pos = int32_t(position);
        if (index_insert(&copy, &index) != 1) ok = false;
    }
    // The walk ended on a read error, not at the end of the index, or found
    // fewer entries than the pair was checked to hold.
    if (readable && ok && (idx.last_failed || walked != records.checked_entries)) readable = false;
    record_file_step();
    ok = std::fflush(text) == 0 && ok;
    ok = std::fclose(text) == 0 && ok;
    int error = errno;
    if (index.file > 0) {
        record_file_step();
        ok = index_close(&index) == 1 && ok;
    }
    if (ok && readable && found) {
        record_file_step();
        ok = flush_file(NEW_USER_INDEX);
    }
    if (!ok || !readable || !found) {
        std::remove(NEW_USER_TEXT);
        std::remove(NEW_USER_INDEX);
    }
    errno = error;
    if (!readable) return new_pair::unreadable;
    if (!ok) return new_pair::write_failed;
    return found ? new_pair::written : new_pair::not_found;
}

} // namespace

user_file_report delete_shown_record() {
    if (!records.shown_valid || !browse_files_open()) return {user_file_code::not_deletable, 0};
    user_file_report why = may_write_pair(true);
    if (why.code != user_file_code::done) return why;
    // The new pair is made from the pair as it was checked when opened; one
    // changed since (by hand, or by a program that did not take the lock)
    // is opened and checked again first.
    if (!pair_unchanged()) return {user_file_code::changed, 0};
    switch (write_new_pair(records.shown_entry)) {
    case new_pair::written: break;
    case new_pair::not_found: return {user_file_code::not_deletable, 0};
    case new_pair::unreadable: return {user_file_code::index_unreadable, 0};
    case new_pair::write_failed: return cannot_write(errno);
    }
    // The text file first: once it is in place the deletion has happened,
    // and the index flushed beside it follows even after a stop.
    record_file_step();
    if (!commit_file(NEW_USER_TEXT, USER_TEXT)) {
        int error = errno;
        std::remove(NEW_USER_TEXT);
        std::remove(NEW_USER_INDEX);
        return cannot_write(error);
    }
    long left = records.checked_entries - 1;
    record_file_step();
    bool index_in_place = commit_file(NEW_USER_INDEX, USER_INDEX);
    close_browse_files();
    // When the index could not be renamed, the next opening finds it under
    // its new name and puts it in place.
    if (index_in_place)
        note_pair_checked(left);
    else
        records.checked_valid = false;
    return {user_file_code::deleted, 0};
}
