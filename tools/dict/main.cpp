// varloms-dict SOURCE DIRECTORY: compiles the dictionary source into
// DIRECTORY/dict.wrd and DIRECTORY/words.idx with the program's own index
// code. A bad line fails the build with a message naming it.
#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/dictionary_source.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: varloms-dict SOURCE DIRECTORY\n");
        return 2;
    }
    std::vector<dictionary_word> words;
    std::vector<std::string> errors;
    if (!read_dictionary_source(argv[1], words, errors)) {
        for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        return 1;
    }
    std::string error;
    if (!write_dictionary(words, argv[2], error)) {
        std::fprintf(stderr, "varloms-dict: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
