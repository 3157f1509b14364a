// Reading art files and icon extracts, and fitting drawings into pictures.
#include "art.h"

#include "vector_art.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace blz {

namespace {

// Splits text into logical lines: a line that begins with a blank or a tab
// continues the one before; comment lines and blank lines are dropped.
std::vector<std::pair<int, std::string>> logical_lines(const std::string& text) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        if (first > 0 && !out.empty()) {
            out.back().second += ' ' + line.substr(first);
        } else {
            out.push_back({number, line.substr(first)});
        }
    }
    return out;
}

bool add_layer(art& a, layer::kind_t kind, double width, const std::string& data, int line,
               std::string* error) {
    layer l;
    l.kind = kind;
    l.width = width;
    std::string why;
    std::vector<subpath> paths;
    if (!parse_path_data(data, paths, &why)) {
        if (error) *error = "line " + std::to_string(line) + ": " + why;
        return false;
    }
    l.contours = flatten(paths);
    l.paths = as_cubics(paths);
    a.layers.push_back(std::move(l));
    return true;
}

void map_points(art& a, point (*f)(point)) {
    for (layer& l : a.layers) {
        for (contour& c : l.contours)
            for (point& p : c) p = f(p);
        map_subpaths(l.paths, f);
    }
    if (a.has_box) {
        point p = f(a.box_min), q = f(a.box_max);
        a.box_min = {std::min(p.x, q.x), std::min(p.y, q.y)};
        a.box_max = {std::max(p.x, q.x), std::max(p.y, q.y)};
    }
}

// A closed contour clipped to the half-plane x >= cut (Sutherland-Hodgman);
// the cut edge closes it.
contour clip_right_of(const contour& c, double cut) {
    contour out;
    for (size_t i = 0; i < c.size(); ++i) {
        point p = c[i], q = c[(i + 1) % c.size()];
        bool pin = p.x >= cut, qin = q.x >= cut;
        if (pin) out.push_back(p);
        if (pin != qin) out.push_back({cut, p.y + (q.y - p.y) * (cut - p.x) / (q.x - p.x)});
    }
    return out;
}

// An open polyline (a stroke's) clipped to x >= cut: the runs of it that lie
// there, each a polyline of its own.
std::vector<contour> clip_line_right_of(const contour& c, double cut) {
    std::vector<contour> out;
    contour run;
    for (size_t i = 0; i < c.size(); ++i) {
        point p = c[i];
        bool in = p.x >= cut;
        if (i > 0) {
            point q = c[i - 1];
            if (in != (q.x >= cut)) {
                point x{cut, q.y + (p.y - q.y) * (cut - q.x) / (p.x - q.x)};
                run.push_back(x);
                if (!in) {
                    out.push_back(run);
                    run.clear();
                }
            }
        }
        if (in) run.push_back(p);
    }
    if (run.size() >= 2) out.push_back(run);
    return out;
}

// The drawing turned and mirrored as asked.
art oriented(const art& in, const fit_options& o) {
    art a = in;
    if (o.has_cut)
        for (layer& l : a.layers) {
            std::vector<contour> kept;
            bool line = l.kind == layer::STROKE || l.kind == layer::CUT_STROKE;
            for (const contour& c : l.contours) {
                if (line) {
                    for (const contour& k : clip_line_right_of(c, o.cut_x)) kept.push_back(k);
                    continue;
                }
                contour k = clip_right_of(c, o.cut_x);
                if (k.size() >= 3) kept.push_back(k);
            }
            l.contours = kept;
            l.paths = clip(l.paths, half_plane{true, false, o.cut_x}, line);
        }
    for (int i = 0; i < (o.rotate & 3); ++i)
        map_points(a, [](point p) { return point{-p.y, p.x}; });
    if (o.flip) map_points(a, [](point p) { return point{-p.x, p.y}; });
    if (o.pair) {
        std::vector<contour> all;
        for (const layer& l : a.layers) all.insert(all.end(), l.contours.begin(), l.contours.end());
        point lo, hi;
        if (bounds(all, lo, hi)) {
            // The copy is mirrored about the right edge; its contours run the
            // other way, which the nonzero rule does not mind.
            size_t n = a.layers.size();
            for (size_t i = 0; i < n; ++i) {
                layer l = a.layers[i];
                for (contour& c : l.contours)
                    for (point& p : c) p.x = 2 * hi.x - p.x;
                double axis = hi.x;
                map_subpaths(l.paths, [axis](point p) { return point{2 * axis - p.x, p.y}; });
                a.layers.push_back(l);
            }
            a.has_box = false;
        }
    }
    return a;
}

