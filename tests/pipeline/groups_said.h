// The groups of the coat interpreted last, said in one line, for the
// tables of blazons against the groups they give.
#pragma once

#include <string>

#include "coat/coat.h"
#include "interpreter/model.h"
#include "interpreter/pipeline.h"

inline std::string tincture_word(int code) {
    return code >= 0 && code < TINCTURE_COUNT ? tincture_names[code] : std::to_string(code);
}

// The groups the grammar finished that draw something, "; " between them:
// name, variant, count, tincture, and the places and cotises that are set.
inline std::string groups_said() {
    std::string said;
    for (int i = 0; i < blazon_coat.group_count && i < COAT_MAX_GROUPS; ++i) {
        const coat_group& f = blazon_coat.groups[i];
        if (!f.finished || !f.name[0]) continue;
        if (!said.empty()) said.append("; ");
        said.append(f.name);
        if (f.variant[0]) said.append(".").append(f.variant);
        said.append(" ").append(std::to_string(f.count));
        said.append(" ").append(tincture_word(f.tincture));
        if (f.in) said.append(" in ").append(std::to_string(f.location));
        if (f.between) said.append(" between");
        if (f.cotise_count) {
            said.append(" cotised ").append(std::to_string(f.cotise_count));
            said.append(" ").append(tincture_word(f.cotise_tincture));
        }
    }
    return said;
}

// The words of the blazon interpreted last noted as not understood,
// blank-separated; with `suggestions`, each as "word:suggestion" (the
// suggestion empty when there is no near miss).
inline std::string noted_words(bool suggestions) {
    std::string out;
    for (int k = 0; k < pipeline.not_understood_count; ++k) {
        if (!out.empty()) out += ' ';
        out += pipeline.not_understood[k].word;
        if (suggestions) out.append(":").append(pipeline.not_understood[k].suggestion);
    }
    return out;
}
