// Where a crown sits on a charge's picture and where its collar goes: for
// the pictures that are crowned or collared, as fractions of the picture's
// box as it faces dexter, the middle of the top of the head and the middle
// of the neck, and the crown's and the collar's width, of the box's width.
// A mirrored picture mirrors them. The screen's pictures and their vector
// drawings share the box, so both painters read the one table.
#pragma once

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <strings.h>

struct adornment_anchor {
    // The file's name in pics\ ("lion.1"); a name alone ("heart") is any variant.
    const char* picture;
    double head_x, head_y, head_width;
    double neck_x, neck_y, neck_width;
};

// Where the head and the neck of each picture lie, as it faces dexter (see
// adornment_anchor). Measured on the pictures one by one: the crown's foot
// on the top of the head between the ears, the collar across the neck where
// it meets the body.
inline constexpr adornment_anchor ADORNMENT_ANCHORS[] = {
    // picture      head: x     y     width  neck: x     y     width
    // The lion: rampant (also its plain picture), guardant, passant,
    // passant guardant, sejant, statant, salient, couchant, courant, its
    // head and face, the demi lion.
    {"lion", 0.42, 0.07, 0.25, 0.45, 0.28, 0.25},
    {"lion.13", 0.37, 0.03, 0.22, 0.40, 0.21, 0.20},
    {"lion.3", 0.37, 0.03, 0.22, 0.40, 0.21, 0.20},
    {"lion.2", 0.20, 0.15, 0.18, 0.30, 0.38, 0.10},
    {"lion.23", 0.21, 0.10, 0.18, 0.27, 0.38, 0.10},
    {"lion.4", 0.30, 0.07, 0.25, 0.35, 0.28, 0.25},
    {"lion.5", 0.20, 0.12, 0.17, 0.28, 0.40, 0.10},
    {"lion.6", 0.43, 0.06, 0.22, 0.45, 0.28, 0.22},
    {"lion.7", 0.20, 0.10, 0.15, 0.30, 0.45, 0.10},
    {"lion.0", 0.18, 0.10, 0.14, 0.28, 0.35, 0.08},
    {"lion.hd", 0.50, 0.12, 0.35, 0.65, 0.80, 0.40},
    {"lion.fc", 0.50, 0.03, 0.30, 0.50, 0.90, 0.30},
    {"leopard", 0.21, 0.10, 0.18, 0.27, 0.38, 0.10},    // the lion passant guardant
    {"leopard.hd", 0.50, 0.04, 0.30, 0.50, 0.90, 0.30}, // the face, affronty
    {"dlion", 0.45, 0.07, 0.22, 0.47, 0.30, 0.20},
    {"dlion.1", 0.45, 0.12, 0.22, 0.50, 0.35, 0.20},
    // Hounds: the greyhound courant (its plain picture), passant, its head;
    // the talbot sitting, passant, its head.
    {"greyhoun", 0.12, 0.08, 0.10, 0.18, 0.30, 0.11},
    {"greyhoun.0", 0.15, 0.10, 0.12, 0.24, 0.33, 0.12},
    {"greyhoun.2", 0.17, 0.12, 0.12, 0.27, 0.30, 0.12},
    {"greyhoun.hd", 0.62, 0.10, 0.25, 0.77, 0.68, 0.40},
    {"talbot", 0.35, 0.05, 0.25, 0.45, 0.32, 0.20},
    {"talbot.2", 0.17, 0.07, 0.13, 0.30, 0.33, 0.08},
    {"talbot.hd", 0.52, 0.07, 0.25, 0.70, 0.75, 0.45},
    // The wolf rampant, salient, passant; the bear rampant, salient and its
    // plain picture.
    {"wolf", 0.47, 0.08, 0.20, 0.50, 0.25, 0.20},
    {"wolf.6", 0.42, 0.08, 0.20, 0.50, 0.25, 0.20},
    {"wolf.2", 0.25, 0.12, 0.12, 0.30, 0.38, 0.10},
    {"bear", 0.20, 0.22, 0.18, 0.33, 0.50, 0.15},
    {"bear.1", 0.42, 0.06, 0.20, 0.45, 0.30, 0.22},
    {"bear.6", 0.45, 0.04, 0.20, 0.45, 0.22, 0.22},
    // Birds: the eagle displayed, with two heads, the falcon, the swan, the
    // owl, the bird and the popinjay (one drawing), the dove, the cock, the
    // martlet, the pelican.
    {"eagle", 0.50, 0.27, 0.16, 0.50, 0.43, 0.12},
    {"teagle", 0.50, 0.25, 0.20, 0.50, 0.45, 0.12},
    {"falcon", 0.50, 0.12, 0.15, 0.50, 0.38, 0.12},
    {"swan", 0.14, 0.02, 0.12, 0.22, 0.30, 0.10},
    {"owl", 0.50, 0.08, 0.35, 0.50, 0.80, 0.30},
    {"bird", 0.25, 0.03, 0.20, 0.30, 0.28, 0.20},
    {"popinjay", 0.25, 0.03, 0.20, 0.30, 0.28, 0.20},
    {"dove", 0.52, 0.30, 0.12, 0.52, 0.42, 0.10},
    {"cock", 0.20, 0.08, 0.15, 0.20, 0.35, 0.15},
    {"martlet", 0.30, 0.27, 0.18, 0.45, 0.35, 0.12},
    {"pelican", 0.45, 0.30, 0.15, 0.50, 0.60, 0.10},
    // The griffin segreant, passant and its plain picture; the dragon, the
    // unicorn rampant, statant and its head; the stag, its head; the boar,
    // its head; the antelope; the serpent.
    {"griffin", 0.30, 0.05, 0.15, 0.35, 0.25, 0.15},
    {"griffin.1", 0.36, 0.19, 0.18, 0.35, 0.30, 0.18},
    {"griffin.2", 0.13, 0.27, 0.12, 0.20, 0.42, 0.10},
    {"dragon", 0.45, 0.20, 0.15, 0.50, 0.38, 0.12},
    {"unicorn", 0.20, 0.12, 0.15, 0.28, 0.35, 0.15},
    {"unicorn.1", 0.40, 0.12, 0.18, 0.50, 0.30, 0.20},
    {"unicorn.hd", 0.50, 0.20, 0.20, 0.80, 0.82, 0.35},
    {"buck", 0.30, 0.20, 0.18, 0.25, 0.38, 0.15},
    {"buck.2", 0.22, 0.38, 0.12, 0.32, 0.50, 0.14},
    {"buck.hd", 0.50, 0.52, 0.25, 0.50, 0.95, 0.20},
    {"boar", 0.20, 0.10, 0.18, 0.35, 0.45, 0.12},
    {"boar.hd", 0.45, 0.30, 0.20, 0.75, 0.75, 0.35},
    {"antelope", 0.25, 0.20, 0.12, 0.33, 0.40, 0.08},
    {"serpent", 0.20, 0.03, 0.18, 0.30, 0.18, 0.10},
    // Things crowned: the heart (in the cleft of its top), the harp.
    {"heart", 0.50, 0.10, 0.50, 0.50, 0.25, 0.30},
    {"harp", 0.45, 0.05, 0.40, 0.50, 0.25, 0.30},
};

