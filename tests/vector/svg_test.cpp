// The SVG documents: escaping, ids, every tincture's fill, and whole
// documents read back by libxml2 (the sheet of every part among them), with
// every reference to a pattern or clip path found in the document.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "coat/coat.h"
#include "vector/ordinaries.h"
#include "vector/shield.h"
#include "vector/svg.h"
#include "vector/tinctures.h"

using namespace vec;

namespace {

// What libxml2 makes of a document: whether it is well-formed, the root's
// name and namespace, the ids defined and the ids referred to by url(#...).
struct parsed {
    bool ok = false;
    std::string error;
    std::string root, ns, view_box, width, height;
    std::set<std::string> ids, refs;
    int elements = 0;
};

void walk(xmlNode* node, parsed& out) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        ++out.elements;
        for (xmlAttr* a = n->properties; a; a = a->next) {
            xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
            std::string value = v ? reinterpret_cast<const char*>(v) : "";
            xmlFree(v);
            std::string name = reinterpret_cast<const char*>(a->name);
            if (name == "id") {
                EXPECT_TRUE(out.ids.insert(value).second) << "id twice: " << value;
            }
            for (size_t at = value.find("url(#"); at != std::string::npos;
                 at = value.find("url(#", at + 1))
                out.refs.insert(value.substr(at + 5, value.find(')', at) - at - 5));
        }
        walk(n->children, out);
    }
}

std::string errors;
void collect(void*, const char* message, ...) {
    errors += message;
}

parsed parse(const std::string& text) {
    parsed out;
    errors.clear();
    xmlSetGenericErrorFunc(nullptr, collect);
    xmlDoc* doc = xmlReadMemory(text.data(), int(text.size()), "test.svg", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) {
        const xmlError* e = xmlGetLastError();
        out.error = e && e->message ? e->message : errors;
        return out;
    }
    out.ok = true;
    xmlNode* root = xmlDocGetRootElement(doc);
    out.root = reinterpret_cast<const char*>(root->name);
    if (root->ns) out.ns = reinterpret_cast<const char*>(root->ns->href);
    auto prop = [&](const char* name) {
        xmlChar* v = xmlGetProp(root, reinterpret_cast<const xmlChar*>(name));
        std::string s = v ? reinterpret_cast<const char*>(v) : "";
        xmlFree(v);
        return s;
    };
    out.view_box = prop("viewBox");
    out.width = prop("width");
    out.height = prop("height");
    walk(root, out);
    xmlFreeDoc(doc);
    return out;
}

void expect_sound_svg(const parsed& p, const std::string& what) {
    ASSERT_TRUE(p.ok) << what << ": " << p.error;
    EXPECT_EQ(p.root, "svg") << what;
    EXPECT_EQ(p.ns, "http://www.w3.org/2000/svg") << what;
    EXPECT_FALSE(p.view_box.empty()) << what;
    EXPECT_FALSE(p.width.empty()) << what;
    EXPECT_FALSE(p.height.empty()) << what;
    for (const std::string& r : p.refs) EXPECT_TRUE(p.ids.count(r)) << what << ": no #" << r;
}

} // namespace

