// Standard input served from memory, for the fuzzers and the stack probe
// (the script itself goes through the core's memory reader).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "quern.hpp"

namespace quern_fuzz {

struct MemoryText {
    const uint8_t* bytes;
    size_t size;
    size_t offset;  // next byte read_char returns
};

// A console that drops what the run writes and reads its input from memory.
inline bool discard_write(void*, const char*, size_t) { return true; }
inline bool no_flush(void*) { return true; }
inline int memory_read_char(void* context) {
    MemoryText& text = *static_cast<MemoryText*>(context);
    return text.offset < text.size ? text.bytes[text.offset++] : -1;
}

inline quern::Console silent_console(MemoryText& input) {
    return {discard_write, no_flush, memory_read_char, &input};
}

}  // namespace quern_fuzz
