// The statement grammar, written once: each handler reads its statement's
// tokens from the current frame and hands every step to a sink, which runs
// it (evaluate.h) or makes code of it (emitter.h). Handlers are entered
// with the statement's first token current.
#pragma once

#include "base/names.h"
#include "interp/evaluate.h"
#include "interp/interpreter.h"

namespace quern {

// Runs the statement at the cursor (line ends before it are passed). An END
// in a statement's place skips the rest of the text; the end of the text
// does nothing.
template <class S> void execute_statement(Interpreter& interp, S& sink);

// Runs statements up to the END that closes the block (left current) or
// the end of the text. After a LEAVE, ITERATE or RETURN it skips to that
// END, except for a RETURN when `stop_on_return` (a procedure's body).
template <class S> void run_block(Interpreter& interp, S& sink, bool stop_on_return);

// The main program's top level: statements to the end of its text; a
// RETURN ends it, a LEAVE or ITERATE that found no loop is an error.
template <class S> void run_main_program(Interpreter& interp, S& sink);
[[noreturn, gnu::noinline, gnu::cold]] void main_signal_error(Interpreter& interp);

template <class S> void execute_call_statement(Interpreter& interp, S& sink);
template <class S> void execute_arg(Interpreter& interp, S& sink);
template <class S> void execute_return(Interpreter& interp, S& sink);
template <class S> void execute_leave_iterate(Interpreter& interp, S& sink);
template <class S> void execute_nop(Interpreter& interp, S& sink);
template <class S> void execute_say(Interpreter& interp, S& sink);
template <class S> void execute_if(Interpreter& interp, S& sink);
template <class S> void execute_select(Interpreter& interp, S& sink);
template <class S> void execute_do(Interpreter& interp, S& sink);
template <class S> void execute_numeric(Interpreter& interp, S& sink);
template <class S> void execute_exit(Interpreter& interp, S& sink);
template <class S> void execute_pull(Interpreter& interp, S& sink);

// Passing over the branch not taken, shared by IF and SELECT.
void skip_branch(Interpreter& interp);


// What the outward statements do with their values, shared by the tokens
// and the code.
void set_numeric_digits(Interpreter& interp, double value);
int32_t exit_status_of(double value);
void read_pull_line(Interpreter& interp, char line[SOURCE_LINE_SIZE]);
// The next number of PULL's line from *at (moved past it), for the variable `name`.
double next_pull_value(Interpreter& interp, const char** at, const char* name);

// Whether the loop with this control variable is the one a LEAVE or
// ITERATE names; a loop without one never matches a name.
inline bool signal_names_other_loop(const Interpreter& interp, const Variable* control) {
    if (interp.loop_name[0] == '\0') return false;
    return !control || !same_name(interp.loop_name, control->name);
}

// Whether a counted loop's control variable has gone past its TO value.
inline bool passes_limit(const Variable* control, double limit, double step) {
    double v = control->value;
    return step < 0 ? v < limit : v > limit;  // a NaN step counts as upward
}

// A counted loop's values, the same for the tokens and the code: whether
// it starts (its step made 1 when BY gave none or 0), and after a pass,
// whether another follows (the control variable stepped).
bool counted_loop_begins(CodeLoop& loop);
bool counted_loop_steps(CodeLoop& loop);
// After a loop's pass: whether the loop goes on with the signal the pass
// left, which a LEAVE or ITERATE of this loop clears (the control
// variable tells which loop is named; null: none is).
bool loop_goes_on_after_signal(Interpreter& interp, const Variable* control);

// The statements and the blocks of the token path.
inline void execute_statement(Interpreter& interp) {
    Evaluate sink{interp};
    execute_statement(interp, sink);
}

}  // namespace quern
