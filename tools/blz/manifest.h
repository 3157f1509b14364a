// The manifest of the charge pictures (data/charges/charges.txt) and where
// each of its drawings comes from: the one reader of the manifest, the art
// files and the icon extract, for the EGA pictures and their vector form
// alike.
//
// A manifest line names the files one drawing makes, then its source
// ("art:NAME" for ART_DIR/NAME.art, "game-icons:NAME" or "mdi:NAME" for an
// icon of the packages), then options: flip, pair, rot=QUARTER_TURNS,
// w=PIXELS, h=ROWS, crop=X0,Y0,X1,Y1, grow=PIXELS, cut=X (only what lies
// right of X), frame=NAME (fitted by the frame of the art file NAME.art, not
// by its own: a part of a beast drawn alone, its antlers or its claws, lies
// exactly where it lies on the whole beast's picture). A line "title FILE SOURCE WxH [options]"
// makes the title picture. # starts a comment.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "art.h"

namespace blz {

struct manifest_entry {
    int line = 0;                   // in the manifest, for messages
    bool title = false;             // the title picture, not a charge picture
    std::vector<std::string> files; // the picture files it makes (the title's: one)
    std::string source;             // "art:NAME", "game-icons:NAME", "mdi:NAME"
    fit_options fit;
    std::string frame;         // "NAME": fitted by the frame of ART_DIR/NAME.art
    int width = 0, height = 0; // of the title picture
};

// Parses the manifest's text; false with a message naming the line.
bool parse_manifest(const std::string& text, std::vector<manifest_entry>& out, std::string& error);

// A picture file name as the program builds it: up to 8 characters, a dot,
// an extension of up to 3, lower-case letters and digits.
bool good_file_name(const std::string& f);

// The drawing an entry names: its art file read from art_dir, or its icon
// from the extract. False with a message when it cannot be had.
bool load_source(const manifest_entry& e, const std::string& art_dir,
                 const std::map<std::string, art>& icons, art& out, std::string& error);

// Reads a whole file; false when it cannot be opened.
bool read_text_file(const std::string& path, std::string& out);

} // namespace blz
