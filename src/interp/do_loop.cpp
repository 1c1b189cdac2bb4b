// DO ... END: the block and the only loop. From the tokens, a loop repeats
// its body by moving the cursor back to where its head was noted and
// scanning again; WHILE and UNTIL conditions are re-read from the text at
// every test. In code, the body is made once and jumped back to, and the
// loop's values live in a slot of the code runner.
#include <cstring>

#include "base/names.h"
#include "interp/emitter.h"
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

namespace {

enum DoKind { DO_COUNTED, DO_WHILE, DO_UNTIL, DO_FOREVER };
enum TailKind { TAIL_NONE, TAIL_WHILE, TAIL_UNTIL };

// A loop's head: its kind, which parts a counted head has (flags, known
// from its text) and, from the tokens, its values (in code, they live in
// the loop's slot).
template <class S> struct DoLoop {
    DoKind kind;
    typename S::Target control;
    CodeLoop values;
    TailKind tail;
    StreamMark condition_at;  // just behind the WHILE or UNTIL of a tail
    StreamMark head;          // just behind the head's last token: where each pass starts
    int slot;                 // in code: the loop's slot
};

// The cursor just behind the current token.
StreamMark save_cursor(Interpreter& interp) { return stream_mark(interp.current_frame->stream); }

// Moves the cursor to a saved place and reads the token there.
void go_to(Interpreter& interp, const StreamMark& at) {
    stream_rewind(interp.current_frame->stream, at);
    advance(interp);
}

// A loop head ends with its line: anything left behind a FOREVER or a
// WHILE or UNTIL condition is refused rather than run as part of the body.
void expect_head_end(Interpreter& interp) {
    if (!ends_line(current_token(interp).type)) runtime_error(interp, "BAD DO CLAUSE", nullptr);
}

// The condition whose text begins at `at`, then the cursor and the current
// token put back exactly as they were: evaluated, or made into code.
template <class S> typename S::Value eval_saved_condition(Interpreter& interp, S& sink, const StreamMark& at) {
    TokenPlace here = token_place(interp);
    go_to(interp, at);
    auto result = eval_condition(interp, sink);
    go_back_to(interp, here);
    return result;
}

template <class S> void read_counted_head(Interpreter& interp, S& sink, DoLoop<S>& loop) {
    if (current_token(interp).type == TOK_IDENTIFIER && peek_token_type(interp) == TOK_EQUAL) {
        eval_assignment(interp, sink, &loop.control);
        if constexpr (!S::emits) loop.values.control = loop.control;
        loop.values.flags |= LOOP_HAS_CONTROL;
    } else {
        auto count = eval_expression(interp, sink);
        if constexpr (S::emits) sink.loop_value(OP_LOOP_COUNT, loop.slot);
        else loop.values.count = count;
        loop.values.flags |= LOOP_HAS_COUNT;
    }
    CodeLoop& values = loop.values;
    while (!ends_line(current_token(interp).type)) {
        TokenType type = current_token(interp).type;
        if (type == TOK_TO && !(values.flags & LOOP_HAS_LIMIT)) {
            advance(interp);
            auto limit = eval_expression(interp, sink);
            if constexpr (S::emits) sink.loop_value(OP_LOOP_LIMIT, loop.slot);
            else values.limit = limit;
            values.flags |= LOOP_HAS_LIMIT;
        } else if (type == TOK_BY && !(values.flags & LOOP_HAS_STEP)) {
            advance(interp);
            auto step = eval_expression(interp, sink);
            if constexpr (S::emits) sink.loop_value(OP_LOOP_STEP_BY, loop.slot);
            else values.step = step;
            values.flags |= LOOP_HAS_STEP;
        } else if (type == TOK_FOR && !(values.flags & LOOP_HAS_COUNT)) {
            advance(interp);
            auto count = eval_expression(interp, sink);
            if constexpr (S::emits) sink.loop_value(OP_LOOP_COUNT, loop.slot);
            else values.count = count;
            values.flags |= LOOP_HAS_COUNT;
        } else if (type == TOK_WHILE || type == TOK_UNTIL) {
            loop.tail = type == TOK_WHILE ? TAIL_WHILE : TAIL_UNTIL;
            loop.condition_at = save_cursor(interp);
            skip_to_line_end(interp);
            break;
        } else {
            runtime_error(interp, "BAD DO CLAUSE", nullptr);
        }
    }
}

// Whether a counted loop may start; the head's line end is accepted either way.
bool counted_loop_starts(Interpreter& interp, DoLoop<Evaluate>& loop) {
    Evaluate sink{interp};
    loop.head = save_cursor(interp);
    bool starts = counted_loop_begins(loop.values);
    accept(interp, TOK_END_OF_LINE);
    if (starts && loop.tail == TAIL_WHILE) starts = eval_saved_condition(interp, sink, loop.condition_at) != 0;
    return starts;
}

// End of a pass of a counted loop: true when another pass follows.
bool counted_loop_continues(Interpreter& interp, DoLoop<Evaluate>& loop) {
    Evaluate sink{interp};
    if (loop.tail == TAIL_UNTIL && eval_saved_condition(interp, sink, loop.condition_at) != 0) return false;
    if (!counted_loop_steps(loop.values)) return false;
    if (loop.tail == TAIL_WHILE && eval_saved_condition(interp, sink, loop.condition_at) == 0) return false;
    return true;
}

[[gnu::always_inline]] inline void run_loop(Interpreter& interp, Evaluate& sink, DoLoop<Evaluate>& loop) {
    for (;;) {
        count_step(interp);
        run_block(interp, sink, false);
        if (!loop_goes_on_after_signal(interp, loop.values.control)) break;
        if (loop.kind == DO_COUNTED) {
            if (!counted_loop_continues(interp, loop)) break;
            go_to(interp, loop.head);
        } else if (loop.kind == DO_FOREVER) {
            go_to(interp, loop.head);
        } else {
            go_to(interp, loop.head);
            bool condition = eval_condition(interp, sink) != 0;
            expect_head_end(interp);
            accept(interp, TOK_END_OF_LINE);
            bool again = loop.kind == DO_WHILE ? condition : !condition;
            if (!again) {
                skip_block(interp);
                break;
            }
        }
    }
}

[[gnu::always_inline]] inline void execute_loop(Interpreter& interp, Evaluate& sink, TokenType type) {
    DoLoop<Evaluate> loop = {};
    bool runs = true;
    if (type == TOK_FOREVER) {
        loop.kind = DO_FOREVER;
        advance(interp);
        expect_head_end(interp);
        loop.head = save_cursor(interp);
        accept(interp, TOK_END_OF_LINE);
    } else if (type == TOK_WHILE || type == TOK_UNTIL) {
        loop.kind = type == TOK_WHILE ? DO_WHILE : DO_UNTIL;
        loop.head = save_cursor(interp);
        advance(interp);
        if (loop.kind == DO_WHILE) {
            runs = eval_condition(interp, sink) != 0;
            expect_head_end(interp);
        } else {
            skip_to_line_end(interp);  // the first pass is not tested
        }
        accept(interp, TOK_END_OF_LINE);
    } else {
        loop.kind = DO_COUNTED;
        read_counted_head(interp, sink, loop);
        runs = counted_loop_starts(interp, loop);
    }
    if (!runs) skip_block(interp);
    else run_loop(interp, sink, loop);
}

#if QUERN_CODE_AREA_SIZE > 0
// The code of a loop's body and what ends each pass, the loop's slot
// holding its values: LEAVE, ITERATE and RETURN reach it as the signal the
// token path sees, tested after the body. Every way out stands on the same
// END: the body's, where the pass of a loop that does not start or ends by
// its WHILE or UNTIL lands too.
void emit_loop(Interpreter& interp, Emit& sink, TokenType type) {
    DoLoop<Emit> loop = {};
    loop.slot = sink.open_loop();
    JumpChain out = NO_JUMP;   // to the END
    uint32_t test = 0;         // a WHILE or UNTIL loop's test
    if (type == TOK_FOREVER) {
        loop.kind = DO_FOREVER;
        advance(interp);
        expect_head_end(interp);
        accept(interp, TOK_END_OF_LINE);
    } else if (type == TOK_WHILE || type == TOK_UNTIL) {
        // Every test reads the same tokens, from the head: the first pass
        // of a DO UNTIL jumps over it.
        loop.kind = type == TOK_WHILE ? DO_WHILE : DO_UNTIL;
        JumpChain to_body = loop.kind == DO_UNTIL ? sink.jump_chain(OP_JUMP, NO_JUMP) : NO_JUMP;
        test = sink.here();
        advance(interp);
        eval_condition(interp, sink);
        expect_head_end(interp);
        out = sink.jump_chain(loop.kind == DO_WHILE ? OP_JUMP_IF_FALSE : OP_JUMP_IF_TRUE, out);
        accept(interp, TOK_END_OF_LINE);
        sink.land(to_body);
    } else {
        loop.kind = DO_COUNTED;
        read_counted_head(interp, sink, loop);
        out = sink.loop_begin(loop.slot, loop.values.flags, out);
        accept(interp, TOK_END_OF_LINE);
        if (loop.tail == TAIL_WHILE) {
            eval_saved_condition(interp, sink, loop.condition_at);
            out = sink.jump_chain(OP_JUMP_IF_FALSE, out);
        }
    }
    // A loop that does not start passes over its body to the END.
    TokenPlace body = token_place(interp);
    skip_block(interp);
    TokenPlace skipped_end = token_place(interp);
    go_back_to(interp, body);

    uint32_t pass = sink.here();
    sink.loop_pass();
    bool may_signal = sink.watch_signals([&] { run_block(interp, sink, false); });
    sink.require_same_place(skipped_end);
    if (may_signal) out = sink.loop_signal_test(loop.kind == DO_COUNTED ? loop.slot : NO_LOOP_SLOT, out);
    if (loop.kind == DO_COUNTED) {
        if (loop.tail == TAIL_UNTIL) {
            eval_saved_condition(interp, sink, loop.condition_at);
            out = sink.jump_chain(OP_JUMP_IF_TRUE, out);
        }
        out = sink.loop_next(loop.slot, out);
        if (loop.tail == TAIL_WHILE) {
            eval_saved_condition(interp, sink, loop.condition_at);
            out = sink.jump_chain(OP_JUMP_IF_FALSE, out);
        }
        sink.jump_back(pass);
    } else if (loop.kind == DO_FOREVER) {
        sink.jump_back(pass);
    } else {
        sink.jump_back(test);
    }
    sink.land(out);
    sink.close_loop();
}

#endif

}  // namespace

