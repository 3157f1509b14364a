// Runs the whole program headless (varloms-script) in a fresh scratch
// directory that holds the run directory's files, and collects what it left.
#pragma once

#include <string>
#include <vector>

#include "png_read.h"

struct script_run {
    int exit_status = -1;
    std::string directory;              // where the program ran
    std::vector<indexed_picture> shots; // the screenshots, in the order of the script
    std::string error_output;           // what it wrote on standard error
};

// `lines` is the key script; each "shot" line gets a file name of its own
// and may be written as the bare word "shot".
script_run run_script(const std::string& name, const std::vector<std::string>& lines);
// Where the build put the tools, the run directory and the sources.
std::string tool_dir();
std::string run_dir();
std::string source_dir();
