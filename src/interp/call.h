// Calling a procedure: a frame in the next slot, its text read from the
// file, PROCEDURE EXPOSE, the body, and the way back. A name that is no
// procedure of the script may be one of the host's functions.
#pragma once

#include "interp/interpreter.h"

namespace quern {

// Runs the named procedure (or host function) with the given argument
// values. Returns true, with the value, when the body ended with RETURN and
// an expression (or the host function gave a value); false when it ended
// without one. Errors end the run.
bool call_procedure(Interpreter& interp, const char* name, const double* args, int arg_count, double* value);

}  // namespace quern
