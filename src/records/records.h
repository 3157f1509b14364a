// The blazon records: the built-in file of names and blazons, which is only
// read, and the user file, to which typed blazons are saved and from which
// they are deleted. Each is a text file of records with a name index that
// maps every family name to the byte position of its record. At most one
// pair is open at a time, the one being browsed.
//
// Record file format (blazons.txt, ublazons.txt), one record a line:
//
//   Field        Size            Content
//   name         1..99 bytes     one word, a capital letter and small ones ("Smith")
//   blank        1 byte          ' '
//   blazon       free text       as typed, first letter capital, the rest small
//   line end     1 byte          '\n' (a '\r' before it is read as if absent)
//
// A record is read as at most 199 bytes including its line feed; the rest of
// a longer line is never read, since records are only reached through the
// index. Index entries: key = the name, record_pos = the byte offset at
// which the record's line begins. The user file's lines lie in the order
// they were saved, or in key order after a deletion.
//
// Files while a user record is deleted: "ublazons.tmp" and "tunames.idx" are
// the new pair, written completely and flushed before either is renamed over
// the old one; the text file goes first. Opening the user pair finishes such
// a deletion (only "tunames.idx" left: the text is already new) or drops it
// ("ublazons.tmp" still there: the old pair is untouched), so the user file
// always holds either the old or the new records.
//
// The text file is the record of truth. Whenever the pair is opened, its
// index is walked and checked against the text: every entry must point at
// the start of a line whose first word is its key, and every line with a
// name must have exactly one entry. When they disagree the index is built
// afresh from the text ("unames.tmp", renamed over "unames.idx"). A last line
// without its line feed is kept when it reads as a record; otherwise it is
// moved to "ublazons.bad". "ublazons.lck" beside the pair carries an advisory
// lock: one program at a time writes the pair, the others only browse it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "index/index.h"

// The program's names of the record files.
constexpr const char BUILTIN_TEXT[] = "blazons.txt";
constexpr const char BUILTIN_INDEX[] = "names.idx";
constexpr const char USER_TEXT[] = "ublazons.txt";
constexpr const char USER_INDEX[] = "unames.idx";
constexpr const char NEW_USER_TEXT[] = "ublazons.tmp";
constexpr const char NEW_USER_INDEX[] = "tunames.idx";
// Where an index rebuilt from the user's text file is written before it
// replaces "unames.idx".
constexpr const char REBUILT_USER_INDEX[] = "unames.tmp";
// Lines of the text file that cannot be records (a torn last line) are kept here.
constexpr const char BAD_USER_LINES[] = "ublazons.bad";
// The lock file of the user pair.
constexpr const char USER_LOCK[] = "ublazons.lck";

constexpr int RECORD_READ_MAX = 199; // the longest record read, line feed included
constexpr int TYPED_NAME_MAX = 25;   // characters typed for a name or search letters
constexpr int TYPED_BLAZON_MAX = 120;

// Which pair is being browsed (the main loop's browse source).
enum browse_kind : int16_t { browse_none = 0, browse_builtin = 1, browse_user = 2 };

// What the user is told once about the user pair (bits of records.notices).
constexpr int NOTICE_INDEX_REBUILT = 1; // the index was built afresh from the text
constexpr int NOTICE_LINE_MOVED = 2;    // a torn last line went to "ublazons.bad"

// What a file looked like when the pair was last checked or written by us.
struct file_stamp {
    bool exists;
    int64_t device, inode, size, modified_ns;
    bool operator==(const file_stamp&) const = default;
};

// The bytes a save overwrote in the user index, to put back when it fails.
struct index_undo {
    index_file_layer below; // the file layer underneath
    int file;               // the index file being changed, 0 when none
    long old_size;          // its length before the save
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> kept; // position, old bytes
};

struct records_state {
    std::FILE* browse_file;    // the open text file of the browse source, or null
    index_handle browse_index; // the open name index of the browse source
    index_entry current_entry; // the entry last returned; its key carries the search key
    bool position_on_entry;    // the index position stands on current_entry (not before
                               // the first entry), so the next entry may not sort before it
    long step_budget;          // more entries than the index file could hold: size / 9
    long steps_left;           // forward steps left since the last search or step back;
                               // running out means a damaged tree that goes round
    index_entry shown_entry;   // the entry of the coat on screen, for deleting it
    bool shown_valid;          // shown_entry belongs to the coat on screen
    char typed_blazon[TYPED_BLAZON_MAX + 1]; // the blazon typed after F2
    // Tests stop the program at a file operation to see what a stop
    // leaves: when above 0, counted down by every file operation of a save
    // or a deletion, and the process ends at once when it reaches 0.
    long stop_countdown;
    bool lock_held;           // this process holds the user pair's lock
    int lock_handle;          // the lock file while it is held
    bool checked_valid;       // the stamps below describe the pair as last checked
    file_stamp checked_text;  // "ublazons.txt" then
    file_stamp checked_index; // "unames.idx" then
    long checked_entries;     // the entries (and record lines) the checked pair holds
    int notices;              // NOTICE_* bits not yet shown
    index_undo undo;          // a save's change of the index, while it runs
    // Called after a browsed coat is painted, before its pause (the program
    // names there the words it did not understand); null for nothing.
    void (*coat_painted)();
};

