// The index against SQLite on the same work: 100,000 surname-like keys built
// by insertion, finds of random present and absent keys, a full scan in key
// order, and the deletion of half of the keys. SQLite gets a table with the
// key as an indexed column, prepared statements, and its bulk work in one
// transaction. Each figure is printed with its ratio to SQLite's.
#include "index/index.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int KEY_COUNT = 100000;
constexpr int PROBES = 4096;

struct bench_data {
    std::vector<std::string> keys;   // in insertion order
    std::vector<std::string> probes; // half present, half absent
    std::filesystem::path dir;
    std::string index_path, built_index, db_path, built_db;
};

// Surname-like keys from syllables: "Hardcastle", "Wenbury", "Ashmorton".
bench_data& data() {
    static bench_data d = [] {
        bench_data b;
        const char* heads[] = {"Ash",  "Bar",  "Brad",  "Cal",  "Dun",  "El",   "Fair", "Gar",
                               "Hard", "Hol",  "Kings", "Lang", "Mar",  "Nor",  "Pen",  "Rad",
                               "Shel", "Stan", "Thorn", "Wen",  "Whit", "Wood", "Al",   "Bel"};
        const char* middles[] = {"", "a", "e", "i", "o", "en", "er", "in", "ing", "ton", "ley"};
        const char* tails[] = {"bury", "by",     "castle", "combe", "den",  "field",
                               "ford", "ham",    "hurst",  "ley",   "more", "ridge",
                               "shaw", "stead",  "ton",    "well",  "wick", "worth",
                               "son",  "ington", "ard",    "ett"};
        std::mt19937 rng(20240);
        auto pick = [&](auto& table) { return table[rng() % (sizeof table / sizeof table[0])]; };
        for (int i = 0; i < KEY_COUNT; i++) {
            std::string key = std::string(pick(heads)) + pick(middles) + pick(tails);
            if (rng() % 3 == 0) key += std::string("-") + pick(heads) + pick(tails);
            if (rng() % 2 == 0) key += std::to_string(rng() % 100);
            b.keys.push_back(key);
        }
        for (int i = 0; i < PROBES; i++) {
            std::string key = b.keys[rng() % KEY_COUNT];
            if (i % 2 == 1) key += "q"; // absent
            b.probes.push_back(key);
        }
        b.dir = std::filesystem::temp_directory_path() / "varloms-bench-index";
        std::filesystem::create_directories(b.dir);
        b.index_path = (b.dir / "work.idx").string();
        b.built_index = (b.dir / "built.idx").string();
        b.db_path = (b.dir / "work.db").string();
        b.built_db = (b.dir / "built.db").string();
        return b;
    }();
    return d;
}

void build_index(const std::string& path) {
    index_handle h{};
    index_create(path.c_str(), &h, 1);
    index_entry e{};
    const std::vector<std::string>& keys = data().keys;
    for (size_t i = 0; i < keys.size(); i++) {
        std::memcpy(e.key, keys[i].c_str(), keys[i].size() + 1);
        e.record_pos = static_cast<int32_t>(i);
        index_insert(&e, &h);
    }
    index_close(&h);
}

void exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// A connection with a page cache large enough for the whole database, as the
// index's file layer keeps the whole index file in memory.
sqlite3* open_db(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    exec(db, "PRAGMA cache_size = -65536");
    return db;
}

