// varloms-roll: the built-in roll of names and blazons, compiled from its
// source into the run directory's "blazons.txt" and "names.idx" with the
// program's own index code, and checked on the way.
//
//   varloms-roll SOURCE RUN_DIR
//
// SOURCE holds one record a line, "Name blazon"; blank lines and lines that
// start with '#' are left out (the roll in data/blazons has none, so that
// varloms-render --all and scripts/sheet read it as it is). Every record is checked: the
// name one word, a capital letter and small letters after it, not seen
// before (the built-in index takes no duplicates); the line with its line
// feed at most 199 bytes; and the blazon drawn with the program's own
// dictionary and pictures from RUN_DIR, which must give no syntax error and
// no charge drawn as the stand-by picture. Each fault is printed with its
// line number and name; then the exit status is 1 and neither file is
// written, so the build stops and tries again next time.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "drawing/geometry.h"
#include "drawing/paint.h"
#include "drawing/picture.h"
#include "index/index.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "platform/keyboard.h"
#include "platform/system.h"
#include "records/records.h"

namespace fs = std::filesystem;

namespace {

struct record {
    int line_number;
    std::string name, blazon;
};

bool name_is_sound(const std::string& name) {
    if (name.empty() || name.size() > INDEX_KEY_MAX) return false;
    if (name[0] < 'A' || name[0] > 'Z') return false;
    for (size_t i = 1; i < name.size(); ++i)
        if (name[i] < 'a' || name[i] > 'z') return false;
    return true;
}

// Reads and checks the lines of the source; false when any is wrong.
bool read_source(const char* path, std::vector<record>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "varloms-roll: cannot read %s\n", path);
        return false;
    }
    bool sound = true;
    std::set<std::string> names;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t blank = line.find(' ');
        std::string name = line.substr(0, blank);
        std::string text = blank == std::string::npos ? "" : line.substr(blank + 1);
        const char* fault = nullptr;
        if (!name_is_sound(name))
            fault = "the name is not one capitalised word of letters";
        else if (text.empty() || text[0] == ' ')
            fault = "no blazon after one blank";
        else if (line.size() + 1 > size_t(RECORD_READ_MAX))
            fault = "longer than 198 characters";
        else if (!names.insert(name).second)
            fault = "the name is there already";
        if (fault) {
            std::printf("%s:%d: %s: %s\n", path, number, name.c_str(), fault);
            sound = false;
            continue;
        }
        out.push_back({number, name, text});
    }
    return sound;
}

// Draws every record; false when any gives a syntax error or a stand-by picture.
bool draw_all(const char* source, const std::vector<record>& roll) {
    bool sound = true;
    for (const record& r : roll) {
        std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "%s %s\n", r.name.c_str(),
                      r.blazon.c_str());
        set_shield_viewport();
        picture.last_was_stand_by = false;
        int rejected = interpret_blazon();
        paint_coat(blazon_coat);
        show_syntax_error();
        // A syntax error's message box waits for a key; headless it gets one
        // of the keys handed out when there are no more, which are counted.
        keyboard.after_end = 0;
        if (rejected) {
            std::printf("%s:%d: %s: syntax error in \"%s\"\n", source, r.line_number,
                        r.name.c_str(), r.blazon.c_str());
            sound = false;
            continue;
        }
        // The fallback check: a charge whose picture could not be found is
        // drawn as the stand-by picture, a question mark.
        bool stand_by = picture.last_was_stand_by;
        for (int i = 0; i < picture.trace_count; ++i)
            stand_by = stand_by || picture.trace[i].stand_by;
        if (stand_by) {
            std::printf("%s:%d: %s: a charge drawn as the stand-by picture in \"%s\"\n", source,
                        r.line_number, r.name.c_str(), r.blazon.c_str());
            sound = false;
        }
    }
    return sound;
}

bool write_roll(const std::vector<record>& roll, const fs::path& text_path,
                const fs::path& index_path) {
    std::FILE* text = std::fopen(text_path.c_str(), "wb");
    if (!text) return false;
    index_handle index{};
    if (!index_create(index_path.c_str(), &index, 0)) {
        std::fclose(text);
        return false;
    }
    bool ok = true;
    for (const record& r : roll) {
        index_entry entry{};
        entry.record_pos = int32_t(std::ftell(text));
        std::memcpy(entry.key, r.name.c_str(), r.name.size() + 1);
        ok = std::fprintf(text, "%s %s\n", r.name.c_str(), r.blazon.c_str()) > 0 && ok;
        ok = index_insert(&entry, &index) == 1 && ok;
    }
    ok = std::fclose(text) == 0 && ok;
    ok = index_close(&index) == 1 && ok;
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: varloms-roll SOURCE RUN_DIR\n");
        return 2;
    }
    std::string source = fs::absolute(argv[1]).string();
    std::vector<record> roll;
    bool sound = read_source(source.c_str(), roll);
    std::error_code error;
    fs::current_path(argv[2], error);
    if (error || !start_headless_session()) {
        std::fprintf(stderr, "varloms-roll: cannot set up the program in %s\n", argv[2]);
        return 1;
    }
    dialog.echo_messages = true; // the field parser says what it could not read
    sound = draw_all(source.c_str(), roll) && sound;
    fs::remove(BUILTIN_TEXT);
    fs::remove(BUILTIN_INDEX);
    if (!sound) {
        std::fprintf(stderr, "varloms-roll: the roll has faults; nothing written\n");
        return 1;
    }
    std::string text_new = std::string(BUILTIN_TEXT) + ".new";
    std::string index_new = std::string(BUILTIN_INDEX) + ".new";
    if (!write_roll(roll, text_new, index_new) || !commit_file(text_new.c_str(), BUILTIN_TEXT) ||
        !commit_file(index_new.c_str(), BUILTIN_INDEX)) {
        std::fprintf(stderr, "varloms-roll: cannot write the roll into %s\n", argv[2]);
        return 1;
    }
    std::printf("varloms-roll: %zu records\n", roll.size());
    return 0;
}
