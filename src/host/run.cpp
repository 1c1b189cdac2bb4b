// Creating the record, the top-level run loop under the recovery point, and
// release. The core never ends the process: every ending is a return.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "exec/runtime_error.h"
#include "exec/statements.h"
#include "format/number_format.h"
#include "host/console.h"
#include "host/interpreter.h"
#include "host/recovery.h"
#include "quern.h"

#if defined(__unix__) || defined(__APPLE__)
#include <sys/stat.h>
#define QUERN_HAS_FSTAT 1
#endif

namespace quern {

namespace {

// Shared by all runs, with 0 for no limit. prepare copies it into each new record, so a change
// never reaches a run already in progress.
uint64_t step_budget = 0;

// The prefix takes 12 characters, so 12 + 147 + the terminator fills the 160 bytes exactly and
// longer messages are cut.
[[noreturn]] void creation_error(const char* message) {
    char text[ERROR_MESSAGE_SIZE];
    snprintf(text, sizeof text, "REXX ERROR: %.147s", message);
    stop_with_error(text);
}

#ifndef QUERN_NO_STDIO
// Only a regular file is a script: a directory opens but cannot be read.
bool is_regular_file(FILE* file) {
#ifdef QUERN_HAS_FSTAT
    // Asks about the open stream rather than the path, so the file checked is the one that will be
    // read.
    struct stat info;
    return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode);
#else
    (void)file;
    return true;
#endif
}
#endif

// The pointer goes out through created before preparation starts, because a stop jumps past the
// return and the record could not be released otherwise.
Interpreter* allocate(Interpreter** created) {
    Interpreter* interp = static_cast<Interpreter*>(calloc(1, sizeof(Interpreter)));
    *created = interp;
    return interp;
}

// Scans the labels, prepares frame 0 as MAIN, loads its text and reads the
// first token. Failures stop the run.
void prepare(Interpreter& interp) {
    const char* error = nullptr;
    if (!scan_procedures(interp.reader, interp.procedures, &error)) creation_error(error);

    CallFrame& main_frame = interp.frames[0];
    strcpy(main_frame.name, "MAIN");
    clear_variables(main_frame.own_vars);
    buffer_init(main_frame.own_source);
    // These point into the record itself, so it must stay at the address where it was allocated.
    main_frame.vars = &main_frame.own_vars;
    main_frame.source = &main_frame.own_source;

    if (!load_procedure(interp.reader, interp.procedures, 0, main_frame.own_source, &error)) creation_error(error);

    // The frame must be current, with its first token read, before run_body starts, since its loop
    // tests that token before executing anything.
    interp.current_frame = &main_frame;
    next_token(*main_frame.source, main_frame.token);
    interp.signal = SIGNAL_NONE;
    interp.loop_name[0] = '\0';
    interp.steps_left = step_budget;
    interp.step_budget_on = step_budget != 0;
}

// Carries the arguments in and the record out through recovery_run's single pointer. It lives in
// run's frame, outside the function that calls setjmp, so interp still holds the record after a
// jump.
struct Creation {
    const char* path;
    const SourceReader* reader;
    Interpreter* interp;
};

void create_body(void* context) {
    Creation& creation = *static_cast<Creation*>(context);
#ifdef QUERN_NO_STDIO
    Interpreter* interp = interpreter_create_from_reader(*creation.reader, &creation.interp);
#else
    Interpreter* interp = creation.reader ? interpreter_create_from_reader(*creation.reader, &creation.interp)
                                          : interpreter_create(creation.path, &creation.interp);
#endif
    if (!interp) creation_error("INTERP_MALLOC ERROR");
}

void run_body(void* context) {
    Interpreter& interp = *static_cast<Interpreter*>(context);
    while (current_token(interp).type != TOK_END_OF_TEXT) {
        execute_statement(interp);
        if (interp.signal == SIGNAL_RETURN) break;  // a top-level RETURN ends the run
        // A LEAVE or ITERATE still pending at top level has met no loop that takes it; the message
        // depends on whether it named one.
        if (interp.signal != SIGNAL_NONE)
            runtime_error(interp, interp.loop_name[0] ? "LEAVE/ITERATE: LOOP NOT FOUND" : "LEAVE/ITERATE OUTSIDE OF LOOP",
                          nullptr);
    }
}

// Uses two recovery points in turn. A stop during creation is handed back as text and prints
// nothing here, while an error in the running script is printed to the console and gives
// RUN_FAILED. An exit status can also be -1, so callers recognise a failed creation by
// creation_error_out being set.
int32_t run(const char* path, const SourceReader* reader, const char** creation_error_out) {
    *creation_error_out = nullptr;
    recovery.exit_status = 0;
    recovery.message[0] = '\0';

    Creation creation = {path, reader, nullptr};
    if (recovery_run(create_body, &creation) != 0) {
        // The record may be null or only partly prepared here, and release accepts both. The
        // message lies in the global recovery state, so it outlives the record, but the next stop
        // with an error overwrites it.
        interpreter_release(creation.interp);
        *creation_error_out = recovery.message;
        return -1;
    }

    Interpreter* interp = creation.interp;
    int32_t result = 0;
    switch (recovery_run(run_body, interp)) {
        case JUMP_ERROR:
            console_puts(recovery.message);
            console_putc('\n');
            result = RUN_FAILED;
            break;
        case JUMP_EXIT:
            result = recovery.exit_status;
            break;
        default:
            break;
    }
    // Reached after a normal end, an error and EXIT alike, so buffered output is flushed whichever
    // way the script ended.
    console_flush();
    interpreter_release(interp);
    return result;
}

}  // namespace

// Without the standard streams there are no script files: the host
// supplies a reader, and run_script(path) is not built.
#ifndef QUERN_NO_STDIO
Interpreter* interpreter_create(const char* path, Interpreter** created) {
    *created = nullptr;
    if (!path) return nullptr;
    FILE* file = fopen(path, "rb");
    if (!file) return nullptr;
    if (!is_regular_file(file)) {
        fclose(file);
        return nullptr;
    }
    Interpreter* interp = allocate(created);
    if (!interp) {
        fclose(file);
        return nullptr;
    }
    // From here the record owns the file and interpreter_release closes it; the failure paths
    // above had to close it themselves.
    interp->script_file = file;
    source_reader_init(interp->reader, interp->source_file, file);
    prepare(*interp);
    return interp;
}
#endif

Interpreter* interpreter_create_from_reader(const SourceReader& reader, Interpreter** created) {
    Interpreter* interp = allocate(created);
    if (!interp) return nullptr;
    // The zero-filled record leaves script_file null, so release closes nothing that belongs to
    // the host's reader.
    interp->reader = reader;
    prepare(*interp);
    return interp;
}

void interpreter_release(Interpreter* interp) {
    if (!interp) return;
#ifndef QUERN_NO_STDIO
    // The file pointer is stored in the record, so the file is closed before the memory is freed.
    if (interp->script_file) fclose(interp->script_file);
#endif
    free(interp);
}

#ifndef QUERN_NO_STDIO
int32_t run_script(const char* path, const char** creation_error) { return run(path, nullptr, creation_error); }
#endif

int32_t run_script_from_reader(const SourceReader& reader, const char** creation_error) {
    return run(nullptr, &reader, creation_error);
}

void set_step_budget(uint64_t statements) { step_budget = statements; }

// Resets state kept outside the record, which releasing a run leaves as it was. The step budget is
// not reset here.
void reset_process_state() {
    numeric_settings_reset();
    console_drop_pushed_back();
}

}  // namespace quern