// Pictures drawn from the same drawing as another's, by their names.
struct adornment_same_drawing {
    const char* name;
    const char* as;
};
inline constexpr adornment_same_drawing ADORNMENT_SAME_DRAWINGS[] = {
    {"hound", "talbot"},  {"dog", "talbot"},    {"griffon", "griffin"},   {"gryphon", "griffin"},
    {"snake", "serpent"}, {"wivern", "dragon"}, {"dgriffon", "dgriffin"}, {"dgryphon", "dgriffin"},
};

// The anchors of a picture the table does not hold: the crown above the top
// centre of its box, the collar across the middle of its upper part.
inline constexpr adornment_anchor ADORNMENT_TOP_CENTRE = {"", 0.5, 0.0, 0.3, 0.5, 0.25, 0.3};

// How far a crown's foot sinks onto the head, of the crown's height: it
// sits on the head, not above it.
inline constexpr double CROWN_SINKS = 0.25;

// The anchors of the picture file `path` ("pics\\lion.1", or "lion.1"): its
// own, else its variant's first digits' ("lion.35" as "lion.3"), else its
// name's alone (its plain picture's attitude); else the top centre of its
// box (a crown above it, a collar across the middle of its upper part).
// Never null.
inline const adornment_anchor* adornment_anchor_of(const char* path) {
    constexpr size_t SIZE = 32;
    const char* file = path;
    if (const char* slash = std::strrchr(path, '\\')) file = slash + 1;
    const char* dot = std::strchr(file, '.');
    size_t stem = dot ? size_t(dot - file) : std::strlen(file);
    const char* variant = dot ? dot + 1 : "";
    char name[SIZE] = "";
    if (stem >= SIZE) return &ADORNMENT_TOP_CENTRE;
    std::memcpy(name, file, stem);
    for (const adornment_same_drawing& d : ADORNMENT_SAME_DRAWINGS)
        if (std::strcmp(name, d.name) == 0 && std::strlen(d.as) < SIZE) std::strcpy(name, d.as);
    size_t used = std::strlen(name);
    char wanted[2 * SIZE];
    for (size_t n = std::strlen(variant); n > 0; --n) {
        if (used + 1 + n >= sizeof wanted) continue;
        std::memcpy(wanted, name, used);
        wanted[used] = '.';
        std::memcpy(wanted + used + 1, variant, n);
        wanted[used + 1 + n] = 0;
        for (const adornment_anchor& a : ADORNMENT_ANCHORS)
            if (strcasecmp(a.picture, wanted) == 0) return &a;
    }
    for (const adornment_anchor& a : ADORNMENT_ANCHORS)
        if (strcasecmp(a.picture, name) == 0) return &a;
    return &ADORNMENT_TOP_CENTRE;
}

