// Calling a procedure: a frame in the next slot, its text read from the
// file, PROCEDURE EXPOSE, the body, and the way back. A name that is no
// procedure of the script may be one of the host's functions.
#pragma once

#include "interp/interpreter.h"
#include "interp/tokens.h"

namespace quern {

// A call keeps only where its name stands in the caller's text
// (stream_name_place) while its arguments are evaluated and its callee
// runs, not a copy of the name, which would take a name's room of stack at
// every level; the name is scanned again when it is needed.

// A callee's name: from the tokens, where it stands in the caller's text;
// from code, its characters in upper case (`text`, else null).
struct CallName {
    NamePlace place;
    const char* text;
    CallName(NamePlace at) : place(at), text(nullptr) {}
    explicit CallName(const char* upper) : place{0}, text(upper) {}
};

// Runs the named procedure (or host function) with the given argument
// values. Returns true, with the value, when the body ended with RETURN and
// an expression (or the host function gave a value); false when it ended
// without one. Errors end the run.
bool call_procedure(Interpreter& interp, CallName name, const double* args, int arg_count, double* value);

// Runs the procedure in row `row` of the procedure table, called from the
// current frame (which the caller has checked is not the last) with the
// argument values, as call_procedure runs a procedure it found by name.
bool call_procedure_row(Interpreter& interp, int32_t row, const double* args, int arg_count, double* value);

// "NO RETURN VALUE NAME": a call in an expression whose callee gave no value.
[[noreturn, gnu::noinline, gnu::cold]] void no_return_value(Interpreter& interp, CallName name);

// PROCEDURE [EXPOSE name [,] ...], PROCEDURE current: hands each exposed
// name to `expose` (the token path copies the variable in, the compiler
// makes code that will).
template <class Expose> void read_private_scope(Interpreter& interp, Expose expose) {
    advance(interp);  // PROCEDURE
    if (!accept(interp, TOK_EXPOSE)) return;
    int count = 0;
    while (current_token(interp).type == TOK_IDENTIFIER) {
        if (count++ == MAX_EXPOSED) runtime_error(interp, "TOO MANY EXPOSED VARIABLES", nullptr);
        expose(current_token(interp).text);
        advance(interp);
        accept(interp, TOK_COMMA);
    }
}

// Makes the frame's stream hold row `row`'s text, read from the script
// unless the stream holds it already (the script does not change while it
// runs); false, with the loader's message, when it cannot be read.
bool hold_procedure_text(Interpreter& interp, CallFrame& frame, int32_t row, const char** error_message);

// Copies the caller's variable `name` in by value, as PROCEDURE EXPOSE does.
void expose_variable(Interpreter& interp, CallFrame& frame, VariableTable& caller_vars, const char* name);

}  // namespace quern
