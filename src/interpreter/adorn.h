// Crowns and collars worn by charges, and the parts of a beast painted in a
// tincture of their own: "a lion rampant or crowned azure",
// "three leopards' heads ducally crowned or", "a greyhound courant argent
// collared gules", "a swan ducally gorged or". What a charge wears is drawn
// as a small charge of its own, one on each charge of the group that wears
// it: a crown on the head, a collar or a coronet round the neck, placed
// from a table of where each picture's head and neck lie; the antlers of a
// stag "attired or", the claws and tongue of a lion "armed and langued
// azure", the hooves "unguled", from the part's own picture laid exactly on
// the beast's.
//
// What is worn is a group of its own in the coat, after the group that
// wears it (coat_group::wearer): the screen paints it as any charge, and
// the vector shield lays it on its wearer as it draws that (vector/worn.h).
#pragma once

#include <cstdint>

#include "coat/anchors.h"

// What is worn, and which picture draws it.
enum adornment_form : int16_t {
    ADORN_CROWN = 1,      // crowned, imperially or royally crowned: the crown
    ADORN_CORONET = 2,    // ducally crowned: the ducal coronet on the head
    ADORN_COLLAR = 3,     // collared: a band round the neck
    ADORN_NECK_CROWN = 4, // ducally gorged, gorged with a coronet: the coronet round the neck
    // A part of the beast in a tincture of its own, drawn from the part's
    // picture laid on the beast's (coat/anchors.h, beast_part); a beast
    // whose picture has no such part draws none.
    ADORN_ATTIRES = 5, // attired, horned: the antlers or the horns
    ADORN_ARMED = 6,   // armed: the claws, else (a goat, a unicorn) the horns
    ADORN_TONGUE = 7,  // langued
    ADORN_HOOVES = 8   // unguled
};

// A crown or collar read, waiting to be placed: the entries of
// blazon.adornments, each of ADORNMENT_FIELDS numbers.
constexpr int MAX_ADORNMENTS = 4;
constexpr int ADORNMENT_BEARER = 0;   // the group that wears it
constexpr int ADORNMENT_FORM = 1;     // an adornment_form
constexpr int ADORNMENT_TINCTURE = 2; // its tincture code
constexpr int ADORNMENT_FIELDS = 3;

// The grammar's rule for a crown or collar at its cursor: the words read,
// and what they name noted for the charges drawn last ("a lion or crowned
// azure") or for the charge still waiting for its tincture ("a lion rampant
// crowned or", placed once the charge is); placed at once unless charges
// the wearer lies between follow ("crowned or between three crosses"),
// which are placed first. False when the words are no crown or collar of a
// charge drawn. A crown that finds no room in the coat's tables is dropped
// and its words are named as not understood.
bool adornment_rule();

// Called as each group is finished and placed: the crowns and collars still
// waiting are placed as groups of their own after group g.
void place_adornments_after(int g);
