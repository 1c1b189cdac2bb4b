// The statement entry point and the block runner, and the small
// statements: assignment, procedure calls, ARG, RETURN, LEAVE, ITERATE, NOP.
#include <cstring>

#include "interp/call.h"
#include "interp/console.h"
#include "interp/emitter.h"
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

// The other way the host ends a run, which its outcome tells apart from errors.
void budget_exhausted(Interpreter& interp) {
    interp.error_outcome = Outcome::BUDGET_EXHAUSTED;
    stop_with_error(interp, "REXX ERROR: STEP BUDGET EXHAUSTED");
}

// The hook's turn came: it may ask the run to stop.
void run_hook(Interpreter& interp) {
    interp.steps_to_hook = interp.hook_interval;
    if (interp.hook && !interp.hook(interp.user)) stopped_by_host(interp);
}

namespace {

template <class S> [[gnu::noinline, gnu::cold, noreturn]] void bad_statement(Interpreter& interp, S& sink) {
    // The line it writes is output: code is never made for it.
    if constexpr (S::emits) sink.give_up();
    console_token_type_line(interp, "DBG BAD TOKEN: type ", (int)current_token(interp).type);
    console_flush(interp);
    runtime_error(interp, "BAD TOKEN", nullptr);
}

// A statement that begins with a name: a call when "(" follows, else an
// assignment. The next token's first character decides without scanning it
// when it is "(" or "="; anything else is scanned, so a lexical error in it
// is reported here.
template <class S> [[gnu::noinline]] void execute_name_statement(Interpreter& interp, S& sink) {
    unsigned char next = stream_next_char(interp.current_frame->stream);
    if (next == '(' || (next != '=' && peek_token_type(interp) == TOK_LPAREN)) execute_call_statement(interp, sink);
    else eval_assignment(interp, sink, (typename S::Target*)nullptr);
}

// Where a pass over the rest of the block from the current token ends (the
// token path's pass when a signal is on its way out), the cursor and the
// current token put back: the END's place, or false when the text ends
// first (or a scan fails) before one.
bool block_end_from_here(Interpreter& interp, Cursor* end) {
    TokenPlace here = token_place(interp);
    TokenType stop = stream_skip_to_block_end(interp.current_frame->stream);
    *end = stream_cursor(interp.current_frame->stream);
    go_back_to(interp, here);
    return stop == TOK_END;
}

}  // namespace

// The handlers are kept out of the statement entry point, which every
// nested statement passes through: what each holds (a call's argument
// values) is on the stack only while it runs.
//
// Every statement in progress holds native stack (a block around the
// current statement, a statement whose procedure call is running), and all
// nesting of statements passes through here; the bound keeps the deepest
// script within a known stack.
void enter_statement(Interpreter& interp) {
    if (++interp.statement_depth > MAX_NESTING_DEPTH) runtime_error(interp, "NESTING TOO DEEP", nullptr);
    if (interp.statement_depth > interp.deepest_nesting) interp.deepest_nesting = interp.statement_depth;
}

// One of the two ways the host ends a run, which its outcome tells apart
// from errors.
void stopped_by_host(Interpreter& interp) {
    interp.error_outcome = Outcome::STOPPED;
    stop_with_error(interp, "REXX ERROR: STOPPED BY HOST");
}

template <class S> void execute_statement(Interpreter& interp, S& sink) {
    TokenType type = skip_line_ends(interp);
    if (type == TOK_END_OF_TEXT) return;
    if (type == TOK_END) return skip_text(interp);
    sink.statement();
    switch (type) {
        case TOK_ARG: execute_arg(interp, sink); break;
        case TOK_DO: execute_do(interp, sink); break;
        case TOK_EXIT: execute_exit(interp, sink); break;
        case TOK_IF: execute_if(interp, sink); break;
        case TOK_ITERATE:
        case TOK_LEAVE: execute_leave_iterate(interp, sink); break;
        case TOK_NOP: execute_nop(interp, sink); break;
        case TOK_NUMERIC: execute_numeric(interp, sink); break;
        case TOK_PULL: execute_pull(interp, sink); break;
        case TOK_RETURN: execute_return(interp, sink); break;
        case TOK_SAY: execute_say(interp, sink); break;
        case TOK_SELECT: execute_select(interp, sink); break;
        case TOK_STRING: advance(interp); break;  // a string line does nothing
        case TOK_IDENTIFIER: execute_name_statement(interp, sink); break;
        default: bad_statement(interp, sink);
    }
    sink.statement_done();
    // A DO leaves the token after its END current: an ELSE may follow a
    // DO branch only on the next line.
    if (type != TOK_DO) accept(interp, TOK_END_OF_LINE);
}

