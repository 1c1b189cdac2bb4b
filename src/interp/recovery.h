// How a run ends early. An error or EXIT anywhere in a run ends it at once
// by jumping back to the run driver's recovery point; nothing is returned
// up the call chain. Every object a jump can pass over is trivially
// destructible. The point lives in the run's record, so each run has its own.
#pragma once

#include <cstdint>

namespace quern {

struct Interpreter;

constexpr int JUMP_ERROR = 1;
constexpr int JUMP_EXIT = 2;

// Runs body(interp) with a recovery point armed. Returns 0 when the body
// returned, JUMP_ERROR after stop_with_error (the text is in the record's
// message) or JUMP_EXIT after stop_with_status. Points nest: the one
// outside is in force again afterwards.
int recovery_run(Interpreter& interp, void (*body)(Interpreter& interp));

// Stores the message (cut to 159 characters) and jumps to the recovery point.
[[noreturn, gnu::noinline, gnu::cold]] void stop_with_error(Interpreter& interp, const char* message);
// Stores the status and jumps to the recovery point.
[[noreturn]] void stop_with_status(Interpreter& interp, int32_t status);

// The report for errors found while statements run:
// "REXX ERROR:<line,column> message[ detail]", at the current frame's cursor.
[[noreturn, gnu::noinline, gnu::cold]] void runtime_error(Interpreter& interp, const char* message, const char* detail);

// The report for a lexical error a scan of the current frame's text found:
// the lexer's message, the cursor's position (on the offending character),
// the text's length and the character there.
[[noreturn, gnu::noinline, gnu::cold]] void lexical_error(Interpreter& interp, const char* message);

}  // namespace quern
