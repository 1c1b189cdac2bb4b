// Reading the script a line at a time. The label scan and the procedure
// loader only see the three callbacks, never the file, so a host can serve
// the script from anywhere (a file, a byte array in flash).
#pragma once

#include <cstdint>
#include <cstdio>

#include "host/limits.h"

namespace quern {

// read_line's result when the line would carry the offset past the 32-bit range.
constexpr int32_t SOURCE_TOO_LARGE = -2;

struct SourceFile {
    FILE* file;
    int32_t offset;      // byte offset of the next character read_line returns
    int32_t end_offset;  // where the file was found to end; -1 until a read reaches it
};

struct SourceReader {
    // Stores one line (at most size - 1 characters, up to and including a
    // line feed; CR LF becomes LF) and returns its length, -1 at the end.
    int32_t (*read_line)(void* context, char* buffer, int32_t size);
    int32_t (*tell)(void* context);
    bool (*seek)(void* context, int32_t offset);
    void* context;
};

// Ends a line of `consumed` bytes read into the buffer: terminates it and
// turns a CR LF at its end into LF. Returns the length of the text. Shared
// by every reader so they all deliver lines alike.
int32_t end_read_line(char* buffer, int32_t consumed);

void source_reader_init(SourceReader& reader, SourceFile& source_file, FILE* file);

// One line of standard input (through the console), cut at its first CR or
// LF; false at the end of input.
bool read_console_line(char* buffer, int32_t size);

}  // namespace quern
