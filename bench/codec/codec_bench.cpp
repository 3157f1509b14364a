// Writing one coat's PNG at the zlib levels worth weighing, on the reviewed
// reference pictures of tests/drawing (shield pictures like those that
// varloms-render writes). The level in use, PNG_LEVEL, should keep a coat's
// picture well under the 1.2 ms that varloms-render --all aims at a coat.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "codec/ega.h"
#include "codec/png.h"

namespace {

const png_image& coat() {
    static png_image image = [] {
        std::string path = std::string(VARLOMS_SOURCE_DIR) + "/tests/drawing/reference/ermine.png";
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        png_image out;
        if (!png_read(d.data(), d.size(), out)) out = {};
        return out;
    }();
    return image;
}

void write_coat(benchmark::State& state) {
    const png_image& c = coat();
    if (c.width == 0) {
        state.SkipWithError("no reference picture");
        return;
    }
    std::vector<uint8_t> out;
    for (auto _ : state) {
        png_write_memory(
            out, png_scaled(c.pixels.data(), c.width, c.height, c.width, EGA_DEFAULT_PALETTE),
            int(state.range(0)));
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.size());
}

} // namespace

BENCHMARK(write_coat)->Arg(1)->Arg(3)->Arg(PNG_LEVEL)->Arg(9)->Unit(benchmark::kMicrosecond);
