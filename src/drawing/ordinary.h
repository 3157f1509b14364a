// The ordinaries and the divided fields (draw_ordinary), and a field strewn
// fretty (draw_fretty). The field parser calls them once the field's colours
// are known.
#pragma once

// Draws the ordinary of ordinary_type in the current group's tincture; with
// `partition` 1, divides the field per ordinary_type in field_colour_1 and
// field_colour_2 instead. Not drawn yet: the ordinary drawers come later.
void draw_ordinary(int partition);
// Strews the field fretty in the current group's tincture. Not drawn yet.
void draw_fretty();