// The source rectangle a drawing is fitted by.
bool frame_of(const art& a, const fit_options& o, point& min, point& max) {
    if (o.has_crop) {
        min = o.crop_min;
        max = o.crop_max;
        // The crop is given in the drawing's own units, before turning.
        art box;
        box.has_box = true;
        box.box_min = min;
        box.box_max = max;
        box = oriented(box, o);
        min = box.box_min;
        max = box.box_max;
    } else if (a.has_box) {
        min = a.box_min;
        max = a.box_max;
    } else {
        bool any = false;
        for (const layer& l : a.layers) {
            if (l.kind == layer::CUT || l.kind == layer::CUT_STROKE) continue;
            point lo, hi;
            if (!bounds(l.contours, lo, hi)) continue;
            double r = l.kind == layer::STROKE ? l.width / 2 : 0;
            lo = {lo.x - r, lo.y - r};
            hi = {hi.x + r, hi.y + r};
            if (!any) {
                min = lo, max = hi, any = true;
            } else {
                min = {std::min(min.x, lo.x), std::min(min.y, lo.y)};
                max = {std::max(max.x, hi.x), std::max(max.y, hi.y)};
            }
        }
        if (!any) return false;
    }
    return max.x > min.x && max.y > min.y;
}

void paint(bitmap& bm, const art& a, const transform& t, bool with_cuts) {
    for (const layer& l : a.layers) {
        switch (l.kind) {
        case layer::FILL: fill_nonzero(bm, l.contours, t, 1); break;
        case layer::EVEN_ODD: fill_nonzero(bm, l.contours, t, 1, true); break;
        case layer::STROKE: stroke(bm, l.contours, t, l.width, 1); break;
        case layer::CUT:
            if (with_cuts) fill_nonzero(bm, l.contours, t, 0);
            break;
        case layer::CUT_STROKE:
            if (with_cuts) stroke(bm, l.contours, t, l.width, 0);
            break;
        }
    }
}

bitmap grown(const bitmap& bm, int n) {
    if (n <= 0) return bm;
    bitmap out(bm.width, bm.height);
    for (int y = 0; y < bm.height; ++y)
        for (int x = 0; x < bm.width; ++x) {
            uint8_t v = 0;
            for (int dy = -n; dy <= n && !v; ++dy)
                for (int dx = -n; dx <= n && !v; ++dx) v = bm.get(x + dx, y + dy);
            out.set(x, y, v);
        }
    return out;
}

} // namespace

bool parse_art(const std::string& text, art& out, std::string* error) {
    out = art{};
    for (const auto& numbered : logical_lines(text)) {
        // Named copies rather than a structured binding: the lambda below
        // captures them, which clang 14 does not allow for bindings.
        const int number = numbered.first;
        const std::string& line = numbered.second;
        std::istringstream in(line);
        std::string op;
        in >> op;
        std::string rest;
        std::getline(in, rest);
        auto fail = [&](const std::string& why) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (op == "box") {
            std::istringstream b(rest);
            if (!(b >> out.box_min.x >> out.box_min.y >> out.box_max.x >> out.box_max.y))
                return fail("box needs four numbers");
            out.has_box = true;
        } else if (op == "fill" || op == "evenodd" || op == "cut") {
            layer::kind_t k = op == "fill"  ? layer::FILL
                              : op == "cut" ? layer::CUT
                                            : layer::EVEN_ODD;
            if (!add_layer(out, k, 0, rest, number, error)) return false;
        } else if (op == "stroke" || op == "cutstroke") {
            std::istringstream b(rest);
            double w;
            if (!(b >> w) || w <= 0) return fail(op + " needs a width");
            std::string data;
            std::getline(b, data);
            if (!add_layer(out, op == "stroke" ? layer::STROKE : layer::CUT_STROKE, w, data, number,
                           error))
                return false;
        } else {
            return fail("unknown operation \"" + op + "\"");
        }
    }
    return true;
}

