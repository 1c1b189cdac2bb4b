/* quern: an interpreter for a small numbers-only REXX dialect.
 *
 * The whole embedding interface, in C (C99 or later; it compiles as C++
 * too, and quern.hpp builds a C++ layer over it). A host fills a
 * quern_config (where the script's bytes come from, where output goes and
 * input comes from, how far a run may go) and calls quern_run(). Each run
 * lives in one record allocated when it starts and released when it ends;
 * nothing is shared between runs. A session (quern_open_session) keeps its
 * record from its opening to its closing, so that the host can call the
 * script's procedures in between.
 *
 * Every structure here may be zero-filled to start with ({0} in C, {} in
 * C++): a zero field means "none" or "no bound" wherever that makes sense.
 */
#ifndef QUERN_H
#define QUERN_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

/* The limits and the record's size of the build this header was installed
 * with (written by the build; absent only while the build measures them). */
#ifndef QUERN_BUILD_SETTINGS_PROBE
#include "quern_config.h"
#else
/* The probe measures the core with the core's own settings. */
#include "base/config.h"
#define QUERN_LIMIT_MAX_NAME_LENGTH QUERN_MAX_NAME_LENGTH
#define QUERN_LIMIT_MAX_CALL_FRAMES QUERN_MAX_CALL_FRAMES
#define QUERN_LIMIT_MAX_CALL_ARGS QUERN_MAX_CALL_ARGS
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- The script ----------------------------------------------------------
 * Where a script's bytes come from. read copies bytes of the script, from
 * byte `offset` on (0 or more), into the buffer, at most `size` of them
 * (size is at least 1), and returns how many it copied: from 1 to size
 * (fewer than asked is fine: a page, a block of flash), 0 when the script
 * ends at or before `offset`, or QUERN_READ_ERROR (any negative value) when
 * it cannot read. It keeps no place of its own: the core asks for whatever
 * offset it needs, in any order, and keeps its place in its record, so one
 * reader serves any number of runs, sessions and threads at once (its read
 * must then be safe to call from them all). The core splits the bytes into
 * lines itself.
 *
 * The script is read more than once (every procedure's text at its calls,
 * and again to find where an error stood for the report), so the reader
 * must give the same bytes at the same offsets for the whole run. A
 * failure, more bytes than asked, or nothing where an earlier read found
 * bytes ends the run with "SCRIPT READ ERROR" (before it starts, or at the
 * call whose procedure was being read); a script with a byte at offset
 * 2^31 - 1 or beyond, with "SCRIPT TOO LARGE". A reader without its read
 * function is refused before the run starts ("SCRIPT READER INCOMPLETE"). */
typedef struct quern_reader {
    int32_t (*read)(void* context, int32_t offset, char* buffer, int32_t size);
    void* context;
} quern_reader;

#define QUERN_READ_ERROR (-1)

/* A script held in memory (a byte array in flash, say): point a reader at
 * `size` bytes through a quern_memory_script, which must outlive every run
 * that uses the reader. Any number of runs, in any threads, may use one at
 * once: the reader only reads the bytes. A run or session over a negative
 * size, or over null bytes with a size above 0, does not start ("SCRIPT
 * SIZE NEGATIVE", "SCRIPT BYTES MISSING"). */
typedef struct quern_memory_script {
    const char* bytes;
    int32_t size;
} quern_memory_script;

quern_reader quern_memory_reader(quern_memory_script* script, const char* bytes, int32_t size);

/* ---- The console ----------------------------------------------------------
 * Where everything a run writes goes (SAY lines, error reports), and where
 * PULL reads from. read_char returns the next input byte, or -1 at the end
 * of input. A null function is allowed: no output, nothing to flush, no
 * input. write and flush return false when the bytes could not be
 * delivered (a full disk, a closed pipe): the run then ends with "REXX
 * ERROR: CONSOLE WRITE FAILED" (outcome QUERN_ERROR, the message in the
 * report only) and writes nothing more. */
