// Saving the coat on the screen as a 16-colour PCX picture in the current
// directory, named after the family: F10 in the main loop, whose dialogue
// is the application's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int PCX_HEADER_SIZE = 128;
constexpr int PCX_FIRST_BYTE_COLUMN = 3; // shield_left / 8
constexpr int PCX_BYTES_PER_PLANE = 35;  // byte columns 3 up to (not including) 38
constexpr int PCX_ROW_BYTES = 4 * PCX_BYTES_PER_PLANE;
constexpr int PCX_NAME_LETTERS = 6; // letters of the family name in the file name
constexpr int PCX_NAME_SIZE = PCX_NAME_LETTERS + 2 + 4 + 1; // letters, digits, ".pcx", NUL

// What saving the picture came to.
enum class pcx_outcome {
    saved,         // written (or, for the name, one is free)
    unusable_name, // the family name cannot stand in a file name
    names_taken,   // every number from 00 to 99 is taken
    write_failed,  // the file could not be written whole
};

// The name the shield area is saved under: "<first six letters of
// family_name><two digits>.pcx", the first number from 00 that is free; in
// `name` also when none is (the last one tried) or the name is unusable.
pcx_outcome pcx_pick_name(const char* family_name, char name[PCX_NAME_SIZE]);
// Writes the shield area as it is on the screen now as `name`, whole or not
// at all.
pcx_outcome pcx_write(const char* name);

// The parts of the file, apart so that they can be checked on their own.
// The 128-byte header, with `palette` (EGA colour values) as its colour map.
void pcx_header(const uint8_t palette[16], uint8_t header[PCX_HEADER_SIZE]);
// Appends one row (its 140 plane bytes) in the run-length code.
void pcx_encode_row(const uint8_t row[PCX_ROW_BYTES], std::vector<uint8_t>& out);
// The whole file for the shield area of the screen as it is now.
std::vector<uint8_t> pcx_image();
// The file name for family_name with the number 00; false when the name
// holds a character that cannot stand in a file name here ('/' or '\').
bool pcx_base_name(const char* family_name, char name[PCX_NAME_SIZE]);
// Counts the name's two digits up past every name that exists; false when
// all hundred exist.
bool pcx_free_name(char name[PCX_NAME_SIZE]);
