// quern: an interpreter for a small numbers-only REXX dialect.
//
// The whole embedding interface. A host fills a Config (where the script's
// lines come from, where output goes and input comes from, how far a run may
// go) and calls run(). Each run lives in one record allocated when it
// starts and released when it ends; nothing is shared between runs. A
// session (open_session) keeps its record from its opening to its closing,
// so that the host can call the script's procedures in between.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

// The limits and the record's size of the build this header was installed
// with (written by the build; absent only while the build measures them).
#ifndef QUERN_BUILD_SETTINGS_PROBE
#include "quern_config.h"
#endif

namespace quern {

// Where a script's bytes come from. read copies bytes of the script, from
// byte `offset` on (0 or more), into the buffer, at most `size` of them
// (size is at least 1), and returns how many it copied: from 1 to size
// (fewer than asked is fine: a page, a block of flash), 0 when the script
// ends at or before `offset`, or READ_ERROR (any negative value) when it
// cannot read. It keeps no place of its own: the core asks for whatever
// offset it needs, in any order, and keeps its place in its record, so one
// reader serves any number of runs, sessions and threads at once (its read
// must then be safe to call from them all). The core splits the bytes into
// lines itself.
//
// The script is read more than once (every procedure's text at its calls,
// and again to find where an error stood for the report), so the reader
// must give the same bytes at the same offsets for the whole run. A
// failure, more bytes than asked, or nothing where an earlier read found
// bytes ends the run with "SCRIPT READ ERROR" (before it starts, or at the
// call whose procedure was being read); a script with a byte at offset
// 2^31 - 1 or beyond, with "SCRIPT TOO LARGE". A reader without its read
// function is refused before the run starts.
struct Reader {
    int32_t (*read)(void* context, int32_t offset, char* buffer, int32_t size);
    void* context;
};

constexpr int32_t READ_ERROR = -1;

// Where everything a run writes goes (SAY lines, error reports), and where
// PULL reads from. read_char returns the next input byte, or -1 at the end
// of input. A null function is allowed: no output, nothing to flush, no input.
struct Console {
    // Each returns false when the bytes could not be delivered (a full
    // disk, a closed pipe): the run then ends with "REXX ERROR: CONSOLE
    // WRITE FAILED" (outcome ERROR, the message in the report only) and
    // writes nothing more.
    bool (*write)(void* context, const char* text, size_t length);
    bool (*flush)(void* context);
    int (*read_char)(void* context);
    void* context;
};

// ---- Host functions -------------------------------------------------------
// A script calls a host function as it calls a procedure, in an expression
// or as a statement, with up to MAX_CALL_ARGS arguments (4 unless the build
// sets QUERN_MAX_CALL_ARGS: quern::limits::MAX_CALL_ARGS), each an arithmetic
// expression. A name is looked up among the script's own procedures first
// (a label shadows a host function), then among the host's functions.

// What a host function gives back.
enum class HostResult : uint8_t {
    VALUE,          // *result holds the value
    NO_VALUE,       // nothing, like a procedure's bare RETURN: in an
                    // expression the run ends with "NO RETURN VALUE NAME"
    BAD_ARGUMENTS,  // a call it does not take: "BAD FUNCTION ARGUMENTS NAME"
    BAD_ARGUMENT,   // an argument outside its domain: "BAD FUNCTION ARGUMENT NAME"
    REFUSED,        // the handler's own reason, written into call.refusal:
                    // the run ends with it as a runtime error ("SENSOR NOT READY")
};

// A refusal's text: at most HOST_REFUSAL_SIZE - 1 characters (more are cut).
constexpr size_t HOST_REFUSAL_SIZE = 64;

// What a handler is handed besides its arguments.
struct HostCall {
    void* user;     // the Config's user pointer
    void* data;     // the pointer registered with this function
    char* refusal;  // HOST_REFUSAL_SIZE bytes, for HostResult::REFUSED
};

// Handlers must not throw (the type says so): a run cannot be unwound
// through, and its record would not be released.
using HostHandler = HostResult (*)(const double* args, int count, double* result, HostCall& call) noexcept;

struct HostFunction {
    const char* name;  // as registered; scripts call it in any case
    uint8_t min_args;  // calls with fewer or more arguments are refused
    uint8_t max_args;  // ("BAD FUNCTION ARGUMENTS NAME") before the handler runs
    HostHandler handler;
    void* data;  // handed to the handler as call.data
};

// The host's table of functions, in storage of its own (nothing is
// allocated): point `rows` at an array of `capacity` rows, count 0. A run
// checks the table before it starts, also one filled without
// register_function, and does not start when a count is below 0 or above
// the capacity ("HOST FUNCTION COUNT OUT OF RANGE"), rows are missing
// ("... ROWS MISSING"), or a row is one register_function refuses: a
// faulty, reserved or repeated name ("... NAME FAULTY"), no handler
// ("... HANDLER MISSING"), faulty argument counts ("... ARGUMENT COUNTS
// FAULTY").
struct HostFunctions {
    HostFunction* rows;
    int capacity;
    int count;
};

enum class Registration : uint8_t {
    DONE,
    BAD_NAME,        // empty, longer than a name may be, or not a letter or
                     // underscore followed by letters, digits and underscores
    RESERVED_NAME,   // a keyword, a built-in function's name, or MAIN (the
                     // main program's own name)
    DUPLICATE_NAME,  // registered already (names compare in any case)
    TABLE_FULL,      // the table has no room left
    NO_HANDLER,      // the handler is null
    BAD_COUNTS,      // min_args > max_args, or max_args above MAX_CALL_ARGS
};

// Adds a function to the table; anything but DONE leaves the table as it was.
// `name` must outlive the runs that use the table; `data` is the handler's
// own (a device, a channel number), handed to it at every call.
Registration register_function(HostFunctions& table, const char* name, int min_args, int max_args,
                               HostHandler handler, void* data = nullptr);

// ---- Hook, stop request and run report -------------------------------------

// Called every `hook_interval` statements and loop passes; returning false
// stops the run ("REXX ERROR: STOPPED BY HOST").
using Hook = bool (*)(void* user);

// How a run ended.
enum class Outcome : uint8_t {
    FINISHED,          // the main program ran to its end (or returned)
    EXITED,            // by EXIT, whose value is in the report's exit_value
    ERROR,             // an error was reported during the run
    STOPPED,           // the hook returned false or the stop request was set
    BUDGET_EXHAUSTED,  // the step budget ran out
    NOT_STARTED,       // the config, the record memory or the script kept the
                       // run from starting (the reason went to the console)
    // Only from sessions (below): what the host asked was refused before
    // anything ran, and nothing changed (no output, the report untouched).
    NO_SESSION,       // the session is not open: never opened, its opening failed, or closed
    SESSION_OPEN,     // open_session on a session that is open already
    SESSION_ENDED,    // EXIT ended the session: it takes no more calls
    SESSION_BUSY,     // the session is running: a host function or hook of its own used it
    NOT_A_PROCEDURE,  // the name is no procedure of the script (a built-in, a host function,
                      // no label of that name, null, or longer than a name may be)
    BAD_ARGUMENTS,    // more than MAX_CALL_ARGS arguments, a negative count, or null values
};

// The enumerator's name of an outcome ("FINISHED", "BUDGET_EXHAUSTED",
// "NOT_A_PROCEDURE"), for a host's messages; "UNKNOWN" for a value that is
// none of them.
const char* outcome_name(Outcome outcome);

// Room for a procedure's name in the report: the longest name a build
// allows (249 characters) and its terminator.
constexpr size_t REPORT_NAME_SIZE = 250;

// What a run did, filled in when it ends (if the host asks for it).
struct RunReport {
    Outcome outcome;                  // what run() returned
    int32_t exit_value;               // EXIT's value (any int32_t); 0 when the run did not exit, and
                                      // for EXIT beyond the signed 32-bit range or NaN (as EXIT 0)
    char message[160];                // the error report without its line end; "" after a normal end or EXIT
    int32_t line;                     // where a runtime or lexical error stood (from 1); 0 when none:
    int32_t column;                   // as the message gives it, in the procedure's text without comments
    int32_t deepest_nesting;          // most statements in progress at once
    int32_t deepest_expression;       // most parentheses, signs and argument lists open at once
    int32_t deepest_call;             // most calls in progress below the main program
    int32_t most_variables;           // most variables one frame's table held
    // Where the error stood in the script file, for a host that points at
    // the source: the token the run was at when it failed (for a lexical
    // error, the offending character); where the run stood when the host
    // stopped it or its budget ran out (the statement or loop pass about to
    // run); the refused label when the labels kept the run from starting.
    // "" and 0 after a normal end or EXIT, and where no place is known (the
    // script could not be read; a main program too large). When only the
    // procedure's text could not be read again to find the line, the
    // procedure is named and the line and column are 0.
    char procedure[REPORT_NAME_SIZE];  // its procedure in upper case ("MAIN": the main program); a refused label's name
    int32_t file_line;                 // the line in the file, every line counted (comments too), from 1
    int32_t file_column;               // the column in that line where the token starts, in bytes, from 1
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
    // record_alignment(), which the host owns; null to have the record
    // allocated (calloc) and freed by the run. A core built with
    // QUERN_ALLOCATE_RECORD 0 allocates nothing: given null, the run does
    // not start ("RECORD MEMORY MISSING"). Too small or misaligned memory
    // is refused, and so is memory that holds the record of a run still
    // going on (a host function starting a run in its caller's memory):
    // "RECORD MEMORY TOO SMALL", "... MISALIGNED", "... IN USE".
    void* record_memory;
    size_t record_memory_size;
    // The main program's arguments, which its ARG binds as a procedure's
    // does: main_arg_count values (at most the build's MAX_CALL_ARGS, 4 by
    // default; more: "TOO MANY MAIN ARGUMENTS") from main_args.
    const double* main_args;
    int32_t main_arg_count;
};

// The size and alignment of one run's record, as the build's limits make it.
size_t record_size();
size_t record_alignment();

// Runs the script the config's reader serves. A run that cannot start (a
// faulty config: a hook without an interval, a reader without its
// function, too many main arguments; record memory refused or not to be
// had; a script that cannot be read, faulty labels, a faulty main program
// or first token; the stop request set while the labels of a script past
// its first 64 KiB are scanned) is NOT_STARTED. Every report went to the console, which
// is flushed before run returns.
Outcome run(const Config& config);

#ifndef QUERN_NO_STDIO
// The same for the script in a file (the config's reader is not used). A
// path that is missing, not a regular file or cannot be opened is a run that
// cannot start. Not built for firmware without the standard streams.
Outcome run_file(const char* path, const Config& config);
#endif

// ---- Sessions ----------------------------------------------------------------
// A host that keeps a script loaded and calls its procedures when something
// happens (a button, a timer tick) opens a session: open_session runs the
// script's main program to its end and keeps its record, and with it the
// main program's variables; session_call then runs one procedure of the
// script at a time, exactly as if the main program had called it at its
// end: PROCEDURE and EXPOSE work on the main program's variables, a
// procedure without PROCEDURE shares them, RETURN gives the value, and the
// frames and limits are those of a call from the main program. Between
// calls nothing runs and nothing is allocated; close_session releases the
// record. Everything of a session is in its record: any number of sessions
// (and runs) go on at once, in any threads, each used by one thread at a
// time.

struct SessionRecord;
class Session;
Outcome close_session(Session& session);

// The host's handle of one session: declare it, open it, close it. It
// cannot be copied (a copy would outlive the session's closing); it can be
// moved, which leaves the handle moved from closed, and it closes its
// session when it goes away still open (a handle destroyed from a host
// function or hook of its own session's cannot close it: close_session's
// SESSION_BUSY).
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&& other) noexcept : record(other.record) { other.record = nullptr; }
    Session& operator=(Session&& other) noexcept {
        if (this != &other) {
            if (record) close_session(*this);
            record = other.record;
            other.record = nullptr;
        }
        return *this;
    }
    ~Session() {
        if (record) close_session(*this);
    }
    // Whether the session holds its record: opened, and not closed yet.
    bool is_open() const { return record != nullptr; }

