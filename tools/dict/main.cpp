// varloms-dict SOURCE DIRECTORY: compiles the dictionary source into
// DIRECTORY/dict.wrd and DIRECTORY/words.idx with the program's own index
// code. A bad line fails the build with a message naming it.
// varloms-dict --guide SOURCE EXAMPLES OUT.md: writes the guide to writing
// blazons: the vocabulary by kind, from the dictionary source, so that it
// never drifts from what the program knows, then the examples.
#include <cstdio>
#include <string>
#include <vector>

#include "guide.h"
#include "interpreter/dictionary_source.h"

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--guide") {
        std::vector<dictionary_word> words;
        std::vector<std::string> errors;
        if (!read_dictionary_source(argv[2], words, errors)) {
            for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
            return 1;
        }
        return write_guide(words, argv[3], argv[4]) ? 0 : 1;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: varloms-dict SOURCE DIRECTORY\n"
                             "       varloms-dict --guide SOURCE EXAMPLES OUT.md\n");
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
