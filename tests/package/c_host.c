/* A host in C (C99, pedantic) built against the installed package: the
 * whole C interface as firmware written in C uses it.
 * - a run from memory with host functions, whose registered names are
 *   copied, and whose tables are checked before the run;
 * - a reader of its own that gives a byte at a time, and readers outside
 *   their contract (a failure, more bytes than asked);
 * - the stop flag, the step budget, EXIT's value beyond 32 bits;
 * - the record in static storage sized by quern_config.h;
 * - the report's chain of calls;
 * - a session: calls by name and by handle, refusals apart from outcomes,
 *   variables, closing.
 * Exits 0 when every case holds, 1 otherwise (naming the cases that failed). */
#include <quern.h>

#include <stdio.h>
#include <string.h>

static int failures = 0;

static void expect(bool holds, const char* what) {
    if (holds) return;
    printf("FAILED: %s\n", what);
    failures++;
}

/* A console that keeps what the run wrote. */
typedef struct {
    char text[512];
    size_t length;
} Output;

static bool keep(void* context, const char* text, size_t length) {
    Output* output = (Output*)context;
    if (output->length + length >= sizeof output->text) return false;
    memcpy(output->text + output->length, text, length);
    output->length += length;
    output->text[output->length] = '\0';
    return true;
}

typedef struct {
    quern_outcome outcome;
    quern_run_report report;
    Output output;
} Run;

static quern_config config_for(Run* run, quern_memory_script* script, const char* text) {
    quern_config config;
    memset(&config, 0, sizeof config);
    memset(run, 0, sizeof *run);
    config.reader = quern_memory_reader(script, text, (int32_t)strlen(text));
    config.console.write = keep;
    config.console.context = &run->output;
    config.report = &run->report;
    return config;
}

static void run_text(Run* run, const char* text) {
    quern_memory_script script;
    quern_config config = config_for(run, &script, text);
    run->outcome = quern_run(&config);
}

static quern_host_result scaled(const double* args, int count, double* result, quern_host_call* call) {
    (void)count;
    *result = args[0] * *(const double*)call->data;
    return QUERN_HOST_VALUE;
}

static quern_host_result not_ready(const double* args, int count, double* result, quern_host_call* call) {
    (void)args, (void)count, (void)result;
    strcpy(call->refusal, "SENSOR NOT READY");
    return QUERN_HOST_REFUSED;
}

static void check_host_functions(void) {
    static const double factor = 3;
    quern_host_function rows[2];
    quern_host_functions table = {rows, 2, 0};
    char name[16];
    strcpy(name, "scaled");
    expect(quern_register_function(&table, name, 1, 1, scaled, (void*)&factor) == QUERN_REGISTERED,
           "a function registers");
    strcpy(name, "clobbered");
    expect(quern_register_function(&table, "sensor", 0, 0, not_ready, NULL) == QUERN_REGISTERED &&
               quern_register_function(&table, "SCALED", 1, 1, scaled, NULL) == QUERN_DUPLICATE_NAME &&
               quern_register_function(&table, "main", 0, 0, scaled, NULL) == QUERN_RESERVED_NAME &&
               quern_register_function(&table, NULL, 0, 0, scaled, NULL) == QUERN_BAD_NAME &&
               quern_register_function(NULL, "other", 0, 0, scaled, NULL) == QUERN_TABLE_FULL &&
               quern_register_function(&table, "other", 0, 0, scaled, NULL) == QUERN_TABLE_FULL,
           "registrations are refused as the header says");

    Run run;
    quern_memory_script script;
    quern_config config = config_for(&run, &script, "say scaled(14)\nsay sensor()\n");
    config.functions = &table;
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_ERROR && strcmp(run.output.text, "42\nREXX ERROR:<3,1> SENSOR NOT READY\n") == 0,
           "host functions answer by the names registered, which the table keeps");

    /* A table the host filled by hand is checked before the run. */
    quern_host_functions faulty = {rows, 2, 3};
    config = config_for(&run, &script, "say 'never'\n");
    config.functions = &faulty;
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_NOT_STARTED &&
               strcmp(run.report.message, "REXX ERROR: HOST FUNCTION COUNT OUT OF RANGE") == 0,
           "a count above the capacity is refused");
    faulty.count = 2;
    rows[1].name[0] = '\0';
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_NOT_STARTED && strcmp(run.report.message, "REXX ERROR: HOST FUNCTION NAME FAULTY") == 0,
           "a row without a name is refused");
    strcpy(rows[1].name, "sensor");
    rows[1].handler = NULL;
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_NOT_STARTED &&
               strcmp(run.report.message, "REXX ERROR: HOST FUNCTION HANDLER MISSING") == 0,
           "a row without a handler is refused");
}

