// The reader over a script file, for hosts with the standard streams.
#pragma once

#ifndef QUERN_NO_STDIO

#include <cstdint>
#include <cstdio>

#include "quern.h"

namespace quern {

struct FileScript {
    FILE* file;
    int32_t offset;      // byte offset of the next character read_line returns
    int32_t end_offset;  // where the file was found to end; -1 until a read reaches it
};

// Points a reader at an open file (byte mode), read from its start.
Reader file_reader(FileScript& script, FILE* file);

}  // namespace quern

#endif
