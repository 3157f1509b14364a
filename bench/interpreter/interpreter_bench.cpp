// The time to interpret a blazon and paint its field, per blazon, over the
// kinds of field: plain, a fur, vair, chequy, a semé, fretty, divided.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "drawing/geometry.h"
#include "drawing/raster.h"
#include "interpreter/dictionary.h"
#include "interpreter/pipeline.h"
#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/graphics.h"

namespace {

const char* const FIELDS[] = {
    "Azure",
    "Ermine",
    "Vair",
    "Chequy or and azure",
    "Azure guttee or",
    "Sable fretty argent",
    "Per pale or and gules",
};

void interpret_field(benchmark::State& state) {
    const char* field = FIELDS[state.range(0)];
    state.SetLabel(field);
    for (auto _ : state) {
        std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "Smith %s\n", field);
        set_shield_viewport();
        benchmark::DoNotOptimize(interpret_blazon());
    }
}
BENCHMARK(interpret_field)
    ->DenseRange(0, int(std::size(FIELDS)) - 1)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (chdir(VARLOMS_RUN_DIR) != 0) return 1;
    display_select(backend_kind::headless);
    compute_geometry();
    dialog.home_viewport = {24, 105, 304, 345, true};
    int driver = EGA_DRIVER, mode = EGA_HI_MODE;
    initgraph(&driver, &mode, "");
    allocate_colour_buffer();
    if (!open_dictionary()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
