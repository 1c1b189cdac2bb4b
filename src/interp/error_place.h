// Where a run that ended early stood in the script file, for the report.
#pragma once

#include "interp/interpreter.h"
#include "quern.hpp"

namespace quern {

// Fills the report's procedure, file_line and file_column for a run that
// ended with `outcome`: a refused label's own place; else the current
// frame's procedure, and in the file, where its current token starts (the
// cursor, for a lexical error). The script is read again to find the
// place. Nothing (an empty name, line and column 0) after a normal end or
// EXIT; no line and column when the script cannot be read again, or the
// main program could not be loaded.
void fill_error_place(Interpreter& interp, Outcome outcome, RunReport& report);

}  // namespace quern
