#include "host/stdio_console.h"

#include <cerrno>
#include <cstdio>

#include "host/interrupts.h"

namespace quern {

namespace {

// A signal that arrives while the output blocks (a full pipe) breaks the
// write off; what is left is written once the handler has run, so the
// stop that follows loses nothing.
bool stdout_write(void*, const char* text, size_t length) {
    while (length > 0) {
        size_t written = fwrite(text, 1, length, stdout);
        text += written;
        length -= written;
        if (length == 0) break;
        if (!ferror(stdout) || errno != EINTR) return false;
        clearerr(stdout);
    }
    return true;
}

bool stdout_flush(void*) {
    while (fflush(stdout) != 0) {
        if (errno != EINTR) return false;
        clearerr(stdout);
    }
    return true;
}

// A signal that breaks off a wait for input ends the input when it asked
// the run to stop (the run then reports the stop), and is waited through
// otherwise.
int stdin_read_char(void*) {
    for (;;) {
        int c = getchar();
        if (c != EOF || !ferror(stdin) || errno != EINTR) return c;
        clearerr(stdin);
        if (interrupted()) return EOF;
    }
}

}  // namespace

Console stdio_console() { return {stdout_write, stdout_flush, stdin_read_char, nullptr}; }

}  // namespace quern
