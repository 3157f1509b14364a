// Fuzz target: any bytes as the charge drawings' data file (charges.vec).
// The reader refuses it with a message or takes it whole; what it takes
// writes back to a file that reads the same, every name it took is found,
// and every drawing makes its SVG mask. Nothing may crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "vector/charges.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    charge_table t;
    std::string error;
    if (!charges_decode(text, t, error)) {
        if (error.empty() || !t.drawings.empty()) std::abort();
        return 0;
    }
    std::string again = charges_encode(t.drawings);
    charge_table u;
    if (!charges_decode(again, u, error) || charges_encode(u.drawings) != again) std::abort();
    for (const auto& [name, index] : t.by_name)
        if (charge_find(t, name) != &t.drawings[index]) std::abort();
    for (const charge_drawing& d : t.drawings)
        if (charge_svg_mask(d, "m").empty()) std::abort();
    return 0;
}
