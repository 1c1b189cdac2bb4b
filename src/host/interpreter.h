// The whole state of one run in one fixed-size record: allocated once,
// zero-filled, released at the end. Nothing else is allocated while a
// script runs.
#pragma once

#include <cstdint>
#include <cstdio>

#include "eval/variables.h"
#include "host/limits.h"
#include "proc/procedures.h"
#include "source/source_buffer.h"
#include "source/source_reader.h"
#include "source/token.h"

namespace quern {

enum ControlSignal : int32_t {
    SIGNAL_NONE = 0,
    SIGNAL_LEAVE = 1,
    SIGNAL_ITERATE = 2,
    SIGNAL_RETURN = 3,
};

// One activation of a procedure. Each frame carries its own text, cursor
// and current token, so the caller's place waits unchanged during a call.
struct CallFrame {
    VariableTable* vars;  // own_vars, or the caller's table without PROCEDURE
    char name[256];
    SourceBuffer* source;  // always own_source
    Token token;           // the current token
    VariableTable own_vars;
    SourceBuffer own_source;
    char exposed[MAX_EXPOSED][MAX_NAME_LENGTH + 1];
    int32_t exposed_count;
};

struct Interpreter {
    ControlSignal signal;
    char loop_name[MAX_NAME_LENGTH + 1];
    CallFrame* current_frame;
    FILE* script_file;  // null when the host supplies its own reader
    SourceFile source_file;
    SourceReader reader;
    ProcedureTable procedures;
    int32_t call_depth;
    double return_value;
    uint8_t has_return_value;
    double call_args[MAX_CALL_ARGS];
    int32_t call_arg_count;
    CallFrame frames[MAX_CALL_FRAMES];

    int32_t expression_depth;  // open parentheses, signs and argument lists
    int32_t statement_depth;   // statements in progress, across frames
    uint64_t steps_left;       // the host's statement budget; 0 when unlimited
    bool step_budget_on;
};

inline Token& current_token(Interpreter& interp) { return interp.current_frame->token; }

// Opens the script (byte mode), allocates the record and prepares MAIN.
// Returns null when the path is missing, the file cannot be opened or is
// not a regular file, or the record cannot be allocated. `created` receives
// the record as soon as it exists, so a stop during preparation can release it.
Interpreter* interpreter_create(const char* path, Interpreter** created);
// The same over a reader the host supplies.
Interpreter* interpreter_create_from_reader(const SourceReader& reader, Interpreter** created);
void interpreter_release(Interpreter* interp);

}  // namespace quern