/* A reader over a string that gives `piece` bytes at most, or lies. */
typedef struct {
    const char* text;
    int32_t piece;
    int32_t lie; /* returned instead of the bytes when not 0 */
} Pieces;

static int32_t read_pieces(void* context, int32_t offset, char* buffer, int32_t size) {
    const Pieces* pieces = (const Pieces*)context;
    int32_t length = (int32_t)strlen(pieces->text);
    int32_t given;
    if (pieces->lie) return pieces->lie;
    if (offset >= length) return 0;
    given = length - offset;
    if (given > size) given = size;
    if (given > pieces->piece) given = pieces->piece;
    memcpy(buffer, pieces->text + offset, (size_t)given);
    return given;
}

static int32_t endless(void* context, int32_t offset, char* buffer, int32_t size) {
    int32_t i;
    (void)context, (void)offset;
    for (i = 0; i < size; i++) buffer[i] = i % 32 == 31 ? '\n' : ' ';
    return size;
}

static void check_readers(void) {
    static const char text[] = "say 'one'\nsay two()\nexit\ntwo:\nreturn 2\n";
    Pieces bytewise = {text, 1, 0};
    Run run;
    quern_memory_script script;
    quern_config config = config_for(&run, &script, "");
    config.reader.read = read_pieces;
    config.reader.context = &bytewise;
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_EXITED && strcmp(run.output.text, "one\n2\n") == 0,
           "a reader that gives a byte at a time");

    {
        /* A failure, and more bytes than asked. */
        static const int32_t lies[] = {QUERN_READ_ERROR, 100000};
        size_t i;
        for (i = 0; i < sizeof lies / sizeof lies[0]; i++) {
            Pieces liar = {text, 64, 0};
            liar.lie = lies[i];
            config = config_for(&run, &script, "");
            config.reader.read = read_pieces;
            config.reader.context = &liar;
            run.outcome = quern_run(&config);
            expect(run.outcome == QUERN_NOT_STARTED &&
                       strcmp(run.output.text, "REXX ERROR: SCRIPT READ ERROR\n") == 0,
                   "a failing reader, or one that gives more than asked, is a read error");
        }
    }

    config = config_for(&run, &script, "");
    config.reader = quern_memory_reader(&script, NULL, 10);
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_NOT_STARTED && strcmp(run.report.message, "REXX ERROR: SCRIPT BYTES MISSING") == 0,
           "null bytes with a size are refused");
    config.reader = quern_memory_reader(&script, text, -1);
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_NOT_STARTED && strcmp(run.report.message, "REXX ERROR: SCRIPT SIZE NEGATIVE") == 0,
           "a negative size is refused");
    config.reader = quern_memory_reader(NULL, text, 5);
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_NOT_STARTED, "a memory reader over no script is refused");
    {
        /* A reader that never finds the script's end: the stop flag ends
         * the label scan, past its first 64 KiB. */
        quern_stop_flag stop = {0};
        config = config_for(&run, &script, "");
        config.reader.read = endless;
        config.reader.context = NULL;
        config.stop_request = &stop;
        quern_request_stop(&stop, true);
        run.outcome = quern_run(&config);
        expect(run.outcome == QUERN_NOT_STARTED && strcmp(run.report.message, "REXX ERROR: STOPPED BY HOST") == 0,
               "the stop flag ends the scan of a script without end");
    }
    config.reader.read = NULL;
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_NOT_STARTED && strcmp(run.report.message, "REXX ERROR: SCRIPT READER INCOMPLETE") == 0,
           "a reader without its function is refused");
    expect(quern_run(NULL) == QUERN_NOT_STARTED, "no config is a run that does not start");
}

static void check_bounds_and_exit(void) {
    static uint64_t record[QUERN_RECORD_WORDS];
    quern_stop_flag stop = {0};
    Run run;
    quern_memory_script script;
    quern_config config = config_for(&run, &script, "do forever\nend\n");
    config.record_memory = record;
    config.record_memory_size = sizeof record;
    config.stop_request = &stop;
    quern_request_stop(&stop, true);
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_STOPPED && strcmp(run.report.message, "REXX ERROR: STOPPED BY HOST") == 0,
           "the stop flag stops a run in static storage");
    quern_request_stop(&stop, false);
    config.step_budget = 50;
    run.outcome = quern_run(&config);
    expect(run.outcome == QUERN_BUDGET_EXHAUSTED, "the step budget bounds a run");
    expect(sizeof record >= quern_record_size() && quern_record_alignment() <= 8,
           "quern_config.h sizes the record");

    {
        static const struct {
            const char* script;
            int32_t exit_value;
        } exits[] = {
            {"exit 0 - 5\n", -5},          {"exit 2147483647\n", 2147483647},
            {"exit 2147483648\n", 0},      {"exit 1E10\n", 0},
            {"exit 0 - 2147483648\n", -2147483647 - 1},
        };
        size_t i;
        for (i = 0; i < sizeof exits / sizeof exits[0]; i++) {
            run_text(&run, exits[i].script);
            expect(run.outcome == QUERN_EXITED && run.report.exit_value == exits[i].exit_value,
                   "EXIT's value beyond the signed 32-bit range is 0, within it itself");
        }
    }
}

