#include "run_script.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string tool_dir() {
    return VARLOMS_TOOL_DIR;
}
std::string run_dir() {
    return VARLOMS_RUN_DIR;
}
std::string source_dir() {
    return VARLOMS_SOURCE_DIR;
}

script_run run_script(const std::string& name, const std::vector<std::string>& lines) {
    script_run result;
    fs::path dir = fs::absolute(fs::path("scratch") / name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The read-only data files are shared; the program writes only its own.
    for (const auto& entry : fs::directory_iterator(run_dir())) {
        if (entry.path().filename() == "varloms") continue;
        fs::create_symlink(fs::absolute(entry.path()), dir / entry.path().filename());
    }
    std::ofstream script(dir / "keys.txt");
    int shots = 0;
    for (const std::string& line : lines) {
        if (line == "shot")
            script << "shot shot" << shots++ << ".png\n";
        else
            script << line << "\n";
    }
    script.close();
    std::string cmd = "cd '" + dir.string() + "' && '" + fs::absolute(tool_dir()).string() +
                      "/varloms-script' keys.txt 2>stderr.txt";
    int status = std::system(cmd.c_str());
    result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.directory = dir.string();
    for (int i = 0; i < shots; ++i) {
        indexed_picture pic;
        read_indexed_png((dir / ("shot" + std::to_string(i) + ".png")).string(), pic);
        result.shots.push_back(pic);
    }
    std::ifstream err(dir / "stderr.txt");
    std::stringstream ss;
    ss << err.rdbuf();
    result.error_output = ss.str();
    return result;
}
