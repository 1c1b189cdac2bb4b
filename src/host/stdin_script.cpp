#include "host/stdin_script.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "host/interrupts.h"

namespace quern {

StdinRead read_stdin_script(StdinScript& script) {
    script = {};
    // One byte more than the limit tells a script of exactly the limit
    // from a larger one.
    char* bytes = static_cast<char*>(malloc(STDIN_SCRIPT_LIMIT + 1));
    if (!bytes) return StdinRead::FAILED;
    size_t size = 0;
    for (;;) {
        size_t got = fread(bytes + size, 1, STDIN_SCRIPT_LIMIT + 1 - size, stdin);
        size += got;
        if (size > STDIN_SCRIPT_LIMIT) {
            free(bytes);
            return StdinRead::TOO_LARGE;
        }
        if (feof(stdin)) break;
        if (ferror(stdin)) {
            if (errno == EINTR && !interrupted()) {
                clearerr(stdin);
                continue;
            }
            free(bytes);
            return StdinRead::FAILED;
        }
    }
    script.bytes = bytes;
    script.size = size;
    return StdinRead::DONE;
}

void release_stdin_script(StdinScript& script) {
    free(script.bytes);
    script = {};
}

}  // namespace quern
