#include "source/memory_reader.h"

namespace quern {

namespace {

// One line: at most size - 1 bytes, up to and including a line feed. The
// offset counts the bytes consumed, so it stays a valid seek target.
int32_t memory_read_line(void* context, char* buffer, int32_t size) {
    MemorySource& source = *static_cast<MemorySource*>(context);
    int32_t consumed = 0;
    while (consumed < size - 1 && source.offset < source.size - consumed) {
        char c = source.bytes[source.offset + consumed];
        buffer[consumed++] = c;
        if (c == '\n') break;
    }
    if (consumed == 0) {
        buffer[0] = '\0';
        return -1;
    }
    source.offset += consumed;
    return end_read_line(buffer, consumed);
}

int32_t memory_tell(void* context) { return static_cast<MemorySource*>(context)->offset; }

// Like a file, the reader may stand past the end; reading there finds nothing.
bool memory_seek(void* context, int32_t offset) {
    if (offset < 0) return false;
    static_cast<MemorySource*>(context)->offset = offset;
    return true;
}

}  // namespace

void memory_reader_init(SourceReader& reader, MemorySource& source, const char* bytes, int32_t size) {
    source.bytes = bytes;
    source.size = size < 0 ? 0 : size;
    source.offset = 0;
    reader.read_line = memory_read_line;
    reader.tell = memory_tell;
    reader.seek = memory_seek;
    reader.context = &source;
}

}  // namespace quern
