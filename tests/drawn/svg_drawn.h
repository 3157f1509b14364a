// A coat interpreted with the charge pictures loaded and rendered in its
// vector form, for the drawn tests that judge the SVG's pixels.
#pragma once

#include <string>

#include "charged_pipeline.h"
#include "vector/png.h"
#include "vector/render.h"

class SvgDrawn : public ChargedPipeline {
  protected:
    static constexpr int WIDTH = 280; // pixels across the rendered shield
    bool render(const char* blazon_text, rgba_image& im, std::string& error) {
        interpret(blazon_text);
        return svg_render(vec::coat_svg(blazon_coat, vec::SHIELD_HEATER, &charges), WIDTH, im,
                          error);
    }
};