private:
    friend struct SessionRecord;
    void* record = nullptr;
};

// Opens a session on the config, as run() would start a run (the record in
// the host's memory or allocated, and the same refusals: NOT_STARTED, the
// reason on the console and in the report, and no session), and runs the
// main program, which returns:
//   FINISHED   it ran to its end (or returned): the session takes calls;
//   EXITED     its EXIT ended the session: calls are refused (SESSION_ENDED),
//              as after an EXIT whose output was then found lost (ERROR);
//   ERROR, STOPPED, BUDGET_EXHAUSTED
//              it stopped where the report says; the session stays open,
//              with the variables as the main program left them;
//   SESSION_OPEN  the session was open already, and is left as it was.
// Every session that opened must be closed, whatever its outcome. The
// session keeps the config's reader (and the MemoryScript behind a memory
// reader, with its bytes), console, user pointer, host functions, hook,
// stop request and report pointer: they must outlive it. The step budget,
// the hook's interval and the stop request apply to the main program, and
// again to each call on its own.
Outcome open_session(Session& session, const Config& config);

// What a call in a session gave back.
struct CallResult {
    Outcome outcome;  // FINISHED when the procedure returned; EXITED (the session
                      // has ended), ERROR, STOPPED, BUDGET_EXHAUSTED; or a refusal
    bool has_value;   // the procedure's RETURN gave a value
    double value;     // that value; 0 when there is none
};

