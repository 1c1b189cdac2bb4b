#include "host/stdio_console.h"

#include <cstdio>

namespace quern {

namespace {

void stdout_write(void*, const char* text, size_t length) { fwrite(text, 1, length, stdout); }
void stdout_flush(void*) { fflush(stdout); }
int stdin_read_char(void*) { return getchar(); }

}  // namespace

Console stdio_console() { return {stdout_write, stdout_flush, stdin_read_char, nullptr}; }

}  // namespace quern
