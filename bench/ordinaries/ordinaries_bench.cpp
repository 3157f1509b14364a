// Drawing each ordinary and each field division once, plain and with an
// engrailed and an embattled line, in plain tinctures on the shield
// viewport. Aim: under 300 microseconds a drawing.
#include <benchmark/benchmark.h>

#include <string>

#include "drawing/geometry.h"
#include "drawing/ordinary.h"
#include "drawing/paint.h"
#include "interpreter/model.h"
#include "platform/graphics.h"

namespace {

// What is drawn: an ordinary type as a division or as the ordinary, or one
// of the drawers the interpreter calls directly.
struct subject {
    const char* name;
    int type;
    int partition;
    int pieces;       // piece_count of a field of pieces
    int count;        // charge_count of diminutives
    void (*direct)(); // a drawer called without draw_ordinary
};

void bars() {
    draw_bars(PLACE_FIELD);
}
void pallets() {
    draw_pallets(PLACE_FIELD);
}
void cotises() {
    draw_cotises();
}

const subject SUBJECTS[] = {
    {"per_fess", ORDINARY_FESS, 1, 8, 1, nullptr},
    {"per_bend", ORDINARY_BEND, 1, 8, 1, nullptr},
    {"per_bend_sinister", ORDINARY_BEND_SINISTER, 1, 8, 1, nullptr},
    {"per_pale", ORDINARY_PALE, 1, 8, 1, nullptr},
    {"per_chevron", ORDINARY_CHEVRON, 1, 8, 1, nullptr},
    {"quarterly", ORDINARY_CROSS, 1, 8, 1, nullptr},
    {"per_saltire", ORDINARY_SALTIRE, 1, 8, 1, nullptr},
    {"barry_of_8", ORDINARY_BARRY, 1, 8, 1, nullptr},
    {"paly_of_8", ORDINARY_PALY, 1, 8, 1, nullptr},
    {"bendy_of_10", ORDINARY_BENDY, 1, 10, 1, nullptr},
    {"gyronny_of_4", ORDINARY_GYRONNY, 1, 4, 1, nullptr},
    {"gyronny_of_8", ORDINARY_GYRONNY, 1, 8, 1, nullptr},
    {"fess", ORDINARY_FESS, 0, 8, 1, nullptr},
    {"bend", ORDINARY_BEND, 0, 8, 1, nullptr},
    {"bend_sinister", ORDINARY_BEND_SINISTER, 0, 8, 1, nullptr},
    {"pale", ORDINARY_PALE, 0, 8, 1, nullptr},
    {"chevron", ORDINARY_CHEVRON, 0, 8, 1, nullptr},
    {"cross", ORDINARY_CROSS, 0, 8, 1, nullptr},
    {"saltire", ORDINARY_SALTIRE, 0, 8, 1, nullptr},
    {"chief", ORDINARY_CHIEF, 0, 8, 1, nullptr},
    {"label_of_3", ORDINARY_LABEL, 0, 8, 1, nullptr},
    {"bordure", ORDINARY_BORDURE, 0, 8, 1, nullptr},
    {"canton", ORDINARY_CANTON, 0, 8, 1, nullptr},
    {"pile", ORDINARY_PILE, 0, 8, 1, nullptr},
    {"orle", ORDINARY_ORLE, 0, 8, 1, nullptr},
    {"flaunches", ORDINARY_FLAUNCHES, 0, 8, 1, nullptr},
    {"3_bendlets", ORDINARY_BENDLET, 0, 8, 3, nullptr},
    {"3_chevronnels", ORDINARY_CHEVRONNELS, 0, 8, 3, nullptr},
    {"3_bars", -1, 0, 8, 3, bars},
    {"3_pallets", -1, 0, 8, 3, pallets},
    {"fess_cotises_double", ORDINARY_FESS, 0, 8, 1, cotises},
    {"fret", -1, 0, 8, 1, draw_fret},
    {"fretty", -1, 0, 8, 1, draw_fretty},
};

void set_up(const subject& s, int line) {
    compute_geometry();
    graphics_reset();
    setviewport(24, 105, 304, 345, 1);
    blazon = blazon_model{};
    ega = ega_paint_state{};
    ega.now.colour_1 = TINCTURE_OR;
    ega.now.colour_2 = TINCTURE_AZURE;
    add_tincture_mention(TINCTURE_OR);
    add_tincture_mention(TINCTURE_AZURE);
    ega.now.ordinary = int16_t(s.type);
    ega.now.piece_count = int16_t(s.pieces);
    ega.now.count = int16_t(s.count);
    ega.now.label_points = 3;           // a label's points
    ega.now.group_line = int16_t(line); // the bars' line
}

void draw_subject(benchmark::State& state, const subject& s, int line) {
    set_up(s, line);
    for (auto _ : state) {
        // Each drawing starts from the same model: drawers change the
        // tincture, the line (Gamel, the label) and the cotises.
        ega.now.tincture = TINCTURE_GULES;
        ega.now.line = int16_t(line);
        ega.now.cotise_count = int16_t(s.direct == cotises ? 2 : 0);
        ega.now.cotise_tincture = TINCTURE_ARGENT;
        ega.now.cotise_line = int16_t(line);
        if (s.direct)
            s.direct();
        else
            draw_ordinary(s.partition);
        benchmark::DoNotOptimize(gfx.screen[200][100]);
    }
}

} // namespace

int main(int argc, char** argv) {
    struct line {
        const char* name;
        int style;
    };
    const line lines[] = {{"plain", LINE_PLAIN}, {"engrailed", 0}, {"embattled", 2}};
    for (const subject& s : SUBJECTS)
        for (const line& l : lines) {
            std::string name = std::string(s.name) + "/" + l.name;
            benchmark::RegisterBenchmark(name.c_str(), [&s, style = l.style](benchmark::State& st) {
                draw_subject(st, s, style);
            })->Unit(benchmark::kMicrosecond);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
