// varloms-vector-sheet: one SVG sheet of the vector renderer's parts, for
// looking at them side by side as a herald would: every line of partition
// on a fess and on a bend, every ordinary and division (with a few lines
// and the voided and fimbriated forms), every tincture and fur, and both
// shield shapes.
//
//   varloms-vector-sheet OUT.svg
//
// scripts/vector-sheet makes docs/vector-parts.png from it with
// rsvg-convert. Each cell is a shield with its label under it; ordinaries
// and the shield are outlined in black, as the renderer will draw them.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "coat/coat.h"
#include "vector/ordinaries.h"
#include "vector/shield.h"
#include "vector/svg.h"
#include "vector/tinctures.h"

using namespace vec;

namespace {

constexpr int COLUMNS = 8;
constexpr double SCALE = 0.17;               // shield units to sheet pixels
constexpr double CELL_W = 200, CELL_H = 245; // pixels
constexpr double OUTLINE = 5;                // shield units

struct cell {
    std::string label;
    int field = TINCTURE_AZURE; // the field's tincture, or the first of a division
    int second = TINCTURE_OR;   // a division's second tincture, or a pattern's
    int division = -1;          // division_shape's type, -1 none
    int division_line = LINE_PLAIN;
    int division_count = 0;
    int ordinary = -1; // ordinary_shape's type, -1 none
    int line = LINE_PLAIN;
    int count = 0;
    int variant = VARIANT_PLAIN;
    int tincture = TINCTURE_OR; // the ordinary's
    int edge = TINCTURE_GULES;  // a fimbriation's
    int cotises = 0;            // cotised (1) or double cotised (2)
    shield_shape shape = SHIELD_HEATER;
};

// A cell of an ordinary (or none, -1) on a plain field.
cell on_field(const std::string& label, int field, int ordinary, int line, int tincture,
              shield_shape shape = SHIELD_HEATER) {
    cell c;
    c.label = label;
    c.field = field;
    c.ordinary = ordinary;
    c.line = line;
    c.tincture = tincture;
    c.shape = shape;
    return c;
}

std::vector<cell> cells() {
    std::vector<cell> out;
    // The lines, each on a fess and on a bend.
    for (int style = LINE_PLAIN; style < LINE_COUNT; ++style) {
        std::string name = style == LINE_PLAIN ? "Plain" : line_names[style];
        out.push_back(
            on_field("Fess " + name, TINCTURE_AZURE, ORDINARY_FESS, style, TINCTURE_ARGENT));
        out.push_back(on_field("Bend " + name, TINCTURE_OR, ORDINARY_BEND, style, TINCTURE_GULES));
    }
    // The ordinaries.
    struct named {
        const char* label;
        int type;
        int count;
        int line;
    };
    const named ordinaries[] = {
        {"Fess", ORDINARY_FESS, 0, LINE_PLAIN},
        {"Pale", ORDINARY_PALE, 0, LINE_PLAIN},
        {"Bend", ORDINARY_BEND, 0, LINE_PLAIN},
        {"Bend sinister", ORDINARY_BEND_SINISTER, 0, LINE_PLAIN},
        {"Chevron", ORDINARY_CHEVRON, 0, LINE_PLAIN},
        {"Cross", ORDINARY_CROSS, 0, LINE_PLAIN},
        {"Saltire", ORDINARY_SALTIRE, 0, LINE_PLAIN},
        {"Chief", ORDINARY_CHIEF, 0, LINE_PLAIN},
        {"Base", ORDINARY_BASE, 0, LINE_PLAIN},
        {"Bordure", ORDINARY_BORDURE, 0, LINE_PLAIN},
        {"Canton", ORDINARY_CANTON, 0, LINE_PLAIN},
        {"Quarter", SHAPE_QUARTER, 0, LINE_PLAIN},
        {"Pile", ORDINARY_PILE, 0, LINE_PLAIN},
        {"Orle", ORDINARY_ORLE, 0, LINE_PLAIN},
        {"Label of three points", ORDINARY_LABEL, 3, LINE_PLAIN},
        {"Label of five points", ORDINARY_LABEL, 5, LINE_PLAIN},
        {"Flaunches", ORDINARY_FLAUNCHES, 0, LINE_PLAIN},
        {"Fret", SHAPE_FRET, 0, LINE_PLAIN},
        {"Two bendlets", ORDINARY_BENDLET, 2, LINE_PLAIN},
        {"Three bendlets", ORDINARY_BENDLET, 3, LINE_PLAIN},
        {"Two bars", ORDINARY_BARS, 2, LINE_PLAIN},
        {"Three bars", ORDINARY_BARS, 3, LINE_PLAIN},
        {"Four bars", ORDINARY_BARS, 4, LINE_PLAIN},
        {"Two pallets", SHAPE_PALLETS, 2, LINE_PLAIN},
        {"Three pallets", SHAPE_PALLETS, 3, LINE_PLAIN},
        {"Two chevronels", ORDINARY_CHEVRONNELS, 2, LINE_PLAIN},
        {"Three chevronels", ORDINARY_CHEVRONNELS, 3, LINE_PLAIN},
        {"Four chevronels", ORDINARY_CHEVRONNELS, 4, LINE_PLAIN},
        {"Chief indented", ORDINARY_CHIEF, 0, LINE_INDENTED},
        {"Bordure engrailed", ORDINARY_BORDURE, 0, LINE_ENGRAILED},
        {"Pale wavy", ORDINARY_PALE, 0, LINE_WAVY},
        {"Cross engrailed", ORDINARY_CROSS, 0, LINE_ENGRAILED},
        {"Saltire raguly", ORDINARY_SALTIRE, 0, LINE_RAGULY},
        {"Chevron embattled", ORDINARY_CHEVRON, 0, LINE_EMBATTLED},
        {"Pile nebuly", ORDINARY_PILE, 0, LINE_NEBULY},
        {"Canton invected", ORDINARY_CANTON, 0, LINE_INVECTED},
        {"Orle dovetailed", ORDINARY_ORLE, 0, LINE_DOVETAILED},
        {"Flaunches wavy", ORDINARY_FLAUNCHES, 0, LINE_WAVY},
        {"Two bars wavy", ORDINARY_BARS, 2, LINE_WAVY},
    };
    // An ordinary, or a division, in tinctures that change from cell to cell.
    auto add_named = [&](const named& n, int k, bool division) {
        const int palette[][2] = {{TINCTURE_ARGENT, TINCTURE_GULES},
                                  {TINCTURE_OR, TINCTURE_AZURE},
                                  {TINCTURE_GULES, TINCTURE_ARGENT},
                                  {TINCTURE_VERT, TINCTURE_OR}};
        cell c;
        c.label = n.label;
        (division ? c.division : c.ordinary) = n.type;
        (division ? c.division_count : c.count) = n.count;
        (division ? c.division_line : c.line) = n.line;
        c.field = palette[k % 4][0];
        (division ? c.second : c.tincture) = palette[k % 4][1];
        out.push_back(c);
    };
    int k = 0;
    for (const named& n : ordinaries) add_named(n, k++, false);
    // Cotises and the outlined forms.
    auto special = [&](const char* label, int type, int variant, int cotises) {
        cell c = on_field(label, TINCTURE_ARGENT, type, LINE_PLAIN, TINCTURE_AZURE);
        c.variant = variant;
        c.cotises = cotises;
        c.edge = TINCTURE_OR;
        out.push_back(c);
    };
    special("Fess cotised", ORDINARY_FESS, VARIANT_PLAIN, 1);
    special("Bend double cotised", ORDINARY_BEND, VARIANT_PLAIN, 2);
    special("Chevron cotised", ORDINARY_CHEVRON, VARIANT_PLAIN, 1);
    special("Pale double cotised", ORDINARY_PALE, VARIANT_PLAIN, 2);
    special("Cross voided", ORDINARY_CROSS, VARIANT_VOIDED, 0);
    special("Chevron voided", ORDINARY_CHEVRON, VARIANT_VOIDED, 0);
    special("Bordure voided", ORDINARY_BORDURE, VARIANT_VOIDED, 0);
    special("Saltire fimbriated", ORDINARY_SALTIRE, VARIANT_FIMBRIATED, 0);
    special("Fess fimbriated", ORDINARY_FESS, VARIANT_FIMBRIATED, 0);
    special("Cross fimbriated", ORDINARY_CROSS, VARIANT_FIMBRIATED, 0);
    // The divisions and the fields of pieces.
    const named divisions[] = {
        {"Per pale", ORDINARY_PALE, 0, LINE_PLAIN},
        {"Per fess", ORDINARY_FESS, 0, LINE_PLAIN},
        {"Per bend", ORDINARY_BEND, 0, LINE_PLAIN},
        {"Per bend sinister", ORDINARY_BEND_SINISTER, 0, LINE_PLAIN},
        {"Per chevron", ORDINARY_CHEVRON, 0, LINE_PLAIN},
        {"Quarterly", ORDINARY_CROSS, 0, LINE_PLAIN},
        {"Per saltire", ORDINARY_SALTIRE, 0, LINE_PLAIN},
        {"Gyronny", ORDINARY_GYRONNY, 8, LINE_PLAIN},
        {"Gyronny of six", ORDINARY_GYRONNY, 6, LINE_PLAIN},
        {"Barry of six", ORDINARY_BARRY, 6, LINE_PLAIN},
        {"Barry of eight", ORDINARY_BARRY, 8, LINE_PLAIN},
        {"Paly of six", ORDINARY_PALY, 6, LINE_PLAIN},
        {"Bendy of six", ORDINARY_BENDY, 6, LINE_PLAIN},
        {"Bendy sinister of six", SHAPE_BENDY_SINISTER, 6, LINE_PLAIN},
        {"Chevronny of six", ORDINARY_CHEVRONNY, 6, LINE_PLAIN},
        {"Chequy", ORDINARY_CHEQUY, 6, LINE_PLAIN},
        {"Lozengy", SHAPE_LOZENGY, 5, LINE_PLAIN},
        {"Per fess wavy", ORDINARY_FESS, 0, LINE_WAVY},
        {"Per pale indented", ORDINARY_PALE, 0, LINE_INDENTED},
        {"Per bend embattled", ORDINARY_BEND, 0, LINE_EMBATTLED},
        {"Per fess dancetty", ORDINARY_FESS, 0, LINE_DANCETTY},
        {"Quarterly engrailed", ORDINARY_CROSS, 0, LINE_ENGRAILED},
        {"Per chevron nebuly", ORDINARY_CHEVRON, 0, LINE_NEBULY},
        {"Per saltire indented", ORDINARY_SALTIRE, 0, LINE_INDENTED},
        {"Barry wavy of six", ORDINARY_BARRY, 6, LINE_WAVY},
        {"Paly nebuly of six", ORDINARY_PALY, 6, LINE_NEBULY},
        {"Bendy raguly", ORDINARY_BENDY, 6, LINE_RAGULY},
        {"Gyronny wavy", ORDINARY_GYRONNY, 8, LINE_WAVY},
    };
    k = 0;
    for (const named& n : divisions) add_named(n, k++, true);
    // Every tincture code, as a field; the patterns of two tinctures in a pair.
    for (int code = 0; code <= TINCTURE_BROWN; ++code) {
        if (code >= TINCTURE_COUNT && code != TINCTURE_BROWN) continue;
        cell c;
        c.label = code == TINCTURE_BROWN ? "Brown (proper)" : tincture_names[code];
        c.field = code;
        c.second = TINCTURE_GULES;
        if (code == TINCTURE_VAIRE) c.label = "Vaire or and gules";
        if (code == TINCTURE_CHEQUY) c.label = "Chequy argent and gules";
        if (code == TINCTURE_GUTTEE) c.label = "Guttee argent, drops gules";
        if (code == TINCTURE_BILLETTEE) c.label = "Billettee azure and or";
        if (code == TINCTURE_BEZANTEE) c.label = "Bezantee gules";
        if (code == TINCTURE_COUNTERCHANGED) {
            // A bend counterchanged on a field per pale.
            c.label = "Per pale, a bend counterchanged";
            c.field = TINCTURE_ARGENT;
            c.second = TINCTURE_GULES;
            c.division = ORDINARY_PALE;
            c.ordinary = ORDINARY_BEND;
            c.tincture = TINCTURE_COUNTERCHANGED;
        }
        out.push_back(c);
    }
    // The two shapes of the shield.
    cell quarterly = on_field("Rectangle: quarterly", TINCTURE_OR, -1, LINE_PLAIN, TINCTURE_OR,
                              SHIELD_RECTANGLE);
    quarterly.division = ORDINARY_CROSS;
    quarterly.second = TINCTURE_GULES;
    out.push_back(quarterly);
    out.push_back(on_field("Rectangle: bordure engrailed", TINCTURE_ARGENT, ORDINARY_BORDURE,
                           LINE_ENGRAILED, TINCTURE_VERT, SHIELD_RECTANGLE));
    out.push_back(on_field("Rectangle: ermine, chief gules", TINCTURE_ERMINE, ORDINARY_CHIEF,
                           LINE_PLAIN, TINCTURE_GULES, SHIELD_RECTANGLE));
    out.push_back(on_field("Heater: ermine, chief gules", TINCTURE_ERMINE, ORDINARY_CHIEF,
                           LINE_PLAIN, TINCTURE_GULES));
    return out;
}

// The contrast between the second tincture and the patterns' other one.
int pattern_second(const cell& c) {
    if (c.field == TINCTURE_VAIRE) return TINCTURE_GULES;
    if (c.field == TINCTURE_BILLETTEE) return TINCTURE_OR;
    return c.second;
}

int pattern_first(const cell& c) {
    if (c.field == TINCTURE_VAIRE) return TINCTURE_OR;
    if (c.field == TINCTURE_CHEQUY || c.field == TINCTURE_GUTTEE) return TINCTURE_ARGENT;
    if (c.field == TINCTURE_BILLETTEE) return TINCTURE_AZURE;
    if (c.field == TINCTURE_BEZANTEE) return TINCTURE_GULES;
    return c.field;
}

svg_element& filled(svg_element& parent, const path& p, const std::string& fill,
                    const std::string& cls, bool outlined) {
    svg_element& e = add(parent, svg_path(p));
    set(e, "class", cls);
    set(e, "fill", fill);
    if (outlined) {
        set(e, "stroke", "#000000");
        set(e, "stroke-width", OUTLINE);
        set(e, "stroke-linejoin", "round");
    }
    return e;
}

void draw_cell(svg_element& sheet, svg_element& defs, const cell& c, int index) {
    const box shield{};
    double left = (index % COLUMNS) * CELL_W, top = (index / COLUMNS) * CELL_H;
    svg_element& g = add(sheet, "g");
    set(g, "id", "cell-" + std::to_string(index + 1));
    set(g, "transform",
        "translate(" + svg_number(left + (CELL_W - SHIELD_WIDTH * SCALE) / 2) + " " +
            svg_number(top + 8) + ") scale(" + svg_number(SCALE) + ")");
    svg_element& coat = add(g, "g");
    set(coat, "clip-path", std::string("url(#shield-") + shield_shape_name(c.shape) + ")");

    fill_context ctx{shield, pattern_first(c), pattern_second(c), nullptr};
    filled(coat, rectangle(shield), tincture_fill(defs, c.field, ctx), "field", false);
    path division;
    if (c.division >= 0) {
        shape_request d;
        d.type = c.division;
        d.line = c.division_line;
        d.count = c.division_count;
        division = division_shape(d, shield);
        filled(coat, division, tincture_fill(defs, c.second, ctx), "field", false);
    }
    if (c.ordinary >= 0) {
        shape_request r;
        r.type = c.ordinary;
        r.line = c.line;
        r.count = c.count;
        r.variant = c.variant;
        r.shield = c.shape;
        fill_context octx{shield, c.field, c.second, c.division >= 0 ? &division : nullptr};
        for (const piece& p : ordinary_shape(r, shield)) {
            int t = p.role == PIECE_EDGE ? c.edge : c.tincture;
            filled(coat, p.shape, tincture_fill(defs, t, octx), "ordinary-1", p.edges.segs.empty());
            if (!p.edges.segs.empty()) filled(coat, p.edges, "none", "ordinary-1", true);
        }
        if (c.cotises > 0)
            filled(coat, cotise_shape(c.ordinary, c.cotises, LINE_PLAIN, shield),
                   tincture_fill(defs, c.tincture, octx), "ordinary-1", true);
    }
    svg_element& outline = add(g, svg_path(shield_outline(c.shape, shield)));
    set(outline, "fill", "none");
    set(outline, "stroke", "#000000");
    set(outline, "stroke-width", 2 * OUTLINE);

    svg_element& text = add(sheet, "text");
    set(text, "x", left + CELL_W / 2);
    set(text, "y", top + CELL_H - 14);
    set(text, "text-anchor", "middle");
    set(text, "font-family", "sans-serif");
    set(text, "font-size", 11);
    text.text = c.label;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: varloms-vector-sheet OUT.svg\n");
        return 1;
    }
    std::vector<cell> list = cells();
    int rows = int((list.size() + COLUMNS - 1) / COLUMNS);
    double width = COLUMNS * CELL_W, height = rows * CELL_H;
    svg_element doc = svg_document({0, 0, width, height}, width, height);
    add(doc, "title").text = "Varloms: the vector renderer's parts";
    svg_element& defs = add(doc, "defs");
    add(defs, shield_clip_path("shield-heater", SHIELD_HEATER));
    add(defs, shield_clip_path("shield-rectangle", SHIELD_RECTANGLE));
    svg_element& sheet = add(doc, "g");
    set(sheet, "id", "sheet");
    svg_element& background = add(sheet, "rect");
    set(background, "width", width);
    set(background, "height", height);
    set(background, "fill", "#ffffff");
    // The defs grow while the cells are drawn; the sheet is doc's last
    // child, so the reference to defs stays valid.
    for (size_t i = 0; i < list.size(); ++i) draw_cell(sheet, doc.children[1], list[i], int(i));
    std::ofstream out(argv[1], std::ios::binary);
    out << svg_write(doc);
    out.close();
    if (!out) {
        std::fprintf(stderr, "varloms-vector-sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
