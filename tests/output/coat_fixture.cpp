/*
 * Paints a screen from the back forward: background, shield frame, status panel, family name, then
 * the field with the regions over it. The geometry is computed first because the shield's place is
 * read from it. The panel is copied into the shared dialogue state, and the viewport ends on the
 * shield.
 */
#include "coat_fixture.h"

#include "app/ui.h"
#include "drawing/geometry.h"
#include "platform/graphics.h"

void draw_coat_screen(const char* family_name) {
    graphics_reset();
    compute_geometry();
    const geometry_state& g = geometry;
    setviewport(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1);
    setfillstyle(SOLID_FILL, SCREEN_BACKGROUND_COLOUR);
    bar(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    setcolor(0);
    rectangle(g.shield_left - 1, g.shield_top - 1, g.shield_left + g.shield_width + 1,
              g.shield_top + g.shield_height + 1);

    // The status panel with its title, saved for the dialogues to put back.
    draw_box(STATUS_PANEL_X, g.shield_top - 1, STATUS_PANEL_WIDTH, STATUS_PANEL_HEIGHT, 59);
    setcolor(0);
    outtextxy(14, 20, "V A R L O M S !");
    dialog.status_panel_image.resize(imagesize(1, 1, STATUS_PANEL_WIDTH, STATUS_PANEL_HEIGHT));
    getimage(1, 1, STATUS_PANEL_WIDTH, STATUS_PANEL_HEIGHT, dialog.status_panel_image.data());

    // The name, letter-spaced and centred over the shield.
    setviewport(0, 0, SCREEN_WIDTH - 1, g.shield_top, 1);
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 2);
    setcolor(0);
    // Each letter is followed by a space, so the line counts as twice the plain width: 100 pixels
    // of name over a shield 280 wide start 40 from its left edge.
    moveto(g.shield_left + (g.shield_width - 2 * textwidth(family_name)) / 2, g.shield_top - 30);
    for (const char* p = family_name; *p; ++p) {
        char letter[2] = {*p, 0};
        outtext(letter);
        outtext(" ");
    }
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);

    set_shield_viewport();
    setfillstyle(SOLID_FILL, 4);
    bar(0, 0, g.shield_width, g.shield_height);
    for (const coat_region& r : COAT_REGIONS) {
        setfillstyle(SOLID_FILL, r.colour);
        bar(r.left, r.top, r.right, r.bottom);
    }
    // The arms of the F.
    setfillstyle(SOLID_FILL, 7);
    // Both arms start at 200, right after the stem, whose last column is 199.
    bar(200, 80, 259, 99);
    bar(200, 130, 239, 149);
}
