#include "guide.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "interpreter/model.h"

namespace {

std::string join(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : ", ") + w;
    return out.empty() ? "(none)" : out;
}

// The words of a category, small letters only (the capitalised tinctures
// are the same words), in the order of the source.
std::vector<std::string> of(const std::vector<dictionary_word>& words, int category,
                            bool (*keep)(const dictionary_word&) = nullptr) {
    std::vector<std::string> out;
    for (const dictionary_word& w : words)
        if (w.category == category && !std::isupper(static_cast<unsigned char>(w.word[0])) &&
            (!keep || keep(w)))
            out.push_back(w.word);
    return out;
}

} // namespace

bool write_guide(const std::vector<dictionary_word>& words, const std::string& examples,
                 const std::string& out) {
    std::ostringstream o;
    o << "# Writing blazons for Varloms\n\n"
         "<!-- Made by varloms-dict --guide from data/dictionary/words.txt and\n"
         "     data/dictionary/guide-examples.md; scripts/guide makes it anew. -->\n\n"
         "A blazon names the field first, then the ordinaries and charges on it, each followed\n"
         "by its tincture: *Azure, a bend or*; *Gules, three lions rampant or*; *Per pale or\n"
         "and gules, on a chief azure three mullets or*. Commas and capitals do not matter.\n"
         "These are the words Varloms knows, by kind.\n\n";

    o << "## The field\n\n";
    auto tinctures = [&](int lo, int hi) {
        std::vector<std::string> out;
        for (const dictionary_word& w : words)
            if (w.category == CATEGORY_COLOR && w.value >= lo && w.value <= hi &&
                std::islower(static_cast<unsigned char>(w.word[0])))
                out.push_back(w.word);
        return join(out);
    };
    o << "- Metals: " << tinctures(TINCTURE_OR, TINCTURE_ARGENT) << ".\n";
    o << "- Colours: " << tinctures(TINCTURE_GULES, TINCTURE_PURPURE) << ".\n";
    o << "- Furs: " << tinctures(TINCTURE_ERMINE, TINCTURE_VAIR) << ", "
      << tinctures(TINCTURE_VAIRE, TINCTURE_VAIRE)
      << " (*Vaire or and gules* names its two tinctures).\n";
    o << "- Chequy: *Chequy or and azure*.\n";
    o << "- Semés, strewn with drops, billets or bezants: *Azure guttee or*, *Gules billettee or*, "
         "*Azure bezantee*. A field can also be fretty: *Sable fretty argent*.\n";
    o << "- \"counterchanged\": a charge or ordinary in the two tinctures of the field, swapped.\n";
    o << "- Divided fields: *Per* and an ordinary, a line if any, two tinctures: *Per pale or and "
         "gules*, *Per bend sinister wavy argent and sable*, *Per chevron*, *Per saltire*, *Per "
         "cross* (or *Quarterly or and gules*).\n";
    o << "- Fields of pieces: *Barry of six argent and azure*, *Paly*, *Bendy*, *Gyronny of "
         "eight*, "
         "with a line if any (*Barry wavy of ten or and gules*).\n\n";

    auto is_line = [](const dictionary_word& w) { return w.value < LINE_COUNT; };
    o << "## Lines of partition\n\n" << join(of(words, CATEGORY_STYLE, is_line)) << ".\n\n";

    o << "## Ordinaries\n\n"
      << join(of(words, CATEGORY_PARTITION)) << ".\n\n"
      << "*A cross* is the ordinary; *a cross couped*, *three crosses* and the crosses of a form "
         "(below) are charges.\n\n";

    o << "## Charges\n\n";
    auto named = [](const dictionary_word& w) { return w.value != CHARGE_OUT_OF_NAME; };
    o << "- Beasts: " << join(of(words, CATEGORY_BEAST, named)) << ".\n";
    o << "- Birds: " << join(of(words, CATEGORY_BIRD, named)) << ".\n";
    o << "- Plants: " << join(of(words, CATEGORY_PLANT, named)) << ".\n";
    o << "- Things: " << join(of(words, CATEGORY_THING, named)) << ".\n";
    o << "- Drawn by their own shapes: " << join(of(words, CATEGORY_SUB_ORD)) << ".\n";
    o << "- Heads: "
      << join(of(words, CATEGORY_THING,
                 [](const dictionary_word& w) { return w.value == CHARGE_OUT_OF_NAME; }))
      << " (*three boars heads*, *a lion's head*).\n";
    o << "- Roundels, which carry their own tincture: ";
    std::vector<std::string> roundels;
    for (const dictionary_word& w : words)
        if (w.category == CATEGORY_ROUNDEL)
            roundels.push_back(
                w.word + " (" +
                std::string(
                    tincture_names[w.value >= 0 && w.value < TINCTURE_COUNT ? w.value
                                                                            : TINCTURE_OR]) +
                ")");
    o << join(roundels) << ".\n\n";

    o << "## Attitudes and forms\n\nAfter the charge they describe:\n\n";
    std::map<int, std::vector<std::string>> by_class;
    for (const dictionary_word& w : words)
        if (w.category == CATEGORY_POST_DESCRIP) by_class[w.value].push_back(w.word);
    for (auto& [cls, list] : by_class) {
        const char* what = cls == CATEGORY_BEAST   ? "Beasts"
                           : cls == CATEGORY_BIRD  ? "Birds"
                           : cls == ORDINARY_CROSS ? "Crosses (*a cross crosslet fitchee*)"
                           : cls == CATEGORY_THING ? "Things"
                                                   : "Ordinaries (*a bend voided*, *a fess "
                                                     "fimbriated or*)";
        o << "- " << what << ": " << join(list) << ".\n";
    }
    o << "- Facing sinister, every charge of the group mirrored (*a lion rampant contourne*): "
      << join(of(words, CATEGORY_STYLE,
                 [](const dictionary_word& w) { return w.value == PAIR_ALL_MIRRORED; }))
      << ".\n";
    o << "- Two beasts face to face (*two lions combatant*): "
      << join(of(words, CATEGORY_STYLE,
                 [](const dictionary_word& w) { return w.value == PAIR_FIRST_MIRRORED; }))
      << ".\n";
    o << "- Turned to lie along a bend (*three swords bendwise*): "
      << join(of(words, CATEGORY_STYLE,
                 [](const dictionary_word& w) { return w.value == PAIR_ALL_BENDWISE; }))
      << ".\n";
    o << "\nBefore the charge: " << join(of(words, CATEGORY_PRE_DESCRIP))
      << " (*a demi lion*, *a tau cross*).\n\n";

    o << "## Numbers\n\n"
      << join(of(words, CATEGORY_NUMBER))
      << "; *a*, *an*; *as many*. Rows: *six mullets three, two and one*.\n\n";
    o << "## Places\n\n*on* an ordinary, *between* the charges around it, *in chief*, *in base*, "
         "*in canton*, *in pale*, *in fess*, *in bend*, *an orle of*; *of the field*, *of the "
         "first*, *of the second*, *of the third*, *of the last* name a tincture again.\n\n";

    std::ifstream ex(examples);
    if (!ex) return false;
    o << ex.rdbuf();
    std::ofstream f(out);
    f << o.str();
    return bool(f);
}
