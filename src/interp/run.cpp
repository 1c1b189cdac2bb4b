// A run from start to end: the record is allocated and prepared (labels
// scanned, the main program loaded, its first token read), the top-level
// loop runs under the recovery point, and the record is released. The core
// never ends the process: every ending is a return.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "interp/console.h"
#include "interp/interpreter.h"
#include "interp/recovery.h"
#include "interp/statements.h"
#include "interp/tokens.h"
#include "quern.h"
#include "text/loader.h"

#if !defined(QUERN_NO_STDIO) && (defined(__unix__) || defined(__APPLE__))
#include <sys/stat.h>
#define QUERN_HAS_FSTAT 1
#endif

namespace quern {

namespace {

[[noreturn]] void creation_error(Interpreter& interp, const char* message) {
    char text[ERROR_MESSAGE_SIZE];
    snprintf(text, sizeof text, "REXX ERROR: %.147s", message);
    stop_with_error(interp, text);
}

// The record, zero-filled, with the host's settings in place.
Interpreter* allocate(const Config& config) {
    Interpreter* interp = static_cast<Interpreter*>(calloc(1, sizeof(Interpreter)));
    if (!interp) return nullptr;
    interp->console = complete_console(config.console);
    interp->numeric = DEFAULT_NUMERIC_SETTINGS;
    interp->steps_left = config.step_budget != 0 ? config.step_budget : UINT64_MAX;
    interp->reader = config.reader;
    return interp;
}

void release(Interpreter* interp) {
#ifndef QUERN_NO_STDIO
    if (interp->file_script.file) fclose(interp->file_script.file);
#endif
    free(interp);
}

// Scans the labels, prepares frame 0 as MAIN, loads its text and reads its
// first token. Failures stop the run before it starts.
void prepare(Interpreter& interp) {
    const char* error = nullptr;
    if (!scan_procedures(interp.reader, interp.procedures, &error)) creation_error(interp, error);
    CallFrame& main_frame = interp.frames[0];
    main_frame.vars = &main_frame.own_vars;
    interp.current_frame = &main_frame;
    if (!load_procedure(interp.reader, interp.procedures, 0, main_frame.source, &error)) creation_error(interp, error);
    advance(interp);
}

void run_body(Interpreter& interp) {
    while (current_token(interp).type != TOK_END_OF_TEXT) {
        execute_statement(interp);
        if (interp.signal == SIGNAL_RETURN) break;  // a top-level RETURN ends the run
        if (interp.signal != SIGNAL_NONE)
            runtime_error(interp, interp.loop_name[0] ? "LEAVE/ITERATE: LOOP NOT FOUND" : "LEAVE/ITERATE OUTSIDE OF LOOP",
                          nullptr);
    }
}

// Prints a stop's message on the console, as every report ends.
void print_message(Interpreter& interp) {
    console_puts(interp, interp.message);
    console_putc(interp, '\n');
}

// Prepares the record and runs it; releases it on every path.
int32_t run_record(Interpreter& interp) {
    int32_t result = 0;
    if (recovery_run(interp, prepare) != 0) {
        print_message(interp);
        result = RUN_NOT_STARTED;
    } else {
        switch (recovery_run(interp, run_body)) {
            case JUMP_ERROR:
                print_message(interp);
                result = RUN_FAILED;
                break;
            case JUMP_EXIT:
                result = interp.exit_status;
                break;
            default:
                break;
        }
    }
    console_flush(interp);
    release(&interp);
    return result;
}

// The one report of a run that cannot even have its record.
int32_t not_started(const Config& config) {
    static const char message[] = "REXX ERROR: INTERP_MALLOC ERROR\n";
    Console console = complete_console(config.console);
    console.write(console.context, message, sizeof message - 1);
    console.flush(console.context);
    return RUN_NOT_STARTED;
}

#ifndef QUERN_NO_STDIO
// Only a regular file is a script: a directory opens but cannot be read.
bool is_regular_file(FILE* file) {
#ifdef QUERN_HAS_FSTAT
    struct stat info;
    return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
#else
    (void)file;
    return true;
#endif
}
#endif

}  // namespace

int32_t run(const Config& config) {
    Interpreter* interp = allocate(config);
    if (!interp) return not_started(config);
    return run_record(*interp);
}

#ifndef QUERN_NO_STDIO
int32_t run_file(const char* path, const Config& config) {
    FILE* file = path ? fopen(path, "rb") : nullptr;
    if (file && !is_regular_file(file)) {
        fclose(file);
        file = nullptr;
    }
    if (!file) return not_started(config);
    Interpreter* interp = allocate(config);
    if (!interp) {
        fclose(file);
        return not_started(config);
    }
    interp->reader = file_reader(interp->file_script, file);
    return run_record(*interp);
}
#endif

}  // namespace quern
