#include "source/source_reader.h"

#include "host/console.h"

#if defined(__GLIBC__)
#define QUERN_GETC getc_unlocked
#else
#define QUERN_GETC getc
#endif

namespace quern {

namespace {

int32_t file_read_line(void* context, char* buffer, int32_t size) {
    SourceFile& source = *static_cast<SourceFile*>(context);
    int32_t consumed = 0;
    // Once the end is known, a read there does not touch the stream: a
    // stream that reads into its end forgets where it stands, and its next
    // seek then costs a system seek and a fresh read even when the target
    // lies in the data it holds. The last procedure of a script is read to
    // the end at every call.
    if (source.end_offset >= 0 && source.offset >= source.end_offset) {
        buffer[0] = '\0';
        return -1;
    }
    while (consumed < size - 1) {
        int c = QUERN_GETC(source.file);
        if (c == EOF) {
            if (!ferror(source.file)) source.end_offset = source.offset + consumed;
            break;
        }
        buffer[consumed++] = (char)c;
        if (c == '\n') break;
    }
    if (consumed == 0) {
        buffer[0] = '\0';
        return -1;
    }
    // The offset counts the bytes consumed (a NUL byte inside the line
    // included), so it stays a valid seek target; it must fit 32 bits.
    if (source.offset > INT32_MAX - consumed) {
        buffer[consumed] = '\0';
        return SOURCE_TOO_LARGE;
    }
    source.offset += consumed;
    return end_read_line(buffer, consumed);
}

int32_t file_tell(void* context) { return static_cast<SourceFile*>(context)->offset; }

bool file_seek(void* context, int32_t offset) {
    SourceFile& source = *static_cast<SourceFile*>(context);
    if (offset < 0 || fseek(source.file, offset, SEEK_SET) != 0) return false;
    source.offset = offset;
    return true;
}

}  // namespace

int32_t end_read_line(char* buffer, int32_t consumed) {
    buffer[consumed] = '\0';
    if (consumed > 1 && buffer[consumed - 2] == '\r' && buffer[consumed - 1] == '\n') {
        buffer[consumed - 2] = '\n';
        buffer[consumed - 1] = '\0';
        return consumed - 1;
    }
    return consumed;
}

void source_reader_init(SourceReader& reader, SourceFile& source_file, FILE* file) {
    source_file.file = file;
    source_file.offset = 0;
    source_file.end_offset = -1;
    reader.read_line = file_read_line;
    reader.tell = file_tell;
    reader.seek = file_seek;
    reader.context = &source_file;
}

bool read_console_line(char* buffer, int32_t size) {
    int32_t length = 0;
    int c = 0;
    while (length < size - 1) {
        c = console_read_char();
        if (c < 0) break;
        buffer[length++] = (char)c;
        if (c == '\n') break;
    }
    buffer[length] = '\0';
    if (length == 0) return false;
    // A line that exactly fills the buffer leaves its line end unread; take
    // it now so the next read starts on the next line.
    if (length == size - 1 && c != '\n') {
        int next = console_read_char();
        if (next == '\r') {
            int after = console_read_char();
            if (after != '\n' && after >= 0) console_unread_char(after);
            if (after != '\n') console_unread_char('\r');
        } else if (next != '\n' && next >= 0) {
            console_unread_char(next);
        }
    }
    for (int32_t i = 0; i < length; i++) {
        if (buffer[i] == '\r' || buffer[i] == '\n') {
            buffer[i] = '\0';
            break;
        }
    }
    return true;
}

}  // namespace quern
