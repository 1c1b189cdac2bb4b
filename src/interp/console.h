// A run's console: every character the run writes and every line PULL
// reads passes through the host's Console in the run's record.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quern.hpp"

namespace quern {

struct Interpreter;

// The host's console with every missing function filled in: no output,
// nothing to flush, no input.
Console complete_console(const Console& console);

void console_write(Interpreter& interp, const char* text, size_t length);
void console_puts(Interpreter& interp, const char* text);  // no line end added
void console_putc(Interpreter& interp, char c);
// A line naming a token type the statement code has no rule for.
void console_token_type_line(Interpreter& interp, const char* prefix, int type);
void console_flush(Interpreter& interp);

constexpr char CONSOLE_WRITE_FAILED[] = "REXX ERROR: CONSOLE WRITE FAILED";

// A number as SAY writes it, under the run's NUMERIC settings.
void console_print_number(Interpreter& interp, double value);

// One line of input, cut at its first CR or LF, into `size` bytes at most;
// false at the end of input. A line that exactly fills the buffer has its
// line end taken too, so the next read starts on the next line.
bool console_read_line(Interpreter& interp, char* buffer, int32_t size);

}  // namespace quern
