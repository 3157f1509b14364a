// The dialogues of the record files: typing a blazon and saving it (F2),
// locating a name (F3, F4), deleting the coat on screen (F7), and what the
// user is told of each outcome the records report.
#pragma once

#include "records/records.h"

// Tells the user what an operation on the user pair came to (nothing for
// `done`); `name` is the family name a save names.
void show_user_file_report(user_file_report report, const char* name);
// Shows, once, what the checks of the user pair did to it (records.notices).
void show_user_file_notices();

// Opens the user pair for browsing (see open_user_pair); says why and
// returns 0 when it cannot.
int open_user_file();
// Asks for starting letters and positions the browse index before the
// closest name; 1 when the next show_next_record shows it, 0 when cancelled
// or nothing matches (which is said).
int locate_record();
// Reads a typed family name and blazon as the window does: each with its
// first letter in capitals and every other letter in small ones (in place:
// the blazon is saved so), then puts the record line together for the
// interpreter. varloms-render reads its NAME and BLAZON through this too, so
// that --explain tells what the window would read.
void set_typed_record_line(char* name, char* blazon);
// The F2 dialogue: name, blazon, the coat, then the offer to save it. A save
// that cannot be made says why and leaves the coat on the screen.
save_result enter_blazon();
// Asks "Save this Blazon?" and, for yes, saves the typed blazon under the
// family name of the coat on screen, telling the outcome.
save_result save_dialog();
// The F7 dialogue for the given browse source; 1 when a record was deleted
// (the browse pair is then closed).
int delete_dialog(browse_kind source);
// Removes the record on screen from the user pair and tells the outcome; 1
// on success.
int delete_user_record();
