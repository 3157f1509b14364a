// The user file: a typed blazon drawn and offered for saving (F2), and the
// record on screen deleted again (F7). Saving appends a line to
// "ublazons.txt" and a key to "unames.idx". Deleting writes a new pair,
// "ublazons.tmp" and "tunames.idx", in key order without the record, flushes
// both to the disk and renames each over its old file, text first; opening
// the user pair later finishes or drops a deletion that was stopped between
// (see recover_user_pair), so the old records or the new ones are always
// there whole.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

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

bool flush_to_disk(const char* path) {
    int fd = ::open(path, O_RDONLY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Appends the record "name blazon\n" and its key to the user pair, opened
// here and closed again. not_saved (after a message) when the line or the
// key could not be written.
save_result append_user_record(const char* name, const char* blazon_text) {
    recover_user_pair();
    std::FILE* text = std::fopen(USER_TEXT, "r+b");
    index_handle index{};
    bool have_index;
    if (text) {
        have_index = index_open(USER_INDEX, &index, 1) && !index.damaged;
        if (!have_index) {
            if (index.file > 0) index_close(&index);
            // The records already there stay reachable by their names.
            have_index =
                rebuild_user_index() && index_open(USER_INDEX, &index, 1) && !index.damaged;
        }
    } else {
        text = std::fopen(USER_TEXT, "w+b");
        if (!text) return save_result::no_user_file;
        have_index = index_create(USER_INDEX, &index, 1);
    }
    bool written = std::fseek(text, 0, SEEK_END) == 0;
    long position = written ? std::ftell(text) : -1;
    // A file whose last line lost its line feed (cut short, or edited) would
    // run that line into the new record.
    if (written && position > 0 && std::fseek(text, position - 1, SEEK_SET) == 0) {
        int last = std::getc(text);
        std::fseek(text, 0, SEEK_END);
        if (last != '\n') {
            record_file_step();
            written = std::fputc('\n', text) != EOF;
            position = std::ftell(text);
        }
    }
    written = written && position >= 0 && position <= INT32_MAX;
    if (written) {
        record_file_step();
        written = std::fprintf(text, "%s %s\n", name, blazon_text) > 0 && std::fflush(text) == 0;
    }
    bool closed = std::fclose(text) == 0;
    if (!written || !closed) {
        if (index.file > 0) index_close(&index);
        show_message(MESSAGE_ERROR, "Could not write user file!");
        return save_result::not_saved;
    }
    index_entry entry{};
    copy_bounded(entry.key, sizeof entry.key, name);
    entry.record_pos = int32_t(position);
    record_file_step();
    bool added = have_index && index_insert(&entry, &index) == 1;
    if (index.file > 0) {
        record_file_step();
        added = index_close(&index) == 1 && added;
    }
    if (!added) show_message(MESSAGE_ERROR, "Could not add key to index!");
    return save_result::saved;
}

// Writes the new user pair without `gone` into "ublazons.tmp" and
// "tunames.idx"; false when the old index is damaged, `gone` is not in it, or
// a file fails.
bool write_new_pair(const index_entry& gone) {
    std::remove(NEW_USER_TEXT);
    std::remove(NEW_USER_INDEX);
    record_file_step();
    std::FILE* text = std::fopen(NEW_USER_TEXT, "w+b");
    if (!text) return false;
    index_handle index{};
    record_file_step();
    bool ok = index_create(NEW_USER_INDEX, &index, 1) == 1;
    bool found = false;
    long budget = records.step_budget;
    char line[RECORD_LINE_SIZE + 1];
    index_entry entry{}, before{};
    bool first = true;
    if (ok && index_first(&records.browse_index) == 1) {
        while (index_next(&entry, &records.browse_index) == 1) {
            // A damaged tree that goes round, or hands out names out of
            // order, would make the new pair lose or repeat records: the
            // old pair is then kept as it is.
            if (--budget < 0 || (!first && index_compare_keys(entry.key, before.key) < 0)) {
                ok = false;
                break;
            }
            first = false;
            before = entry;
            if (!found && entry.record_pos == gone.record_pos &&
                std::strcmp(entry.key, gone.key) == 0) {
                found = true;
                continue;
            }
            int n = read_record(records.browse_file, entry.record_pos, line, RECORD_READ_MAX + 1);
            if (n == 0) continue; // nothing there to keep
            // A line cut at the longest record keeps its own line end.
            if (line[n - 1] != '\n') {
                line[n++] = '\n';
                line[n] = 0;
            }
            long position = std::ftell(text);
            if (position < 0 || position > INT32_MAX) {
                ok = false;
                break;
            }
            record_file_step();
            if (std::fwrite(line, 1, size_t(n), text) != size_t(n)) {
                ok = false;
                break;
            }
            index_entry copy{};
            std::memcpy(copy.key, entry.key, sizeof copy.key);
            copy.record_pos = int32_t(position);
            if (index_insert(&copy, &index) != 1) {
                ok = false;
                break;
            }
        }
    }
    record_file_step();
    ok = std::fclose(text) == 0 && ok;
    if (index.file > 0) {
        record_file_step();
        ok = index_close(&index) == 1 && ok;
    }
    ok = ok && found;
    if (ok) {
        record_file_step();
        ok = flush_to_disk(NEW_USER_INDEX);
    }
    if (!ok) {
        std::remove(NEW_USER_TEXT);
        std::remove(NEW_USER_INDEX);
    }
    return ok;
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
    if (result != save_result::no_user_file) restore_status_panel();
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

int delete_dialog(int source) {
    question_box();
    int deleted = 0;
    if (source == SOURCE_USER && records.shown_valid) {
        outtextxy(10, 25, "Delete this blazon? ");
        moveto(178, 25);
        if (ask_yes()) deleted = delete_user_record();
    } else if (source == SOURCE_BUILTIN) {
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
    if (!records.shown_valid || !browse_files_open() || !write_new_pair(records.shown_entry)) {
        show_message(MESSAGE_ERROR, "Unable to delete!");
        return 0;
    }
    // The text file first: once it is in place the deletion has happened,
    // and the index flushed beside it follows even after a stop.
    record_file_step();
    if (!commit_file(NEW_USER_TEXT, USER_TEXT)) {
        std::remove(NEW_USER_TEXT);
        std::remove(NEW_USER_INDEX);
        show_message(MESSAGE_ERROR, "Unable to delete!");
        return 0;
    }
    record_file_step();
    commit_file(NEW_USER_INDEX, USER_INDEX);
    close_browse_files();
    show_message(MESSAGE_PLAIN, "Deleted from user file.");
    return 1;
}
