// The two byte sources: a stdio file and a cursor over memory.
#include "codec/byte_source.h"

namespace {

int next_file_byte(void* context) {
    int c = std::fgetc(static_cast<FILE*>(context));
    return c == EOF ? -1 : c;
}

int next_memory_byte(void* context) {
    memory_cursor& m = *static_cast<memory_cursor*>(context);
    return m.at < m.size ? m.data[m.at++] : -1;
}

} // namespace

byte_source file_source(FILE* file) {
    return {next_file_byte, file};
}

byte_source memory_source(memory_cursor& cursor) {
    return {next_memory_byte, &cursor};
}
