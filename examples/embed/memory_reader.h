// A script reader over bytes held in memory (a constant array in flash):
// the same line, offset and seek behaviour as the reader over a file.
#pragma once

#include <cstdint>

#include "quern.h"

namespace quern_embed {

struct MemorySource {
    const char* bytes;
    int32_t size;
    int32_t offset;  // byte offset of the next character read_line returns
};

// Points the reader at `size` bytes; the bytes must outlive every run that
// uses the reader.
void memory_reader_init(quern::SourceReader& reader, MemorySource& source, const char* bytes, int32_t size);

}  // namespace quern_embed
