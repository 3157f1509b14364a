// Crowns and collars worn by charges, in vector form: each is drawn where
// the head or the neck of the charge wearing it lies as the vector shield
// draws that charge (its laid place and size, which are not the screen's),
// from the anchors of coat/anchors.h.
#pragma once

#include <functional>
#include <vector>

#include "coat/coat.h"
#include "vector/charges.h"
#include "vector/layout.h"

namespace vec {

// Lays every charge of the coat's worn groups (coat_group::wearer) on its
// wearer's charge: the k-th of the group on the k-th of the wearer's, at its
// head or neck, as wide as the anchor says. `side_of` gives the side a
// charge the layout did not lay is drawn in. A worn charge whose wearer has
// no drawing, or is a roundel, keeps its screen place.
void lay_worn_charges(const coat& c, const charge_table* charges, std::vector<charge_place>& layout,
                      const std::function<double(const coat_charge&)>& side_of);

} // namespace vec