bool load_icons(const std::string& text, std::map<std::string, art>& out, std::string* error) {
    art* current = nullptr;
    for (const auto& [number, line] : logical_lines(text)) {
        std::istringstream in(line);
        std::string op;
        in >> op;
        if (op == "icon") {
            std::string name;
            double w, h;
            if (!(in >> name >> w >> h)) {
                if (error) *error = "line " + std::to_string(number) + ": bad icon line";
                return false;
            }
            // Icons are fitted by what they cover, not by their padded frame.
            current = &out[name];
            *current = art{};
        } else if ((op == "path" || op == "evenodd") && current) {
            std::string rest;
            std::getline(in, rest);
            if (!add_layer(*current, op == "path" ? layer::FILL : layer::EVEN_ODD, 0, rest, number,
                           error))
                return false;
        } else {
            if (error) *error = "line " + std::to_string(number) + ": unexpected \"" + op + "\"";
            return false;
        }
    }
    return true;
}

bool fit_picture(const art& a, const fit_options& o, picture_fit& out, std::string* error) {
    point min, max;
    if (!frame_of(a, o, min, max)) {
        if (error) *error = "the drawing covers nothing";
        return false;
    }
    double fw = max.x - min.x, fh = max.y - min.y;
    int g = std::max(0, o.grow);
    double s = std::min((o.max_width - 2 - 2 * g) / fw, o.max_rows * PIXEL_ASPECT / fh);
    for (;;) {
        int cw = int(std::ceil(fw * s - 1e-6)), ch = int(std::ceil(fh * s / PIXEL_ASPECT - 1e-6));
        int row_bytes = (cw + 2 + 2 * g + 7) / 8;
        int rows = ch + 2 * g + 1;
        if (s <= 0 || cw < 1 || ch < 1) {
            if (error) *error = "no room for the drawing";
            return false;
        }
        if (rows <= 255 && row_bytes <= 255 && rows * row_bytes <= MAX_PICTURE_BYTES) {
            out.t.scale_x = s;
            out.t.scale_y = s / PIXEL_ASPECT;
            out.t.offset_x = (8 * row_bytes - cw) / 2 - min.x * s;
            out.t.offset_y = g - min.y * out.t.scale_y;
            out.width = 8 * row_bytes;
            out.rows = rows;
            return true;
        }
        s *= 0.98;
    }
}

bool art_frame(const art& a, point& min, point& max) {
    return frame_of(a, fit_options{}, min, max);
}

bool render_picture(const art& in, const fit_options& o, bitmap& out, std::string* error) {
    art a = oriented(in, o);
    picture_fit fit;
    if (!fit_picture(a, o, fit, error)) return false;
    bitmap bm(fit.width, fit.rows);
    paint(bm, a, fit.t, true);
    bm = grown(bm, std::max(0, o.grow));
    for (int x = 0; x < bm.width; ++x) bm.set(x, fit.rows - 1, 0);
    out = bm;
    return true;
}

namespace {

// The vector form's box in source units, and its units a source unit: the
// frame, widened by the grow option's rim (grow pixels at the picture's
// scale across).
bool vector_frame(const art& a, const fit_options& o, point& min, double& k, double& rim,
                  std::string* error) {
    point max;
    if (!frame_of(a, o, min, max)) {
        if (error) *error = "the drawing covers nothing";
        return false;
    }
    rim = 0;
    if (o.grow > 0) {
        picture_fit fit;
        if (!fit_picture(a, o, fit, error)) return false;
        rim = o.grow / fit.t.scale_x;
    }
    min = {min.x - rim, min.y - rim};
    max = {max.x + rim, max.y + rim};
    k = CHARGE_BOX_SIZE / std::max(max.x - min.x, max.y - min.y);
    return true;
}

} // namespace

