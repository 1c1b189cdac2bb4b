// The pieces of a run that a session (session.cpp) shares with run(): the
// checks before a record exists, the record's creation and preparation, the
// main program's loop, and how an ending is told to the console and the
// report.
#pragma once

#include "interp/console.h"
#include "interp/host_functions.h"
#include "interp/interpreter.h"
#include "interp/recovery.h"
#include "quern.hpp"
#include "text/memory_reader.h"

namespace quern {

// An outcome as the C interface gives it.
inline quern_outcome c_outcome(Outcome outcome) { return static_cast<quern_outcome>(outcome); }

// Why the config cannot make a run (null when it can). The reader is
// checked only where the run reads through it.
inline const char* refuse_config(const Config& config, bool uses_reader) {
    // A hook with no interval would never know when to run.
    if (config.hook && config.hook_interval == 0) return "REXX ERROR: HOOK INTERVAL IS 0";
    if (uses_reader && !config.reader.read)
        return "REXX ERROR: SCRIPT READER INCOMPLETE";
    if (config.main_arg_count > MAX_CALL_ARGS) return "REXX ERROR: TOO MANY MAIN ARGUMENTS";
    if (config.main_arg_count < 0 || (config.main_arg_count > 0 && !config.main_args))
        return "REXX ERROR: MAIN ARGUMENTS MISSING";
    if (const char* refusal = refuse_host_functions(config.functions)) return refusal;
    if (uses_reader) return refuse_memory_script(config.reader);
    return nullptr;
}

// The one report of a run that cannot even have its record: the message on
// the console (flushed) and in the report. Returns NOT_STARTED.
Outcome not_started(const Config& config, const char* message);

// The record, zero-filled, with the host's settings in place: in the
// host's memory when it gives some (marked in use), else allocated (never
// in a build that allocates nothing, QUERN_ALLOCATE_RECORD 0). Null with
// the reason when there is none.
Interpreter* allocate_record(const Config& config, const char** refusal);

// Releases a record: a record in the host's memory is no longer in use,
// an allocated one is freed (and the script file a run opened is closed).
void release_record(Interpreter* interp);

// Scans the labels, prepares frame 0 as MAIN, loads its text and reads its
// first token. Failures stop the run before it starts. A body for
// recovery_run.
void prepare_run(Interpreter& interp);

// Runs the main program's statements to the end of its text or a top-level
// RETURN. A body for recovery_run.
void run_main_program(Interpreter& interp);

// Prints a stop's message on the console, as every report ends.
inline void print_message(Interpreter& interp) {
    console_puts(interp, interp.message);
    console_putc(interp, '\n');
}

// The outcome of a body run under the recovery point (`jump`, its result),
// with a stop's message printed; *reported tells whether the record's
// message belongs to it.
inline Outcome outcome_of_jump(Interpreter& interp, int jump, bool* reported) {
    switch (jump) {
        case JUMP_ERROR:
            print_message(interp);
            *reported = true;
            return interp.error_outcome;
        case JUMP_EXIT:
            *reported = false;
            return Outcome::EXITED;
        default:
            *reported = false;
            return Outcome::FINISHED;
    }
}

// Prepares the record and runs its main program (prepare_run, then
// run_main_program, each under the recovery point), then finishes it with
// finish_run. The record is kept.
Outcome run_prepared_main_program(Interpreter& interp, RunReport* report);

// The end of a run (or of a session's main program or call) that ended
// with `outcome`: flushes the console (output lost on the way turns a
// normal ending or EXIT into "CONSOLE WRITE FAILED") and fills in the
// report when there is one. Returns the outcome as it then stands.
Outcome finish_run(Interpreter& interp, Outcome outcome, bool reported, RunReport* report);

}  // namespace quern
