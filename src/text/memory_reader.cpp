// A script held in memory (a constant array in flash, a fuzzer's input):
// the same line, offset and seek behaviour as the reader over a file.
#include "text/memory_reader.h"

#include "text/line_reads.h"

namespace quern {

namespace {

// One line: at most size - 1 bytes, up to and including a line feed. The
// offset counts the bytes consumed, so it stays a valid seek target.
int32_t memory_read_line(void* context, char* buffer, int32_t size) {
    MemoryScript& script = *static_cast<MemoryScript*>(context);
    int32_t consumed = 0;
    while (consumed < size - 1 && script.offset < script.size - consumed) {
        char c = script.bytes[script.offset + consumed];
        buffer[consumed++] = c;
        if (c == '\n') break;
    }
    if (consumed == 0) {
        buffer[0] = '\0';
        return -1;
    }
    script.offset += consumed;
    return end_read_line(buffer, consumed);
}

int32_t memory_tell(void* context) { return static_cast<MemoryScript*>(context)->offset; }

// Like a file, the reader may stand past the end; reading there finds nothing.
bool memory_seek(void* context, int32_t offset) {
    if (offset < 0) return false;
    static_cast<MemoryScript*>(context)->offset = offset;
    return true;
}

}  // namespace

// The size is kept as given, so that a negative one is refused when a run
// starts; reads never go below 0 bytes either way.
Reader memory_reader(MemoryScript& script, const char* bytes, int32_t size) {
    script.bytes = bytes;
    script.size = size;
    script.offset = 0;
    return {memory_read_line, memory_tell, memory_seek, &script};
}

bool is_memory_reader(const Reader& reader) { return reader.read_line == memory_read_line && reader.context; }

const char* refuse_memory_script(const Reader& reader) {
    if (!is_memory_reader(reader)) return nullptr;
    const MemoryScript& script = *static_cast<const MemoryScript*>(reader.context);
    if (script.size < 0) return "REXX ERROR: SCRIPT SIZE NEGATIVE";
    if (script.size > 0 && !script.bytes) return "REXX ERROR: SCRIPT BYTES MISSING";
    return nullptr;
}

Reader private_memory_reader(MemoryScript& own, const Reader& shared) {
    const MemoryScript& script = *static_cast<const MemoryScript*>(shared.context);
    return memory_reader(own, script.bytes, script.size);
}

}  // namespace quern