bool counted_loop_begins(CodeLoop& loop) {
    if (!(loop.flags & LOOP_HAS_STEP) || loop.step == 0) loop.step = 1;
    loop.iterations = 0;
    if (loop.control && (loop.flags & LOOP_HAS_LIMIT) && passes_limit(loop.control, loop.limit, loop.step))
        return false;
    return !((loop.flags & LOOP_HAS_COUNT) && !(loop.count > 0));
}

bool counted_loop_steps(CodeLoop& loop) {
    if (loop.control) {
        loop.control->value += loop.step;
        if ((loop.flags & LOOP_HAS_LIMIT) && passes_limit(loop.control, loop.limit, loop.step)) return false;
    }
    loop.iterations++;
    return !((loop.flags & LOOP_HAS_COUNT) && !((double)loop.iterations < loop.count));
}

bool loop_goes_on_after_signal(Interpreter& interp, const Variable* control) {
    if (interp.signal == SIGNAL_RETURN) return false;
    if (interp.signal == SIGNAL_LEAVE || interp.signal == SIGNAL_ITERATE) {
        if (signal_names_other_loop(interp, control)) return false;
        bool leave = interp.signal == SIGNAL_LEAVE;
        interp.signal = SIGNAL_NONE;
        interp.loop_name[0] = '\0';
        return !leave;
    }
    return true;
}

template <class S> void execute_do(Interpreter& interp, S& sink) {
    advance(interp);  // DO
    TokenType type = current_token(interp).type;
    if (type == TOK_END_OF_LINE) {
        advance(interp);
        run_block(interp, sink, false);
    } else {
#if QUERN_CODE_AREA_SIZE > 0
        if constexpr (S::emits) emit_loop(interp, sink, type);
        else execute_loop(interp, sink, type);
#else
        execute_loop(interp, sink, type);
#endif
    }
    if (!accept(interp, TOK_END)) runtime_error(interp, "END STATEMENT EXPECTED", nullptr);
}

template void execute_do<Evaluate>(Interpreter&, Evaluate&);
#if QUERN_CODE_AREA_SIZE > 0
template void execute_do<Emit>(Interpreter&, Emit&);
#endif

}  // namespace quern
