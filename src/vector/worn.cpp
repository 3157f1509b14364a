// Crowns and collars worn by charges, in vector form: see worn.h.
#include "vector/worn.h"

#include <algorithm>
#include <cmath>

#include "coat/anchors.h"
#include "vector/shield.h"

namespace vec {

namespace {

// How a charge's drawing is placed, as the renderer draws it: a point of the
// drawing (its units) goes to centre + turn(mirror((p - ink middle) * k)).
struct drawn_at {
    point centre;
    point ink_middle;
    double k = 1;
    bool mirrored = false, bendwise = false;
};

// The turn of a drawing laid bendwise, as the renderer turns it (radians).
double bend_turn() {
    return std::atan2(SHIELD_HEIGHT, SHIELD_WIDTH) - PI / 2;
}

// A direction in the drawing turned and mirrored as the charge is drawn.
point turned(const drawn_at& a, point v) {
    if (a.bendwise) {
        double r = bend_turn(), c = std::cos(r), s = std::sin(r);
        v = {c * v.x - s * v.y, s * v.x + c * v.y};
    }
    if (a.mirrored) v.x = -v.x;
    return v;
}

point place_of(const drawn_at& a, point p) {
    return a.centre + turned(a, (p - a.ink_middle) * a.k);
}

const charge_drawing* drawing_of(const charge_table* charges, const coat_paint& p) {
    if (!charges || p.charge.roundel) return nullptr;
    const charge_drawing* d = charge_find(*charges, p.path);
    if (!d) d = charge_find(*charges, "question.blz");
    return d && d->width > 0 && d->height > 0 ? d : nullptr;
}

// A part of a beast (its antlers, its claws) drawn from a picture in the
// same frame as the beast's: laid with the beast's own centre, scale,
// mirroring and turn, it lies on the beast's part. The renderer fits a laid
// drawing's ink to its side about the ink's middle, so that is placed.
charge_place part_place(const drawn_at& a, const charge_drawing& part) {
    box ink = drawing_ink(part);
    charge_place here;
    if (ink.w <= 0 || ink.h <= 0) return here;
    here.laid = true;
    here.centre = place_of(a, {ink.x + ink.w / 2, ink.y + ink.h / 2});
    here.side = std::max(ink.w, ink.h) * a.k;
    here.aspect = ink.w / ink.h;
    return here;
}

} // namespace

void lay_worn_charges(const coat& c, const charge_table* charges, std::vector<charge_place>& layout,
                      const std::function<double(const coat_charge&)>& side_of) {
    int paints = std::clamp<int>(c.paint_count, 0, COAT_MAX_PAINTS);
    if (int(layout.size()) < paints) return;
    for (int w = 0; w < c.group_count && w < COAT_MAX_GROUPS; ++w) {
        const coat_group& worn = c.groups[w];
        int bearer = worn.wearer;
        if (bearer < 0 || bearer >= COAT_MAX_GROUPS || bearer == w) continue;
        std::vector<int> theirs, ours;
        for (int i = 0; i < paints; ++i) {
            const coat_paint& p = c.paints[i];
            if (p.op != PAINT_CHARGE) continue;
            if (p.charge.group == bearer) theirs.push_back(i);
            if (p.charge.group == w) ours.push_back(i);
        }
        for (size_t k = 0; k < ours.size() && k < theirs.size(); ++k) {
            const coat_paint& b = c.paints[size_t(theirs[k])];
            const coat_paint& o = c.paints[size_t(ours[k])];
            const charge_drawing* drawing = drawing_of(charges, b);
            const charge_drawing* own = drawing_of(charges, o);
            if (!drawing || !own) continue;
            const charge_place& there = layout[size_t(theirs[k])];
            box ink =
                there.laid ? drawing_ink(*drawing) : box{0, 0, drawing->width, drawing->height};
            double side = there.laid ? there.side : side_of(b.charge);
            if (ink.w <= 0 || ink.h <= 0 || side <= 0) continue;
            drawn_at a;
            a.centre = there.laid ? there.centre : ega_to_vector(b.charge.x, b.charge.y);
            a.ink_middle = {ink.x + ink.w / 2, ink.y + ink.h / 2};
            a.k = side / std::max(ink.w, ink.h);
            a.mirrored = b.charge.mirrored;
            a.bendwise = b.charge.bendwise;
            if (is_part_picture_of(o.path, b.path)) {
                layout[size_t(ours[k])] = part_place(a, *own);
                continue;
            }
            const adornment_anchor* anchor = adornment_anchor_of(b.path);
            bool head = worn.worn_on_head;
            point at{(head ? anchor->head_x : anchor->neck_x) * drawing->width,
                     (head ? anchor->head_y : anchor->neck_y) * drawing->height};
            double width = (head ? anchor->head_width : anchor->neck_width) * drawing->width * a.k;
            double height = width * own->height / own->width;
            point middle = place_of(a, at);
            // A crown stands on the head: its middle above the head's top.
            if (head) middle = middle + turned(a, {0, -(0.5 - CROWN_SINKS) * height});
            charge_place& here = layout[size_t(ours[k])];
            here = charge_place{};
            here.laid = true;
            here.centre = middle;
            here.side = std::max(width, height);
            here.aspect = width / height;
        }
    }
}

} // namespace vec
