// A run from start to end: the record is allocated and prepared (labels
// scanned, the main program loaded, its first token read), the top-level
// loop runs under the recovery point, and the record is released. The core
// never ends the process: every ending is a return (only a stop with no
// recovery point armed, a fault of the core itself, aborts).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/text_out.h"
#include "interp/call.h"
#include "interp/code_runner.h"
#include "interp/compiler.h"
#include "interp/console.h"
#include "interp/error_place.h"
#include "interp/interpreter.h"
#include "interp/recovery.h"
#include "interp/run.h"
#include "interp/statements.h"
#include "interp/tokens.h"
#include "quern.hpp"
#include "text/file_reader.h"

#if !defined(QUERN_NO_STDIO) && (defined(__unix__) || defined(__APPLE__))
#include <sys/stat.h>
#define QUERN_HAS_FSTAT 1
#endif

namespace quern {

namespace {

// A stop request that is never made, for hosts that have none.
const quern_stop_flag never_stopped = {0};

[[noreturn]] void creation_error(Interpreter& interp, const char* message) {
    char text[ERROR_MESSAGE_SIZE];
    TextOut out = text_out(text, sizeof text);
    put_text(out, "REXX ERROR: ");
    put_text_cut(out, message, 147);
    stop_with_error(interp, text);
}

// A record in the host's memory carries this key, made from its own
// address, while its run goes on: a run handed that memory again (from a
// host function, say) finds it there and is refused before it writes
// anything. Garbage is most unlikely to hold its own address's key.
constexpr uintptr_t IN_USE_KEY = (uintptr_t)0x51E4A7C3u;
uintptr_t in_use_key(const void* memory) { return reinterpret_cast<uintptr_t>(memory) ^ IN_USE_KEY; }

// Why memory the host gives for the record cannot take it, or null.
const char* refuse_record_memory(const Config& config) {
    if (config.record_memory_size < sizeof(Interpreter)) return "REXX ERROR: RECORD MEMORY TOO SMALL";
    if (reinterpret_cast<uintptr_t>(config.record_memory) % alignof(Interpreter) != 0)
        return "REXX ERROR: RECORD MEMORY MISALIGNED";
    const Interpreter* record = static_cast<const Interpreter*>(config.record_memory);
    if (record->in_use == in_use_key(record)) return "REXX ERROR: RECORD MEMORY IN USE";
    return nullptr;
}

}  // namespace

Interpreter* allocate_record(const Config& config, const char** refusal) {
    Interpreter* interp;
    if (config.record_memory) {
        if ((*refusal = refuse_record_memory(config))) return nullptr;
        interp = static_cast<Interpreter*>(config.record_memory);
        memset(static_cast<void*>(interp), 0, sizeof(Interpreter));
        interp->in_use = in_use_key(interp);
    } else {
#if QUERN_ALLOCATE_RECORD
        interp = static_cast<Interpreter*>(calloc(1, sizeof(Interpreter)));
        *refusal = "REXX ERROR: INTERP_MALLOC ERROR";
        if (!interp) return nullptr;
#else
        *refusal = "REXX ERROR: RECORD MEMORY MISSING";
        return nullptr;
#endif
    }
    interp->console = complete_console(config.console);
    interp->numeric = DEFAULT_NUMERIC_SETTINGS;
    interp->steps_left = config.step_budget != 0 ? config.step_budget : UINT64_MAX;
    source_open(interp->script, config.reader, config.stop_request);
    interp->user = config.user;
    interp->functions = config.functions;
    interp->hook = config.hook;
    // Without a hook the count runs down from the largest interval and
    // starts again: nothing is called.
    interp->hook_interval = config.hook ? config.hook_interval : UINT32_MAX;
    interp->steps_to_hook = interp->hook_interval;
    interp->stop_request = config.stop_request ? config.stop_request : &never_stopped;
    // ARG in the main program binds these until a call brings its own.
    for (int32_t i = 0; i < config.main_arg_count; i++) interp->call_args[i] = config.main_args[i];
    interp->call_arg_count = config.main_arg_count;
    interp->error_outcome = Outcome::ERROR;
    return interp;
}

void release_record(Interpreter* interp) {
#ifndef QUERN_NO_STDIO
    if (interp->script_file) fclose(interp->script_file);
#endif
    // Only a record in the host's memory carries the in-use key, which is
    // never 0: the key is odd, a record's address even.
    const bool in_host_memory = interp->in_use != 0;
    interp->in_use = 0;
#if QUERN_ALLOCATE_RECORD
    if (!in_host_memory) free(interp);
#else
    // Always the host's memory: nothing to free.
    (void)in_host_memory;
#endif
}

void prepare_run(Interpreter& interp) {
    const char* error = nullptr;
    if (!scan_procedures(interp.script, interp.procedures, &error)) creation_error(interp, error);
    CallFrame& main_frame = interp.frames[0];
    main_frame.vars = &main_frame.own_vars;
    interp.current_frame = &main_frame;
    if (!hold_procedure_text(interp, main_frame, 0, &error)) creation_error(interp, error);
    advance(interp);
}

// The main program runs as code when the compiler takes it.
void run_main_program(Interpreter& interp) {
    CallFrame& main_frame = interp.frames[0];
    if (ProcedureCode* code = main_code(interp.code)) {
        if (code->state == CODE_NOT_TRIED) compile_procedure(interp, main_frame, *code, true);
        if (code->state == CODE_READY) return run_code(interp, main_frame, *code);
    }
    Evaluate sink{interp};
    run_main_program(interp, sink);
}

namespace {

// A message as the report gives it: cut to its room, without the line end
// a lexical error's carries.
void set_report_message(RunReport& report, const char* message) {
    TextOut out = text_out(report.message, sizeof report.message);
    put_text(out, message);
    size_t length = text_kept(out);
    while (length > 0 && report.message[length - 1] == '\n') report.message[--length] = '\0';
}

// What the host asked to learn of the run. Finding the error's place in
// the file scans the current frame's text again (the record is not const).
void fill_report(Interpreter& interp, Outcome outcome, bool reported, RunReport& report) {
    report.outcome = c_outcome(outcome);
    report.exit_value = outcome == Outcome::EXITED ? interp.exit_status : 0;
    set_report_message(report, reported ? interp.message : "");
    report.line = reported ? interp.error_line : 0;
    report.column = reported ? interp.error_column : 0;
    report.deepest_nesting = interp.deepest_nesting;
    report.deepest_expression = interp.deepest_expression;
    report.deepest_call = interp.deepest_call;
    report.most_variables = interp.most_variables;
    fill_error_place(interp, outcome, report);
}

}  // namespace

Outcome finish_run(Interpreter& interp, Outcome outcome, bool reported, RunReport* report) {
    // EXIT ends a session, also when its output is then found lost and the
    // outcome becomes an error: the script asked to end.
    if (outcome == Outcome::EXITED && interp.session_state == SESSION_READY) interp.session_state = SESSION_EXITED;
    console_flush(interp);
    // Output lost at the last flush turns an ending that looked fine into a
    // failure; an error found while running stays what it was.
    if (interp.console_failed && (outcome == Outcome::FINISHED || outcome == Outcome::EXITED)) {
        memcpy(interp.message, CONSOLE_WRITE_FAILED, sizeof CONSOLE_WRITE_FAILED);
        outcome = Outcome::ERROR;
        reported = true;
    }
    if (report) fill_report(interp, outcome, reported, *report);
    return outcome;
}

Outcome run_prepared_main_program(Interpreter& interp, RunReport* report) {
    Outcome outcome;
    bool reported = true;
    if (recovery_run(interp, prepare_run) != 0) {
        print_message(interp);
        outcome = Outcome::NOT_STARTED;
    } else {
        outcome = outcome_of_jump(interp, recovery_run(interp, run_main_program), &reported);
    }
    return finish_run(interp, outcome, reported, report);
}

namespace {

// Prepares the record and runs it; releases it on every path.
Outcome run_record(Interpreter& interp, const Config& config) {
    Outcome outcome = run_prepared_main_program(interp, config.report);
    release_record(&interp);
    return outcome;
}

}  // namespace

Outcome not_started(const Config& config, const char* message) {
    Console console = complete_console(config.console);
    console.write(console.context, message, strlen(message));
    console.write(console.context, "\n", 1);
    console.flush(console.context);
    if (config.report) {
        *config.report = RunReport{};
        config.report->outcome = QUERN_NOT_STARTED;
        set_report_message(*config.report, message);
    }
    return Outcome::NOT_STARTED;
}

namespace {

#ifndef QUERN_NO_STDIO
// The console program has always said this of a script it cannot open.
constexpr char CANNOT_OPEN[] = "REXX ERROR: INTERP_MALLOC ERROR";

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

// The installed header tells hosts these as constants; it was written from
// this very build (a second core built beside it with other settings, as
// the differential fuzzer does, is not what the header describes).
static_assert(QUERN_BUILT_CODE_AREA_SIZE != QUERN_CODE_AREA_SIZE ||
                  (RECORD_SIZE == sizeof(Interpreter) && RECORD_ALIGNMENT == alignof(Interpreter)),
              "quern_config.h describes another build of the core");

}  // namespace quern

using namespace quern;

extern "C" size_t quern_record_size(void) { return sizeof(Interpreter); }
extern "C" size_t quern_record_alignment(void) { return alignof(Interpreter); }

// A null config has no console to tell anything to: the run does not start.
extern "C" quern_outcome quern_run(const quern_config* config) {
    if (!config) return QUERN_NOT_STARTED;
    if (const char* refusal = refuse_config(*config, true)) return c_outcome(not_started(*config, refusal));
    const char* refusal = nullptr;
    Interpreter* interp = allocate_record(*config, &refusal);
    if (!interp) return c_outcome(not_started(*config, refusal));
    return c_outcome(run_record(*interp, *config));
}

#ifndef QUERN_NO_STDIO
extern "C" quern_outcome quern_run_file(const char* path, const quern_config* config) {
    if (!config) return QUERN_NOT_STARTED;
    if (const char* refusal = refuse_config(*config, false)) return c_outcome(not_started(*config, refusal));
    FILE* file = path ? fopen(path, "rb") : nullptr;
    if (file && !is_regular_file(file)) {
        fclose(file);
        file = nullptr;
    }
    if (!file) return c_outcome(not_started(*config, CANNOT_OPEN));
    const char* refusal = nullptr;
    Interpreter* interp = allocate_record(*config, &refusal);
    if (!interp) {
        fclose(file);
        return c_outcome(not_started(*config, refusal));
    }
    interp->script_file = file;
    source_open(interp->script, file_reader(file), config->stop_request);
    return c_outcome(run_record(*interp, *config));
}
#endif
