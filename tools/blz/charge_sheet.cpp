// varloms-charge-sheet: a contact sheet of the charges' vector form, for
// people to look at beside the pictures' sheet (varloms-blz sheet).
//
//   varloms-charge-sheet CHARGES.VEC OUT.png [WIDTH]
//
// One cell a drawing, in the order of the data file: the drawing in black
// through its mask (cut details show the cell), its box as a thin frame so
// that a part cut off by the box shows, and its first file name (with the
// count of the other names it stands for). Written as SVG and rendered to
// PNG by the program's own SVG-to-PNG code, WIDTH pixels across (1600).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vector/charges.h"
#include "vector/png.h"

namespace {

constexpr int COLUMNS = 10;
constexpr double CELL_W = 120, CELL_H = 138; // units of the sheet
constexpr double ART = 100;                  // the square a drawing is fitted into
constexpr int DEFAULT_WIDTH = 1600;

std::string num(double v) {
    return charge_number_text(v);
}

std::string sheet_svg(const charge_table& t) {
    int rows = (int(t.drawings.size()) + COLUMNS - 1) / COLUMNS;
    double w = COLUMNS * CELL_W, h = rows * CELL_H;
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 " +
                    num(w) + " " + num(h) + "\">\n<rect width=\"" + num(w) + "\" height=\"" +
                    num(h) + "\" fill=\"#808080\"/>\n";
    for (size_t i = 0; i < t.drawings.size(); ++i) {
        const charge_drawing& d = t.drawings[i];
        double x0 = double(i % COLUMNS) * CELL_W, y0 = double(i / COLUMNS) * CELL_H;
        double k = ART / std::max(d.width, d.height);
        double ox = x0 + (CELL_W - d.width * k) / 2, oy = y0 + 6 + (ART - d.height * k) / 2;
        std::string id = "m";
        id += std::to_string(i);
        s += "<rect x=\"" + num(x0 + 2) + "\" y=\"" + num(y0 + 2) + "\" width=\"" +
             num(CELL_W - 4) + "\" height=\"" + num(CELL_H - 4) + "\" fill=\"#f4f4f4\"/>\n";
        s += "<g transform=\"translate(" + num(ox) + " " + num(oy) + ") scale(" +
             std::to_string(k) + ")\">" + charge_svg_mask(d, id) + "<rect width=\"" + num(d.width) +
             "\" height=\"" + num(d.height) + "\" fill=\"#000\" mask=\"url(#" + id +
             ")\"/><rect width=\"" + num(d.width) + "\" height=\"" + num(d.height) +
             "\" fill=\"none\" stroke=\"#c03030\" stroke-width=\"" + std::to_string(0.6 / k) +
             "\"/></g>\n";
        std::string label = d.names.front();
        if (d.names.size() > 1) {
            label += " +";
            label += std::to_string(d.names.size() - 1);
        }
        s += "<text x=\"" + num(x0 + CELL_W / 2) + "\" y=\"" + num(y0 + CELL_H - 12) +
             "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"11\" "
             "text-anchor=\"middle\">" +
             label + "</text>\n";
    }
    return s + "</svg>\n";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: varloms-charge-sheet CHARGES.VEC OUT.png [WIDTH]\n");
        return 2;
    }
    int width = argc == 4 ? std::atoi(argv[3]) : DEFAULT_WIDTH;
    charge_table t;
    std::string error;
    if (!charges_load(argv[1], t, error)) {
        std::fprintf(stderr, "varloms-charge-sheet: %s\n", error.c_str());
        return 1;
    }
    if (!svg_write_png(sheet_svg(t), width, argv[2], error)) {
        std::fprintf(stderr, "varloms-charge-sheet: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
