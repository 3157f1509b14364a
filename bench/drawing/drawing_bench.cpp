// Painting a whole field, row by row through paint_span, as the field parser
// does: a plain tincture (one line a row) and the patterned ones (pixel by
// pixel from their tiles). Aims: a plain field under 50 microseconds, a
// patterned one under 1 ms.
#include <benchmark/benchmark.h>

#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/raster.h"
#include "interpreter/model.h"
#include "platform/graphics.h"

namespace {

void set_up(int tincture, int colour_1, int colour_2) {
    compute_geometry();
    graphics_reset();
    setviewport(24, 105, 304, 345, 1);
    blazon = blazon_model{};
    ega = ega_paint_state{};
    ega.now.tincture = int16_t(tincture);
    ega.now.colour_1 = int16_t(colour_1);
    ega.now.colour_2 = int16_t(colour_2);
}

void paint_field(benchmark::State& state, int tincture, int colour_1, int colour_2, int x2) {
    set_up(tincture, colour_1, colour_2);
    for (auto _ : state) {
        for (int y = 0; y < 240; ++y) paint_span(0, y, x2);
        benchmark::DoNotOptimize(gfx.screen[200][100]);
    }
}

void plain(benchmark::State& state) {
    paint_field(state, TINCTURE_AZURE, 0, 0, 280);
}
void ermine(benchmark::State& state) {
    paint_field(state, TINCTURE_ERMINE, 0, 0, 280);
}
void vair(benchmark::State& state) {
    paint_field(state, TINCTURE_VAIR, 0, 0, 281);
}
void chequy(benchmark::State& state) {
    paint_field(state, TINCTURE_CHEQUY, TINCTURE_OR, TINCTURE_AZURE, 281);
}
// A semé holds colour numbers: drops of Or (62) on Azure (1).
void guttee(benchmark::State& state) {
    paint_field(state, TINCTURE_GUTTEE, 1, 62, 280);
}
// Counterchanging a recorded plain field: reads the colour buffer per pixel.
void counterchanged(benchmark::State& state) {
    set_up(TINCTURE_GULES, 0, 0);
    allocate_colour_buffer();
    ega.countercharged = 1;
    add_tincture_mention(TINCTURE_GULES);
    add_tincture_mention(TINCTURE_AZURE);
    for (int y = 0; y < 240; ++y) paint_span(0, y, 280);
    ega.now.tincture = TINCTURE_COUNTERCHANGED;
    for (auto _ : state) {
        for (int y = 0; y < 240; ++y) paint_span(0, y, 280);
        benchmark::DoNotOptimize(gfx.screen[200][100]);
    }
}

} // namespace

BENCHMARK(plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(ermine)->Unit(benchmark::kMicrosecond);
BENCHMARK(vair)->Unit(benchmark::kMicrosecond);
BENCHMARK(chequy)->Unit(benchmark::kMicrosecond);
BENCHMARK(guttee)->Unit(benchmark::kMicrosecond);
BENCHMARK(counterchanged)->Unit(benchmark::kMicrosecond);
