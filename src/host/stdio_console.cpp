/*
 * Adapts the C streams to the console callbacks: a short write or failed flush gives false, and no
 * context is needed.
 */
#include "host/stdio_console.h"

#include <cstdio>

namespace quern {

namespace {

bool stdout_write(void*, const char* text, size_t length) { return fwrite(text, 1, length, stdout) == length; }
bool stdout_flush(void*) { return fflush(stdout) == 0; }
int stdin_read_char(void*) { return getchar(); }

}  // namespace

Console stdio_console() { return {stdout_write, stdout_flush, stdin_read_char, nullptr}; }

}  // namespace quern
