// The records' speed. Locating: the search of the built-in index that F3
// makes, and the whole locate with its prompt; showing the next record of the
// roll (the two-second pause takes no time on the headless screen); and for
// user files of 10,000 and of 100,000 records: opening the pair with its
// check of the index against the text, saving a record into it, and deleting
// one from it, which writes the whole pair anew and flushes it to the disk.
// Aims: opening with the check under 20 ms for 10,000 records and under
// 300 ms for 100,000; a save under 1 ms in 10,000 records.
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

fs::path work_dir;
// The user pairs, as bytes, by their number of records.
struct user_pair {
    int records;
    std::string text, index;
};
user_pair pairs[] = {{10000, {}, {}}, {100000, {}, {}}};

user_pair& pair_of(const benchmark::State& state) {
    return state.range(0) == pairs[0].records ? pairs[0] : pairs[1];
}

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

void make_user_pair(user_pair& pair) {
    fs::current_path(work_dir);
    std::FILE* text = std::fopen(USER_TEXT, "wb");
    index_handle h{};
    index_create(USER_INDEX, &h, 1);
    for (int i = 0; i < pair.records; ++i) {
        index_entry e{};
        std::snprintf(e.key, sizeof e.key, "%s", user_name(i).c_str());
        e.record_pos = int32_t(std::ftell(text));
        std::fprintf(text, "%s Azure a bend or between six mullets argent\n", e.key);
        index_insert(&e, &h);
    }
    std::fclose(text);
    index_close(&h);
    pair.text = read_bytes(USER_TEXT);
    pair.index = read_bytes(USER_INDEX);
}

// Puts the pair back as it was made; the program checks it afresh, as a
// program just started would.
void restore_user_pair(const user_pair& pair) {
    write_bytes(work_dir / USER_TEXT, pair.text);
    write_bytes(work_dir / USER_INDEX, pair.index);
    records.checked_valid = false;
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

// F4 on a pair the program has not seen yet: the integrity walk of the
// index, the check of every entry against the text, and the opening.
void open_and_check_user_file(benchmark::State& state) {
    user_pair& pair = pair_of(state);
    restore_user_pair(pair);
    fs::current_path(work_dir);
    for (auto _ : state) {
        records.checked_valid = false;
        benchmark::DoNotOptimize(open_user_file());
        close_browse_files();
    }
    state.counters["records"] = pair.records;
}
BENCHMARK(open_and_check_user_file)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void save_into_user_file(benchmark::State& state) {
    user_pair& pair = pair_of(state);
    restore_user_pair(pair);
    fs::current_path(work_dir);
    int i = 0;
    for (auto _ : state) {
        std::snprintf(pipeline.current_name, NAME_SIZE, "%s",
                      user_name(pair.records + i++).c_str());
        std::snprintf(records.typed_blazon, sizeof records.typed_blazon, "Gules a fess or");
        keyboard.after_end = 0;
        type_keys("y\r "); // the answer, and a key for the message after it
        benchmark::DoNotOptimize(save_dialog());
    }
    state.counters["records"] = pair.records + i;
}
BENCHMARK(save_into_user_file)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void delete_from_user_file(benchmark::State& state) {
    user_pair& pair = pair_of(state);
    fs::current_path(work_dir);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        restore_user_pair(pair);
        open_user_file();
        std::snprintf(records.current_entry.key, sizeof records.current_entry.key, "%s",
                      user_name(i++ * 7 % pair.records).c_str());
        index_find(&records.current_entry, &records.browse_index);
        records.shown_entry = records.current_entry;
        records.shown_valid = true;
        keyboard.after_end = 0;
        state.ResumeTiming();
        benchmark::DoNotOptimize(delete_user_record());
    }
    state.counters["records"] = pair.records;
}
BENCHMARK(delete_from_user_file)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (chdir(VARLOMS_RUN_DIR) != 0) return 1;
    if (!start_headless_session()) return 1;
    char pattern[] = "/tmp/varloms-records-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    work_dir = pattern;
    for (user_pair& pair : pairs) make_user_pair(pair);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    fs::current_path("/");
    fs::remove_all(work_dir);
    return 0;
}
