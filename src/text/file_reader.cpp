#ifndef QUERN_NO_STDIO

#include "text/file_reader.h"

#include "text/line_reads.h"

#if defined(__GLIBC__)
#define QUERN_GETC getc_unlocked
#else
#define QUERN_GETC getc
#endif

namespace quern {

namespace {

int32_t file_read_line(void* context, char* buffer, int32_t size) {
    FileScript& script = *static_cast<FileScript*>(context);
    int32_t consumed = 0;
    // Once the end is known, a read there does not touch the stream: a
    // stream that reads into its end forgets where it stands, and its next
    // seek then costs a system seek and a fresh read even when the target
    // lies in the data it holds. The last procedure of a script is read to
    // the end at every call.
    if (script.end_offset >= 0 && script.offset >= script.end_offset) {
        buffer[0] = '\0';
        return -1;
    }
    while (consumed < size - 1) {
        int c = QUERN_GETC(script.file);
        if (c == EOF) {
            if (!ferror(script.file)) script.end_offset = script.offset + consumed;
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
    // included), so it stays a valid seek target; it must fit 31 bits.
    if (script.offset > INT32_MAX - consumed) {
        buffer[consumed] = '\0';
        return READ_TOO_LARGE;
    }
    script.offset += consumed;
    return end_read_line(buffer, consumed);
}

int32_t file_tell(void* context) { return static_cast<FileScript*>(context)->offset; }

bool file_seek(void* context, int32_t offset) {
    FileScript& script = *static_cast<FileScript*>(context);
    if (offset < 0 || fseek(script.file, offset, SEEK_SET) != 0) return false;
    script.offset = offset;
    return true;
}

}  // namespace

Reader file_reader(FileScript& script, FILE* file) {
    script.file = file;
    script.offset = 0;
    script.end_offset = -1;
    return {file_read_line, file_tell, file_seek, &script};
}

}  // namespace quern

#endif