// The parts of a beast painted in a tincture of their own ("attired or",
// "armed and langued azure", "unguled or"): each is a picture of its own,
// drawn in the same frame as its whole beast's picture, so that laid at the
// beast's place, scale, mirroring and turn it lies exactly on the beast's
// part. Its file is the beast's with the part's letter after the variant:
// "buck.2" has "buck.2a" (its attires), "lion.blz" has "lion.c" (its claws).
enum beast_part : char {
    PART_ATTIRES = 'a', // antlers, and the horns of a goat, a unicorn, an antelope
    PART_CLAWS = 'c',
    PART_TONGUE = 't',
    PART_HOOVES = 'u'
};

// The file of part `part` of the picture file `path` ("pics\\buck.2" gives
// "pics\\buck.2a") into out; false when the name would not fit a picture
// file's (an extension of at most three letters) or `out`.
inline bool part_picture_path(const char* path, char part, char* out, size_t size) {
    const char* file = path;
    if (const char* slash = std::strrchr(path, '\\')) file = slash + 1;
    const char* dot = std::strchr(file, '.');
    if (!dot || dot == file || !part) return false;
    const char* variant = dot + 1;
    size_t kept = strcasecmp(variant, "blz") == 0 ? 0 : std::strlen(variant);
    size_t head = size_t(variant - path);
    if (kept + 1 > 3 || head + kept + 2 > size) return false;
    std::memcpy(out, path, head + kept);
    out[head + kept] = part;
    out[head + kept + 1] = 0;
    return true;
}

// Whether the picture file `part` is a part of the picture file `whole`.
inline bool is_part_picture_of(const char* part, const char* whole) {
    constexpr size_t SIZE = 80;
    char own[SIZE];
    for (char letter : {PART_ATTIRES, PART_CLAWS, PART_TONGUE, PART_HOOVES})
        if (part_picture_path(whole, letter, own, sizeof own) && strcasecmp(own, part) == 0)
            return true;
    return false;
}
