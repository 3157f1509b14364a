// The RGB of an EGA colour value.
#include "codec/ega.h"

void ega_rgb(int ega_value, uint8_t rgb[3]) {
    // Each primary: its strong bit gives two thirds (AAh), its weak bit one
    // third (55h).
    int v = ega_value & 63;
    rgb[0] = uint8_t(((v >> 2) & 1) * 0xAA + ((v >> 5) & 1) * 0x55);
    rgb[1] = uint8_t(((v >> 1) & 1) * 0xAA + ((v >> 4) & 1) * 0x55);
    rgb[2] = uint8_t((v & 1) * 0xAA + ((v >> 3) & 1) * 0x55);
}