typedef struct quern_console {
    bool (*write)(void* context, const char* text, size_t length);
    bool (*flush)(void* context);
    int (*read_char)(void* context);
    void* context;
} quern_console;

/* ---- Host functions ---------------------------------------------------------
 * A script calls a host function as it calls a procedure, in an expression
 * or as a statement, with up to QUERN_LIMIT_MAX_CALL_ARGS arguments, each an
 * arithmetic expression. A name is looked up among the script's own
 * procedures first (a label shadows a host function), then among the
 * host's functions. */

/* What a host function gives back. */
typedef enum quern_host_result {
    QUERN_HOST_VALUE,          /* *result holds the value */
    QUERN_HOST_NO_VALUE,       /* nothing, like a procedure's bare RETURN: in an
                                  expression the run ends with "NO RETURN VALUE NAME" */
    QUERN_HOST_BAD_ARGUMENTS,  /* a call it does not take: "BAD FUNCTION ARGUMENTS NAME" */
    QUERN_HOST_BAD_ARGUMENT,   /* an argument outside its domain: "BAD FUNCTION ARGUMENT NAME" */
    QUERN_HOST_REFUSED         /* the handler's own reason, written into call->refusal:
                                  the run ends with it as a runtime error ("SENSOR NOT READY") */
} quern_host_result;

/* A refusal's text: at most QUERN_HOST_REFUSAL_SIZE - 1 characters (more are cut). */
#define QUERN_HOST_REFUSAL_SIZE 64

/* What a handler is handed besides its arguments. */
typedef struct quern_host_call {
    void* user;     /* the config's user pointer */
    void* data;     /* the pointer registered with this function */
    char* refusal;  /* QUERN_HOST_REFUSAL_SIZE bytes, for QUERN_HOST_REFUSED */
} quern_host_call;

/* A handler must return (and not longjmp out): a run cannot be unwound
 * through, and its record would not be released. In C++ the type says
 * noexcept, so a handler that may throw cannot be registered. */
#ifdef __cplusplus
#define QUERN_NOEXCEPT noexcept
#else
#define QUERN_NOEXCEPT
#endif
typedef quern_host_result (*quern_host_handler)(const double* args, int count, double* result,
                                                quern_host_call* call) QUERN_NOEXCEPT;

/* One function of the table. The name is held in the row (register_function
 * copies it), so it need not outlive the call that registered it. */
typedef struct quern_host_function {
    char name[QUERN_LIMIT_MAX_NAME_LENGTH + 1];  /* as registered; scripts call it in any case */
    uint8_t min_args;  /* calls with fewer or more arguments are refused */
    uint8_t max_args;  /* ("BAD FUNCTION ARGUMENTS NAME") before the handler runs */
    quern_host_handler handler;
    void* data;        /* handed to the handler as call->data */
} quern_host_function;

/* The host's table of functions, in storage of its own (nothing is
 * allocated): point `rows` at an array of `capacity` rows, count 0. A run
 * checks the table before it starts, also one filled without
 * quern_register_function, and does not start when a count is below 0 or
 * above the capacity ("HOST FUNCTION COUNT OUT OF RANGE"), rows are missing
 * ("... ROWS MISSING"), or a row is one quern_register_function refuses: a
 * faulty, reserved or repeated name ("... NAME FAULTY"), no handler ("...
 * HANDLER MISSING"), faulty argument counts ("... ARGUMENT COUNTS
 * FAULTY"). */
typedef struct quern_host_functions {
    quern_host_function* rows;
    int capacity;
    int count;
} quern_host_functions;

