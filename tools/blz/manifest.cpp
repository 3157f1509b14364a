// Reading the manifest and the sources of its drawings.
#include "manifest.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace blz {

namespace {

// Reads the words from index `from` on into e. Options may come in any order, and a repeated one
// takes its last value. The message carries no line number, since parse_manifest puts that in
// front.
bool parse_options(const std::vector<std::string>& words, size_t from, manifest_entry& e,
                   std::string& error) {
    for (size_t i = from; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Tests w for the prefix and, on a match, stores the number after it straight into out.
        // With "w=96" and key "w=", n is 2 and out becomes 96. Without a match out is untouched,
        // so the defaults of fit_options stand.
        auto value = [&](const char* key, int& out) {
            size_t n = std::string(key).size();
            if (w.compare(0, n, key) != 0) return false;
            out = std::atoi(w.c_str() + n);
            return true;
        };
        int rot = 0;
        if (w == "flip") {
            e.fit.flip = true;
        } else if (w == "pair") {
            e.fit.pair = true;
        } else if (value("rot=", rot)) {
            // The mask keeps the turns in 0..3, so rot=5 gives 1 and rot=-1 gives 3.
            e.fit.rotate = rot & 3;
        } else if (value("w=", e.fit.max_width) || value("h=", e.fit.max_rows) ||
                   value("grow=", e.fit.grow)) {
        } else if (w.compare(0, 4, "cut=") == 0) {
            e.fit.has_cut = true;
            e.fit.cut_x = std::atof(w.c_str() + 4);
        } else if (w.compare(0, 6, "frame=") == 0 && w.size() > 6) {
            // A bare "frame=" fails the size test and ends as an unknown option, because an empty
            // frame means none was asked for.
            e.frame = w.substr(6);
        } else if (w.compare(0, 5, "crop=") == 0) {
            double v[4];
            if (std::sscanf(w.c_str() + 5, "%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3]) != 4) {
                error = "bad crop";
                return false;
            }
            e.fit.has_crop = true;
            e.fit.crop_min = {v[0], v[1]};
            e.fit.crop_max = {v[2], v[3]};
        } else {
            error = "unknown option \"" + w + "\"";
            return false;
        }
    }
    return true;
}

} // namespace

// Entries are appended to out as lines succeed, so after a failure it still holds those read
// before the bad line.
bool parse_manifest(const std::string& text, std::vector<manifest_entry>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so that messages match the line an
        // editor shows.
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words_in(line);
        std::vector<std::string> words;
        for (std::string w; words_in >> w;) words.push_back(w);
        if (words.empty()) continue;
        manifest_entry e;
        e.line = number;
        std::string why;
        // As first word "title" is a keyword, so no charge line can begin with a file of that
        // name. Here the source has a fixed place and options start at word 4.
        if (words[0] == "title") {
            e.title = true;
            if (words.size() < 4 ||
                std::sscanf(words[3].c_str(), "%dx%d", &e.width, &e.height) != 2) {
                error = "line " + std::to_string(number) + ": title FILE SOURCE WxH";
                return false;
            }
            e.files = {words[1]};
            e.source = words[2];
            if (!parse_options(words, 4, e, why)) {
                error = "line " + std::to_string(number) + ": " + why;
                return false;
            }
        } else {
            // The first word with a colon is the source, and all before it are files. In "a.blz
            // b.blz art:lion flip" the loop stops at i = 2, and options start at 3.
            size_t i = 0;
            while (i < words.size() && words[i].find(':') == std::string::npos)
                e.files.push_back(words[i++]);
            if (i == words.size() || e.files.empty()) {
                error = "line " + std::to_string(number) + ": FILES SOURCE [options]";
                return false;
            }
            e.source = words[i];
            if (!parse_options(words, i + 1, e, why)) {
                error = "line " + std::to_string(number) + ": " + why;
                return false;
            }
        }
        out.push_back(e);
    }
    return true;
}

// The first dot must stand at index 1 to 8, with 1 to 3 characters after it: "lion.blz" has its
// dot at 4 and 3 after it.
bool good_file_name(const std::string& f) {
    size_t dot = f.find('.');
    if (dot == std::string::npos || dot == 0 || dot > 8 || f.size() - dot - 1 < 1 ||
        f.size() - dot - 1 > 3)
        return false;
    return std::all_of(f.begin(), f.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
    });
}

// Binary mode keeps the bytes as they are, which picture files read through here need. An empty
// file succeeds with empty text.
bool read_text_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

namespace {

// The art file ART_DIR/NAME.art read into `out`.
bool load_art(const std::string& art_dir, const std::string& name, art& out, std::string& error) {
    std::string p = art_dir + "/" + name + ".art";
    std::string text, why;
    if (!read_text_file(p, text)) {
        error = "cannot read " + p;
        return false;
    }
    if (!parse_art(text, out, &why)) {
        error = p + ": " + why;
        return false;
    }
    return true;
}

// Anything without the "art:" prefix is looked up whole, set name included, as the key in icons.
bool load_drawing(const manifest_entry& e, const std::string& art_dir,
                  const std::map<std::string, art>& icons, art& out, std::string& error) {
    if (e.source.compare(0, 4, "art:") == 0)
        return load_art(art_dir, e.source.substr(4), out, error);
    auto it = icons.find(e.source);
    if (it == icons.end()) {
        error = "icon " + e.source + " is not in the icon extract (data/charges/refresh-icons.sh)";
        return false;
    }
    // A copy, so the box load_source may set on it does not reach other entries using the same
    // icon.
    out = it->second;
    return true;
}

} // namespace

bool load_source(const manifest_entry& e, const std::string& art_dir,
                 const std::map<std::string, art>& icons, art& out, std::string& error) {
    if (!load_drawing(e, art_dir, icons, out, error)) return false;
    if (e.frame.empty()) return true;
    // A part drawn alone: fitted by its whole beast's frame.
    art whole;
    if (!load_art(art_dir, e.frame, whole, error)) return false;
    // Replaces the part's own box, if it has one. Both drawings must share one coordinate system
    // for the part to land in its place.
    if (!art_frame(whole, out.box_min, out.box_max)) {
        error = "the frame " + e.frame + " covers nothing";
        return false;
    }
    out.has_box = true;
    return true;
}

} // namespace blz
