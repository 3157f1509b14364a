// The guide to writing blazons, made from the dictionary source.
#pragma once

#include <string>
#include <vector>

#include "interpreter/dictionary_source.h"

// Writes the vocabulary by kind, then the examples file as it stands.
bool write_guide(const std::vector<dictionary_word>& words, const std::string& examples,
                 const std::string& out);
