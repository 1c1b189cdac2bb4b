// Statement execution straight from the token stream: the token helpers,
// the block runner, the dispatcher and the statement handlers.
#pragma once

#include "host/interpreter.h"
#include "source/lexer.h"

namespace quern {

// Token helpers. accept never reports: messages come from its callers.
bool accept(Interpreter& interp, TokenType kind);
TokenType skip_line_ends(Interpreter& interp);
void peek_token(Interpreter& interp, Token& peeked);
TokenType peek_token_type(Interpreter& interp);
bool skip_block(Interpreter& interp, TokenType closer);

// Reads the next token into the current frame's current token.
inline void advance(Interpreter& interp) {
    next_token(*interp.current_frame->source, interp.current_frame->token);
}

void execute_statement(Interpreter& interp);
void dispatch_statement(Interpreter& interp);
void run_block(Interpreter& interp, bool stop_on_return);

// Handlers, each entered with the statement's first token current.
void execute_call_statement(Interpreter& interp);
void execute_arg(Interpreter& interp);
void execute_return(Interpreter& interp);
void execute_leave_iterate(Interpreter& interp);
void execute_nop(Interpreter& interp);
void execute_say(Interpreter& interp);
void execute_if(Interpreter& interp);
void execute_select(Interpreter& interp);
void execute_do(Interpreter& interp);
void execute_numeric(Interpreter& interp);
void execute_exit(Interpreter& interp);
void execute_pull(Interpreter& interp);

// Branch skipping, shared by IF and SELECT.
void skip_branch(Interpreter& interp);
bool else_follows(Interpreter& interp);

// Counts one step against the host's budget (statements and loop passes).
void count_step(Interpreter& interp);

}  // namespace quern
