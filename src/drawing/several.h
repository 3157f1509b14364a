// Several ordinaries or diminutives of one kind across the field: two to
// four pales, pallets, fesses, bars, barrulets, bars gemel, bends, bendlets,
// bends sinister, chevrons, chevronels or piles, each a band (a pile a
// wedge) with the field showing between them; and one cross or saltire of
// a breadth and reach of its own (one on a cross, one couped).
#pragma once

// A several turn's charge.scale that says its bands lie on the ordinary
// ega.now.ordinary (a pale, a chief, a fess: "on a pale three bendlets"),
// cut by its edges, not across the field; the coat's placement writes it.
constexpr double SEVERAL_ON_ORDINARY = 0;

// Draws ega.now.count bands of the kind ega.now.arg (ORDINARY_PALE, _FESS,
// _BEND, _BEND_SINISTER, _CHEVRON or _PILE), ega.now.band_width wide, in the
// group's tincture and its own line of partition. A cross or saltire
// (_CROSS, _SALTIRE) is one, band_width across, centred at ega.now.charge's
// place, its arms short of the edges by the divisor of charge.scale when
// that is above 1, voided or fimbriated as ega.now.variant says. With
// charge.scale SEVERAL_ON_ORDINARY the bands lie on the ordinary named.
void draw_several();