extern records_state records;

// ---- what the user file's operations come to

// The outcome of opening, saving into or deleting from the user pair; the
// application tells the user each one but `done`.
enum class user_file_code {
    done,              // opened; nothing to tell
    saved,             // the record was saved
    deleted,           // the record was deleted
    in_use,            // another program holds the pair's lock
    cannot_write,      // a write failed (error: why, or 0 when nothing said)
    changed,           // the pair changed since it was checked: nothing deleted
    index_unreadable,  // the index cannot be walked whole: nothing deleted
    not_deletable,     // the coat on screen is no record of the pair
    cannot_open_text,  // "ublazons.txt" cannot be read or made
    cannot_open_index, // "unames.idx" cannot be opened or made
    cannot_rebuild,    // the index could not be built afresh (error: why)
};

struct user_file_report {
    user_file_code code;
    int error; // the errno value a cannot_write or cannot_rebuild names
};

// ---- the files

enum class open_result { opened, no_text, no_index };

// Opens "names.idx" and "blazons.txt" as the browse pair.
open_result open_builtin_file();
// Opens the user pair for browsing, creating what is missing, after
// checking the index against the text (rebuilt when they disagree); `done`
// when it is open.
user_file_report open_user_pair();
enum class pair_check { sound, rebuilt, unchecked, failed };
// Makes the user pair ready: finishes or drops a stopped deletion, creates
// what is missing, moves a torn last line that is no record aside, checks
// the index against the text and rebuilds it when they disagree. A pair
// checked before and not changed since is not read again. Only the holder of
// the lock writes anything; another program gets `unchecked` for a pair that
// disagrees. With `failed`, `why` says what went wrong.
pair_check prepare_user_pair(user_file_report& why);
// Takes the user pair's lock when it is free; false when another program
// holds it (true also when no lock file can be made: the writes then say why).
bool take_user_lock();
void release_user_lock();
// Notes the pair as it is on the disk now as checked, holding `entries`.
void note_pair_checked(long entries);
// The pair is as it was when last checked or written by this program.
bool pair_unchanged();
void close_browse_files();
bool browse_files_open();
// Finishes or drops a deletion that was stopped half-way (see above).
void recover_user_pair();
// Builds "unames.idx" afresh from the records in "ublazons.txt"; 1 on success.
int rebuild_user_index();
// The name a line of a record file begins with: its first word, up to a
// blank, a carriage return, a NUL or the line's end, at most 99 characters.
// Returns its length; 0 for a line that holds no record.
int line_key(const char* line, size_t length, char* key);

// Reads the record at `position` of `file`: at most 199 bytes up to and
// including the line feed, a carriage return before it dropped and NUL bytes
// read as blanks. Returns the length, 0 when nothing can be read.
int read_record(std::FILE* file, int32_t position, char* dest, int size);
// One file operation of a save or a deletion (see stop_countdown).
void record_file_step();

// ---- browsing and locating

// First letter upper case, every other letter lower case (ASCII only).
void capitalise(char* text);
// Clears the shield and forgets the coat that was on it.
void clear_shown_coat();
// Positions the browse index before the closest name at or after the
// starting letters (capitalised here); 1 when the next show_next_record
// shows it, 0 when every name sorts before them.
int locate_letters(char* letters);
// Shows the next record; 1 when one was shown or skipped, 0 at the end, on a
// damaged index, or when the pipeline rejected its blazon (its syntax error
// is then in pipeline.syntax_error for the caller to show).
int show_next_record();
// Steps back twice and shows the next record: the one before the record on
// screen, or the first record again at the start.
int show_previous_record();
// The first record shown at start-up: the first name not before a random
// two-letter key; false when every name sorts before it.
bool show_random_record();
// Writes the family name letter-spaced and centred above the shield.
void write_family_name(const char* name);

// ---- the user file

enum class save_result { saved, not_saved };

// Appends the record "name blazon_text" and its key to the user pair;
// `saved`, or why not, with the pair as it was.
user_file_report append_user_record(const char* name, const char* blazon_text);
// Removes the record on screen from the user pair; `deleted` (the browse
// pair is then closed), or why not, with the pair as it was.
user_file_report delete_shown_record();
