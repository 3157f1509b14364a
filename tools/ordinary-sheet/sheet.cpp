// varloms-ordinary-sheet: pictures of every line of partition, ordinary and
// field division, for looking at them side by side.
//
//   varloms-ordinary-sheet DIR
//
// writes DIR/lines-of-partition.png (each line of partition on a fess and on a field per
// pale) and DIR/ordinaries.png (every field division and every ordinary,
// plain and with a few lines and the outlined forms). Each cell is the
// shield area with its label above it. The divided fields are drawn by the
// blazon pipeline from their blazon; the ordinaries, which the field parser
// does not reach, by setting the blazon model and calling their drawers.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "codec/png.h"
#include "drawing/geometry.h"
#include "drawing/ordinary.h"
#include "drawing/paint.h"
#include "drawing/raster.h"
#include "interpreter/dictionary.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/system.h"

namespace fs = std::filesystem;

namespace {

constexpr int LABEL_TOP = 92; // screen row of the label strip above the shield
constexpr int CELL_WIDTH = 281;
constexpr int CELL_HEIGHT = 345 - LABEL_TOP + 1;
constexpr int COLUMNS = 6;

// What one cell shows: a blazon for the pipeline, or an ordinary drawn
// through the model on a plain field.
struct cell {
    std::string label;
    std::string blazon; // non-empty: interpret this blazon
    int ordinary = -1;  // ordinary_type for draw_ordinary(0)
    int line = LINE_PLAIN;
    int variant = 0;
    int count = 1;                 // charge_count: bars, pallets, bendlets, chevronnels
    int group_line = -1;           // points of a label
    int cotises = 0;               // cotise_count
    const char* special = nullptr; // "bars", "pallets", "fret", "fretty"
};

void draw_cell(const cell& c) {
    cleardevice();
    set_shield_viewport();
    if (!c.blazon.empty()) {
        std::snprintf(pipeline.record_line, RECORD_LINE_SIZE, "Sheet %s\n", c.blazon.c_str());
        interpret_blazon();
        paint_coat(blazon_coat);
        show_syntax_error();
    } else {
        clearviewport();
        blazon = blazon_model{};
        ega = ega_paint_state{};
        ega.now.tincture = TINCTURE_ARGENT;
        for (int y = 0; y <= geometry.shield_height + 1; ++y)
            paint_span(0, y, geometry.shield_width);
        ega.now.tincture = TINCTURE_GULES;
        ega.now.edge_tincture = TINCTURE_AZURE;
        ega.now.ordinary = int16_t(c.ordinary);
        ega.now.line = int16_t(c.line);
        ega.now.variant = int16_t(c.variant);
        ega.now.count = int16_t(c.count);
        bool bars = c.special && std::strcmp(c.special, "bars") == 0;
        ega.now.group_line = int16_t(bars ? c.line : LINE_PLAIN);
        ega.now.label_points = int16_t(c.group_line);
        ega.now.cotise_count = int16_t(c.cotises);
        ega.now.cotise_line = LINE_PLAIN;
        ega.now.cotise_tincture = TINCTURE_AZURE;
        if (!c.special)
            draw_ordinary(0);
        else if (std::strcmp(c.special, "bars") == 0)
            draw_bars(PLACE_FIELD);
        else if (std::strcmp(c.special, "pallets") == 0)
            draw_pallets(PLACE_FIELD);
        else if (std::strcmp(c.special, "fret") == 0)
            draw_fret();
        else if (std::strcmp(c.special, "fretty") == 0)
            draw_fretty();
        else if (std::strcmp(c.special, "cotises") == 0)
            draw_cotises();
    }
    setviewport(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 1);
    setfillstyle(SOLID_FILL, 15);
    bar(geometry.shield_left, LABEL_TOP, geometry.shield_left + geometry.shield_width,
        geometry.shield_top - 1);
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    setcolor(0);
    outtextxy(geometry.shield_left + 2, LABEL_TOP + 2, c.label.c_str());
}

bool write_sheet(const fs::path& path, const std::vector<cell>& cells) {
    int rows = int(cells.size() + COLUMNS - 1) / COLUMNS;
    int width = COLUMNS * (CELL_WIDTH + 4), height = rows * (CELL_HEIGHT + 4);
    std::vector<uint8_t> sheet(size_t(width) * size_t(height), 15);
    for (size_t i = 0; i < cells.size(); ++i) {
        draw_cell(cells[i]);
        int ox = int(i % COLUMNS) * (CELL_WIDTH + 4) + 2,
            oy = int(i / COLUMNS) * (CELL_HEIGHT + 4) + 2;
        for (int y = 0; y < CELL_HEIGHT; ++y)
            std::memcpy(&sheet[size_t(oy + y) * size_t(width) + size_t(ox)],
                        &gfx.screen[LABEL_TOP + y][geometry.shield_left], CELL_WIDTH);
    }
    return png_write_file(path.string().c_str(),
                          png_scaled(sheet.data(), width, height, width, gfx.palette));
}

std::string lower(const char* name) {
    std::string s = name;
    for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

std::vector<cell> line_cells() {
    std::vector<cell> cells;
    for (int line = LINE_PLAIN; line < LINE_COUNT; ++line) {
        std::string name = line == LINE_PLAIN ? "plain" : lower(line_names[line]);
        cells.push_back({"fess " + name, "", ORDINARY_FESS, line});
        std::string per = "Per pale " + (line == LINE_PLAIN ? std::string() : name + " ");
        cells.push_back({"per pale " + name, per + "or and azure"});
    }
    return cells;
}

std::vector<cell> ordinary_cells() {
    std::vector<cell> cells;
    const char* divisions[] = {"fess",    "bend",  "bend sinister", "pale",
                               "chevron", "cross", "saltire"};
    for (const char* d : divisions)
        for (const char* line : {"", "engrailed ", "embattled ", "wavy "})
            cells.push_back({std::string("per ") + d + " " + line,
                             std::string("Per ") + d + " " + line + "or and azure"});
    for (const char* f : {"Barry of eight", "Barry of six", "Barry of five", "Barry wavy of six",
                          "Paly of six", "Paly indented of eight", "Bendy of six", "Bendy of ten",
                          "Gyronny of four", "Gyronny of six", "Gyronny of eight",
                          "Gyronny of seven", "Gyronny of twelve", "Barry of zero", "Chequy"})
        cells.push_back({lower(f), std::string(f) + " argent and gules"});
    struct ord {
        const char* label;
        int type;
    };
    const ord ordinaries[] = {{"fess", ORDINARY_FESS},
                              {"bend", ORDINARY_BEND},
                              {"bend sinister", ORDINARY_BEND_SINISTER},
                              {"pale", ORDINARY_PALE},
                              {"chevron", ORDINARY_CHEVRON},
                              {"cross", ORDINARY_CROSS},
                              {"saltire", ORDINARY_SALTIRE},
                              {"chief", ORDINARY_CHIEF},
                              {"bordure", ORDINARY_BORDURE},
                              {"canton", ORDINARY_CANTON},
                              {"pile", ORDINARY_PILE},
                              {"orle", ORDINARY_ORLE},
                              {"flaunches", ORDINARY_FLAUNCHES}};
    for (const ord& o : ordinaries) {
        cells.push_back({o.label, "", o.type});
        cells.push_back({std::string(o.label) + " engrailed", "", o.type, 0});
        cells.push_back({std::string(o.label) + " embattled", "", o.type, 2});
        cells.push_back({std::string(o.label) + " outline (1)", "", o.type, LINE_PLAIN, 1});
        cells.push_back({std::string(o.label) + " edged (2)", "", o.type, LINE_PLAIN, 2});
    }
    cells.push_back({"label of three", "", ORDINARY_LABEL, LINE_PLAIN, 0, 1, 3});
    cells.push_back({"label of five", "", ORDINARY_LABEL, LINE_PLAIN, 0, 1, 5});
    for (int k = 1; k <= 3; ++k) {
        std::string n = std::to_string(k);
        cells.push_back({n + " bars", "", -1, LINE_PLAIN, 0, k, -1, 0, "bars"});
        cells.push_back({n + " pallets", "", -1, LINE_PLAIN, 0, k, -1, 0, "pallets"});
        cells.push_back({n + " bendlets", "", ORDINARY_BENDLET, LINE_PLAIN, 0, k});
        cells.push_back({n + " chevronnels", "", ORDINARY_CHEVRONNELS, LINE_PLAIN, 0, k});
    }
    cells.push_back({"2 bars wavy", "", -1, 6, 0, 2, -1, 0, "bars"});
    cells.push_back({"fess cotised", "", ORDINARY_FESS, LINE_PLAIN, 0, 1, -1, 1});
    cells.push_back({"fess double cotised", "", ORDINARY_FESS, LINE_PLAIN, 0, 1, -1, 2});
    cells.push_back({"bend sinister cotised", "", ORDINARY_BEND_SINISTER, LINE_PLAIN, 0, 1, -1, 1});
    cells.push_back({"chevron cotised", "", ORDINARY_CHEVRON, LINE_PLAIN, 0, 1, -1, 1});
    cells.push_back({"bend's cotises (2)", "", ORDINARY_BEND, LINE_PLAIN, 0, 1, -1, 2, "cotises"});
    cells.push_back({"fret", "", -1, LINE_PLAIN, 0, 1, -1, 0, "fret"});
    cells.push_back({"fretty", "", -1, LINE_PLAIN, 0, 1, -1, 0, "fretty"});
    cells.push_back({"Sable fretty argent", "Sable fretty argent"});
    return cells;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: varloms-ordinary-sheet DIR\n");
        return 2;
    }
    fs::path dir = fs::absolute(argv[1]);
    if (!enter_executable_directory()) return 2;
    dialog.echo_messages = true;
    if (!start_headless_session()) return 1;
    fs::create_directories(dir);
    bool ok = write_sheet(dir / "lines-of-partition.png", line_cells()) &&
              write_sheet(dir / "ordinaries.png", ordinary_cells());
    if (!ok) std::fprintf(stderr, "varloms-ordinary-sheet: cannot write into %s\n", argv[1]);
    return ok ? 0 : 1;
}
