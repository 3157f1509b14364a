// Placement of finished groups: as an ordinary, or as charges at the places
// their number and the ordinary they relate to call for.
#pragma once

// Places group group_index and adds its painting to the coat; the grammar calls it for each group
// it finishes.
void place_group();
// Records the charge at charge_x, charge_y in the coat, chooses its picture
// file, and lists its painting.
void place_charge();
// Whether the picture file at the program's path `path` ("pics\\lion.blz")
// is there to be read.
bool picture_file_there(const char* path);
// The width in pixels and the rows of the picture file at `path`, from the
// two bytes of its header; false when it does not open or is empty.
bool picture_file_box(const char* path, int& width, int& rows);
// The group's charges on the ordinary of type ordinary_type, or in the
// position of that type (in chief, in base ...).
void place_on_ordinary();
// The group's charges around the ordinary of type ordinary_type.
void place_between();
// The general arrangements of 2 to 12 charges.
void arrange_charges();
// The group's charge strewn over the whole field in a staggered grid.
void place_semy();
// n charges evenly round the bordure.
void place_round_bordure(int n);
// n charges, 5 to 12, in the usual arrangement of their number.
void draw_many(int n);
