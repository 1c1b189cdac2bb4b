// The one report for errors found while statements run: the position of
// the current frame's cursor, the message and an optional detail.
#pragma once

namespace quern {

struct Interpreter;

// "REXX ERROR:<line,column> message[ detail]", cut to 159 characters; ends the run.
[[noreturn]] void runtime_error(Interpreter& interp, const char* message, const char* detail);

}  // namespace quern