TEST(Svg, TextIsEscapedAndMadeValidXml) {
    struct row {
        std::string in, out;
    } rows[] = {
        {"Azure, a bend or", "Azure, a bend or"},
        {"<Smith & Sons>", "&lt;Smith &amp; Sons&gt;"},
        {"\"quoted\" 'and' apostrophes", "&quot;quoted&quot; &apos;and&apos; apostrophes"},
        {"tab\tand\nline", "tab\tand\nline"},
        {std::string("nul\0here", 8), "nulhere"},
        {"bell\x07 and escape\x1b", "bell and escape"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},                           // UTF-8 kept
        {"caf\xe9", "caf\xef\xbf\xbd"},                           // a Latin-1 byte is no UTF-8
        {"\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                 // an overlong '/'
        {"\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"}, // a surrogate
        {"\xf0\x9f\x9b\xa1", "\xf0\x9f\x9b\xa1"},                 // a four-byte character
        {"cut \xe2\x82", "cut \xef\xbf\xbd\xef\xbf\xbd"},         // a sequence cut short
    };
    for (const row& r : rows) EXPECT_EQ(xml_escape(r.in), r.out) << r.in;
}

TEST(Svg, IdsNameTheParts) {
    EXPECT_EQ(part_id("ordinary", 1), "ordinary-1");
    EXPECT_EQ(part_id("charge", 2, 3), "charge-2-3");
    struct row {
        const char* in;
        const char* out;
    } rows[] = {{"field", "field"}, {"2nd", "_2nd"}, {"a b&c", "a_b_c"}, {"", "_"}, {"-x", "_-x"}};
    for (const row& r : rows) EXPECT_EQ(svg_id(r.in), r.out) << r.in;
}

TEST(Svg, NumbersAreShortAndNeverNegativeZero) {
    struct row {
        double in;
        const char* out;
    } rows[] = {{0, "0"},          {-0.001, "0"},     {1.5, "1.5"},  {2.0, "2"},
                {1.23456, "1.23"}, {-7.125, "-7.13"}, {1000, "1000"}};
    for (const row& r : rows) EXPECT_EQ(svg_number(r.in), r.out) << r.in;
}

TEST(Svg, EveryTinctureHasAFill) {
    svg_element defs{"defs", {}, {}, {}};
    fill_context ctx;
    std::set<std::string> plain;
    for (int code = 0; code <= TINCTURE_BROWN; ++code) {
        if (code >= TINCTURE_COUNT && code != TINCTURE_BROWN) continue;
        std::string fill = tincture_fill(defs, code, ctx);
        ASSERT_FALSE(fill.empty()) << code;
        if (fill[0] == '#') {
            EXPECT_EQ(fill.size(), 7u) << code;
            if (code <= TINCTURE_PURPURE || code == TINCTURE_BROWN) plain.insert(fill);
        } else {
            ASSERT_EQ(fill.rfind("url(#", 0), 0u) << code << ": " << fill;
            std::string id = fill.substr(5, fill.size() - 6);
            bool found = false;
            for (const svg_element& e : defs.children)
                if (const std::string* have = attribute(e, "id"); have && *have == id) found = true;
            EXPECT_TRUE(found) << code << ": " << id << " not in the defs";
        }
    }
    EXPECT_EQ(plain.size(), 8u) << "or, argent, gules, azure, sable, vert, purpure, brown differ";
    EXPECT_EQ(tincture_fill(defs, TINCTURE_NONE, ctx), heraldic_colour(TINCTURE_OR));
    EXPECT_EQ(tincture_fill(defs, 99, ctx), heraldic_colour(TINCTURE_OR));
    // Asking again adds nothing.
    size_t patterns = defs.children.size();
    tincture_fill(defs, TINCTURE_ERMINE, ctx);
    EXPECT_EQ(defs.children.size(), patterns);
    // Vairé and chequy in other tinctures are patterns of their own.
    fill_context other = ctx;
    other.first = TINCTURE_OR;
    other.second = TINCTURE_GULES;
    EXPECT_NE(tincture_fill(defs, TINCTURE_VAIRE, other), tincture_fill(defs, TINCTURE_VAIRE, ctx));
    EXPECT_NE(tincture_fill(defs, TINCTURE_CHEQUY, other),
              tincture_fill(defs, TINCTURE_CHEQUY, ctx));
}

TEST(Svg, ACoatDocumentParses) {
    const box shield{};
    svg_element doc = svg_document(shield, 400, 470);
    add(doc, "title").text = "Smith & <Jones> \x01\xff";
    svg_element& defs = add(doc, "defs");
    add(defs, shield_clip_path("shield", SHIELD_HEATER));
    svg_element coat{"g", {}, {}, {}};
    set(coat, "clip-path", "url(#shield)");
    shape_request per_pale;
    per_pale.type = ORDINARY_PALE;
    per_pale.line = LINE_NEBULY;
    path division = division_shape(per_pale, shield);
    fill_context ctx{shield, TINCTURE_ARGENT, TINCTURE_GULES, &division};
    set(add(coat, svg_path(rectangle(shield))), "fill", tincture_fill(defs, TINCTURE_VAIRE, ctx));
    set(add(coat, svg_path(division)), "fill", tincture_fill(defs, TINCTURE_ERMINE, ctx));
    shape_request bend;
    bend.type = ORDINARY_BEND;
    bend.line = LINE_ENGRAILED;
    bend.variant = VARIANT_FIMBRIATED;
    for (const piece& p : ordinary_shape(bend, shield)) {
        svg_element& e = add(coat, svg_path(p.shape));
        set(e, "id", part_id("ordinary", 1));
        set(e, "fill", tincture_fill(defs, TINCTURE_COUNTERCHANGED, ctx));
        if (p.role == PIECE_EDGE) set(e, "id", "ordinary-1-edge");
    }
    add(doc, coat);
    std::string text = svg_write(doc);
    parsed p = parse(text);
    expect_sound_svg(p, "a coat");
    EXPECT_TRUE(p.ids.count("ordinary-1"));
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\"", 0), 0u);
    EXPECT_NE(text.find("version=\"1.1\""), std::string::npos);
}

TEST(Svg, TheSheetOfEveryPartParses) {
    std::string out = "vector-sheet.svg";
    std::string cmd = std::string(VARLOMS_TOOL_DIR) + "/varloms-vector-sheet " + out;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(out, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    parsed p = parse(text.str());
    expect_sound_svg(p, "the sheet");
    EXPECT_GT(p.elements, 500);
    EXPECT_TRUE(p.ids.count("shield-heater"));
    EXPECT_TRUE(p.ids.count("shield-rectangle"));
    // Asked for nothing, or for a file it cannot write, it says so.
    EXPECT_NE(
        std::system((std::string(VARLOMS_TOOL_DIR) + "/varloms-vector-sheet 2>/dev/null").c_str()),
        0);
    EXPECT_NE(std::system((std::string(VARLOMS_TOOL_DIR) +
                           "/varloms-vector-sheet no-such-dir/x.svg 2>/dev/null")
                              .c_str()),
              0);
}
