// The token helpers, the block runner, the dispatcher and the small
// statements: assignment, procedure calls, ARG, RETURN, LEAVE, ITERATE, NOP.
#include <cstring>

#include "eval/evaluator.h"
#include "exec/runtime_error.h"
#include "exec/statements.h"
#include "host/console.h"
#include "host/recovery.h"
#include "proc/call.h"

namespace quern {

bool accept(Interpreter& interp, TokenType kind) {
    if (current_token(interp).type != kind) return false;
    advance(interp);
    return true;
}

TokenType skip_line_ends(Interpreter& interp) {
    while (current_token(interp).type == TOK_END_OF_LINE) advance(interp);
    return current_token(interp).type;
}

void peek_token(Interpreter& interp, Token& peeked) {
    SourceBuffer& source = *interp.current_frame->source;
    buffer_mark(source);
    next_token(source, peeked);
    buffer_reset_to_mark(source);
}

TokenType peek_token_type(Interpreter& interp) {
    Token peeked;
    peek_token(interp, peeked);
    return peeked.type;
}

// Passes tokens up to the END that closes the block the cursor is in; only
// DO and SELECT open blocks. The END is left current. The tokens passed are
// only skimmed: no reserved name but these three is looked up.
bool skip_block(Interpreter& interp, TokenType closer) {
    CallFrame& frame = *interp.current_frame;
    int depth = 1;
    for (TokenType type = frame.token.type;; type = skim_token(*frame.source, frame.token)) {
        if (type == TOK_END_OF_TEXT) runtime_error(interp, "UNEXPECTED END OF FILE WHILE SKIPPING BLOCK", nullptr);
        if (type == TOK_DO || type == TOK_SELECT) {
            depth++;
        } else if (type == closer && --depth == 0) {
            return true;
        }
    }
}

// Every statement in progress holds native stack (a block around the
// current statement, a statement whose procedure call is running), and all
// nesting of statements passes through here; the bound keeps the deepest
// script within a known stack.
static void enter_statement(Interpreter& interp) {
    if (++interp.statement_depth > MAX_NESTING_DEPTH) runtime_error(interp, "NESTING TOO DEEP", nullptr);
}

void count_step(Interpreter& interp) {
    if (interp.step_budget_on && interp.steps_left-- == 0) stop_with_error("REXX ERROR: STEP BUDGET EXHAUSTED");
}

void execute_statement(Interpreter& interp) {
    TokenType type = skip_line_ends(interp);
    if (type == TOK_END_OF_TEXT) return;
    if (type == TOK_END) {
        // An END reaching a statement's place skips the rest of the text.
        while (current_token(interp).type != TOK_END_OF_TEXT) advance(interp);
        return;
    }
    if (type == TOK_DO) {
        enter_statement(interp);
        execute_do(interp);
        interp.statement_depth--;
        return;
    }
    dispatch_statement(interp);
    accept(interp, TOK_END_OF_LINE);
}

void run_block(Interpreter& interp, bool stop_on_return) {
    for (;;) {
        TokenType type = skip_line_ends(interp);
        if (type == TOK_END || type == TOK_END_OF_TEXT) return;
        dispatch_statement(interp);
        accept(interp, TOK_END_OF_LINE);
        if (interp.signal != SIGNAL_NONE) {
            if (!(stop_on_return && interp.signal == SIGNAL_RETURN)) skip_block(interp, TOK_END);
            return;
        }
    }
}

void dispatch_statement(Interpreter& interp) {
    count_step(interp);
    enter_statement(interp);
    Token& token = current_token(interp);
    switch (token.type) {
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
        case TOK_IDENTIFIER: {
            // The next token's first character decides without scanning it
            // when it is "(" (a call) or "=" (an assignment); anything else
            // is scanned, so a lexical error in it is reported here as before.
            unsigned char next = buffer_next_visible(*interp.current_frame->source);
            if (next == '(' || (next != '=' && peek_token_type(interp) == TOK_LPAREN)) execute_call_statement(interp);
            else eval_assignment(interp, nullptr);
            break;
        }
        default:
            console_printf("DBG BAD TOKEN: type %d\n", (int)token.type);
            console_flush();
            runtime_error(interp, "BAD TOKEN", nullptr);
    }
    interp.statement_depth--;
}

void execute_call_statement(Interpreter& interp) {
    char name[MAX_NAME_LENGTH + 1];
    strcpy(name, current_token(interp).text);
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
        find_or_create_variable(token.text, *interp.current_frame->vars)->value = interp.call_args[index++];
        advance(interp);
        if (!accept(interp, TOK_COMMA)) return;
    }
}

void execute_return(Interpreter& interp) {
    advance(interp);  // RETURN
    interp.has_return_value = 0;
    TokenType type = current_token(interp).type;
    if (type != TOK_END_OF_LINE && type != TOK_END_OF_TEXT) {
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