typedef enum quern_registration {
    QUERN_REGISTERED,
    QUERN_BAD_NAME,        /* null, empty, longer than a name may be, or not a letter
                              or underscore followed by letters, digits and underscores */
    QUERN_RESERVED_NAME,   /* a keyword, a built-in function's name, or MAIN (the
                              main program's own name) */
    QUERN_DUPLICATE_NAME,  /* registered already (names compare in any case) */
    QUERN_TABLE_FULL,      /* the table has no room left, or is no table (null) */
    QUERN_NO_HANDLER,      /* the handler is null */
    QUERN_BAD_COUNTS       /* min_args > max_args, or max_args above the call limit */
} quern_registration;

/* Adds a function to the table, its name copied into the row; anything but
 * QUERN_REGISTERED leaves the table as it was. `data` is the handler's own
 * (a device, a channel number), handed to it at every call. */
quern_registration quern_register_function(quern_host_functions* table, const char* name, int min_args,
                                           int max_args, quern_host_handler handler, void* data);

/* ---- Hook, stop request, outcome and report ----------------------------------- */

/* Called every hook_interval statements and loop passes; returning false
 * stops the run ("REXX ERROR: STOPPED BY HOST"). */
typedef bool (*quern_hook)(void* user);

/* A flag the host may set at any time, from an interrupt or signal handler
 * or another thread, with quern_request_stop: the run stops at its next
 * statement or loop pass ("REXX ERROR: STOPPED BY HOST"). */
typedef struct quern_stop_flag {
    volatile int32_t requested;
} quern_stop_flag;

/* Sets (true) or clears (false) the flag: one store of a word, safe in a
 * signal handler, atomic where the compiler offers atomics. */
static inline void quern_request_stop(quern_stop_flag* flag, bool stop) {
#if defined(__GNUC__) || defined(__clang__)
    __atomic_store_n(&flag->requested, stop ? 1 : 0, __ATOMIC_RELAXED);
#else
    flag->requested = stop ? 1 : 0;
#endif
}

/* How a run, a session's main program or one of its calls ended. */
typedef enum quern_outcome {
    QUERN_FINISHED,          /* the main program (or the procedure) ran to its end, or returned */
    QUERN_EXITED,            /* by EXIT, whose value is in the report's exit_value */
    QUERN_ERROR,             /* an error was reported during the run */
    QUERN_STOPPED,           /* the hook returned false or the stop request was set */
    QUERN_BUDGET_EXHAUSTED,  /* the step budget ran out */
    QUERN_NOT_STARTED        /* the config, the record memory or the script kept the
                                run from starting (the reason went to the console) */
} quern_outcome;

/* The enumerator's name without its prefix ("FINISHED",
 * "BUDGET_EXHAUSTED"), for a host's messages; "UNKNOWN" for a value that
 * is none of them. */
const char* quern_outcome_name(quern_outcome outcome);

/* Room for a procedure's name in the report: the longest name a build
 * allows and its terminator. */
#define QUERN_REPORT_NAME_SIZE (QUERN_LIMIT_MAX_NAME_LENGTH + 1)

/* One call in progress, in the report's chain. */
typedef struct quern_report_call {
    char procedure[QUERN_REPORT_NAME_SIZE];  /* in upper case; "MAIN": the main program */
    int32_t file_line;                       /* where that procedure stood, 0 when unknown */
} quern_report_call;

