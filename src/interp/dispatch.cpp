// The statement entry point and the block runner, and the small
// statements: assignment, procedure calls, ARG, RETURN, LEAVE, ITERATE, NOP.
#include <cstring>

#include "interp/call.h"
#include "interp/compiled_form.h"
#include "interp/console.h"
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

namespace {

// Every statement in progress holds native stack (a block around the
// current statement, a statement whose procedure call is running), and all
// nesting of statements passes through here; the bound keeps the deepest
// script within a known stack.
void enter_statement(Interpreter& interp) {
    if (++interp.statement_depth > MAX_NESTING_DEPTH) runtime_error(interp, "NESTING TOO DEEP", nullptr);
    if (interp.statement_depth > interp.deepest_nesting) interp.deepest_nesting = interp.statement_depth;
}

// The other way the host ends a run, which its outcome tells apart from errors.
[[gnu::noinline, gnu::cold, noreturn]] void budget_exhausted(Interpreter& interp) {
    interp.error_outcome = Outcome::BUDGET_EXHAUSTED;
    stop_with_error(interp, "REXX ERROR: STEP BUDGET EXHAUSTED");
}

// The hook's turn came: it may ask the run to stop.
[[gnu::noinline]] void run_hook(Interpreter& interp) {
    interp.steps_to_hook = interp.hook_interval;
    if (interp.hook && !interp.hook(interp.user)) stopped_by_host(interp);
}

[[gnu::noinline, gnu::cold, noreturn]] void bad_statement(Interpreter& interp) {
    console_token_type_line(interp, "DBG BAD TOKEN: type ", (int)current_token(interp).type);
    console_flush(interp);
    runtime_error(interp, "BAD TOKEN", nullptr);
}

// A statement that begins with a name: a call when "(" follows, else an
// assignment. The next token's first character decides without scanning it
// when it is "(" or "="; anything else is scanned, so a lexical error in it
// is reported here.
void execute_name_statement(Interpreter& interp) {
    if (run_known_assignment(interp)) return;
    unsigned char next = stream_next_char(interp.current_frame->stream);
    if (next == '(' || (next != '=' && peek_token_type(interp) == TOK_LPAREN)) execute_call_statement(interp);
    else if (!run_compiled_assignment(interp)) eval_assignment(interp, nullptr);
}

}  // namespace

// One of the two ways the host ends a run, which its outcome tells apart
// from errors.
[[gnu::noinline, gnu::cold]] void stopped_by_host(Interpreter& interp) {
    interp.error_outcome = Outcome::STOPPED;
    stop_with_error(interp, "REXX ERROR: STOPPED BY HOST");
}

// Each statement and each loop pass is a step: the budget, the hook and the
// host's stop request are all looked at here, before the step runs.
void count_step(Interpreter& interp) {
    if (interp.steps_left == 0) budget_exhausted(interp);
    interp.steps_left--;
    if (--interp.steps_to_hook == 0) run_hook(interp);
    if (stop_flag_set(*interp.stop_request)) stopped_by_host(interp);
}

void execute_statement(Interpreter& interp) {
    TokenType type = skip_line_ends(interp);
    if (type == TOK_END_OF_TEXT) return;
    if (type == TOK_END) return skip_text(interp);
    count_step(interp);
    enter_statement(interp);
    switch (type) {
        case TOK_ARG: execute_arg(interp); break;
        case TOK_DO: execute_do(interp); break;
        case TOK_EXIT: execute_exit(interp); break;
        case TOK_IF: execute_if(interp); break;
        case TOK_ITERATE:
        case TOK_LEAVE: execute_leave_iterate(interp); break;
        case TOK_NOP: execute_nop(interp); break;
        case TOK_NUMERIC: execute_numeric(interp); break;
        case TOK_PULL: execute_pull(interp); break;
        case TOK_RETURN: execute_return(interp); break;
        case TOK_SAY: execute_say(interp); break;
        case TOK_SELECT: execute_select(interp); break;
        case TOK_STRING: advance(interp); break;  // a string line does nothing
        case TOK_IDENTIFIER: execute_name_statement(interp); break;
        default: bad_statement(interp);
    }
    interp.statement_depth--;
    // A DO leaves the token after its END current: an ELSE may follow a
    // DO branch only on the next line.
    if (type != TOK_DO) accept(interp, TOK_END_OF_LINE);
}

void run_block(Interpreter& interp, bool stop_on_return) {
    for (;;) {
        TokenType type = skip_line_ends(interp);
        if (type == TOK_END || type == TOK_END_OF_TEXT) return;
        execute_statement(interp);
        if (interp.signal != SIGNAL_NONE) {
            if (!(stop_on_return && interp.signal == SIGNAL_RETURN)) skip_block(interp);
            return;
        }
    }
}

void execute_call_statement(Interpreter& interp) {
    NamePlace name = stream_name_place(interp.current_frame->stream);
    advance(interp);
    double args[MAX_CALL_ARGS];
    int count = parse_arguments(interp, args);
    call_procedure(interp, name, args, count, nullptr);
}

void execute_arg(Interpreter& interp) {
    advance(interp);  // ARG
    int index = 0;
    for (;;) {
        Token& token = current_token(interp);
        if (token.type != TOK_IDENTIFIER) runtime_error(interp, "VARIABLE EXPECTED", nullptr);
        if (index >= interp.call_arg_count) runtime_error(interp, "ARGUMENT MISSING", token.text);
        find_or_create_variable(interp, token.text, *interp.current_frame->vars)->value = interp.call_args[index++];
        advance(interp);
        if (!accept(interp, TOK_COMMA)) return;
    }
}

void execute_return(Interpreter& interp) {
    advance(interp);  // RETURN
    interp.has_return_value = 0;
    if (!ends_line(current_token(interp).type)) {
        interp.return_value = eval_expression(interp);
        interp.has_return_value = 1;
    }
    interp.signal = SIGNAL_RETURN;
}

void execute_leave_iterate(Interpreter& interp) {
    interp.signal = current_token(interp).type == TOK_LEAVE ? SIGNAL_LEAVE : SIGNAL_ITERATE;
    interp.loop_name[0] = '\0';
    advance(interp);
    Token& token = current_token(interp);
    if (token.type == TOK_IDENTIFIER) {
        strcpy(interp.loop_name, token.text);
        advance(interp);
    }
}

void execute_nop(Interpreter& interp) {
    advance(interp);  // NOP
    while (accept(interp, TOK_END_OF_LINE)) {
    }
}

}  // namespace quern
