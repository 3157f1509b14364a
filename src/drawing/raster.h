// The lowest layer of the drawing engine. Every field, ordinary and charge
// ends in paint_span, which paints one run of a shield row in the tincture
// of the current group: plain colours by a line of the graphics layer, the
// furs, vair, chequy and the semés pixel by pixel from their tiles, and
// "Counterchanged" by swapping the first two tinctures named wherever the
// colour buffer recorded one of them. Beside it, the edge list: a scan-line
// filler for areas bounded by straight lines.
//
// Coordinates are shield coordinates (0..280 across, 0..240 down); plain runs
// rely on the shield viewport (24, 105)-(304, 345) with clipping being the
// current viewport.
#pragma once

#include <cstdint>
#include <vector>

constexpr int EDGE_ROWS = 241; // shield rows 0..240
constexpr int EDGE_UNSET = -1;
constexpr uint8_t NOTHING_RECORDED = 9; // colour-buffer byte of a pixel not painted

struct raster_state {
    // One byte per shield pixel, at y * shield_width + x: the tincture code
    // last painted there while recording is on (the blazon is countercharged).
    // Allocated once by the main loop; empty before that, and then nothing is
    // recorded or read.
    std::vector<uint8_t> colour_buffer;
    int32_t colour_buffer_size = 0;     // shield_width x shield_height + 280: one spare row
    int32_t colour_buffer_pos = 0;      // running offset of the pixel paint_span is at
    int16_t edge_left[EDGE_ROWS] = {};  // first crossing of each row, EDGE_UNSET when none
    int16_t edge_right[EDGE_ROWS] = {}; // second crossing, EDGE_UNSET when none
    int16_t pattern_phase = 0;          // 1 when the row being painted is in an unshifted tile band
    // The pixels counterchanged in the turn being painted, one byte each as
    // the colour buffer (1: swapped), so that a piece painted over itself (a
    // bordure's corners, where its sides meet) swaps each once only.
    std::vector<uint8_t> swapped;
    bool swapped_this_turn = false;
};

extern raster_state raster;

// Allocates the colour buffer and fills it with NOTHING_RECORDED; 1 when
// done, 0 when the memory could not be had.
int allocate_colour_buffer();
// Gives the colour buffer back (at shut-down).
void free_colour_buffer();
// Fills the colour buffer with NOTHING_RECORDED, before a countercharged coat.
void clear_colour_buffer();
// Ends a painting turn for counterchanging: the pixels it swapped read as
// their new tinctures from now on, and may be swapped again.
void end_counterchanging_turn();

// Paints row y from x1 towards x2 in the turn's tincture (ega.now). Plain
// tinctures paint x1..x2 but record x1..x2-1; patterned ones paint and record
// x1..x2-1, and at least x1. Rows above the shield are ignored.
void paint_span(int x1, int y, int x2);
// Whether paint_span paints the tincture code as a plain run (x1 to x2, both
// included): the plain tinctures and the codes it shows in Or. Patterned
// runs paint x1 up to but not including x2.
bool paints_plain(int tincture);
// Paints a run in the given tincture; the method follows the current group's
// tincture, which differs from the argument only while counterchanging.
void paint_pattern_span(int x1, int y, int x2, int tincture);
// Sets one screen pixel (absolute coordinates) to a colour number; pixels
// outside the shield area are left alone.
void ega_plot_pixel(int screen_x, int screen_y, int colour);

// The scan-line fill: reset, add the bounding segments, fill.
void edge_list_reset();
void edge_list_add_line(int x1, int y1, int x2, int y2);
// Paints every row that a segment crossed, between its two crossings; a row
// crossed once is painted from -1 to that crossing.
void edge_list_fill();
