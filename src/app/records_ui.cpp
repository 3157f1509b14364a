// The dialogues of the record files: the prompts for a typed blazon and for
// starting letters, the questions before saving and deleting, and the
// messages for what the records report.
#include "app/records_ui.h"

#include <cstdio>
#include <cstring>

#include "app/ui.h"
#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace {

// What the user is told of each outcome: a message of one line (second
// null) or of two.
struct report_message {
    user_file_code code;
    int kind;
    const char* first;
    const char* second;
};

const report_message REPORT_MESSAGES[] = {
    {user_file_code::saved, MESSAGE_PLAIN, "Saved in user file:", nullptr}, // and the name
    {user_file_code::deleted, MESSAGE_PLAIN, "Deleted from user file.", nullptr},
    {user_file_code::in_use, MESSAGE_ERROR, "User file in use by", "another Varloms."},
    {user_file_code::cannot_write, MESSAGE_ERROR, "Cannot write user file:", nullptr}, // and why
    {user_file_code::changed, MESSAGE_ERROR, "User file has changed:", "nothing was deleted."},
    {user_file_code::index_unreadable, MESSAGE_ERROR,
     "User index unreadable:", "nothing was deleted."},
    {user_file_code::not_deletable, MESSAGE_ERROR, "Unable to delete!", nullptr},
    {user_file_code::cannot_open_text, MESSAGE_ERROR, "Can't open user file!", nullptr},
    {user_file_code::cannot_open_index, MESSAGE_ERROR, "Can't open user index!", nullptr},
    {user_file_code::cannot_rebuild, MESSAGE_ERROR, "Can't rebuild user index:", nullptr}, // why
};

// The second line of a message that carries a text of its own.
const char* carried_text(user_file_report report, const char* name) {
    switch (report.code) {
    case user_file_code::saved: return name;
    case user_file_code::cannot_write:
        return report.error ? std::strerror(report.error) : "a write failed.";
    case user_file_code::cannot_rebuild: return std::strerror(report.error);
    default: return nullptr;
    }
}

// A one-line report in the question's box ("Sorry, ..."), waiting for a key.
void sorry(const char* first, int first_y, const char* second) {
    outtextxy(10, first_y, first);
    if (second) outtextxy(10, 20, second);
    outtextxy(10, 45, "  Press any key.");
    read_key();
}

} // namespace

void show_user_file_report(user_file_report report, const char* name) {
    for (const report_message& m : REPORT_MESSAGES) {
        if (m.code != report.code) continue;
        const char* second = m.second ? m.second : carried_text(report, name);
        if (second)
            show_message_lines(m.kind, m.first, second);
        else
            show_message(m.kind, m.first);
        return;
    }
}

void show_user_file_notices() {
    int notices = records.notices;
    records.notices = 0;
    if (notices & NOTICE_LINE_MOVED)
        show_message_lines(MESSAGE_PLAIN, "A torn last line was", "moved to ublazons.bad.");
    if (notices & NOTICE_INDEX_REBUILT) show_message(MESSAGE_PLAIN, "User index was rebuilt.");
}

int open_user_file() {
    user_file_report report = open_user_pair();
    show_user_file_report(report, "");
    return report.code == user_file_code::done ? 1 : 0;
}

int locate_record() {
    clear_prompt_strip(0);
    clear_shown_coat();
    setviewport(0, 0, 639, geometry.shield_top, 1);
    setcolor(0);
    moveto(10, 20);
    outtext("  Enter starting letter(s): ");
    char letters[TYPED_NAME_MAX + 1];
    if (input_line(letters, TYPED_NAME_MAX) != 0) {
        clear_prompt_strip(0);
        set_shield_viewport();
        return 0;
    }
    if (locate_letters(letters)) return 1;
    show_message(MESSAGE_ERROR, "Unable to locate!");
    clear_prompt_strip(0);
    return 0;
}

save_result save_dialog() {
    panel_box();
    save_result result = save_result::not_saved;
    if (ask_yes("Save this Blazon? ", 162)) {
        panel_box();
        user_file_report report = append_user_record(pipeline.current_name, records.typed_blazon);
        show_user_file_report(report, pipeline.current_name);
        if (report.code == user_file_code::saved) result = save_result::saved;
    }
    reframe_panel();
    return result;
}

void set_typed_record_line(char* name, char* blazon) {
    capitalise(name);
    capitalise(blazon);
    // A name and blazon longer than a record line are cut, the line feed
    // with them, as a record read from a file is.
    int length = std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "%s %s\n", name, blazon);
    if (length >= RECORD_LINE_SIZE) pipeline.record_line[RECORD_LINE_SIZE - 1] = 0;
}

save_result enter_blazon() {
    clear_prompt_strip(0);
    clear_shown_coat();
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
    // The name as typed: interpreting puts only its letters in its place,
    // and a corrected blazon goes with the name typed.
    char typed_name[NAME_SIZE];
    copy_bounded(typed_name, sizeof typed_name, name);
    for (;;) {
        copy_bounded(name, NAME_SIZE, typed_name);
        if (!records.typed_blazon[0]) {
            clear_prompt_strip(0);
            set_shield_viewport();
            return save_result::not_saved;
        }
        set_typed_record_line(name, records.typed_blazon);
        set_shield_viewport();
        int rejected = interpret_blazon();
        paint_coat(blazon_coat);
        if (rejected == 0) break;
        show_syntax_error();
        // The blazon comes back in the entry line to be corrected; Esc
        // gives it up.
        setviewport(0, 0, 639, geometry.shield_top, 1);
        clear_prompt_strip(0);
        setcolor(0);
        moveto(10, 20);
        outtext("  Enter name: ");
        outtext(typed_name);
        moveto(10, 35);
        outtext("  Enter blazon: ");
        if (input_line(records.typed_blazon, TYPED_BLAZON_MAX, true) != 0)
            records.typed_blazon[0] = 0;
    }
    show_not_understood();
    // The pipeline kept the letters of the first word as the name; a name
    // typed without letters would be saved as no name at all, and its
    // record read back with the blazon's first word as the name.
    if (!pipeline.current_name[0]) copy_bounded(pipeline.current_name, NAME_SIZE, "Unnamed");
    write_family_name(pipeline.current_name);
    return save_dialog();
}

int delete_dialog(browse_kind source) {
    panel_box();
    int deleted = 0;
    if (source == browse_user && records.shown_valid) {
        if (ask_yes("Delete this blazon? ", 178)) deleted = delete_user_record();
    } else if (source == browse_builtin) {
        sorry("Sorry, can ONLY delete", 10, "from User file!");
    } else {
        // Nothing browsed, or the coat on screen is not a record of the
        // user file (the browse went past it to a record that cannot be read).
        sorry("Sorry, no blazon selected.", 20, nullptr);
    }
    reframe_panel();
    return deleted;
}

int delete_user_record() {
    user_file_report report = delete_shown_record();
    show_user_file_report(report, "");
    return report.code == user_file_code::deleted ? 1 : 0;
}
