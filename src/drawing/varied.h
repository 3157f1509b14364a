// The shapes that repeat a simple element: fields of many pieces (gyronny,
// barry, paly, bendy, chevronny), the diminutives (bars, pallets, bendlets,
// chevronnels), cotises, the fret and fretty. All are bands of
// draw_line_band, so they follow the line of partition in force, or fills.
#pragma once

#include "coat/coat.h" // the places of bars and pallets

// Fields of pieces in field_colour_1 and field_colour_2, of
// ega.now.piece_count pieces; reached through draw_ordinary.
void draw_gyronny();
void draw_barry();
void draw_paly();
void draw_bendy();
void draw_chevronny();
// One to three bendlets or chevronnels (charge_count of the group) in the
// group's tincture; reached through draw_ordinary.
void draw_bendlets();
void draw_chevronnels();

// One to three bars, each in the group's own line of partition.
void draw_bars(int place);
// One to three pallets in the line of partition in force.
void draw_pallets(int place);
// The cotises of the fess, bend, bend sinister or chevron in ordinary_type,
// one or two pairs (cotise_count), in cotise_tincture and cotise_line.
// Leaves the group without a tincture (-1).
void draw_cotises();
// A fret: the two diagonals and a lozenge, 10 pixels wide.
void draw_fret();
// The field strewn fretty: ten diagonal bands 10 pixels wide.
void draw_fretty();
// The field quarterly in colour_1 and colour_2 with the line of partition
// in force on one of its lines only: QUARTERLY_LINE_ON_FESS or _ON_PALE.
void draw_quarterly_one_line(int on);
