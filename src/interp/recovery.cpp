#include "interp/recovery.h"

#include <cstdlib>
#include <cstring>

#include "base/text_out.h"
#include "interp/code_runner.h"
#include "interp/interpreter.h"

namespace quern {

int recovery_run(Interpreter& interp, void (*body)(Interpreter& interp)) {
    jmp_buf here;
    // Set before setjmp and unchanged after it, so its value is still defined when a jump lands
    // here.
    jmp_buf* outer = interp.recovery;
    int code = 0;
    if (setjmp(here) == 0) {
        interp.recovery = &here;
        body(interp);
    } else {
        code = interp.jump_code;
    }
    // Both paths pass here: left pointing at `here`, the record would send a later stop into a
    // frame that has returned.
    interp.recovery = outer;
    return code;
}

[[noreturn]] static void jump(Interpreter& interp, int code) {
    // A stop outside any recovery point is a fault of the host, not of a
    // script: there is nowhere to report it.
    if (!interp.recovery) abort();
    interp.jump_code = code;
    longjmp(*interp.recovery, code);
}

// While the compiler reads a text, a stop is only its refusal: nothing of
// a report is written.
[[noreturn]] static void compile_refused(Interpreter& interp) { jump(interp, JUMP_ERROR); }

void stop_with_error(Interpreter& interp, const char* message) {
    if (compiling(interp.code)) compile_refused(interp);
    size_t length = strnlen(message, ERROR_MESSAGE_SIZE - 1);
    memcpy(interp.message, message, length);
    interp.message[length] = '\0';
    jump(interp, JUMP_ERROR);
}

void stop_with_status(Interpreter& interp, int32_t status) {
    interp.exit_status = status;
    jump(interp, JUMP_EXIT);
}

void runtime_error(Interpreter& interp, const char* message, const char* detail) {
    if (compiling(interp.code)) compile_refused(interp);
    const Cursor& cursor = frame_cursor(interp, *interp.current_frame);
    char text[ERROR_MESSAGE_SIZE];
    // Each part is cut at the end of the buffer; with the fixed messages only
    // a long detail can lose its tail.
    unsigned line = (unsigned)cursor.line + 1;
    unsigned column = (unsigned)cursor.column + 1;
    interp.error_line = (int32_t)line;
    interp.error_column = (int32_t)column;
    TextOut out = text_out(text, sizeof text);
    put_text(out, "REXX ERROR:<");
    put_unsigned(out, line);
    put_char(out, ',');
    put_unsigned(out, column);
    put_text(out, "> ");
    put_text(out, message);
    if (detail) {
        put_char(out, ' ');
        put_text(out, detail);
    }
    stop_with_error(interp, text);
}

void lexical_error(Interpreter& interp, const char* message) {
    if (compiling(interp.code)) compile_refused(interp);
    const TokenStream& stream = interp.current_frame->stream;
    const Cursor& cursor = stream_cursor(stream);
    interp.error_line = (int32_t)cursor.line + 1;
    interp.error_column = (int32_t)cursor.column + 1;
    interp.error_at_cursor = 1;
    unsigned position = cursor.position;
    unsigned c = stream_char_at_cursor(stream);
    char line[ERROR_MESSAGE_SIZE];
    TextOut out = text_out(line, sizeof line);
    put_text(out, "RX-LEXER ERROR: ");
    put_text(out, message);
    put_text(out, " (pos=");
    put_unsigned(out, position);
    put_text(out, " len=");
    put_unsigned(out, (uint32_t)stream_length(stream));
    put_text(out, " char=");
    put_unsigned(out, c);
    put_text(out, " (0x");
    put_hex2(out, c);
    put_text(out, "))\n");
    stop_with_error(interp, line);
}

}  // namespace quern