// In code, a statement that may leave a signal (a LEAVE, ITERATE or RETURN
// of its own, or a call, whose callee may leave one) is followed by a test:
// with a signal on its way out, the token path passes over the rest of the
// block to its END, where the code jumps. The procedure's own body stops
// there on a RETURN, and raises where the pass finds no END.
template <class S> void run_block(Interpreter& interp, S& sink, bool stop_on_return) {
    if constexpr (!S::emits) {
        for (;;) {
            TokenType type = skip_line_ends(interp);
            if (type == TOK_END || type == TOK_END_OF_TEXT) return;
            execute_statement(interp, sink);
            if (interp.signal != SIGNAL_NONE) {
                if (!(stop_on_return && interp.signal == SIGNAL_RETURN)) skip_block(interp);
                return;
            }
        }
    } else {
        JumpChain exits = NO_JUMP;
        bool have_end = false;
        Cursor end{};
        for (;;) {
            TokenType type = skip_line_ends(interp);
            if (type == TOK_END || type == TOK_END_OF_TEXT) break;
            bool may_signal = sink.watch_signals([&] { execute_statement(interp, sink); });
            if (!may_signal) continue;
            Cursor landing;
            bool at_end = block_end_from_here(interp, &landing);
            if (stop_on_return) {
                exits = sink.top_signal(exits, at_end, landing);
                continue;
            }
            if (!at_end) sink.give_up();
            if (have_end && landing.position != end.position) sink.give_up();
            have_end = true;
            end = landing;
            exits = sink.jump_chain(OP_JUMP_IF_SIGNAL, exits);
        }
        if (have_end && stream_cursor(interp.current_frame->stream).position != end.position) sink.give_up();
        sink.land(exits);
    }
}

template <class S> void run_main_program(Interpreter& interp, S& sink) {
    if constexpr (!S::emits) {
        while (current_token(interp).type != TOK_END_OF_TEXT) {
            execute_statement(interp, sink);
            if (interp.signal == SIGNAL_RETURN) break;  // a top-level RETURN ends the run
            if (interp.signal != SIGNAL_NONE) main_signal_error(interp);
        }
    } else {
        while (current_token(interp).type != TOK_END_OF_TEXT) {
            if (sink.watch_signals([&] { execute_statement(interp, sink); })) sink.main_signal();
        }
    }
}

void main_signal_error(Interpreter& interp) {
    runtime_error(interp, interp.loop_name[0] ? "LEAVE/ITERATE: LOOP NOT FOUND" : "LEAVE/ITERATE OUTSIDE OF LOOP",
                  nullptr);
}

template <class S> [[gnu::noinline]] void execute_call_statement(Interpreter& interp, S& sink) {
    auto name = sink.callee_name();
    advance(interp);
    typename S::Value args[MAX_CALL_ARGS];
    int count = parse_arguments(interp, sink, args);
    sink.call_statement(name, args, count);
}

template <class S> [[gnu::noinline]] void execute_arg(Interpreter& interp, S& sink) {
    advance(interp);  // ARG
    int index = 0;
    for (;;) {
        Token& token = current_token(interp);
        if (token.type != TOK_IDENTIFIER) runtime_error(interp, "VARIABLE EXPECTED", nullptr);
        if constexpr (S::emits) {
            sink.bind_argument(index++, token.text);
        } else {
            if (index >= interp.call_arg_count) runtime_error(interp, "ARGUMENT MISSING", token.text);
            find_or_create_variable(interp, token.text, *interp.current_frame->vars)->value = interp.call_args[index++];
        }
        advance(interp);
        if (!accept(interp, TOK_COMMA)) return;
    }
}

template <class S> [[gnu::noinline]] void execute_return(Interpreter& interp, S& sink) {
    advance(interp);  // RETURN
    if constexpr (S::emits) {
        if (ends_line(current_token(interp).type)) return sink.return_signal(false);
        eval_expression(interp, sink);
        sink.return_signal(true);
    } else {
        interp.has_return_value = 0;
        if (!ends_line(current_token(interp).type)) {
            interp.return_value = eval_expression(interp, sink);
            interp.has_return_value = 1;
        }
        interp.signal = SIGNAL_RETURN;
    }
}

template <class S> [[gnu::noinline]] void execute_leave_iterate(Interpreter& interp, S& sink) {
    ControlSignal signal = current_token(interp).type == TOK_LEAVE ? SIGNAL_LEAVE : SIGNAL_ITERATE;
    advance(interp);
    Token& token = current_token(interp);
    const char* loop_name = token.type == TOK_IDENTIFIER ? token.text : nullptr;
    if constexpr (S::emits) {
        sink.loop_signal(signal, loop_name);
    } else {
        interp.signal = signal;
        interp.loop_name[0] = '\0';
        if (loop_name) strcpy(interp.loop_name, loop_name);
    }
    if (loop_name) advance(interp);
}

template <class S> [[gnu::noinline]] void execute_nop(Interpreter& interp, S&) {
    advance(interp);  // NOP
    while (accept(interp, TOK_END_OF_LINE)) {
    }
}

#define QUERN_BLOCK_RULES(S)                                          \
    template void execute_statement<S>(Interpreter&, S&);             \
    template void run_block<S>(Interpreter&, S&, bool);               \
    template void run_main_program<S>(Interpreter&, S&);
QUERN_BLOCK_RULES(Evaluate)
#if QUERN_CODE_AREA_SIZE > 0
QUERN_BLOCK_RULES(Emit)
#endif

}  // namespace quern
