#include "exec/runtime_error.h"

#include <cstdio>

#include "host/interpreter.h"
#include "host/recovery.h"

namespace quern {

void runtime_error(Interpreter& interp, const char* message, const char* detail) {
    const SourceBuffer& source = *interp.current_frame->source;
    char text[ERROR_MESSAGE_SIZE];
    // Each part is cut at the end of the buffer; with the fixed messages only
    // a long detail can lose its tail. uint32_t is unsigned long on some
    // 32-bit C libraries, so the position is passed as the unsigned %u reads.
    unsigned line = (unsigned)(source.line + 1);
    unsigned column = (unsigned)(source.column + 1);
    if (detail)
        snprintf(text, sizeof text, "REXX ERROR:<%u,%u> %s %s", line, column, message, detail);
    else
        snprintf(text, sizeof text, "REXX ERROR:<%u,%u> %s", line, column, message);
    stop_with_error(text);
}

}  // namespace quern
