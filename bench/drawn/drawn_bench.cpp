// The time to interpret and paint the coats that strew a charge (a semé of
// a picture, of roundels, more charges than an arrangement holds), the
// larger arrangements and several ordinaries. Aims: a coat under 250
// microseconds, a semé of a picture charge under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "app/app.h"
#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"

namespace {

const char* const SEMES[] = {
    "Azure semy of fleurs de lis or", "Azure semy of fleurs de lis or a lion rampant argent",
    "Gules crusily or a fess argent", "Azure bezanty",
    "Or sixteen martlets sable",
};

const char* const COATS[] = {
    "Argent twelve mullets gules",
    "Argent ten torteaux",
    "Argent three swords in pale gules",
    "Argent two swords in saltire gules",
    "Or four pallets gules",
    "Argent three chevronels gules",
    "Argent three piles gules",
    "Argent two bars gemel gules",
    "Per pale arg. and az. an eagle displ. counterchanged",
    "Or a cross flory betw. four eagles displ. sa.",
    "Sa. a lion ramp. arg. and a bordure or charged with eight 5-foils az.",
    "Gu. three crescents erm. betw. nine crosses croslet or",
    "Sa. three lozenges arg. on each a torteau",
};

// Lines measured pixel by pixel: along slants, round a bordure, and a
// voided crossing; last, an outline deep for its steepness along a slant.
const char* const LINES[] = {
    "Argent a bend wavy gules",        "Per chevron dancetty argent and gules",
    "Bendy wavy argent and gules",     "Argent a saltire engrailed gules",
    "Argent a bordure indented gules", "Argent a saltire voided gules",
    "Argent a chevron indented gules",
};

// The same shapes with plain lines: what painting the shapes costs without
// a pattern to follow.
const char* const PLAIN_LINES[] = {
    "Argent a bend gules",    "Per chevron argent and gules", "Bendy argent and gules",
    "Argent a saltire gules", "Argent a bordure gules",
};

void interpret(benchmark::State& state, const char* blazon) {
    state.SetLabel(blazon);
    for (auto _ : state) {
        std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "Smith %s\n", blazon);
        set_shield_viewport();
        benchmark::DoNotOptimize(interpret_blazon());
        paint_coat(blazon_coat);
    }
}

// Painting alone: the coat interpreted once, painted again each time.
void paint(benchmark::State& state, const char* blazon) {
    state.SetLabel(blazon);
    std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "Smith %s\n", blazon);
    set_shield_viewport();
    benchmark::DoNotOptimize(interpret_blazon());
    for (auto _ : state) paint_coat(blazon_coat);
}

void seme(benchmark::State& state) {
    interpret(state, SEMES[state.range(0)]);
}
void coat(benchmark::State& state) {
    interpret(state, COATS[state.range(0)]);
}
void line(benchmark::State& state) {
    interpret(state, LINES[state.range(0)]);
}
void plain_line(benchmark::State& state) {
    interpret(state, PLAIN_LINES[state.range(0)]);
}
void line_painted(benchmark::State& state) {
    paint(state, LINES[state.range(0)]);
}
void plain_line_painted(benchmark::State& state) {
    paint(state, PLAIN_LINES[state.range(0)]);
}
BENCHMARK(seme)->DenseRange(0, int(std::size(SEMES)) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(coat)->DenseRange(0, int(std::size(COATS)) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(line)->DenseRange(0, int(std::size(LINES)) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(plain_line)
    ->DenseRange(0, int(std::size(PLAIN_LINES)) - 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(line_painted)->DenseRange(0, int(std::size(LINES)) - 1)->Unit(benchmark::kMicrosecond);
BENCHMARK(plain_line_painted)
    ->DenseRange(0, int(std::size(PLAIN_LINES)) - 1)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (chdir(VARLOMS_RUN_DIR) != 0) return 1;
    if (!start_headless_session()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