void build_db(const std::string& path) {
    std::filesystem::remove(path);
    sqlite3* db = open_db(path);
    exec(db, "CREATE TABLE names (key TEXT, pos INTEGER)");
    exec(db, "CREATE INDEX names_key ON names (key)");
    exec(db, "BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO names VALUES (?, ?)", -1, &insert, nullptr);
    const std::vector<std::string>& keys = data().keys;
    for (size_t i = 0; i < keys.size(); i++) {
        sqlite3_bind_text(insert, 1, keys[i].c_str(), static_cast<int>(keys[i].size()),
                          SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, static_cast<int>(i));
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

void prepare_files() {
    static bool done = false;
    if (done) return;
    build_index(data().built_index);
    build_db(data().built_db);
    done = true;
}

void copy_file(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

void BM_index_insert(benchmark::State& state) {
    for (auto _ : state) build_index(data().index_path);
    state.SetItemsProcessed(state.iterations() * KEY_COUNT);
}

void BM_sqlite_insert(benchmark::State& state) {
    for (auto _ : state) build_db(data().db_path);
    state.SetItemsProcessed(state.iterations() * KEY_COUNT);
}

void BM_index_find(benchmark::State& state) {
    prepare_files();
    index_handle h{};
    index_open(data().built_index.c_str(), &h, 1);
    index_entry e{};
    size_t n = 0;
    for (auto _ : state) {
        const std::string& key = data().probes[n++ % PROBES];
        std::memcpy(e.key, key.c_str(), key.size() + 1);
        benchmark::DoNotOptimize(index_find(&e, &h));
    }
    index_close(&h);
}

void BM_sqlite_find(benchmark::State& state) {
    prepare_files();
    sqlite3* db = open_db(data().built_db);
    sqlite3_stmt* find = nullptr;
    // The same question index_find answers: the first entry not less than the key.
    sqlite3_prepare_v2(db, "SELECT key, pos FROM names WHERE key >= ? ORDER BY key LIMIT 1", -1,
                       &find, nullptr);
    size_t n = 0;
    for (auto _ : state) {
        const std::string& key = data().probes[n++ % PROBES];
        sqlite3_bind_text(find, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(find) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_int(find, 1));
        }
        sqlite3_reset(find);
    }
    sqlite3_finalize(find);
    sqlite3_close(db);
}

void BM_index_scan(benchmark::State& state) {
    prepare_files();
    index_handle h{};
    index_open(data().built_index.c_str(), &h, 1);
    index_entry e{};
    for (auto _ : state) {
        index_first(&h);
        long count = 0;
        while (index_next(&e, &h) == 1) count++;
        benchmark::DoNotOptimize(count);
    }
    index_close(&h);
    state.SetItemsProcessed(state.iterations() * KEY_COUNT);
}

void BM_sqlite_scan(benchmark::State& state) {
    prepare_files();
    sqlite3* db = open_db(data().built_db);
    sqlite3_stmt* scan = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, pos FROM names ORDER BY key", -1, &scan, nullptr);
    for (auto _ : state) {
        long count = 0;
        while (sqlite3_step(scan) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_text(scan, 0));
            count++;
        }
        sqlite3_reset(scan);
        benchmark::DoNotOptimize(count);
    }
    sqlite3_finalize(scan);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * KEY_COUNT);
}

void BM_index_delete_half(benchmark::State& state) {
    prepare_files();
    const std::vector<std::string>& keys = data().keys;
    for (auto _ : state) {
        state.PauseTiming();
        copy_file(data().built_index, data().index_path);
        state.ResumeTiming();
        index_handle h{};
        index_open(data().index_path.c_str(), &h, 1);
        index_entry e{};
        for (size_t i = 0; i < keys.size(); i += 2) {
            std::memcpy(e.key, keys[i].c_str(), keys[i].size() + 1);
            e.record_pos = static_cast<int32_t>(i);
            index_delete(&e, &h);
        }
        index_close(&h);
    }
    state.SetItemsProcessed(state.iterations() * KEY_COUNT / 2);
}

void BM_sqlite_delete_half(benchmark::State& state) {
    prepare_files();
    const std::vector<std::string>& keys = data().keys;
    for (auto _ : state) {
        state.PauseTiming();
        copy_file(data().built_db, data().db_path);
        state.ResumeTiming();
        sqlite3* db = open_db(data().db_path);
        exec(db, "BEGIN");
        sqlite3_stmt* remove = nullptr;
        sqlite3_prepare_v2(db, "DELETE FROM names WHERE key = ? AND pos = ?", -1, &remove, nullptr);
        for (size_t i = 0; i < keys.size(); i += 2) {
            sqlite3_bind_text(remove, 1, keys[i].c_str(), static_cast<int>(keys[i].size()),
                              SQLITE_STATIC);
            sqlite3_bind_int(remove, 2, static_cast<int>(i));
            sqlite3_step(remove);
            sqlite3_reset(remove);
        }
        sqlite3_finalize(remove);
        exec(db, "COMMIT");
        sqlite3_close(db);
    }
    state.SetItemsProcessed(state.iterations() * KEY_COUNT / 2);
}

BENCHMARK(BM_index_insert)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_sqlite_insert)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_index_find)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_sqlite_find)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_index_scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sqlite_scan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_index_delete_half)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_sqlite_delete_half)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Keeps each benchmark's time per iteration so that the ratios can be printed.
class ratio_reporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            times[run.run_name.function_name] = run.GetAdjustedRealTime();
            units[run.run_name.function_name] = benchmark::GetTimeUnitString(run.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, const char*> units;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-12s %14s %14s %8s  goal\n", "work", "index", "SQLite", "ratio");
    const char* goals[][2] = {
        {"insert", "<= 2"}, {"find", "<= 1"}, {"scan", "<= 1"}, {"delete_half", "<= 2"}};
    for (auto& [work, goal] : goals) {
        std::string ours = std::string("BM_index_") + work,
                    theirs = std::string("BM_sqlite_") + work;
        if (!reporter.times.count(ours) || !reporter.times.count(theirs)) continue;
        double a = reporter.times[ours], b = reporter.times[theirs];
        std::printf("%-12s %11.3f %-2s %11.3f %-2s %8.2f  %s\n", work, a, reporter.units[ours], b,
                    reporter.units[theirs], a / b, goal);
    }
    std::filesystem::remove_all(data().dir);
    benchmark::Shutdown();
    return 0;
}
