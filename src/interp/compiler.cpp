#include "interp/compiler.h"

#include <cstring>

#include "interp/call.h"
#include "interp/emitter.h"
#include "interp/recovery.h"
#include "interp/statements.h"

namespace quern {

#if QUERN_CODE_AREA_SIZE > 0

namespace {

struct CompileJob {
    Emit sink;
    bool as_main;
    bool private_scope;
};

// The compile's body, under a recovery point of its own: the grammar's
// errors and the sink's refusals end it there.
void make_code(Interpreter& interp) {
    CompileJob& job = *static_cast<CompileJob*>(interp.code.compiling);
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

}  // namespace

void compile_procedure(Interpreter& interp, CallFrame& frame, ProcedureCode& code, bool as_main) {
    code.state = CODE_REFUSED;
    CodeArea& area = interp.code;

    // The main program's first token is current, as the run left it; a
    // callee's text is just loaded, its cursor at the start.
    CallFrame* current = interp.current_frame;
    interp.current_frame = &frame;
    TokenPlace start = token_place(interp);
    stream_rewind(frame.stream, Cursor{});

    CompileJob job{Emit{interp, area, area.used}, as_main, false};
    interp.code.compiling = &job;
    bool made = recovery_run(interp, make_code) == 0;
    interp.code.compiling = nullptr;

    if (as_main) go_back_to(interp, start);
    else stream_rewind(frame.stream, Cursor{});
    interp.current_frame = current;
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

#else

void compile_procedure(Interpreter&, CallFrame&, ProcedureCode& code, bool) { code.state = CODE_REFUSED; }

#endif

}  // namespace quern
