#include "host/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace quern {

namespace {

#ifndef QUERN_NO_STDIO
void stdout_write(void*, const char* text, size_t length) { fwrite(text, 1, length, stdout); }
void stdout_flush(void*) { fflush(stdout); }
int stdin_read_char(void*) { return getchar(); }
#else
// Built without the standard streams (firmware): until the host installs
// its console, output goes nowhere and there is no input, and none of the
// C library's stream code is linked.
void stdout_write(void*, const char*, size_t) {}
void stdout_flush(void*) {}
int stdin_read_char(void*) { return -1; }
#endif

const Console standard_console = {stdout_write, stdout_flush, stdin_read_char, nullptr};

const Console* active = &standard_console;
int pushed_back[2];  // bytes given back, read last-in first-out
int pushed_count = 0;

}  // namespace

void console_set(const Console* console) {
    active = console ? console : &standard_console;
    pushed_count = 0;
}

void console_write(const char* text, size_t length) { active->write(active->context, text, length); }

void console_puts(const char* text) { console_write(text, strlen(text)); }

void console_putc(char c) { console_write(&c, 1); }

void console_printf(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    int length = vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (length < 0) return;
    console_write(text, (size_t)length < sizeof text ? (size_t)length : sizeof text - 1);
}

void console_flush() { active->flush(active->context); }

int console_read_char() {
    if (pushed_count > 0) return pushed_back[--pushed_count];
    return active->read_char(active->context);
}

void console_drop_pushed_back() { pushed_count = 0; }

void console_unread_char(int c) {
    if (pushed_count < 2) pushed_back[pushed_count++] = c;
}

}  // namespace quern
