// varloms-index: the index files seen from outside, for the people who keep
// the data files.
//
//   varloms-index build OUT.idx [--dups]   key TAB record position lines on
//                                          standard input, inserted in order
//   varloms-index dump FILE.idx            key TAB position, in key order
//   varloms-index check FILE.idx           the integrity walk: status 0 sound,
//                                          1 and one line per fault otherwise
//   varloms-index stats FILE.idx           levels, blocks, entries, fill
//
// Exit status 2 and a usage line for wrong arguments; 2 and a message when
// FILE.idx is not a file that can be read (a directory, a missing file).
// dump of a damaged file prints the entries it could read, says where it
// stopped and ends with status 1.
#include "index/index.h"
#include "index/index_check.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

namespace {

const char USAGE[] = "usage: varloms-index build OUT.idx [--dups] | dump FILE.idx | "
                     "check FILE.idx | stats FILE.idx\n";

// Set when the index library met a block it could not read: a walk that
// then ends may have ended early, at the fault rather than at the end.
bool read_fault = false;

void report_stderr(const char* text) {
    read_fault = true;
    std::fputs(text, stderr);
}

int build(const char* path, bool duplicates) {
    index_handle handle{};
    if (!index_create(path, &handle, duplicates)) return 1;
    std::string line;
    long number = 0;
    int status = 0;
    while (std::getline(std::cin, line)) {
        number++;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t tab = line.rfind('\t');
        if (tab == std::string::npos) {
            std::fprintf(stderr, "line %ld: no TAB between key and record position\n", number);
            status = 1;
            continue;
        }
        std::string key = line.substr(0, tab), position = line.substr(tab + 1);
        char* end = nullptr;
        errno = 0;
        long value = std::strtol(position.c_str(), &end, 10);
        if (position.empty() || *end != 0 || errno != 0 || value < INT32_MIN || value > INT32_MAX) {
            std::fprintf(stderr, "line %ld: \"%s\" is not a record position\n", number,
                         position.c_str());
            status = 1;
            continue;
        }
        if (key.size() > INDEX_KEY_MAX || key.find('\0') != std::string::npos) {
            std::fprintf(stderr, "line %ld: the key is longer than 99 characters\n", number);
            status = 1;
            continue;
        }
        index_entry entry{};
        std::memcpy(entry.key, key.c_str(), key.size() + 1);
        entry.record_pos = static_cast<int32_t>(value);
        if (index_insert(&entry, &handle) != 1) {
            std::fprintf(stderr, "line %ld: key \"%s\" refused (already there?)\n", number,
                         key.c_str());
            status = 1;
        }
    }
    index_close(&handle);
    return status;
}

// An index file the commands may read: a plain file that can be opened.
// Otherwise says why and returns false (status 2: a wrong argument).
bool readable_index_file(const char* path) {
    struct stat st;
    if (::stat(path, &st) != 0) {
        std::fprintf(stderr, "varloms-index: cannot read %s: %s\n", path, std::strerror(errno));
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "varloms-index: %s is not an index file\n", path);
        return false;
    }
    return true;
}

int dump(const char* path) {
    if (!readable_index_file(path)) return 2;
    index_handle handle{};
    if (!index_open(path, &handle, 1)) {
        std::fprintf(stderr, "varloms-index: cannot open %s as an index\n", path);
        return 1;
    }
    index_entry entry{};
    int16_t result = handle.damaged ? 0 : index_first(&handle);
    long count = 0;
    if (result == 1) {
        while ((result = index_next(&entry, &handle)) == 1) {
            std::printf("%s\t%ld\n", entry.key, static_cast<long>(entry.record_pos));
            ++count;
        }
    }
    index_close(&handle);
    // The walk ends at the end of the index (-2), or where a block could not
    // be read: what came before it is printed, and the status tells.
    if (result != -2 || read_fault) {
        std::fflush(stdout);
        std::fprintf(stderr, "varloms-index: %s is damaged: %ld entries read before the fault\n",
                     path, count);
        return 1;
    }
    return 0;
}

int check(const char* path, bool stats) {
    if (!readable_index_file(path)) return 2;
    index_check_report report;
    bool read = index_check_file(path, report);
    if (stats && read) {
        double fill = report.tree_blocks == 0
                          ? 0.0
                          : 100.0 * static_cast<double>(report.used_bytes) /
                                (static_cast<double>(report.tree_blocks) * entry_space);
        std::printf("levels\t%d\ntree blocks\t%ld\nfree blocks\t%ld\nentries\t%ld\n"
                    "mean fill\t%.1f%%\n",
                    report.depth, report.tree_blocks, report.free_blocks, report.entries, fill);
    }
    for (const std::string& fault : report.faults) { std::printf("%s: %s\n", path, fault.c_str()); }
    return report.faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    idx.report = report_stderr;
    std::string command = argc >= 2 ? argv[1] : "";
    if (command == "build" && (argc == 3 || (argc == 4 && std::strcmp(argv[3], "--dups") == 0))) {
        return build(argv[2], argc == 4);
    }
    try {
        if (argc == 3 && command == "dump") return dump(argv[2]);
        if (argc == 3 && command == "check") return check(argv[2], false);
        if (argc == 3 && command == "stats") return check(argv[2], true);
    } catch (const std::exception& e) {
        // A file that fails while it is read (a device, an I/O error).
        std::fprintf(stderr, "varloms-index: %s: %s\n", argv[2], e.what());
        return 2;
    }
    std::fputs(USAGE, stderr);
    return 2;
}
