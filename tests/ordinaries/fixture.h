// A headless screen with the shield viewport and a fresh blazon model, for
// the tests of the bands, the ordinaries and the fields of pieces. The
// shield area starts cleared (colour 0), so a pixel that is still 0 was not
// painted; the test tinctures are never Sable.
#pragma once

#include <gtest/gtest.h>

#include "drawing/geometry.h"
#include "drawing/lines.h"
#include "drawing/ordinary.h"
#include "drawing/paint.h"
#include "drawing/raster.h"
#include "interpreter/model.h"
#include "platform/graphics.h"

// Colour numbers on the screen.
constexpr int BLANK = 0;   // not painted
constexpr int BLUE = 1;    // Azure
constexpr int GREEN = 2;   // Vert
constexpr int RED = 4;     // Gules
constexpr int GREY = 7;    // Argent
constexpr int YELLOW = 14; // Or

class Shield : public ::testing::Test {
  protected:
    void SetUp() override {
        graphics_reset();
        compute_geometry();
        blazon = blazon_model{};
        ega = ega_paint_state{};
        raster = raster_state{};
        line_band = line_band_state{};
        set_shield_viewport();
        tincture(TINCTURE_GULES);
    }
    static int pixel(int x, int y) {
        return gfx.screen[geometry.shield_top + y][geometry.shield_left + x];
    }
    static void tincture(int t) { ega.now.tincture = int16_t(t); }
    static int tincture() { return ega.now.tincture; }
    static void paint_field(int t) {
        tincture(t);
        for (int y = 0; y <= 240; ++y) paint_span(0, y, 280);
    }
    // The two colours of a divided field.
    static void colours(int first, int second) {
        ega.now.colour_1 = int16_t(first);
        ega.now.colour_2 = int16_t(second);
    }
};