/* What a run did, filled in when it ends (if the host asks for it). */
typedef struct quern_run_report {
    quern_outcome outcome;        /* what the run returned */
    int32_t exit_value;           /* EXIT's value (any int32_t); 0 when the run did not exit, and for
                                     EXIT beyond the signed 32-bit range or NaN (as EXIT 0) */
    char message[160];            /* the error report without its line end; "" after a normal end or EXIT */
    int32_t line;                 /* where a runtime or lexical error stood (from 1); 0 when none: */
    int32_t column;               /* as the message gives it, in the procedure's text without comments */
    int32_t deepest_nesting;      /* most statements in progress at once */
    int32_t deepest_expression;   /* most parentheses, signs and argument lists open at once */
    int32_t deepest_call;         /* most calls in progress below the main program */
    int32_t most_variables;       /* most variables one frame's table held */
    /* Where the error stood in the script file, for a host that points at
     * the source: the token the run was at when it failed (for a lexical
     * error, the offending character); where the run stood when the host
     * stopped it or its budget ran out (the statement or loop pass about to
     * run); the refused label when the labels kept the run from starting.
     * "" and 0 after a normal end or EXIT, and where no place is known (the
     * script could not be read; a main program too large). When only the
     * procedure's text could not be read again to find the line, the
     * procedure is named and the line and column are 0. */
    char procedure[QUERN_REPORT_NAME_SIZE];  /* its procedure in upper case ("MAIN": the main
                                                program); a refused label's name */
    int32_t file_line;                       /* the line in the file, every line counted
                                                (comments too), from 1 */
    int32_t file_column;                     /* the column in that line where the token starts,
                                                in bytes, from 1 */
    /* The calls in progress where the error stood, innermost first: calls[0]
     * is the procedure above (its name and file line, as procedure and
     * file_line give them), calls[1] the one that called it, and so on to
     * the main program, each with the line of the call it is making. 0 calls
     * where no place is known. */
    int32_t call_count;
    quern_report_call calls[QUERN_LIMIT_MAX_CALL_FRAMES];
} quern_run_report;

/* ---- Running ------------------------------------------------------------------- */

typedef struct quern_config {
    quern_reader reader;
    quern_console console;
    /* Statements and loop passes the run may take; past them it ends with
     * "REXX ERROR: STEP BUDGET EXHAUSTED". 0 means no bound. */
    uint64_t step_budget;
    /* The host's own pointer, handed back to its callbacks. */
    void* user;
    /* The host's functions, or null. */
    const quern_host_functions* functions;
    /* A hook called every hook_interval (at least 1) steps, or null. */
    quern_hook hook;
    uint32_t hook_interval;
    /* The host's stop request, or null when it has none. */
    const quern_stop_flag* stop_request;
    /* Filled in when the run ends, or null. */
    quern_run_report* report;
    /* Where the run's record goes: at least quern_record_size() bytes,
     * aligned to quern_record_alignment(), which the host owns; null to have
     * the record allocated (calloc) and freed by the run. A core built with
     * QUERN_ALLOCATE_RECORD 0 allocates nothing: given null, the run does not
     * start ("RECORD MEMORY MISSING"). Too small or misaligned memory is
     * refused, and so is memory that holds the record of a run still going
     * on (a host function starting a run in its caller's memory): "RECORD
     * MEMORY TOO SMALL", "... MISALIGNED", "... IN USE". */
    void* record_memory;
    size_t record_memory_size;
    /* The main program's arguments, which its ARG binds as a procedure's
     * does: main_arg_count values (at most the call limit; more: "TOO MANY
     * MAIN ARGUMENTS") from main_args. */
    const double* main_args;
    int32_t main_arg_count;
} quern_config;

/* The size and alignment of one run's record, as the build's limits make it
 * (QUERN_RECORD_SIZE and QUERN_RECORD_ALIGNMENT in quern_config.h). */
size_t quern_record_size(void);
size_t quern_record_alignment(void);

/* Runs the script the config's reader serves. A run that cannot start (a
 * faulty config: a hook without an interval, a reader without its
 * function, too many main arguments, a faulty host function table or
 * memory script; record memory refused or not to be had; a script that
 * cannot be read, faulty labels, a faulty main program or first token; the
 * stop request set while the labels of a script past its first 64 KiB are
 * scanned) is QUERN_NOT_STARTED. Every report went to the console, which
 * is flushed before quern_run returns. */
quern_outcome quern_run(const quern_config* config);

#ifndef QUERN_NO_STDIO
/* The same for the script in a file (the config's reader is not used). A
 * path that is missing, not a regular file or cannot be opened is a run
 * that cannot start. Not built for firmware without the standard streams. */
