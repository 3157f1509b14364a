// The dialogues of the output keys: saving the shield as a PCX picture
// (F10) and printing the coat (F9), with what the user is told of each.
#pragma once

// F10: asks "Save this Coat-of-Arms?" in the status panel and, for "y",
// saves the shield area as "<first six letters of family_name><two
// digits>.pcx", the first number from 00 that is free. Tells in the panel
// when nothing could be saved (every number taken, a name the file system
// refuses, a failed write).
void save_pcx(const char* family_name);

// F9: asks whether to print and whether the printer prints colour, waits for
// a ready printer, and prints when `enabled` (a coat is on the screen); with
// 0 the questions are asked and nothing is printed. The name band is read
// from the screen above the shield, where the family name is written. A
// printer that cannot be opened, or a print that cannot be written whole,
// is reported with the system's reason.
void print_coat(int enabled);
