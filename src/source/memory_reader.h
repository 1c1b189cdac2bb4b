// A script reader over bytes held in memory (a constant array in flash, a
// fuzzer's input): the same line, offset and seek behaviour as the reader
// over a file, for hosts that have no file system.
#pragma once

#include <cstdint>

#include "source/source_reader.h"

namespace quern {

struct MemorySource {
    const char* bytes;
    int32_t size;
    int32_t offset;  // byte offset of the next character read_line returns
};

// Points the reader at `size` bytes; the bytes must outlive every run that
// uses the reader.
void memory_reader_init(SourceReader& reader, MemorySource& source, const char* bytes, int32_t size);

}  // namespace quern
