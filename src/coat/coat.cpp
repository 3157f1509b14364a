// The coat's bounded writes: a table entry past its end is dropped.
#include "coat/coat.h"

int coat_add_charge(coat& c, const coat_charge& charge) {
    if (c.charge_count < 0 || c.charge_count >= COAT_MAX_CHARGES) return 0;
    c.charges[c.charge_count++] = charge;
    return 1;
}

coat_group* coat_group_at(coat& c, int g) {
    if (g < 0 || g >= COAT_MAX_GROUPS) return nullptr;
    // Asking for group 3 of an empty coat makes the count 4, taking in groups 0 to 2 with their
    // defaults.
    if (c.group_count <= g) c.group_count = int16_t(g + 1);
    return &c.groups[g];
}

int coat_charges_of(const coat& c, int g) {
    int n = 0;
    // Bounded by the table as well, should charge_count exceed it.
    for (int i = 0; i < c.charge_count && i < COAT_MAX_CHARGES; ++i)
        if (c.charges[i].group == g) ++n;
    return n;
}

int coat_add_paint(coat& c, const coat_paint& paint) {
    // A negative count is refused too: it would index before the table.
    if (c.paint_count < 0 || c.paint_count >= COAT_MAX_PAINTS) return 0;
    c.paints[c.paint_count++] = paint;
    return 1;
}
