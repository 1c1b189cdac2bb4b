// The code runner: executes a procedure's compiled code (code.h) in a
// frame, with the effects, steps, errors and places the token path has.
#pragma once

#include "interp/interpreter.h"

namespace quern {

// Runs `code` in `frame`, the current frame, to its end, a RETURN of the
// main program's top level, or a stop. While it runs, frame.at is the place
// of the instruction that may stop the run, and stays at its last place
// afterwards.
void run_code(Interpreter& interp, CallFrame& frame, const ProcedureCode& code);

// Where the frame stands as the token path's cursor would: its code's
// place when it runs code, else its stream's cursor.
inline const Cursor& frame_cursor(const Interpreter& interp, const CallFrame& frame) {
    if (frame.code) return code_place(interp.code, *frame.code, frame.at);
    return stream_cursor(frame.stream);
}

}  // namespace quern
