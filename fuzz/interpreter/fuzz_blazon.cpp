// Fuzz target: any bytes, up to 300, as a record line through the whole
// interpreter on the headless screen. Nothing may crash or write past a
// table; syntax errors and unknown words are ordinary results.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/app.h"
#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/raster.h"
#include "interpreter/dictionary.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"

namespace {

bool set_up() {
    if (chdir(VARLOMS_RUN_DIR) != 0) return false;
    return start_headless_session() == 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = set_up();
    if (!ready || size > 300) return 0;
    // The callers hand over at most 199 characters and a terminator, ending
    // in a line feed; within that, any bytes.
    size_t n = size < RECORD_LINE_SIZE - 2 ? size : RECORD_LINE_SIZE - 2;
    std::memcpy(pipeline.record_line, data, n);
    pipeline.record_line[n] = '\n';
    pipeline.record_line[n + 1] = 0;
    keyboard.after_end = 0; // each syntax message takes one key
    set_shield_viewport();
    interpret_blazon();
    paint_coat(blazon_coat);
    return 0;
}