bool vector_picture(const art& in, const fit_options& o, charge_drawing& out, std::string* error) {
    art a = oriented(in, o);
    point min, lo, hi; // the box's corner; the frame, without the rim
    double k, rim;
    if (!vector_frame(a, o, min, k, rim, error) || !frame_of(a, o, lo, hi)) return false;
    out = charge_drawing{};
    out.width = (hi.x - lo.x + 2 * rim) * k;
    out.height = (hi.y - lo.y + 2 * rim) * k;
    point offset{-min.x * k, -min.y * k};
    std::vector<charge_layer> grown_rim;
    for (const layer& l : a.layers) {
        std::vector<subpath> paths = l.paths;
        if (o.has_crop) // what lies outside the crop is outside the picture too
            for (half_plane h : {half_plane{true, false, lo.x}, half_plane{true, true, hi.x},
                                 half_plane{false, false, lo.y}, half_plane{false, true, hi.y}})
                paths = clip(paths, h, l.kind == layer::STROKE || l.kind == layer::CUT_STROKE);
        std::string d = path_text(paths, k, offset);
        if (d.empty()) continue;
        static constexpr charge_layer_kind KINDS[] = {CHARGE_FILL, CHARGE_EVEN_ODD, CHARGE_CUT,
                                                      CHARGE_STROKE, CHARGE_CUT_STROKE};
        out.layers.push_back({KINDS[l.kind], l.width * k, d});
        // Growing thickens what is painted by the rim, over the cuts too.
        if (rim > 0 && (l.kind == layer::FILL || l.kind == layer::EVEN_ODD))
            grown_rim.push_back({CHARGE_STROKE, 2 * rim * k, d});
        if (rim > 0 && l.kind == layer::STROKE)
            grown_rim.push_back({CHARGE_STROKE, (l.width + 2 * rim) * k, d});
    }
    out.layers.insert(out.layers.end(), grown_rim.begin(), grown_rim.end());
    if (out.layers.empty()) {
        if (error) *error = "the drawing covers nothing";
        return false;
    }
    return true;
}

bool vector_to_picture(const art& in, const fit_options& o, transform& out, std::string* error) {
    art a = oriented(in, o);
    point min;
    double k, rim;
    picture_fit fit;
    if (!vector_frame(a, o, min, k, rim, error) || !fit_picture(a, o, fit, error)) return false;
    out.scale_x = fit.t.scale_x / k;
    out.scale_y = fit.t.scale_y / k;
    out.offset_x = min.x * fit.t.scale_x + fit.t.offset_x;
    out.offset_y = min.y * fit.t.scale_y + fit.t.offset_y;
    return true;
}

bool render_colour(const art& in, const fit_options& o, int width, int height, uint8_t body,
                   uint8_t outline, uint8_t ground, colour_image& out, std::string* error) {
    art a = oriented(in, o);
    point min, max;
    if (!frame_of(a, o, min, max) || width < 3 || height < 3) {
        if (error) *error = "the drawing covers nothing";
        return false;
    }
    double fw = max.x - min.x, fh = max.y - min.y;
    double s = std::min((width - 2) / fw, (height - 2) * PIXEL_ASPECT / fh);
    transform t;
    t.scale_x = s;
    t.scale_y = s / PIXEL_ASPECT;
    t.offset_x = (width - fw * s) / 2 - min.x * s;
    t.offset_y = (height - fh * t.scale_y) / 2 - min.y * t.scale_y;
    bitmap whole(width, height), detailed(width, height);
    paint(whole, a, t, false);
    paint(detailed, a, t, true);
    out.width = width;
    out.height = height;
    out.pixels.assign(size_t(width) * height, ground);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (detailed.get(x, y)) {
                out.set(x, y, body);
            } else if (whole.get(x, y)) {
                out.set(x, y, outline);
            } else {
                bool near = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) near = near || whole.get(x + dx, y + dy);
                if (near) out.set(x, y, outline);
            }
        }
    return true;
}

} // namespace blz
