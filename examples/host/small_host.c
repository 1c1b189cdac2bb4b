/* A complete small host in C: a script from memory, two functions of the
 * host's own, a hook that could feed a watchdog, and the run's report. */
#include <stdio.h>

#include "quern.h"

static const char SCRIPT[] =
    "do i = 1 to 3\n"
    "  led(i, i // 2)\n"
    "end\n"
    "say 'twice 21 is' twice(21)\n";

static quern_host_result led(const double* args, int count, double* result, quern_host_call* call) {
    (void)count, (void)result, (void)call;
    printf("led %g %s\n", args[0], args[1] != 0 ? "on" : "off");
    return QUERN_HOST_NO_VALUE; /* a statement: it gives nothing */
}

static quern_host_result twice(const double* args, int count, double* result, quern_host_call* call) {
    (void)count, (void)call;
    *result = 2 * args[0];
    return QUERN_HOST_VALUE;
}

static int hook_calls = 0;

static bool feed_watchdog(void* user) {
    (void)user;
    hook_calls++;
    return true; /* false would stop the run: "REXX ERROR: STOPPED BY HOST" */
}

static bool write(void* context, const char* text, size_t length) {
    (void)context;
    return fwrite(text, 1, length, stdout) == length;
}

int main(void) {
    quern_host_function rows[2];
    quern_host_functions functions = {rows, 2, 0};
    if (quern_register_function(&functions, "led", 2, 2, led, NULL) != QUERN_REGISTERED ||
        quern_register_function(&functions, "twice", 1, 1, twice, NULL) != QUERN_REGISTERED)
        return 1;

    quern_memory_script script;
    quern_run_report report;
    quern_config config = {0};
    config.reader = quern_memory_reader(&script, SCRIPT, sizeof SCRIPT - 1);
    config.console.write = write;
    config.functions = &functions;
    config.hook = feed_watchdog;
    config.hook_interval = 2;
    config.report = &report;

    quern_outcome outcome = quern_run(&config);
    printf("%s, hook called %d times, deepest nesting %d, %d variables, message [%s]\n",
           outcome == QUERN_FINISHED ? "finished" : "did not finish", hook_calls, (int)report.deepest_nesting,
           (int)report.most_variables, report.message);
    return outcome == QUERN_FINISHED ? 0 : 1;
}
