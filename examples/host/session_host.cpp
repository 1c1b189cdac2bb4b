// A host that keeps a script loaded: the main program sets things up once,
// then the host calls the script's procedures as events come, and reads a
// variable the script keeps between calls.
#include <cstdio>
#include <initializer_list>

#include "quern.hpp"

namespace {

const char SCRIPT[] =
    "presses = 0\n"
    "say 'ready'\n"
    "button: procedure expose presses\n"
    "  arg id\n"
    "  presses = presses + 1\n"
    "  say 'button' id 'pressed,' presses 'so far'\n"
    "per_minute: procedure\n"
    "  arg ms\n"
    "  return 60000 / ms\n";

bool write(void*, const char* text, size_t length) { return fwrite(text, 1, length, stdout) == length; }

}  // namespace

int main() {
    quern::MemoryScript script;
    quern::RunReport report;
    quern::Config config = {};
    config.reader = quern::memory_reader(script, SCRIPT, sizeof SCRIPT - 1);
    config.console = {write, nullptr, nullptr, nullptr};
    config.step_budget = 1000;  // for the main program, and again for each call
    config.report = &report;

    quern::Session session;
    if (quern::open_session(session, config).outcome != quern::Outcome::FINISHED) return 1;

    const double buttons[] = {1, 2, 1};
    for (double id : buttons) quern::session_call(session, "button", &id, 1);

    for (double ms : {1500.0, 0.0, 250.0}) {
        quern::CallResult rate = quern::session_call(session, "per_minute", &ms, 1);
        if (rate.outcome == quern::Outcome::FINISHED) printf("every %g ms: %g a minute\n", ms, rate.value);
        else printf("every %g ms: failed at line %d of %s\n", ms, (int)report.file_line, report.procedure);
    }

    quern::CallResult missing = quern::session_call(session, "reset");
    printf("reset: %s\n", missing.refusal == quern::Refusal::NOT_A_PROCEDURE ? "no such procedure" : "called");

    double presses = 0;
    quern::get_variable(session, "presses", &presses);
    printf("%g presses\n", presses);
    return quern::close_session(session) == quern::Refusal::ACCEPTED ? 0 : 1;
}
