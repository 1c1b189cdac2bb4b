// quern: an interpreter for a small numbers-only REXX dialect.
//
// The whole embedding interface. A host fills a Config (where the script's
// lines come from, where output goes and input comes from, how far a run may
// go) and calls run(). Each run lives in one record allocated when it
// starts and released when it ends; nothing is shared between runs.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace quern {

// Where a script's text comes from, a line at a time. read_line stores one
// line (at most size - 1 bytes, up to and including a line feed; a CR LF at
// its end becomes LF) and returns its length, -1 at the end of the script,
// or READ_TOO_LARGE when the line would carry the offset past 2^31 - 1.
// tell gives the byte offset of the next byte read_line returns; seek goes
// to such an offset (false when it cannot).
struct Reader {
    int32_t (*read_line)(void* context, char* buffer, int32_t size);
    int32_t (*tell)(void* context);
    bool (*seek)(void* context, int32_t offset);
    void* context;
};

constexpr int32_t READ_TOO_LARGE = -2;

// Where everything a run writes goes (SAY lines, error reports), and where
// PULL reads from. read_char returns the next input byte, or -1 at the end
// of input. A null function is allowed: no output, nothing to flush, no input.
struct Console {
    void (*write)(void* context, const char* text, size_t length);
    void (*flush)(void* context);
    int (*read_char)(void* context);
    void* context;
};

// ---- Host functions -------------------------------------------------------
// A script calls a host function as it calls a procedure, in an expression
// or as a statement, with up to four arguments, each an arithmetic
// expression. A name is looked up among the script's own procedures first
// (a label shadows a host function), then among the host's functions.

// What a host function gives back.
enum class HostResult : uint8_t {
    VALUE,          // *result holds the value
    NO_VALUE,       // nothing, like a procedure's bare RETURN: in an
                    // expression the run ends with "NO RETURN VALUE NAME"
    BAD_ARGUMENTS,  // a call it does not take: "BAD FUNCTION ARGUMENTS NAME"
    BAD_ARGUMENT,   // an argument outside its domain: "BAD FUNCTION ARGUMENT NAME"
};

// `user` is the Config's user pointer.
using HostHandler = HostResult (*)(const double* args, int count, double* result, void* user);

struct HostFunction {
    const char* name;  // as registered; scripts call it in any case
    uint8_t min_args;  // calls with fewer or more arguments are refused
    uint8_t max_args;  // ("BAD FUNCTION ARGUMENTS NAME") before the handler runs
    HostHandler handler;
};

// The host's table of functions, in storage of its own (nothing is
// allocated): point `rows` at an array of `capacity` rows, count 0.
struct HostFunctions {
    HostFunction* rows;
    int capacity;
    int count;
};

enum class Registration : uint8_t {
    DONE,
    BAD_NAME,        // empty, longer than a name may be, or not a letter or
                     // underscore followed by letters, digits and underscores
    RESERVED_NAME,   // a keyword or a built-in function's name
    DUPLICATE_NAME,  // registered already (names compare in any case)
    TABLE_FULL,      // the table has no room left
    NO_HANDLER,      // the handler is null
    BAD_COUNTS,      // min_args > max_args, or max_args above four
};

// Adds a function to the table; anything but DONE leaves the table as it was.
// `name` must outlive the runs that use the table.
Registration register_function(HostFunctions& table, const char* name, int min_args, int max_args,
                               HostHandler handler);

// ---- Hook, stop request and run report -------------------------------------

// Called every `hook_interval` statements and loop passes; returning false
// stops the run ("REXX ERROR: STOPPED BY HOST").
using Hook = bool (*)(void* user);

// What a run did, filled in when it ends (if the host asks for it).
struct RunReport {
    int32_t status;                   // what run() returned
    char message[160];                // the error report without its line end; "" after a normal end or EXIT
    int32_t line;                     // where a runtime or lexical error stood (from 1); 0 when none
    int32_t column;
    int32_t deepest_nesting;          // most statements in progress at once
    int32_t deepest_expression;       // most parentheses, signs and argument lists open at once
    int32_t deepest_call;             // most calls in progress below the main program
    int32_t most_variables;           // most variables one frame's table held
};

// ---- Running ---------------------------------------------------------------

struct Config {
    Reader reader;
    Console console;
    // Statements and loop passes the run may take; past them it ends with
    // "REXX ERROR: STEP BUDGET EXHAUSTED". 0 means no bound.
    uint64_t step_budget;
    // The host's own pointer, handed back to its callbacks.
    void* user;
    // The host's functions, or null.
    const HostFunctions* functions;
    // A hook called every hook_interval (at least 1) steps, or null.
    Hook hook;
    uint32_t hook_interval;
    // A flag the host may set at any time (from an interrupt handler or
    // another thread): the run stops at its next statement or loop pass
    // ("REXX ERROR: STOPPED BY HOST"). Null when the host has none.
    const std::atomic<bool>* stop_request;
    // Filled in when the run ends, or null.
    RunReport* report;
    // Where the run's record goes: at least record_size() bytes, aligned to
    // 8, which the host owns; null to have the record allocated (calloc)
    // and freed by the run. A core built with QUERN_ALLOCATE_RECORD 0
    // allocates nothing: given null, the run does not start.
    void* record_memory;
    size_t record_memory_size;
};

// The size of one run's record, as the build's limits make it.
size_t record_size();

// run's result after an error was reported during the run (status 1 for
// the console program).
constexpr int32_t RUN_FAILED = -1000;
// run's result when the run could not start: the script cannot be opened,
// its labels or its main program are faulty, its first token is bad, the
// record cannot be allocated (or the host's memory for it is too small),
// or the config is faulty (a hook without an interval). The reason went to
// the console.
constexpr int32_t RUN_NOT_STARTED = -1;

// Runs the script the config's reader serves. Returns 0 after a normal end,
// the EXIT status, RUN_FAILED or RUN_NOT_STARTED; every report went to the
// console, which is flushed before run returns.
int32_t run(const Config& config);

#ifndef QUERN_NO_STDIO
// The same for the script in a file (the config's reader is not used). A
// path that is missing, not a regular file or cannot be opened is a run that
// cannot start. Not built for firmware without the standard streams.
int32_t run_file(const char* path, const Config& config);
#endif

// A script held in memory (a byte array in flash, say): point a Reader at
// `size` bytes through a MemoryScript, which must outlive every run that
// uses the reader.
struct MemoryScript {
    const char* bytes;
    int32_t size;
    int32_t offset;  // of the next byte read_line returns
};

Reader memory_reader(MemoryScript& script, const char* bytes, int32_t size);

}  // namespace quern
