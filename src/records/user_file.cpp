// The user file: a typed blazon drawn and offered for saving (F2), and the
// record on screen deleted again (F7). Saving appends a line to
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

#include "drawing/geometry.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "interpreter/text.h"
#include "platform/console.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "records/records.h"

namespace {

void clear_prompt_strip(int top_row) {
    clear_text_rows(0, top_row, 79, 6, SCREEN_BACKGROUND_COLOUR);
}

void question_box() {
    draw_box(STATUS_PANEL_X, STATUS_PANEL_Y, STATUS_PANEL_WIDTH, STATUS_PANEL_HEIGHT, 61);
    setcolor(0);
}

void restore_status_panel() {
    question_box();
    if (!dialog.status_panel_image.empty())
        putimage(1, 1, dialog.status_panel_image.data(), COPY_PUT);
    set_shield_viewport();
}

// A one-character answer at the current position: yes when it is y or Y.
bool ask_yes() {
    char answer[2];
    input_line(answer, 1);
    return answer[0] == 'y' || answer[0] == 'Y';
}

// Says that the user file could not be written, and why.
void cannot_write(int error) {
    show_records_message(
        MESSAGE_ERROR, "Cannot write user file:", error ? std::strerror(error) : "a write failed.");
}

// The user pair may be written by this program now: no other program holds
// its lock, and the files (and the directory, for the new files a deletion
// makes) let it write. Says why not otherwise.
bool may_write_pair(bool directory_too) {
    if (!take_user_lock()) {
        show_records_message(MESSAGE_ERROR, "User file in use by", "another Varloms.");
        return false;
    }
    for (const char* path : {USER_TEXT, USER_INDEX, "."}) {
        if (path[0] == '.' && !directory_too) continue;
        if (::access(path, W_OK) != 0 && errno != ENOENT) {
            cannot_write(errno);
            return false;
        }
    }
    return true;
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

// Appends the record "name blazon\n" and its key to the user pair, opened
// here and closed again. Every write goes through the index file layer, so
// that a test can make the disk full at any of them; when one fails the
// line is cut off again and the index put back, so the pair is as it was.
// A stop between the writes leaves a line without its entry, or a damaged
// index, which the next opening rebuilds from the text.
save_result append_user_record(const char* name, const char* blazon_text) {
    if (!may_write_pair(false) || prepare_user_pair() == pair_check::failed)
        return save_result::not_saved;
    int file = idx.files.open(USER_TEXT);
    if (file <= 0) {
        cannot_write(errno);
        return save_result::not_saved;
    }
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
        cannot_write(error);
        return save_result::not_saved;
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
        cannot_write(error);
        return save_result::not_saved;
    }
    note_pair_checked(records.checked_entries + 1);
    show_records_message(MESSAGE_PLAIN, "Saved in user file:", name);
    return save_result::saved;
}

// Why a new pair could not be written.
enum class new_pair { written, not_found, unreadable, write_failed };

// Copies the whole line at `position` of `from` to the end of `to`, ending
// it with a line feed (a carriage return before it dropped, as a record is
// read); false when nothing can be read there (read_ok false) or the write
// fails.
bool copy_line(std::FILE* from, int32_t position, std::FILE* to, bool& read_ok) {
    std::string line;
    read_ok = std::fseek(from, position, SEEK_SET) == 0;
    for (int c = read_ok ? std::getc(from) : EOF; c != EOF && c != '\n'; c = std::getc(from))
        line += char(c);
    if (!read_ok || std::ferror(from) || (line.empty() && std::feof(from))) {
        read_ok = false;
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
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

save_result save_dialog() {
    question_box();
    outtextxy(10, 25, "Save this Blazon? ");
    moveto(162, 25);
    save_result result = save_result::not_saved;
    if (ask_yes()) {
        question_box();
        result = append_user_record(pipeline.current_name, records.typed_blazon);
    }
    restore_status_panel();
    return result;
}

save_result enter_blazon() {
    clear_prompt_strip(0);
    clearviewport();
    blazon.coat_drawn = 0;
    records.shown_valid = false;
    char* name = pipeline.current_name;
    for (;;) {
        setviewport(0, 0, 639, geometry.shield_top, 1);
        clear_prompt_strip(0);
        setcolor(0);
        moveto(10, 20);
        outtext("  Enter name: ");
        if (input_line(name, TYPED_NAME_MAX) != 0) {
            clear_prompt_strip(0);
            set_shield_viewport();
            return save_result::not_saved;
        }
        // Only the first word is the name: the others would be read as the
        // start of the blazon (and reject it) once the line is put together.
        const char* first = name;
        while (*first == ' ') ++first;
        size_t length = std::strcspn(first, " ");
        std::memmove(name, first, length);
        name[length] = 0;
        if (!*name) copy_bounded(name, NAME_SIZE, "unnamed");
        capitalise(name);
        moveto(10, 35);
        outtext("  Enter blazon: ");
        if (input_line(records.typed_blazon, TYPED_BLAZON_MAX) == 0) break;
        clear_prompt_strip(2); // Esc: the name is asked again
    }
    if (!records.typed_blazon[0]) {
        clear_prompt_strip(0);
        set_shield_viewport();
        return save_result::not_saved;
    }
    capitalise(records.typed_blazon);
    std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "%.*s %.*s\n", TYPED_NAME_MAX, name,
                  TYPED_BLAZON_MAX, records.typed_blazon);
    set_shield_viewport();
    if (interpret_blazon() != 0) return save_result::not_saved;
    // The pipeline kept the letters of the first word as the name; a name
    // typed without letters would be saved as no name at all, and its
    // record read back with the blazon's first word as the name.
    if (!pipeline.current_name[0]) copy_bounded(pipeline.current_name, NAME_SIZE, "Unnamed");
    write_family_name(pipeline.current_name);
    return save_dialog();
}

int delete_dialog(browse_kind source) {
    question_box();
    int deleted = 0;
    if (source == browse_user && records.shown_valid) {
        outtextxy(10, 25, "Delete this blazon? ");
        moveto(178, 25);
        if (ask_yes()) deleted = delete_user_record();
    } else if (source == browse_builtin) {
        outtextxy(10, 10, "Sorry, can ONLY delete");
        outtextxy(10, 20, "from User file!");
        outtextxy(10, 45, "  Press any key.");
        read_key();
    } else {
        // Nothing browsed, or the coat on screen is not a record of the
        // user file (the browse went past it to a record that cannot be read).
        outtextxy(10, 20, "Sorry, no blazon selected.");
        outtextxy(10, 45, "  Press any key.");
        read_key();
    }
    restore_status_panel();
    return deleted;
}

int delete_user_record() {
    if (!records.shown_valid || !browse_files_open()) {
        show_message(MESSAGE_ERROR, "Unable to delete!");
        return 0;
    }
    if (!may_write_pair(true)) return 0;
    // The new pair is made from the pair as it was checked when opened; one
    // changed since (by hand, or by a program that did not take the lock)
    // is opened and checked again first.
    if (!pair_unchanged()) {
        show_records_message(MESSAGE_ERROR, "User file has changed:", "nothing was deleted.");
        return 0;
    }
    switch (write_new_pair(records.shown_entry)) {
    case new_pair::written: break;
    case new_pair::not_found: show_message(MESSAGE_ERROR, "Unable to delete!"); return 0;
    case new_pair::unreadable:
        show_records_message(MESSAGE_ERROR, "User index unreadable:", "nothing was deleted.");
        return 0;
    case new_pair::write_failed: cannot_write(errno); return 0;
    }
    // The text file first: once it is in place the deletion has happened,
    // and the index flushed beside it follows even after a stop.
    record_file_step();
    if (!commit_file(NEW_USER_TEXT, USER_TEXT)) {
        int error = errno;
        std::remove(NEW_USER_TEXT);
        std::remove(NEW_USER_INDEX);
        cannot_write(error);
        return 0;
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
    show_message(MESSAGE_PLAIN, "Deleted from user file.");
    return 1;
}
