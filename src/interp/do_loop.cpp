// DO ... END: the block and the only loop. A loop repeats its body by
// moving the cursor back to where its head was noted and scanning again;
// WHILE and UNTIL conditions are re-read from the text at every test.
#include <cstring>

#include "base/names.h"
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

namespace {

enum DoKind { DO_COUNTED, DO_WHILE, DO_UNTIL, DO_FOREVER };
enum TailKind { TAIL_NONE, TAIL_WHILE, TAIL_UNTIL };

struct DoLoop {
    DoKind kind;
    Variable* control;
    double limit;
    bool has_limit;
    double step;
    double count;
    bool has_count;
    TailKind tail;
    StreamMark condition_at;  // just behind the WHILE or UNTIL of a tail
    StreamMark head;          // just behind the head's last token: where each pass starts
    int64_t iterations;  // wide enough for any count a double can name in practice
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

// Whether the loop with this control variable is the one a LEAVE or
// ITERATE names; a loop without one never matches a name.
bool signal_names_other_loop(const Interpreter& interp, const DoLoop& loop) {
    if (interp.loop_name[0] == '\0') return false;
    return !loop.control || !same_name(interp.loop_name, loop.control->name);
}

bool passes_limit(const DoLoop& loop) {
    double v = loop.control->value;
    return loop.step < 0 ? v < loop.limit : v > loop.limit;  // a NaN step counts as upward
}

// Evaluates the condition whose text begins at `at`, then puts the cursor
// and the current token back exactly as they were.
bool eval_saved_condition(Interpreter& interp, const StreamMark& at) {
    StreamMark here = save_cursor(interp);
    Token kept = current_token(interp);
    go_to(interp, at);
    bool result = eval_condition(interp) != 0;
    stream_rewind(interp.current_frame->stream, here);
    current_token(interp) = kept;
    return result;
}

void read_counted_head(Interpreter& interp, DoLoop& loop) {
    if (current_token(interp).type == TOK_IDENTIFIER && peek_token_type(interp) == TOK_EQUAL) {
        eval_assignment(interp, &loop.control);
    } else {
        loop.count = eval_expression(interp);
        loop.has_count = true;
    }
    bool has_step = false;
    while (!ends_line(current_token(interp).type)) {
        TokenType type = current_token(interp).type;
        if (type == TOK_TO && !loop.has_limit) {
            advance(interp);
            loop.limit = eval_expression(interp);
            loop.has_limit = true;
        } else if (type == TOK_BY && !has_step) {
            advance(interp);
            loop.step = eval_expression(interp);
            has_step = true;
        } else if (type == TOK_FOR && !loop.has_count) {
            advance(interp);
            loop.count = eval_expression(interp);
            loop.has_count = true;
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
bool counted_loop_starts(Interpreter& interp, DoLoop& loop) {
    if (loop.step == 0) loop.step = 1;
    loop.head = save_cursor(interp);
    bool starts = true;
    if (loop.control && loop.has_limit && passes_limit(loop)) starts = false;
    if (starts && loop.has_count && !(loop.count > 0)) starts = false;
    accept(interp, TOK_END_OF_LINE);
    if (starts && loop.tail == TAIL_WHILE) starts = eval_saved_condition(interp, loop.condition_at);
    return starts;
}

// End of a pass of a counted loop: true when another pass follows.
bool counted_loop_continues(Interpreter& interp, DoLoop& loop) {
    if (loop.tail == TAIL_UNTIL && eval_saved_condition(interp, loop.condition_at)) return false;
    if (loop.control) {
        loop.control->value += loop.step;
        if (loop.has_limit && passes_limit(loop)) return false;
    }
    loop.iterations++;
    if (loop.has_count && !((double)loop.iterations < loop.count)) return false;
    if (loop.tail == TAIL_WHILE && !eval_saved_condition(interp, loop.condition_at)) return false;
    return true;
}

}  // namespace

void execute_do(Interpreter& interp) {
    advance(interp);  // DO
    DoLoop loop = {};
    loop.step = 1;

    TokenType type = current_token(interp).type;
    if (type == TOK_END_OF_LINE) {
        advance(interp);
        run_block(interp, false);
    } else {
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
                runs = eval_condition(interp) != 0;
                expect_head_end(interp);
            } else {
                skip_to_line_end(interp);  // the first pass is not tested
            }
            accept(interp, TOK_END_OF_LINE);
        } else {
            loop.kind = DO_COUNTED;
            read_counted_head(interp, loop);
            runs = counted_loop_starts(interp, loop);
        }

        if (!runs) {
            skip_block(interp);
        } else {
            for (;;) {
                count_step(interp);
                run_block(interp, false);
                if (interp.signal == SIGNAL_RETURN) break;
                if (interp.signal == SIGNAL_LEAVE || interp.signal == SIGNAL_ITERATE) {
                    if (signal_names_other_loop(interp, loop)) break;
                    bool leave = interp.signal == SIGNAL_LEAVE;
                    interp.signal = SIGNAL_NONE;
                    interp.loop_name[0] = '\0';
                    if (leave) break;
                }
                if (loop.kind == DO_COUNTED) {
                    if (!counted_loop_continues(interp, loop)) break;
                    go_to(interp, loop.head);
                } else if (loop.kind == DO_FOREVER) {
                    go_to(interp, loop.head);
                } else {
                    go_to(interp, loop.head);
                    bool condition = eval_condition(interp) != 0;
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
    }
    if (!accept(interp, TOK_END)) runtime_error(interp, "END STATEMENT EXPECTED", nullptr);
}

}  // namespace quern
