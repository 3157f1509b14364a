// A small writer of SVG 1.1 documents: a tree of elements with attributes
// and text, written out with everything escaped, so that names and blazons
// from the user's files can go into titles and ids safely. The renderer
// names the parts of a coat with ids and classes (`field`, `ordinary-1`,
// `charge-2-3`) so that people can restyle a coat with a style sheet.
#pragma once

#include <string>
#include <vector>

#include "vector/geometry.h"

namespace vec {

struct svg_attribute {
    std::string name;
    std::string value;
};

struct svg_element {
    std::string name;                 // "svg", "g", "path", "pattern" ...
    std::vector<svg_attribute> attrs; // in the order written
    std::vector<svg_element> children;
    std::string text; // character data, written before the children
};

// Sets (or replaces) an attribute; returns the element for chaining.
svg_element& set(svg_element& e, const std::string& name, const std::string& value);
svg_element& set(svg_element& e, const std::string& name, double value);
// Adds a child element and returns it (valid until the next child is added).
svg_element& add(svg_element& parent, const std::string& name);
svg_element& add(svg_element& parent, svg_element child);
const std::string* attribute(const svg_element& e, const std::string& name);

// The root element of a document: SVG 1.1's namespace and version (and the
// xlink namespace, for the renderers that still want it), the view box, and
// the width and height it is shown at.
svg_element svg_document(box view, double width, double height);

// The path as SVG path data ("M10 20L30 40C...Z"), numbers with at most two
// decimals, a hundredth of a unit, far below what any output shows.
std::string svg_path_data(const path& p);

// A path element of the given path data, with its fill rule when even-odd.
svg_element svg_path(const path& p);

// A number as written in attributes: at most two decimals, no "-0".
std::string svg_number(double v);

// The parts' ids: "ordinary-1", "charge-2-3" (numbers from 1); any text made
// into a valid XML id (letters, digits, '-' and '_'; a leading digit gets '_').
std::string part_id(const std::string& kind, int group);
std::string part_id(const std::string& kind, int group, int index);
std::string svg_id(const std::string& text);

// Text made safe for XML: the five special characters escaped, characters
// XML forbids dropped, bytes that are not UTF-8 read as U+FFFD.
std::string xml_escape(const std::string& text);

// The whole document: the XML declaration, then the tree, indented.
std::string svg_write(const svg_element& root);

} // namespace vec
