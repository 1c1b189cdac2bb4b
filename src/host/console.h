// The console: every character the interpreter writes and every line PULL
// reads passes through here, so a host (a test, a firmware image) can
// redirect both. The default is the process's standard streams.
#pragma once

#include <cstddef>

namespace quern {

struct Console {
    void (*write)(void* context, const char* text, size_t length);
    void (*flush)(void* context);
    int (*read_char)(void* context);  // next input byte, or -1 at the end of input
    void* context;
};

// Installs a console; null restores the standard streams. Clears pushed-back input.
void console_set(const Console* console);

void console_write(const char* text, size_t length);
void console_puts(const char* text);  // no line end added
void console_putc(char c);
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void console_flush();

// Input, with up to two bytes of push-back for line-end handling.
int console_read_char();
void console_drop_pushed_back();
void console_unread_char(int c);

}  // namespace quern