// Calls the script's procedure `name` (any case) with arg_count values
// (at most MAX_CALL_ARGS) from `args`, which its ARG binds. Its output goes
// to the console and the config's report, when there is one, tells how the
// call ended, as for a run (the high-water marks are the call's own).
// An error ends the call with its report, and leaves the session open: the
// main program's variables are as the failed statement left them (an
// exposed variable's value comes back only at a RETURN or the end of the
// procedure's text). EXIT ends the session (EXITED, with EXIT's value in
// the report; ERROR when the output was then found lost, CONSOLE WRITE
// FAILED, and the session has ended all the same). Refused before anything
// runs: NO_SESSION, SESSION_ENDED, SESSION_BUSY (from a host function or
// hook of this session's own), NOT_A_PROCEDURE (MAIN, the main program's
// name, is one: it runs again as a procedure, as a script's own call
// MAIN() does), BAD_ARGUMENTS.
CallResult session_call(Session& session, const char* name, const double* args = nullptr,
                        int32_t arg_count = 0);

// A procedure of one session's script, looked up once (when the host
// starts, so that a missing procedure shows then, not when its event
// fires) and called by it as often as the host likes.
struct ProcedureHandle {
    const void* session;  // the session's record it belongs to; null: none
    int32_t index;        // the procedure's place in the script
};

