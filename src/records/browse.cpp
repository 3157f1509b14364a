// Browsing: the records of the open pair one at a time in the order of
// their names, each drawn by the blazon pipeline with the family name
// written above the shield; locating a name by its first letters; and the
// random record shown at start-up.
//
// The index position always stands on current_entry, the entry last
// returned, and show_next_record steps on by one. So the record a search
// found is shown by stepping back once first, and the record before the one
// on screen by stepping back twice; at the first record a step back stays
// before it, which shows the first record again.
#include <cstring>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "interpreter/text.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "records/records.h"

namespace {

// One step of the index, counted against the open's budget; false when the
// budget is spent, which only a damaged tree can make happen.
bool take_step() {
    if (records.steps_left <= 0) return false;
    --records.steps_left;
    return true;
}

// After a search or a step back the walk forwards starts again.
void positioned(bool on_entry) {
    records.position_on_entry = on_entry;
    records.steps_left = records.step_budget;
}

} // namespace

void capitalise(char* text) {
    for (int i = 0; text[i]; ++i) {
        char c = text[i];
        if (i == 0 && c >= 'a' && c <= 'z') text[i] = char(c - 'a' + 'A');
        if (i > 0 && c >= 'A' && c <= 'Z') text[i] = char(c - 'A' + 'a');
    }
}

void write_family_name(const char* name) {
    setviewport(0, 0, 639, geometry.shield_top, 1);
    setcolor(0);
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 2);
    int w = textwidth(name);
    // The doubled width stands for the blanks between the letters, about as
    // wide as a letter, so the spaced-out name comes out centred; a long name
    // starts left of the shield and is clipped only at the screen's edge.
    moveto(geometry.shield_left + (geometry.shield_width - 2 * w) / 2, geometry.shield_top - 30);
    for (int i = 0; name[i]; ++i) {
        char one[2] = {name[i], 0};
        outtext(one);
        outtext(" ");
    }
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    set_shield_viewport();
}

void clear_shown_coat() {
    clearviewport();
    blazon.coat_drawn = 0;
    records.shown_valid = false;
}

int locate_letters(char* letters) {
    capitalise(letters);
    copy_bounded(records.current_entry.key, sizeof records.current_entry.key, letters);
    int16_t found = index_find(&records.current_entry, &records.browse_index);
    if (found == 1 || found == 0) {
        positioned(index_prev(&records.current_entry, &records.browse_index) == 1);
        return 1;
    }
    // Every name sorts before the letters: the position is after the last
    // entry, so a following step reports the end.
    positioned(false);
    return 0;
}

int show_next_record() {
    if (!browse_files_open() || !take_step()) return 0;
    index_entry before = records.current_entry;
    bool ordered = records.position_on_entry;
    if (index_next(&records.current_entry, &records.browse_index) != 1) {
        records.position_on_entry = false;
        return 0;
    }
    records.position_on_entry = true;
    // In a sound index no entry sorts before the one it follows; one that
    // does comes from a damaged tree that would show the same names again.
    if (ordered && index_compare_keys(records.current_entry.key, before.key) < 0) return 0;
    copy_bounded(pipeline.current_name, NAME_SIZE, records.current_entry.key);
    if (read_record(records.browse_file, records.current_entry.record_pos, pipeline.record_line,
                    RECORD_LINE_SIZE) > 0) {
        set_shield_viewport();
        int rejected = interpret_blazon();
        paint_coat(blazon_coat);
        if (rejected != 0) {
            records.shown_valid = false;
            return 0;
        }
        records.shown_entry = records.current_entry;
        records.shown_valid = true;
        write_family_name(pipeline.current_name);
        if (records.coat_painted) records.coat_painted();
    }
    // A record that cannot be read draws nothing and the browse goes on;
    // the coat on screen, if any, is still the one F7 would delete.
    sleep_seconds(2);
    return 1;
}

int show_previous_record() {
    if (!browse_files_open()) return 0;
    bool on_entry = index_prev(&records.current_entry, &records.browse_index) == 1;
    on_entry = index_prev(&records.current_entry, &records.browse_index) == 1 && on_entry;
    positioned(on_entry);
    return show_next_record();
}

bool show_random_record() {
    // Each of the two letters is drawn with the generator seeded afresh from
    // the clock, so within one second both are the same: one of the 25
    // characters "<" to "T". Names start with a capital and go on in small
    // letters, so this is in effect the first name with that initial, and
    // "<" to "@" all give the first name of the file.
    char key[3];
    for (int i = 0; i < 2; ++i) {
        random_seed(unsigned(calendar_time()));
        key[i] = char(60 + random_next() % 25);
    }
    key[2] = 0;
    std::memcpy(records.current_entry.key, key, sizeof key);
    int16_t found = index_find(&records.current_entry, &records.browse_index);
    if (found == 1 || found == 0) {
        positioned(index_prev(&records.current_entry, &records.browse_index) == 1);
        show_next_record();
        return true;
    }
    positioned(false);
    return false;
}
