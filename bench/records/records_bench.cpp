// The records' speed. Locating: the search of the built-in index that F3
// makes, and the whole locate with its prompt; showing the next record of the
// roll (the two-second pause takes no time on the headless screen); saving a
// record into a user file of 10,000 records; and deleting one from it, which
// writes the whole pair anew and flushes it to the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "interpreter/pipeline.h"
#include "platform/keyboard.h"
#include "records/records.h"

namespace fs = std::filesystem;

namespace {

constexpr int USER_RECORDS = 10000;

fs::path work_dir;
std::string user_text, user_index; // the 10,000-record pair, as bytes

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void write_bytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Names in a scattered order, so that the index is built as saving builds it.
std::string user_name(int i) {
    unsigned h = unsigned(i) * 2654435761u;
    std::string name = "N";
    for (int k = 0; k < 6; ++k, h /= 26) name += char('a' + h % 26);
    return name;
}

void make_user_pair() {
    fs::current_path(work_dir);
    std::FILE* text = std::fopen(USER_TEXT, "wb");
    index_handle h{};
    index_create(USER_INDEX, &h, 1);
    for (int i = 0; i < USER_RECORDS; ++i) {
        index_entry e{};
        std::snprintf(e.key, sizeof e.key, "%s", user_name(i).c_str());
        e.record_pos = int32_t(std::ftell(text));
        std::fprintf(text, "%s Azure a bend or between six mullets argent\n", e.key);
        index_insert(&e, &h);
    }
    std::fclose(text);
    index_close(&h);
    user_text = read_bytes(USER_TEXT);
    user_index = read_bytes(USER_INDEX);
}

void restore_user_pair() {
    write_bytes(work_dir / USER_TEXT, user_text);
    write_bytes(work_dir / USER_INDEX, user_index);
}

void type_keys(const char* text) {
    for (const char* c = text; *c; ++c)
        queue_key(key_code_for_char(static_cast<unsigned char>(*c)));
}

void locate_in_builtin_index(benchmark::State& state) {
    fs::current_path(VARLOMS_RUN_DIR);
    open_builtin_file();
    const char* keys[] = {"Smi", "A", "Percy", "Wy", "Zz", "Mo"};
    size_t k = 0;
    for (auto _ : state) {
        std::snprintf(records.current_entry.key, sizeof records.current_entry.key, "%s",
                      keys[k++ % std::size(keys)]);
        benchmark::DoNotOptimize(index_find(&records.current_entry, &records.browse_index));
        index_prev(&records.current_entry, &records.browse_index);
    }
    close_browse_files();
}
BENCHMARK(locate_in_builtin_index)->Unit(benchmark::kMicrosecond);

void locate_with_prompt(benchmark::State& state) {
    fs::current_path(VARLOMS_RUN_DIR);
    open_builtin_file();
    for (auto _ : state) {
        type_keys("smi\r");
        benchmark::DoNotOptimize(locate_record());
    }
    close_browse_files();
}
BENCHMARK(locate_with_prompt)->Unit(benchmark::kMicrosecond);

void show_next_builtin_record(benchmark::State& state) {
    fs::current_path(VARLOMS_RUN_DIR);
    open_builtin_file();
    index_first(&records.browse_index);
    for (auto _ : state) {
        keyboard.after_end = 0;
        if (!show_next_record()) {
            close_browse_files();
            open_builtin_file();
            index_first(&records.browse_index);
        }
    }
    close_browse_files();
}
BENCHMARK(show_next_builtin_record)->Unit(benchmark::kMicrosecond);

void save_into_user_file(benchmark::State& state) {
    restore_user_pair();
    fs::current_path(work_dir);
    int i = 0;
    for (auto _ : state) {
        std::snprintf(pipeline.current_name, NAME_SIZE, "%s",
                      user_name(USER_RECORDS + i++).c_str());
        std::snprintf(records.typed_blazon, sizeof records.typed_blazon, "Gules a fess or");
        type_keys("y\r");
        benchmark::DoNotOptimize(save_dialog());
    }
    state.counters["records"] = USER_RECORDS + i;
}
BENCHMARK(save_into_user_file)->Unit(benchmark::kMicrosecond);

void delete_from_user_file(benchmark::State& state) {
    fs::current_path(work_dir);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restore_user_pair();
        open_user_file();
        std::snprintf(records.current_entry.key, sizeof records.current_entry.key, "%s",
                      user_name(i++ * 7 % USER_RECORDS).c_str());
        index_find(&records.current_entry, &records.browse_index);
        records.shown_entry = records.current_entry;
        records.shown_valid = true;
        keyboard.after_end = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(delete_user_record());
    }
}
BENCHMARK(delete_from_user_file)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (chdir(VARLOMS_RUN_DIR) != 0) return 1;
    if (!start_headless_session()) return 1;
    char pattern[] = "/tmp/varloms-records-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    work_dir = pattern;
    make_user_pair();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fs::current_path("/");
    fs::remove_all(work_dir);
    return 0;
}