// Looks `name` up (any case) as session_call does: FINISHED with the
// handle, or NO_SESSION, SESSION_BUSY, NOT_A_PROCEDURE (the handle is then
// one that no call takes). Answers also after EXIT, until the session is
// closed.
Outcome find_procedure(const Session& session, const char* name, ProcedureHandle* handle);

// Calls the procedure a handle names, exactly as session_call calls it by
// name. A handle serves the session it came from while that stays open; a
// handle of another session, or none (find_procedure's refusal), is
// NOT_A_PROCEDURE. A session opened later, even in the same memory, needs
// its procedures looked up again: an old handle may name another text.
CallResult session_call(Session& session, ProcedureHandle procedure, const double* args = nullptr,
                        int32_t arg_count = 0);

// How a session took a request for a variable of its main program.
enum class VariableAccess : uint8_t {
    DONE,
    NO_SESSION,    // the session is not open
    SESSION_BUSY,  // the session is running: a host function or hook of its own asked
    BAD_NAME,      // not a name a script can give a variable (a letter or underscore, then
                   // letters, digits, underscores and single dots, not ending with a dot, at
                   // most as long as a name may be), or a keyword or built-in function's name
    NO_VARIABLE,   // (get_variable) the main program has no variable of that name
    TABLE_FULL,    // (set_variable) the main program's variables fill their table
};

// Reads the main program's variable `name` (any case) into *value. Open
// sessions answer also after EXIT, until they are closed.
VariableAccess get_variable(const Session& session, const char* name, double* value);

// Gives the main program's variable `name` (any case) the value, creating
// it when it does not exist.
VariableAccess set_variable(Session& session, const char* name, double value);

// Releases the session's record (freed when it was allocated; host memory
// may then take another run or session) and closes the handle. Returns
// FINISHED, or NO_SESSION when it is not open, or SESSION_BUSY when a host
// function or hook of the session's own asks (nothing is closed).
Outcome close_session(Session& session);

// A script held in memory (a byte array in flash, say): point a Reader at
// `size` bytes through a MemoryScript, which must outlive every run that
// uses the reader. Any number of runs, in any threads, may use one at once:
// the reader only reads the bytes. A run or session over a negative size,
// or over null bytes with a size above 0, does not start ("SCRIPT SIZE
// NEGATIVE", "SCRIPT BYTES MISSING").
struct MemoryScript {
    const char* bytes;
    int32_t size;
};

Reader memory_reader(MemoryScript& script, const char* bytes, int32_t size);

}  // namespace quern
