// The whole state of one run in one fixed-size record: allocated when the
// run starts, zero-filled, released when it ends. Nothing else is allocated
// while a script runs, and nothing outside the record belongs to a run, so
// runs never share state.
#pragma once

#include <csetjmp>
#include <cstdint>
#include <cstdio>

#include "base/config.h"
#include "interp/code.h"
#include "interp/variables.h"
#include "lex/token_stream.h"
#include "library/builtins.h"
#include "library/number_format.h"
#include "quern.hpp"
#include "text/procedure_index.h"
#include "text/script_source.h"

namespace quern {

enum ControlSignal : int32_t {
    SIGNAL_NONE = 0,
    SIGNAL_LEAVE = 1,
    SIGNAL_ITERATE = 2,
    SIGNAL_RETURN = 3,
};

// One activation of a procedure. Each frame carries its own token stream
// (text, cursor and current token), so the caller's place waits unchanged
// during a call; a frame that runs code holds where it stands in the code
// instead, and its stream holds a text only when one was needed.
struct CallFrame {
    VariableTable* vars;  // own_vars, or the caller's table without PROCEDURE
    TokenStream stream;
    int32_t text_row;   // the procedure whose text the stream holds (its row + 1), or 0
    uint8_t procedure;  // the row of the procedure running here (0: MAIN), for the report's place
    // The code the frame runs (null: it runs from its tokens), and the
    // place of the instruction it stands at: what the token path's cursor
    // would be there.
    const ProcedureCode* code;
    uint16_t at;
    VariableTable own_vars;
    char exposed[MAX_EXPOSED][MAX_NAME_LENGTH + 1];
    int32_t exposed_count;
};

struct Interpreter {
    // While the run goes on in the host's memory: a key made from the
    // record's address, which keeps another run out of it.
    uintptr_t in_use;

    // The way a run ends early: a stop jumps to `recovery`, leaving the
    // jump code, the EXIT status or the error message here.
    jmp_buf* recovery;
    int jump_code;
    int32_t exit_status;
    char message[ERROR_MESSAGE_SIZE];
    Outcome error_outcome;  // what an error jump means: ERROR, or a stop by the host or the budget

    // The host's console, and up to two input bytes given back to it.
    Console console;
    uint8_t console_failed;  // a write or flush failed: nothing more is written
    int pushed_back[2];  // read last-in first-out
    int pushed_count;

    NumericSettings numeric;    // how SAY writes numbers
    BuiltinState builtin_state;  // RANDOM's generator, seeded at its first draw
    // Statements and loop passes the run may still take; a run without a
    // budget starts with the largest count, which no run reaches.
    uint64_t steps_left;

    // What the host gave the run besides its script and console.
    void* user;
    const HostFunctions* functions;  // null when none
    Hook hook;                       // null when none
    uint32_t hook_interval;
    uint32_t steps_to_hook;                  // counted down; the hook runs when it reaches 0
    const quern_stop_flag* stop_request;  // never null: a flag that stays clear when the host has none

    // The run's high-water marks and where its error stood, for the report.
    int32_t deepest_nesting;
    int32_t deepest_expression;
    int32_t deepest_call;
    int32_t most_variables;
    int32_t error_line;  // from 1; 0 while no error has a place
    int32_t error_column;
    // A lexical error stands at the current frame's cursor; every other
    // error, where the current token starts (found for the report).
    uint8_t error_at_cursor;

    ControlSignal signal;  // a LEAVE, ITERATE or RETURN on its way out
    char loop_name[MAX_NAME_LENGTH + 1];
    double return_value;
    uint8_t has_return_value;
    double call_args[MAX_CALL_ARGS];  // the values of the most recent call
    int32_t call_arg_count;
    int32_t expression_depth;  // open parentheses, signs and argument lists
    int32_t statement_depth;   // statements in progress, across frames

    CodeArea code;  // every procedure's compiled code, and what running it needs

    ScriptSource script;  // the script, read through the host's reader
#ifndef QUERN_NO_STDIO
    FILE* script_file;  // the script file, when the run opened one
#endif
    ProcedureTable procedures;
    CallFrame* current_frame;  // frames[0] is the main program; a call takes the next slot
    CallFrame frames[MAX_CALL_FRAMES];

    // A session's own state (session.cpp), kept from its opening to its
    // closing; zero, and never looked at, in a plain run.
    uint8_t session_state;      // a SessionState
    uint8_t session_busy;       // a SessionBusy: while not 0 the session takes no other use
    uint8_t session_procedure;  // the row of the procedure the host's call runs (its
                                // values wait in call_args, where the call binds them)
    uint8_t session_has_value;  // that call's RETURN gave a value, session_value
    double session_value;
    uint64_t session_step_budget;  // each call's own budget, as the config gave it (0: none)
    RunReport* session_report;     // where the main program's and each call's report goes, or null
};

// What a session is running.
enum SessionBusy : uint8_t {
    SESSION_IDLE = 0,
    SESSION_MAIN_RUNNING = 1,  // its main program, at the opening
    SESSION_CALL_RUNNING = 2,  // a call of the host's: the main program stands nowhere
};

// Where a session stands between its calls.
enum SessionState : uint8_t {
    SESSION_NONE = 0,    // a plain run
    SESSION_READY = 1,   // its procedures may be called
    SESSION_EXITED = 2,  // EXIT ended it: its calls are refused
};

inline Token& current_token(Interpreter& interp) { return interp.current_frame->stream.token; }

// How many calls are in progress below the main program.
inline int call_depth(const Interpreter& interp) { return (int)(interp.current_frame - interp.frames); }

}  // namespace quern
