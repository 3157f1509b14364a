// What the vocabulary tests read back from a coat: the picture files its
// charges are drawn from, and a row of a corpus blazon with what it gives.
#pragma once

#include <string>

#include "interpreter/model.h"

// The picture files the charges are drawn from, blank-separated, each once.
inline std::string pictures() {
    std::string out;
    for (int i = 0; i < blazon_coat.paint_count; ++i) {
        const coat_paint& p = blazon_coat.paints[i];
        if (p.op != PAINT_CHARGE || !p.path[0]) continue;
        std::string path = p.stand_by ? "stand-by" : p.path;
        size_t slash = path.find_last_of("\\/");
        if (slash != std::string::npos) path = path.substr(slash + 1);
        if ((' ' + out + ' ').find(' ' + path + ' ') != std::string::npos) continue;
        if (!out.empty()) out += ' ';
        out += path;
    }
    return out;
}

// A blazon of the corpus, the groups it gives and the pictures drawn.
struct read_row {
    const char* blazon;
    const char* groups;
    const char* pictures;
};
