// The SVG writer: building the element tree, escaping, writing it out.
#include "vector/svg.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vec {

svg_element& set(svg_element& e, const std::string& name, const std::string& value) {
    for (svg_attribute& a : e.attrs)
        if (a.name == name) {
            a.value = value;
            return e;
        }
    e.attrs.push_back({name, value});
    return e;
}

svg_element& set(svg_element& e, const std::string& name, double value) {
    return set(e, name, svg_number(value));
}

svg_element& add(svg_element& parent, const std::string& name) {
    parent.children.push_back({name, {}, {}, {}});
    return parent.children.back();
}

svg_element& add(svg_element& parent, svg_element child) {
    parent.children.push_back(std::move(child));
    return parent.children.back();
}

const std::string* attribute(const svg_element& e, const std::string& name) {
    for (const svg_attribute& a : e.attrs)
        if (a.name == name) return &a.value;
    return nullptr;
}

std::string svg_number(double v) {
    char text[40];
    double r = std::round(v * 100) / 100;
    if (r == 0 || !std::isfinite(r)) r = 0;
    std::snprintf(text, sizeof text, "%.2f", r);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

namespace {

void pair(std::string& out, point a) {
    out += svg_number(a.x) + " " + svg_number(a.y);
}

} // namespace

std::string svg_path_data(const path& p) {
    std::string out;
    for (const segment& s : p.segs) {
        switch (s.kind) {
        case SEG_MOVE:
            out += 'M';
            pair(out, s.to);
            break;
        case SEG_LINE:
            out += 'L';
            pair(out, s.to);
            break;
        case SEG_CUBIC:
            out += 'C';
            pair(out, s.c1);
            out += ' ';
            pair(out, s.c2);
            out += ' ';
            pair(out, s.to);
            break;
        case SEG_CLOSE: out += 'Z'; break;
        }
    }
    return out;
}

svg_element svg_document(box view, double width, double height) {
    svg_element root{"svg", {}, {}, {}};
    set(root, "xmlns", "http://www.w3.org/2000/svg");
    set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    set(root, "version", "1.1");
    set(root, "width", width);
    set(root, "height", height);
    set(root, "viewBox",
        svg_number(view.x) + " " + svg_number(view.y) + " " + svg_number(view.w) + " " +
            svg_number(view.h));
    return root;
}

svg_element svg_path(const path& p) {
    svg_element e{"path", {}, {}, {}};
    set(e, "d", svg_path_data(p));
    if (p.even_odd) set(e, "fill-rule", "evenodd");
    return e;
}

std::string part_id(const std::string& kind, int group) {
    return svg_id(kind + "-" + std::to_string(group));
}

std::string part_id(const std::string& kind, int group, int index) {
    return svg_id(kind + "-" + std::to_string(group) + "-" + std::to_string(index));
}

std::string svg_id(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_';
        out += ok ? char(c) : '_';
    }
    if (out.empty() || (out[0] >= '0' && out[0] <= '9') || out[0] == '-') out.insert(0, 1, '_');
    return out;
}

namespace {

// The length of the UTF-8 sequence at text[i] and its code point, or 0
// when the bytes there are no well-formed sequence.
size_t utf8_sequence(const std::string& text, size_t i, uint32_t& code) {
    unsigned char c = text[i];
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    code = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        unsigned char d = text[i + k];
        if ((d >> 6) != 2) return 0;
        code = (code << 6) | (d & 0x3F);
    }
    static const uint32_t least[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

void write_element(std::string& out, const svg_element& e, int depth) {
    std::string indent(size_t(depth) * 2, ' ');
    out += indent;
    out += '<';
    out += e.name;
    for (const svg_attribute& a : e.attrs) {
        out += ' ';
        out += a.name;
        out += "=\"";
        out += xml_escape(a.value);
        out += '"';
    }
    if (e.children.empty() && e.text.empty()) {
        out += "/>\n";
        return;
    }
    out += '>';
    out += xml_escape(e.text);
    if (!e.children.empty()) {
        out += "\n";
        for (const svg_element& c : e.children) write_element(out, c, depth + 1);
        out += indent;
    }
    out += "</";
    out += e.name;
    out += ">\n";
}

} // namespace

std::string xml_escape(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        uint32_t code = 0;
        size_t n = utf8_sequence(text, i, code);
        if (n == 0) {
            out += "\xEF\xBF\xBD"; // U+FFFD for a byte that starts no sequence
            ++i;
            continue;
        }
        switch (code) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default:
            // XML 1.0 allows tab, line feed and carriage return among the
            // controls, and no U+FFFE or U+FFFF.
            if ((code < 0x20 && code != '\t' && code != '\n' && code != '\r') || code == 0xFFFE ||
                code == 0xFFFF)
                break;
            out.append(text, i, n);
        }
        i += n;
    }
    return out;
}

std::string svg_write(const svg_element& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
    write_element(out, root, 0);
    return out;
}

} // namespace vec
