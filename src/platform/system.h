// System services: sleeping, the calendar time, the pseudo-random generator,
// and the mapping of the program's DOS-style file names to host paths.
#pragma once

#include <cstddef>
#include <cstdint>

struct system_state {
    uint32_t random_seed; // state of the pseudo-random generator
    long fixed_time;      // when not 0, what calendar_time reports (tests fix the clock)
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

// Turns a DOS-style name ("pics\lion.blz") into a host path ("pics/lion.blz").
// Returns false when it does not fit in `size` bytes.
bool host_path(const char* dos_name, char* out, size_t size);
// Writes `size` bytes to a new file beside `path`, flushes it to the disk and
// renames it over `path`, so that `path` always holds the old or the new
// content. Returns false (leaving `path` as it was) on any failure.
bool replace_file(const char* path, const void* data, size_t size);
// Makes the directory that holds the running executable the current one (the
// batch tools stand in the run directory, beside the data files); false when
// it cannot be found.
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
