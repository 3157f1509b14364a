// A screen as the program leaves it after drawing a coat: the light red
// prompt strip with the family name written letter-spaced above the shield,
// the frame round the shield, and a small coat that is neither symmetric nor
// alike in any two tinctures, so that a mirrored, shifted or recoloured
// output shows.
#pragma once

// A region of one tincture, in shield coordinates, both corners included.
struct coat_region {
    const char* tincture;
    int colour; // the screen colour it is painted in
    int left, top, right, bottom;
};

// Gules (the field), the canton Or, the chief Azure, a square of Sable, an
// "F" of Argent, squares of Vert, Purpure and the screen's white.
constexpr coat_region COAT_REGIONS[] = {
    {"Or", 14, 0, 0, 79, 59},         {"Azure", 1, 80, 0, 280, 59},
    {"Sable", 0, 20, 90, 79, 149},    {"Argent", 7, 180, 80, 199, 219},
    {"Vert", 2, 100, 160, 159, 219},  {"Purpure", 5, 20, 170, 79, 219},
    {"white", 15, 100, 80, 139, 119}, {"Gules", 4, 210, 160, 280, 240},
};

// Resets the graphics, draws the screen, and saves the status panel as the
// main loop does, leaving the shield viewport in force.
void draw_coat_screen(const char* family_name);