static void check_report(void) {
    Run run;
    run_text(&run, "x = outer(2)\nexit\nouter: procedure\n  arg n\n  return inner(n)\ninner: procedure\n"
                   "  arg n\n  return n / 0\n");
    expect(run.outcome == QUERN_ERROR && run.report.call_count == 3 &&
               strcmp(run.report.calls[0].procedure, "INNER") == 0 && run.report.calls[0].file_line == 8 &&
               strcmp(run.report.calls[1].procedure, "OUTER") == 0 && run.report.calls[1].file_line == 5 &&
               strcmp(run.report.calls[2].procedure, "MAIN") == 0 && run.report.calls[2].file_line == 1,
           "the report gives the chain of calls, innermost first");
    expect(strcmp(quern_outcome_name(QUERN_BUDGET_EXHAUSTED), "BUDGET_EXHAUSTED") == 0 &&
               strcmp(quern_outcome_name((quern_outcome)77), "UNKNOWN") == 0 &&
               strcmp(quern_refusal_name(QUERN_SESSION_ENDED), "SESSION_ENDED") == 0,
           "outcomes and refusals are named");
}

static void check_session(void) {
    static const char text[] =
        "count = 0\n"
        "tick:\n"
        "  count = count + 1\n"
        "  return count\n"
        "stop:\n"
        "  exit 3\n";
    quern_session session = {0};
    quern_procedure tick;
    quern_call_result result;
    double count = 0;
    Run run;
    quern_memory_script script;
    quern_config config = config_for(&run, &script, text);

    result = quern_session_call(&session, "tick", NULL, 0);
    expect(result.refusal == QUERN_NO_SESSION && result.outcome == QUERN_NOT_STARTED,
           "a session never opened refuses calls");
    result = quern_open_session(&session, &config);
    expect(result.refusal == QUERN_ACCEPTED && result.outcome == QUERN_FINISHED, "a session opens");
    expect(quern_open_session(&session, &config).refusal == QUERN_SESSION_OPEN, "opening twice is refused");
    expect(quern_find_procedure(&session, "TICK", &tick) == QUERN_ACCEPTED, "a procedure is found");
    result = quern_session_call_procedure(&session, tick, NULL, 0);
    result = quern_session_call(&session, "tick", NULL, 0);
    expect(result.refusal == QUERN_ACCEPTED && result.outcome == QUERN_FINISHED && result.has_value &&
               result.value == 2,
           "calls by handle and by name");
    expect(quern_session_call(&session, "nosuch", NULL, 0).refusal == QUERN_NOT_A_PROCEDURE &&
               quern_session_call(&session, "tick", NULL, -1).refusal == QUERN_BAD_ARGUMENTS,
           "misuse is refused");
    expect(quern_set_variable(&session, "count", 40) == QUERN_VARIABLE_DONE &&
               quern_session_call(&session, "tick", NULL, 0).value == 41 &&
               quern_get_variable(&session, "count", &count) == QUERN_VARIABLE_DONE && count == 41 &&
               quern_get_variable(&session, "nothing", &count) == QUERN_VARIABLE_MISSING,
           "the main program's variables are read and set");
    result = quern_session_call(&session, "stop", NULL, 0);
    expect(result.refusal == QUERN_ACCEPTED && result.outcome == QUERN_EXITED && run.report.exit_value == 3,
           "EXIT ends the session");
    expect(quern_session_call(&session, "tick", NULL, 0).refusal == QUERN_SESSION_ENDED,
           "calls after EXIT are refused");
    expect(quern_close_session(&session) == QUERN_ACCEPTED && session.record == NULL &&
               quern_close_session(&session) == QUERN_NO_SESSION,
           "a session closes once");
}

int main(void) {
    check_host_functions();
    check_readers();
    check_bounds_and_exit();
    check_report();
    check_session();
    if (failures == 0) printf("c host: every case holds\n");
    return failures == 0 ? 0 : 1;
}
