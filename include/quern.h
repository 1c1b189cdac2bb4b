// quern: an interpreter for a small numbers-only REXX dialect.
// The embedding interface: run one script, redirect the console, bound a run.
#pragma once

#include <cstdint>

#include "host/console.h"
#include "source/memory_reader.h"
#include "source/source_reader.h"

namespace quern {

// run_script's result after an error was reported during the run.
constexpr int32_t RUN_FAILED_STATUS = -1000;

// Runs the script at `path`. Returns 0 after a normal end, the EXIT status,
// or -1000 after a reported error (the report went to the console). When
// the run cannot start (the script cannot be opened, its labels or main
// program are faulty, its first token is bad) it returns -1 and sets
// *creation_error to the message, which the host prints. Not built with
// QUERN_NO_STDIO (firmware without the standard streams).
int32_t run_script(const char* path, const char** creation_error);

// The same over a reader the host supplies (a script held in memory).
int32_t run_script_from_reader(const SourceReader& reader, const char** creation_error);

// Bounds the statements and loop passes one run may take; past them the run
// ends with the report "REXX ERROR: STEP BUDGET EXHAUSTED" (status -1000).
// 0 means unlimited, the default. Scripts cannot see or change it.
void set_step_budget(uint64_t statements);

// Restores every process-wide setting to its state at program start
// (NUMERIC DIGITS and FORM, input given back to the console).
void reset_process_state();

}  // namespace quern
