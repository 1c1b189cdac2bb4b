#ifndef QUERN_NO_STDIO

#include "text/file_reader.h"

#if defined(__unix__) || defined(__APPLE__)
#include <cerrno>
#include <unistd.h>
#define QUERN_HAS_PREAD 1
#endif

namespace quern {

namespace {

int32_t file_read(void* context, int32_t offset, char* buffer, int32_t size) {
    FILE* file = static_cast<FILE*>(context);
    if (offset < 0 || size <= 0) return READ_ERROR;
#ifdef QUERN_HAS_PREAD
    for (;;) {
        ssize_t given = pread(fileno(file), buffer, (size_t)size, (off_t)offset);
        if (given >= 0) return (int32_t)given;
        if (errno != EINTR) return READ_ERROR;
    }
#else
    if (fseek(file, offset, SEEK_SET) != 0) return READ_ERROR;
    size_t given = fread(buffer, 1, (size_t)size, file);
    if (given == 0 && ferror(file)) return READ_ERROR;
    return (int32_t)given;
#endif
}

}  // namespace

Reader file_reader(FILE* file) { return {file_read, file}; }

}  // namespace quern

#endif
