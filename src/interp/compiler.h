// Making a procedure's code: the grammar driven with the emitting sink over
// the procedure's text, once, at its first call (the main program's at the
// start of the run). The code is kept in the record's code area for the
// rest of the run. A compile never reports anything: what the compiler does
// not take, or what does not fit, runs from its tokens.
#pragma once

#include "interp/interpreter.h"

namespace quern {

// Makes the code of the text that `frame`'s stream holds: the main
// program's top level when `as_main`, else a procedure's body. Sets the
// code's state (CODE_READY or CODE_REFUSED); the stream, the current frame
// and everything a report reads are as they were.
void compile_procedure(Interpreter& interp, CallFrame& frame, ProcedureCode& code, bool as_main);

}  // namespace quern
