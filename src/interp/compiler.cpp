#include "interp/compiler.h"

#include <cstring>

#include "interp/call.h"
#include "interp/emitter.h"
#include "interp/recovery.h"
#include "interp/statements.h"

namespace quern {

namespace {

struct CompileJob {
    Emit sink;
    bool as_main;
    bool private_scope;
};

// The compile's body, under a recovery point of its own: the grammar's
// errors and the sink's refusals end it there.
void make_code(Interpreter& interp) {
    CompileJob& job = *static_cast<CompileJob*>(interp.compiling);
    Emit& sink = job.sink;
    advance(interp);  // the first token
    if (job.as_main) {
        run_main_program(interp, sink);
    } else {
        if (current_token(interp).type == TOK_PROCEDURE) {
            job.private_scope = true;
            read_private_scope(interp, [&](const char* name) { sink.named(OP_EXPOSE, name); });
        }
        run_block(interp, sink, true);
    }
    sink.op(OP_END, 0, 0, true);
}

// What an error's report writes in the record, kept aside while the
// compiler reads a text: its own stops leave no trace.
struct ReportState {
    char message[ERROR_MESSAGE_SIZE];
    int32_t line;
    int32_t column;
    uint8_t at_cursor;
    int jump_code;
};

}  // namespace

void compile_procedure(Interpreter& interp, CallFrame& frame, ProcedureCode& code, bool as_main) {
    code.state = CODE_REFUSED;
    CodeArea& area = interp.code;
    if (CODE_AREA_WORDS == 0) return;

    ReportState kept;
    memcpy(kept.message, interp.message, sizeof kept.message);
    kept.line = interp.error_line;
    kept.column = interp.error_column;
    kept.at_cursor = interp.error_at_cursor;
    kept.jump_code = interp.jump_code;
    CallFrame* current = interp.current_frame;
    interp.current_frame = &frame;
    TokenPlace start = token_place(interp);
    stream_rewind(frame.stream, Cursor{});

    CompileJob job{Emit{interp, area, area.used, 0, {}, 0, 0, 0, 0, 0, 0, false, {}, 0}, as_main, false};
    interp.compiling = &job;
    bool made = recovery_run(interp, make_code) == 0;
    interp.compiling = nullptr;

    go_back_to(interp, start);
    interp.current_frame = current;
    memcpy(interp.message, kept.message, sizeof kept.message);
    interp.error_line = kept.line;
    interp.error_column = kept.column;
    interp.error_at_cursor = kept.at_cursor;
    interp.jump_code = kept.jump_code;
    if (!made) return;

    // The side data moves down to follow the instructions.
    Emit& sink = job.sink;
    memmove(&area.words[sink.next], &area.words[CODE_AREA_WORDS - sink.side_units], sink.side_units * sizeof(CodeWord));
    code.first_word = area.used;
    code.side_end = sink.next + sink.side_units;
    code.private_scope = job.private_scope ? 1 : 0;
    code.state = CODE_READY;
    area.used = code.side_end;
}

}  // namespace quern
