// A complete small host: a script from memory, two functions of the host's
// own, a hook that could feed a watchdog, and the run's report.
#include <cstdio>

#include "quern.h"

namespace {

const char SCRIPT[] =
    "do i = 1 to 3\n"
    "  led(i, i // 2)\n"
    "end\n"
    "say 'twice 21 is' twice(21)\n";

quern::HostResult led(const double* args, int, double*, quern::HostCall&) noexcept {
    printf("led %g %s\n", args[0], args[1] != 0 ? "on" : "off");
    return quern::HostResult::NO_VALUE;  // a statement: it gives nothing
}

quern::HostResult twice(const double* args, int, double* result, quern::HostCall&) noexcept {
    *result = 2 * args[0];
    return quern::HostResult::VALUE;
}

int hook_calls = 0;

bool feed_watchdog(void*) {
    hook_calls++;
    return true;  // false would stop the run: "REXX ERROR: STOPPED BY HOST"
}

bool write(void*, const char* text, size_t length) { return fwrite(text, 1, length, stdout) == length; }

}  // namespace

int main() {
    quern::HostFunction rows[2];
    quern::HostFunctions functions = {rows, 2, 0};
    if (quern::register_function(functions, "led", 2, 2, led) != quern::Registration::DONE ||
        quern::register_function(functions, "twice", 1, 1, twice) != quern::Registration::DONE)
        return 1;

    quern::MemoryScript script;
    quern::RunReport report;
    quern::Config config = {};
    config.reader = quern::memory_reader(script, SCRIPT, sizeof SCRIPT - 1);
    config.console = {write, nullptr, nullptr, nullptr};
    config.functions = &functions;
    config.hook = feed_watchdog;
    config.hook_interval = 2;
    config.report = &report;

    quern::Outcome outcome = quern::run(config);
    printf("%s, hook called %d times, deepest nesting %d, %d variables, message [%s]\n",
           outcome == quern::Outcome::FINISHED ? "finished" : "did not finish", hook_calls,
           (int)report.deepest_nesting, (int)report.most_variables, report.message);
    return outcome == quern::Outcome::FINISHED ? 0 : 1;
}
