/*
 * Carries the run's output to the host's callbacks and hands its input back a line at a time.
 * Text, single characters and numbers all leave through console_write, which, like console_flush,
 * stops calling the host once console_failed is set. The callbacks are called without a null
 * check, so interp.console must have every one filled in. Input passes through a small pushback
 * stack kept in the interpreter, so characters read too far survive until the next line is read.
 */
#include "interp/console.h"

#include <cstring>

#include "base/text_out.h"
#include "interp/interpreter.h"
#include "interp/recovery.h"
#include "library/number_format.h"

namespace quern {

namespace {

// Answers true because false would count as a failed delivery and end the run.
bool write_nothing(void*, const char*, size_t) { return true; }
bool flush_nothing(void*) { return true; }
int no_input(void*) { return -1; }

int read_char(Interpreter& interp) {
    if (interp.pushed_count > 0) return interp.pushed_back[--interp.pushed_count];
    return interp.console.read_char(interp.console.context);
}

// Last in, first out: two characters must be pushed in reverse order.
void unread_char(Interpreter& interp, int c) {
    if (interp.pushed_count < 2) interp.pushed_back[interp.pushed_count++] = c;
}

}  // namespace

Console complete_console(const Console& console) {
    Console complete = console;
    if (!complete.write) complete.write = write_nothing;
    if (!complete.flush) complete.flush = flush_nothing;
    if (!complete.read_char) complete.read_char = no_input;
    return complete;
}

// Output the host could not deliver ends the run where it happened (once
// it has ended, only the report tells); nothing more goes to that console.
[[gnu::noinline, gnu::cold]] void console_failed(Interpreter& interp) {
    // Set before stopping, since stop_with_error does not return.
    interp.console_failed = 1;
    if (interp.recovery) stop_with_error(interp, CONSOLE_WRITE_FAILED);
}

void console_write(Interpreter& interp, const char* text, size_t length) {
    if (interp.console_failed) return;
    if (!interp.console.write(interp.console.context, text, length)) console_failed(interp);
}

void console_puts(Interpreter& interp, const char* text) { console_write(interp, text, strlen(text)); }

void console_putc(Interpreter& interp, char c) { console_write(interp, &c, 1); }

void console_token_type_line(Interpreter& interp, const char* prefix, int type) {
    char text[ERROR_MESSAGE_SIZE];
    TextOut out = text_out(text, sizeof text);
    put_text(out, prefix);
    put_signed(out, type);
    put_char(out, '\n');
    console_write(interp, text, text_kept(out));
}

void console_flush(Interpreter& interp) {
    if (interp.console_failed) return;
    if (!interp.console.flush(interp.console.context)) console_failed(interp);
}

void console_print_number(Interpreter& interp, double value) {
    char text[NUMBER_TEXT_SIZE];
    format_number(value, text, sizeof text, (int8_t)interp.numeric.digits, interp.numeric.form);
    console_puts(interp, text);
}

bool console_read_line(Interpreter& interp, char* buffer, int32_t size) {
    int32_t length = 0;
    int c = 0;
    while (length < size - 1) {
        c = read_char(interp);
        if (c < 0) break;
        buffer[length++] = (char)c;
        if (c == '\n') break;
    }
    buffer[length] = '\0';
    // The LF is counted, so an empty line has length 1 and still gives true.
    if (length == 0) return false;
    // With size 4 and "abc\r\nd", the loop stores "abc"; CR and LF are dropped here and the next
    // read starts at "d".
    if (length == size - 1 && c != '\n') {
        int next = read_char(interp);
        if (next == '\r') {
            int after = read_char(interp);
            if (after != '\n' && after >= 0) unread_char(interp, after);
            if (after != '\n') unread_char(interp, '\r');
        } else if (next != '\n' && next >= 0) {
            unread_char(interp, next);
        }
    }
    // Only LF ends the loop above, so "ab\rcd\n" gives "ab" and "cd" is lost.
    for (int32_t i = 0; i < length; i++) {
        if (buffer[i] == '\r' || buffer[i] == '\n') {
            buffer[i] = '\0';
            break;
        }
    }
    return true;
}

}  // namespace quern
