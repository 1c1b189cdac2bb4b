// A script and its standard input served from memory, for the fuzzers and
// the stack probe: the same line, offset and CR LF rules as the file reader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "quern.h"

namespace quern_fuzz {

struct MemoryText {
    const uint8_t* bytes;
    size_t size;
    size_t offset;  // next byte read_line or read_char returns
};

// Up to size - 1 bytes, through the first line feed; CR LF becomes LF.
// The offset counts every byte consumed, so it stays a valid seek target.
inline int32_t memory_read_line(void* context, char* buffer, int32_t size) {
    MemoryText& text = *static_cast<MemoryText*>(context);
    int32_t consumed = 0;
    while (consumed < size - 1 && text.offset < text.size) {
        char c = (char)text.bytes[text.offset++];
        buffer[consumed++] = c;
        if (c == '\n') break;
    }
    buffer[consumed] = '\0';
    if (consumed == 0) return -1;
    if (consumed > 1 && buffer[consumed - 2] == '\r' && buffer[consumed - 1] == '\n') {
        buffer[consumed - 2] = '\n';
        buffer[consumed - 1] = '\0';
        return consumed - 1;
    }
    return consumed;
}

inline int32_t memory_tell(void* context) { return (int32_t) static_cast<MemoryText*>(context)->offset; }

// Like a file, a position past the end is accepted; reads there find nothing.
inline bool memory_seek(void* context, int32_t offset) {
    if (offset < 0) return false;
    static_cast<MemoryText*>(context)->offset = (size_t)offset;
    return true;
}

inline quern::SourceReader memory_reader(MemoryText& text) {
    return {memory_read_line, memory_tell, memory_seek, &text};
}

// A console that drops what the run writes and reads its input from memory.
inline void discard_write(void*, const char*, size_t) {}
inline void no_flush(void*) {}
inline int memory_read_char(void* context) {
    MemoryText& text = *static_cast<MemoryText*>(context);
    return text.offset < text.size ? text.bytes[text.offset++] : -1;
}

inline quern::Console silent_console(MemoryText& input) {
    return {discard_write, no_flush, memory_read_char, &input};
}

}  // namespace quern_fuzz
