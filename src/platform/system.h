// System services: sleeping, the calendar time, the pseudo-random generator,
// and the mapping of the program's DOS-style file names to host paths.
#pragma once

#include <cstddef>
#include <cstdint>

// Room for a host path: a data directory and a file name in it.
constexpr size_t HOST_PATH_SIZE = 4096;

struct system_state {
    uint32_t random_seed; // state of the pseudo-random generator
    long fixed_time;      // when not 0, what calendar_time reports (tests fix the clock)
    // Where the program's own data files are read from, ending in '/'; empty
    // for the current directory. The user's files are always in the current
    // directory.
    char data_directory[HOST_PATH_SIZE];
    bool data_found; // locate_data_directory found every data file there
};

extern system_state sys;

// Sleeps whole seconds, presenting the screen and keeping the window alive;
// keys pressed meanwhile wait in the queue. Headless it takes no time.
void sleep_seconds(int seconds);
// Seconds since 1970.
long calendar_time();

void random_seed(unsigned seed);
// The next pseudo-random number, 0..32767.
int random_next();

// Turns the DOS-style name of a data file ("pics\lion.blz") into its host
// path in the data directory ("/opt/varloms/pics/lion.blz"). Returns false
// when it does not fit in `size` bytes.
bool host_path(const char* dos_name, char* out, size_t size);
// Chooses the data directory: the directory that holds the running
// executable when every one of `files` is there (the run directory), else
// the current directory when they are all there (a tool that stands apart
// from its data, run beside a copy of it). When neither holds them all, the
// executable's directory is kept, `sys.data_found` is false and the
// opening of the first missing file reports it.
void locate_data_directory(const char* const* files, size_t count);
// The directory of the running executable, ending in '/'; false when it
// cannot be found or does not fit in `size` bytes.
bool executable_directory(char* out, size_t size);
// Writes `size` bytes to a new file beside `path`, flushes it to the disk and
// renames it over `path`, so that `path` always holds the old or the new
// content. Returns false (leaving `path` as it was) on any failure.
bool replace_file(const char* path, const void* data, size_t size);
// Makes the directory that holds the running executable the current one;
// false when it cannot be found.
bool enter_executable_directory();
// Flushes a written file to the disk and renames it over `target`.
bool commit_file(const char* written, const char* target);
// Flushes a written file to the disk; false when it cannot be opened or flushed.
bool flush_file(const char* path);

// An advisory lock on a file, created when missing, so that two copies of
// the program do not write the same files at once. Taking it never waits.
enum class lock_result {
    taken,      // this process holds the lock now
    busy,       // another process holds it
    unavailable // the lock file can be neither created nor opened
};
lock_result lock_file(const char* path, int* handle);
// Lets go of a lock taken by lock_file.
void unlock_file(int handle);
