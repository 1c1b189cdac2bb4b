#include "memory_reader.h"

namespace quern_embed {

namespace {

// One line: at most size - 1 bytes, up to and including a line feed; a
// CR LF at its end becomes LF. The offset counts the bytes consumed, so it
// stays a valid seek target. -1 when nothing is left.
int32_t memory_read_line(void* context, char* buffer, int32_t size) {
    MemorySource& source = *static_cast<MemorySource*>(context);
    int32_t consumed = 0;
    while (consumed < size - 1 && source.offset + consumed < source.size) {
        char c = source.bytes[source.offset + consumed];
        buffer[consumed++] = c;
        if (c == '\n') break;
    }
    buffer[consumed] = '\0';
    if (consumed == 0) return -1;
    source.offset += consumed;
    if (consumed > 1 && buffer[consumed - 2] == '\r' && buffer[consumed - 1] == '\n') {
        buffer[consumed - 2] = '\n';
        buffer[consumed - 1] = '\0';
        return consumed - 1;
    }
    return consumed;
}

int32_t memory_tell(void* context) { return static_cast<MemorySource*>(context)->offset; }

// Like a file, the reader may stand past the end; reading there finds nothing.
bool memory_seek(void* context, int32_t offset) {
    if (offset < 0) return false;
    static_cast<MemorySource*>(context)->offset = offset;
    return true;
}

}  // namespace

void memory_reader_init(quern::SourceReader& reader, MemorySource& source, const char* bytes, int32_t size) {
    source.bytes = bytes;
    source.size = size < 0 ? 0 : size;
    source.offset = 0;
    reader.read_line = memory_read_line;
    reader.tell = memory_tell;
    reader.seek = memory_seek;
    reader.context = &source;
}

}  // namespace quern_embed