quern_outcome quern_run_file(const char* path, const quern_config* config);
#endif

/* ---- Sessions --------------------------------------------------------------------
 * A host that keeps a script loaded and calls its procedures when something
 * happens (a button, a timer tick) opens a session: quern_open_session runs
 * the script's main program to its end and keeps its record, and with it
 * the main program's variables; quern_session_call then runs one procedure
 * of the script at a time, exactly as if the main program had called it at
 * its end: PROCEDURE and EXPOSE work on the main program's variables, a
 * procedure without PROCEDURE shares them, RETURN gives the value, and the
 * frames and limits are those of a call from the main program. Between
 * calls nothing runs and nothing is allocated; quern_close_session releases
 * the record. Everything of a session is in its record: any number of
 * sessions (and runs) go on at once, in any threads, each used by one
 * thread at a time. */

/* The host's handle of one session: zero-filled, it is closed. */
typedef struct quern_session {
    void* record;  /* the core's; null while closed */
} quern_session;

/* Why a session did not take what the host asked: nothing ran, nothing
 * changed (no output, the report untouched). */
typedef enum quern_refusal {
    QUERN_ACCEPTED,         /* not refused: the outcome tells how it went */
    QUERN_NO_SESSION,       /* the session is not open: never opened, its opening failed, or closed */
    QUERN_SESSION_OPEN,     /* quern_open_session on a session that is open already */
    QUERN_SESSION_ENDED,    /* EXIT ended the session: it takes no more calls */
    QUERN_SESSION_BUSY,     /* the session is running: a host function or hook of its own used it */
    QUERN_NOT_A_PROCEDURE,  /* no procedure of the script has the name (a built-in, a host function,
                               no label of that name, null, or longer than a name may be), or the
                               handle is none of this session's */
    QUERN_BAD_ARGUMENTS     /* more arguments than a call takes, a negative count, or null values */
} quern_refusal;

/* The enumerator's name without its prefix ("ACCEPTED", "SESSION_BUSY");
 * "UNKNOWN" for a value that is none of them. */
const char* quern_refusal_name(quern_refusal refusal);

/* What a session did with a request to open it or to call a procedure. */
typedef struct quern_call_result {
    quern_refusal refusal;  /* QUERN_ACCEPTED, or why nothing ran */
    quern_outcome outcome;  /* when accepted: how the main program or the call ended
                               (QUERN_NOT_STARTED when refused) */
    bool has_value;         /* the procedure's RETURN gave a value */
    double value;           /* that value; 0 when there is none */
} quern_call_result;

/* Opens a session on the config, as quern_run would start a run (the
 * record in the host's memory or allocated, and the same refusals:
 * QUERN_NOT_STARTED, the reason on the console and in the report, and no
 * session), and runs the main program, whose outcome tells:
 *   QUERN_FINISHED  it ran to its end (or returned): the session takes calls;
 *   QUERN_EXITED    its EXIT ended the session: calls are refused
 *                   (QUERN_SESSION_ENDED), as after an EXIT whose output was
 *                   then found lost (QUERN_ERROR);
 *   QUERN_ERROR, QUERN_STOPPED, QUERN_BUDGET_EXHAUSTED
 *                   it stopped where the report says; the session stays open,
 *                   with the variables as the main program left them.
 * Refused (QUERN_SESSION_OPEN) when the session is open already, which is
 * left as it was. Every session that opened must be closed, whatever its
 * outcome. The session keeps the config's reader (and the memory script
 * behind a memory reader, with its bytes), console, user pointer, host
 * functions, hook, stop request and report pointer: they must outlive it.
 * The step budget, the hook's interval and the stop request apply to the
 * main program, and again to each call on its own. */
quern_call_result quern_open_session(quern_session* session, const quern_config* config);

