// Statement execution straight from the token stream: the one statement
// entry point, the block runner, and the statement handlers.
#pragma once

#include "interp/interpreter.h"

namespace quern {

// Runs the statement at the cursor (line ends before it are passed). An END
// in a statement's place skips the rest of the text; the end of the text
// does nothing.
void execute_statement(Interpreter& interp);

// Runs statements up to the END that closes the block (left current) or
// the end of the text. After a LEAVE, ITERATE or RETURN it skips to that
// END, except for a RETURN when `stop_on_return` (a procedure's body).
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

// Passing over the branch not taken, shared by IF and SELECT.
void skip_branch(Interpreter& interp);

// Counts one step against the run's budget (statements and loop passes).
void count_step(Interpreter& interp);

// Ends the run as the host asked (its hook or its stop request).
[[noreturn]] void stopped_by_host(Interpreter& interp);

}  // namespace quern