/* Calls the script's procedure `name` (any case) with arg_count values (at
 * most the call limit) from `args`, which its ARG binds. Its output goes to
 * the console and the config's report, when there is one, tells how the
 * call ended, as for a run (the high-water marks are the call's own). An
 * error ends the call with its report, and leaves the session open: the
 * main program's variables are as the failed statement left them (an
 * exposed variable's value comes back only at a RETURN or the end of the
 * procedure's text). EXIT ends the session (QUERN_EXITED, with EXIT's value
 * in the report; QUERN_ERROR when the output was then found lost, CONSOLE
 * WRITE FAILED, and the session has ended all the same). Refused before
 * anything runs: QUERN_NO_SESSION, QUERN_SESSION_ENDED, QUERN_SESSION_BUSY
 * (from a host function or hook of this session's own),
 * QUERN_NOT_A_PROCEDURE (MAIN, the main program's name, is one: it runs
 * again as a procedure, as a script's own call MAIN() does),
 * QUERN_BAD_ARGUMENTS. */
quern_call_result quern_session_call(quern_session* session, const char* name, const double* args,
                                     int32_t arg_count);

/* A procedure of one session's script, looked up once (when the host
 * starts, so that a missing procedure shows then, not when its event
 * fires) and called by it as often as the host likes. */
typedef struct quern_procedure {
    const void* session;  /* the session's record it belongs to; null: none */
    int32_t index;        /* the procedure's place in the script */
} quern_procedure;

/* Looks `name` up (any case) as quern_session_call does: QUERN_ACCEPTED
 * with the handle, or QUERN_NO_SESSION, QUERN_SESSION_BUSY,
 * QUERN_NOT_A_PROCEDURE (the handle is then one that no call takes).
 * Answers also after EXIT, until the session is closed. */
quern_refusal quern_find_procedure(const quern_session* session, const char* name, quern_procedure* procedure);

/* Calls the procedure a handle names, exactly as quern_session_call calls
 * it by name. A handle serves the session it came from while that stays
 * open; a handle of another session, or none, is QUERN_NOT_A_PROCEDURE. A
 * session opened later, even in the same memory, needs its procedures
 * looked up again: an old handle may name another text. */
quern_call_result quern_session_call_procedure(quern_session* session, quern_procedure procedure,
                                               const double* args, int32_t arg_count);

/* How a session took a request for a variable of its main program. */
typedef enum quern_variable_access {
    QUERN_VARIABLE_DONE,
    QUERN_VARIABLE_NO_SESSION,    /* the session is not open */
    QUERN_VARIABLE_SESSION_BUSY,  /* the session is running: a host function or hook of its own asked */
    QUERN_VARIABLE_BAD_NAME,      /* not a name a script can give a variable (a letter or underscore,
                                     then letters, digits, underscores and single dots, not ending
                                     with a dot, at most as long as a name may be), or a keyword or
                                     built-in function's name */
    QUERN_VARIABLE_MISSING,       /* (get) the main program has no variable of that name */
    QUERN_VARIABLE_TABLE_FULL     /* (set) the main program's variables fill their table */
} quern_variable_access;

/* Reads the main program's variable `name` (any case) into *value. Open
 * sessions answer also after EXIT, until they are closed. */
quern_variable_access quern_get_variable(const quern_session* session, const char* name, double* value);

/* Gives the main program's variable `name` (any case) the value, creating
 * it when it does not exist. */
quern_variable_access quern_set_variable(quern_session* session, const char* name, double value);

/* Releases the session's record (freed when it was allocated; host memory
 * may then take another run or session) and closes the handle. Returns
 * QUERN_ACCEPTED, or QUERN_NO_SESSION when it is not open, or
 * QUERN_SESSION_BUSY when a host function or hook of the session's own
 * asks (nothing is closed). */
quern_refusal quern_close_session(quern_session* session);

#ifdef __cplusplus
}
#endif

#endif /* QUERN_H */
