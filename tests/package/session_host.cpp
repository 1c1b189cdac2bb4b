// A host built against the installed package that drives sessions as an
// embedder does, through quern.h alone:
// - a called procedure behaves exactly as when the main program calls it at
//   its end (output, outcome, report, variables), over a table of cases:
//   shared variables, PROCEDURE, EXPOSE, ARG, RETURN, errors, EXIT, NUMERIC,
//   the call stack and the statement nesting bounds;
// - the main program's variables live on between calls, and the host reads
//   and sets them;
// - the step budget, the hook and the stop request apply to each call;
// - an error ends its call and leaves the session usable; EXIT ends it;
// - misuse is refused before anything runs, with nothing changed: no
//   session, a closed or ended one, a name that is no procedure, bad
//   arguments, and a session used from a host function or hook of its own;
// - a session's record in the host's memory is in use until it is closed;
// - two sessions go on at once in two threads.
// Exits 0 when every case holds, 1 otherwise (naming the cases that failed).
#include <quern.hpp>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "host_checks.h"

using host_checks::append;
using host_checks::expect;
using host_checks::failures;

namespace {

// A script in memory with a console into a string and a report: the
// config of a run or of a session.
struct Host {
    // Declared before the script and the config because the constructor hands this string's
    // characters to the reader; the string must then stay unchanged for as long as the config is
    // used.
    std::string text;
    std::string output;
    quern::RunReport report{};
    quern::MemoryScript script{};
    // Holds pointers into this same object (the console's context and the report), so a copied
    // Host would still write into the one it was copied from. The checks therefore use each Host
    // where it was made.
    quern::Config config{};

    // The reader is built over the member `text`, not over the parameter, which has been moved
    // from by the time the body runs.
    explicit Host(std::string script_text) : text(std::move(script_text)) {
        config.reader = quern::memory_reader(script, text.data(), static_cast<int32_t>(text.size()));
        config.console.write = append;
        config.console.context = &output;
        config.report = &report;
    }
    // What was written since the last look.
    std::string take() {
        // Swapping leaves `output` empty but at the same address, so the console's context stays
        // valid and the next check sees just what was written after this point.
        std::string taken;
        taken.swap(output);
        return taken;
    }
};

std::string describe(const quern::RunReport& report) {
    char text[600];
    std::snprintf(text, sizeof text, "outcome %d exit %d message [%s] at %d,%d in [%s] nesting %d expression %d call %d variables %d",
                  static_cast<int>(quern::outcome_of(report)), static_cast<int>(report.exit_value), report.message,
                  static_cast<int>(report.line), static_cast<int>(report.column), report.procedure,
                  static_cast<int>(report.deepest_nesting), static_cast<int>(report.deepest_expression),
                  static_cast<int>(report.deepest_call), static_cast<int>(report.most_variables));
    return text;
}

// Builds the deeply nested DO and END blocks of the nesting cases; `times` of 0 gives an empty
// text.
std::string repeat(const char* piece, int times) {
    std::string text;
    for (int i = 0; i < times; i++) text += piece;
    return text;
}

// ---- A call in a session against the same call made by the main program ----

struct Case {
    const char* what;
    // Must end in a newline unless it is empty, because the call statement or the first label is
    // appended straight after it.
    std::string setup;       // the main program
    std::string procedures;  // the labels after it
    const char* call;        // the procedure called
    // Whole numbers, since call_statement writes them into the script as integers while the
    // session gets the doubles themselves; a fraction would make the two sides call with different
    // values.
    std::vector<double> args;
    // Compared only when the call finishes, and through a cast to long, so its value has to be a
    // whole number too.
    const char* variable;    // a main program variable to compare afterwards, or null
};

// Writes the call as script text: "sum" with {3, 4} becomes "sum(3, 4)" and a newline, and no
// arguments give "bump()". Without the cast to long, std::to_string would write 3 as 3.000000.
std::string call_statement(const Case& c) {
    std::string text = std::string(c.call) + "(";
    for (size_t i = 0; i < c.args.size(); i++) text += (i ? ", " : "") + std::to_string(static_cast<long>(c.args[i]));
    return text + ")\n";
}

void check_same_as_main_program_call(const Case& c) {
    // The main program makes the call as its last statement, and then
    // shows the variable.
    std::string after = c.variable ? std::string("say 'after' ") + c.variable + "\n" : "";
    Host run_host(c.setup + call_statement(c) + after + c.procedures);
    quern::Outcome run_outcome = quern::run(run_host.config);

    Host host(c.setup + c.procedures);
    quern::Session session;
    quern::Outcome opened = quern::open_session(session, host.config).outcome;
    expect(opened == quern::Outcome::FINISHED, c.what, "the main program did not finish: " + host.output);
    quern::CallResult result = quern::session_call(session, c.call, c.args.data(), static_cast<int32_t>(c.args.size()));
    std::string output = host.output;
    if (c.variable && result.outcome == quern::Outcome::FINISHED) {
        double value = 0;
        expect(quern::get_variable(session, c.variable, &value) == quern::VariableAccess::DONE, c.what,
               "the variable cannot be read");
        output += "after " + std::to_string(static_cast<long>(value)) + "\n";
    }
    // A run that ends normally after the call is FINISHED; the call too.
    expect(result.outcome == run_outcome, c.what,
           "outcome " + std::to_string(static_cast<int>(result.outcome)) + ", the main program's call gives " +
               std::to_string(static_cast<int>(run_outcome)));
    expect(output == run_host.output, c.what, "session:\n" + output + "main program's call:\n" + run_host.output);
    // Everything in the report but the place in the file (one line lower
    // in the run, below the call statement).
    host.report.file_line = run_host.report.file_line;
    host.report.file_column = run_host.report.file_column;
    // The main program's call statement opens an argument list, which the
    // host's call does not.
    if (host.report.deepest_expression == 0) host.report.deepest_expression = 1;
    expect(describe(host.report) == describe(run_host.report), c.what,
           "session: " + describe(host.report) + "\nmain program's call: " + describe(run_host.report));
    expect(quern::close_session(session) == quern::Refusal::ACCEPTED, c.what, "the session does not close");
}

void check_calls_as_from_the_main_program() {
    // Several cases come in pairs or run into a limit on purpose. "deep" calls itself without an
    // end, so it stops where the interpreter refuses another level, and the "depth" lines show
    // whether a session reaches the same level as a run. The 98 and 99 nested DO blocks lie on
    // either side of the statement bound. "outer" with 4 adds 1 + 4 + 9 + 16, leaving total at 30.
    const Case cases[] = {
        {"a procedure without PROCEDURE shares the main program's variables", "count = 5\n",
         "bump:\n  count = count + 1\n  say 'count' count\n  return count * 2\n", "bump", {}, "count"},
        {"PROCEDURE EXPOSE copies in and back; the procedure's own variables stay its own", "count = 5\nown = 1\n",
         "keep: procedure expose count\n  count = count + 10\n  own = 7\n  say count own\n", "keep", {}, "own"},
        {"EXPOSE copies back at the end of the text too", "count = 5\n",
         "keep: procedure expose count\n  count = count * 3\n", "keep", {}, "count"},
        {"a PROCEDURE does not see the main program's variables", "count = 5\n",
         "private: procedure\n  say count\n", "private", {}, nullptr},
        {"ARG binds the call's values and RETURN gives one", "",
         "sum: procedure\n  arg a, b\n  say a + b\n  return a * b\n", "sum", {3, 4}, nullptr},
        {"ARG with a value missing", "", "two: procedure\n  arg a, b\n", "two", {1}, nullptr},
        {"calls nest as deep as below a call of the main program", "",
         "deep: procedure\n  arg n\n  say 'depth' n\n  deep(n + 1)\n", "deep", {1}, nullptr},
        {"statements nest as deep as in a call of the main program",
         "", "nested:\n" + repeat("do\n", 98) + "say 'deepest'\n" + repeat("end\n", 98), "nested", {}, nullptr},
        {"one statement more is too deep, as in a call of the main program", "",
         "nested:\n" + repeat("do\n", 99) + "say 'deepest'\n" + repeat("end\n", 99), "nested", {}, nullptr},
        {"an error in the procedure", "x = 2\n", "bad:\n  x = x + 1\n  say 1 / (x - 3)\n", "bad", {}, nullptr},
        {"a lexical error in the procedure", "", "lex:\n  say 'open\n", "lex", {}, nullptr},
        {"EXIT in the procedure", "", "quit:\n  say 'bye'\n  exit 7\n", "quit", {}, nullptr},
        {"NUMERIC set by the main program holds in the call", "numeric digits 4\n", "third:\n  say 1 / 3\n",
         "third", {}, nullptr},
        {"a procedure calling another", "total = 0\n",
         "outer:\n  arg n\n  do i = 1 to n\n    total = total + inner(i)\n  end\n  say total\n"
         "inner: procedure\n  arg k\n  return k * k\n",
         "outer", {4}, "total"},
    };
    for (const Case& c : cases) check_same_as_main_program_call(c);
}

// ---- Variables, values and errors across calls -------------------------------

const char COUNTER_SCRIPT[] =
    "count = 0\n"
    "say 'ready'\n"
    "tick:\n"
    "  count = count + 1\n"
    "  return count\n"
    "report: procedure expose count\n"
    "  say 'count is' count\n"
    "nothing:\n"
    "  return\n"
    "fail:\n"
    "  count = count + 100\n"
    "  say 1 / 0\n"
    "spin: procedure\n"
    "  arg n\n"
    "  do i = 1 to n\n"
    "  end\n"
    "  return n\n"
    "stray:\n"
    "  leave\n"
    "end\n"
    "quit:\n"
    "  exit count\n";

void check_state_between_calls() {
    Host host(COUNTER_SCRIPT);
    quern::Session session;
    expect(!session.is_open(), "a new session is not open");
    expect(quern::open_session(session, host.config).outcome == quern::Outcome::FINISHED && host.take() == "ready\n" &&
               session.is_open(),
           "the main program runs at the opening");
    for (int i = 1; i <= 3; i++) {
        quern::CallResult result = quern::session_call(session, "tick");
        expect(result.outcome == quern::Outcome::FINISHED && result.has_value && result.value == i,
               "each call gives its value, the counter lives on", std::to_string(result.value));
    }
    double count = 0;
    expect(quern::get_variable(session, "COUNT", &count) == quern::VariableAccess::DONE && count == 3,
           "the host reads the main program's variable");
    expect(quern::set_variable(session, "count", 40) == quern::VariableAccess::DONE, "the host sets it");
    quern::session_call(session, "Report");
    expect(host.take() == "count is 40\n", "a procedure sees what the host set (names in any case)");
    expect(quern::set_variable(session, "fresh", 2.5) == quern::VariableAccess::DONE &&
               quern::get_variable(session, "FRESH", &count) == quern::VariableAccess::DONE && count == 2.5,
           "the host creates a variable");

    quern::CallResult none = quern::session_call(session, "nothing");
    expect(none.outcome == quern::Outcome::FINISHED && !none.has_value && none.value == 0,
           "a bare RETURN gives no value");

    // An error ends the call with its report and leaves the session usable,
    // the variables as the failed statement left them.
    quern::CallResult failed = quern::session_call(session, "fail");
    expect(failed.outcome == quern::Outcome::ERROR && !failed.has_value, "an error ends the call as ERROR");
    expect(host.take() == "REXX ERROR:<4,1> DIVISION BY ZERO\n", "the error's report goes to the console",
           host.output);
    expect(std::strcmp(host.report.message, "REXX ERROR:<4,1> DIVISION BY ZERO") == 0 &&
               std::strcmp(host.report.procedure, "FAIL") == 0 && host.report.file_line == 12 &&
               host.report.file_column == 12 && quern::outcome_of(host.report) == quern::Outcome::ERROR,
           "the report tells where the call failed",
           describe(host.report) + " file " + std::to_string(host.report.file_line) + "," +
               std::to_string(host.report.file_column));
    expect(quern::get_variable(session, "count", &count) == quern::VariableAccess::DONE && count == 140,
           "the variables stay as the failed statement left them");
    quern::CallResult after = quern::session_call(session, "tick");
    expect(after.outcome == quern::Outcome::FINISHED && after.value == 141 && host.report.message[0] == '\0' &&
               quern::outcome_of(host.report) == quern::Outcome::FINISHED && host.report.deepest_call == 1,
           "the session goes on after an error, with a fresh report", describe(host.report));

    quern::CallResult stray = quern::session_call(session, "stray");
    expect(stray.outcome == quern::Outcome::ERROR &&
               std::strstr(host.report.message, "LEAVE/ITERATE OUTSIDE OF LOOP") != nullptr,
           "a LEAVE without a loop reaches the main program, as after its own call", host.take());

    // The main program's name calls it again, as a script's MAIN() does.
    quern::CallResult again = quern::session_call(session, "main");
    expect(again.outcome == quern::Outcome::FINISHED && host.take() == "ready\n" &&
               quern::get_variable(session, "count", &count) == quern::VariableAccess::DONE && count == 0,
           "MAIN runs the main program's text again as a procedure");

    // EXIT ends the session: its value is reported, later calls are refused,
    // the variables can still be read until it is closed.
    quern::session_call(session, "tick");
    quern::CallResult quit = quern::session_call(session, "quit");
    expect(quit.outcome == quern::Outcome::EXITED && host.report.exit_value == 1 && !quit.has_value,
           "EXIT ends the call as EXITED with its value");
    quern::CallResult ended = quern::session_call(session, "tick");
    expect(ended.refusal == quern::Refusal::SESSION_ENDED && host.take().empty(), "calls after EXIT are refused");
    expect(quern::get_variable(session, "count", &count) == quern::VariableAccess::DONE && count == 1,
           "the variables can be read after EXIT");
    expect(quern::close_session(session) == quern::Refusal::ACCEPTED && !session.is_open(), "the session closes");
    expect(quern::close_session(session) == quern::Refusal::NO_SESSION, "a second close is refused");
    expect(quern::session_call(session, "tick").refusal == quern::Refusal::NO_SESSION &&
               quern::get_variable(session, "count", &count) == quern::VariableAccess::NO_SESSION &&
               quern::set_variable(session, "count", 1) == quern::VariableAccess::NO_SESSION,
           "a closed session refuses everything");
}

// ---- How the main program ends ---------------------------------------------------

void check_openings() {
    {
        Host host("say 'setting up'\nexit 3\ntick:\n  return 1\n");
        quern::Session session;
        expect(quern::open_session(session, host.config).outcome == quern::Outcome::EXITED && session.is_open() &&
                   host.report.exit_value == 3,
               "EXIT in the main program: the session opens ended");
        expect(quern::session_call(session, "tick").refusal == quern::Refusal::SESSION_ENDED,
               "and refuses calls");
        quern::close_session(session);
    }
    {
        Host host("x = 1\nsay y\nx = 2\ntick:\n  x = x + 1\n  return x\n");
        quern::Session session;
        expect(quern::open_session(session, host.config).outcome == quern::Outcome::ERROR &&
                   host.output == "REXX ERROR:<3,1> UNKNOWN VARIABLE Y\n",
               "an error in the main program is reported", host.output);
        quern::CallResult result = quern::session_call(session, "tick");
        expect(result.outcome == quern::Outcome::FINISHED && result.value == 2,
               "the session is open with the variables the main program left");
        expect(quern::open_session(session, host.config).refusal == quern::Refusal::SESSION_OPEN,
               "an open session cannot be opened again");
        expect(quern::session_call(session, "tick").value == 3, "and is left as it was");
        quern::close_session(session);
    }
    struct {
        const char* what;
        const char* script;
        bool hook_without_interval;
        const char* message;
    } refusals[] = {
        {"a hook without interval", "say 1\n", true, "REXX ERROR: HOOK INTERVAL IS 0\n"},
        {"a faulty label", "say 1\nsay:\n", false, nullptr},
        {"a faulty first token", "'open\n", false, nullptr},
    };
    for (const auto& refusal : refusals) {
        Host host(refusal.script);
        if (refusal.hook_without_interval) host.config.hook = [](void*) { return true; };
        quern::Session session;
        quern::Outcome outcome = quern::open_session(session, host.config).outcome;
        quern::RunReport session_report = host.report;
        std::string session_output = host.output;
        Host run_host(refusal.script);
        if (refusal.hook_without_interval) run_host.config.hook = [](void*) { return true; };
        quern::run(run_host.config);
        expect(outcome == quern::Outcome::NOT_STARTED && !session.is_open() && session_output == run_host.output &&
                   describe(session_report) == describe(run_host.report),
               refusal.what, session_output + " / " + run_host.output);
        if (refusal.message) expect(session_output == refusal.message, refusal.what, session_output);
        expect(quern::session_call(session, "x").refusal == quern::Refusal::NO_SESSION, refusal.what,
               "a session that did not open takes no calls");
    }
}

// ---- Bounds per call -------------------------------------------------------------

int hook_calls = 0;
// The call of the hook that is to return false, counted from 1. With -1 the hook lets everything
// go on, since the counter starts at 0 and grows.
int hook_stops_at = -1;

// Counts in file-level variables, not through the user pointer, so a check must reset hook_calls
// before it relies on the number. With hook_stops_at at 2 the first call returns true and the
// second false.
bool counting_hook(void*) {
    hook_calls++;
    return hook_calls != hook_stops_at;
}

void check_bounds_per_call() {
    Host host(COUNTER_SCRIPT);
    quern::StopFlag stop = {0};
    host.config.step_budget = 40;
    host.config.hook = counting_hook;
    host.config.hook_interval = 10;
    host.config.stop_request = &stop;
    quern::Session session;
    expect(quern::open_session(session, host.config).outcome == quern::Outcome::FINISHED && host.take() == "ready\n",
           "a session with bounds opens");
    // spin(n) takes 1 + 1 + n + 1 + ... steps: 30 passes fit a budget of
    // 40, and each call has the whole budget again.
    const double thirty = 30;
    for (int i = 0; i < 5; i++) {
        quern::CallResult result = quern::session_call(session, "spin", &thirty, 1);
        expect(result.outcome == quern::Outcome::FINISHED && result.value == 30, "each call has the whole budget");
    }
    const double hundred = 100;
    quern::CallResult exhausted = quern::session_call(session, "spin", &hundred, 1);
    expect(exhausted.outcome == quern::Outcome::BUDGET_EXHAUSTED &&
               host.output == "REXX ERROR: STEP BUDGET EXHAUSTED\n",
           "a call past the budget ends as BUDGET_EXHAUSTED", host.output);
    host.take();
    expect(quern::session_call(session, "spin", &thirty, 1).outcome == quern::Outcome::FINISHED,
           "the next call has its budget again");

    // The hook runs every 10 steps of each call, counted from the call's
    // start: five calls of 2 steps each never reach it.
    hook_calls = 0;
    for (int i = 0; i < 5; i++) quern::session_call(session, "tick");
    expect(hook_calls == 0, "the hook's count starts again with each call", std::to_string(hook_calls));
    hook_stops_at = 2;
    quern::CallResult stopped = quern::session_call(session, "spin", &thirty, 1);
    expect(stopped.outcome == quern::Outcome::STOPPED && hook_calls == 2 && quern::outcome_of(host.report) == quern::Outcome::STOPPED,
           "a hook that returns false stops the call");
    hook_stops_at = -1;
    expect(quern::session_call(session, "tick").outcome == quern::Outcome::FINISHED, "the next call runs");

    quern::request_stop(stop, true);
    double before = 0, after = 0;
    quern::get_variable(session, "count", &before);
    expect(quern::session_call(session, "tick").outcome == quern::Outcome::STOPPED &&
               quern::get_variable(session, "count", &after) == quern::VariableAccess::DONE && after == before,
           "the stop request stops a call before its first statement");
    quern::request_stop(stop, false);
    expect(quern::session_call(session, "tick").outcome == quern::Outcome::FINISHED, "cleared, the calls run again");
    quern::close_session(session);
}

// ---- Refusals --------------------------------------------------------------------

quern::HostResult sensor(const double*, int, double* result, quern::HostCall*) noexcept {
    *result = 1;
    return QUERN_HOST_VALUE;
}

void check_refusals() {
    Host host(COUNTER_SCRIPT);
    quern::HostFunction rows[1];
    quern::HostFunctions functions = {rows, 1, 0};
    quern::register_function(functions, "sensor", 0, 0, sensor);
    host.config.functions = &functions;
    quern::Session session;
    quern::open_session(session, host.config);
    host.take();
    quern::session_call(session, "tick");
    // The report stays as the last call left it, and nothing runs.
    const std::string report_before = describe(host.report);
    const std::string long_name(300, 'a');
    const std::string one_too_long(quern::limits::MAX_NAME_LENGTH + 1, 'T');
    const double five[5] = {1, 2, 3, 4, 5};
    struct {
        const char* what;
        const char* name;
        const double* args;
        int32_t count;
        quern::Refusal refusal;
    } refusals[] = {
        {"an unknown name", "nosuch", nullptr, 0, quern::Refusal::NOT_A_PROCEDURE},
        {"a built-in function", "sqrt", five, 1, quern::Refusal::NOT_A_PROCEDURE},
        {"a host function", "sensor", nullptr, 0, quern::Refusal::NOT_A_PROCEDURE},
        {"a keyword", "say", nullptr, 0, quern::Refusal::NOT_A_PROCEDURE},
        {"no name", nullptr, nullptr, 0, quern::Refusal::NOT_A_PROCEDURE},
        {"an empty name", "", nullptr, 0, quern::Refusal::NOT_A_PROCEDURE},
        {"a name longer than any", long_name.c_str(), nullptr, 0, quern::Refusal::NOT_A_PROCEDURE},
        {"a name one character longer than a name may be", one_too_long.c_str(), nullptr, 0,
         quern::Refusal::NOT_A_PROCEDURE},
        {"a label's name with a colon", "tick:", nullptr, 0, quern::Refusal::NOT_A_PROCEDURE},
        {"too many arguments", "tick", five, 5, quern::Refusal::BAD_ARGUMENTS},
        {"a negative count", "tick", five, -1, quern::Refusal::BAD_ARGUMENTS},
        {"values missing", "tick", nullptr, 2, quern::Refusal::BAD_ARGUMENTS},
    };
    for (const auto& refusal : refusals) {
        quern::CallResult result = quern::session_call(session, refusal.name, refusal.args, refusal.count);
        expect(result.refusal == refusal.refusal && !result.has_value, refusal.what,
               quern::refusal_name(result.refusal));
        expect(host.output.empty() && describe(host.report) == report_before, refusal.what,
               "a refused call wrote or reported something: " + host.output + describe(host.report));
    }
    double count = 0;
    quern::get_variable(session, "count", &count);
    expect(count == 1, "refused calls ran nothing");

    // Variable names.
    struct {
        const char* name;
        quern::VariableAccess get;
        quern::VariableAccess set;
    } names[] = {
        {"count", quern::VariableAccess::DONE, quern::VariableAccess::DONE},
        {"a.b", quern::VariableAccess::NO_VARIABLE, quern::VariableAccess::DONE},
        {"_x9", quern::VariableAccess::NO_VARIABLE, quern::VariableAccess::DONE},
        {"missing", quern::VariableAccess::NO_VARIABLE, quern::VariableAccess::DONE},
        {"9lives", quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
        {"a..b", quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
        {"a.", quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
        {"a b", quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
        {"say", quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
        {"Sqrt", quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
        {"", quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
        {nullptr, quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
        {long_name.c_str(), quern::VariableAccess::BAD_NAME, quern::VariableAccess::BAD_NAME},
    };
    for (const auto& name : names) {
        const char* shown = name.name ? name.name : "(null)";
        expect(quern::get_variable(session, name.name, &count) == name.get, "get_variable's answer", shown);
        expect(quern::set_variable(session, name.name, 1) == name.set, "set_variable's answer", shown);
    }
    // The main program's table is full at MAX_VARIABLES.
    quern::VariableAccess access = quern::VariableAccess::DONE;
    int created = 0;
    for (int i = 0; i < 1000 && access == quern::VariableAccess::DONE; i++) {
        char name[16];
        std::snprintf(name, sizeof name, "v%d", i);
        access = quern::set_variable(session, name, i);
        if (access == quern::VariableAccess::DONE) created++;
    }
    expect(access == quern::VariableAccess::TABLE_FULL, "a full table is refused");
    expect(quern::set_variable(session, "count", 5) == quern::VariableAccess::DONE,
           "a full table still takes values of its variables");
    quern::CallResult result = quern::session_call(session, "tick");
    expect(result.outcome == quern::Outcome::FINISHED && result.value == 6 && host.report.most_variables == quern::limits::MAX_VARIABLES,
           "the session goes on with a full table", describe(host.report));

    quern::Session never_opened;
    expect(quern::session_call(never_opened, "tick").refusal == quern::Refusal::NO_SESSION &&
               quern::close_session(never_opened) == quern::Refusal::NO_SESSION,
           "a session never opened refuses calls and closing");
    quern::close_session(session);
}

// ---- A session used from its own callbacks ---------------------------------------

struct Reentry {
    quern::Session* session;
    quern::Refusal call;
    quern::Refusal close;
    quern::Refusal open;
    quern::VariableAccess get;
    quern::VariableAccess set;
    // Needed for its config, with which the callback tries to open the session a second time.
    Host* host;
};

void try_everything(Reentry& reentry) {
    double value = 0;
    reentry.call = quern::session_call(*reentry.session, "tick").refusal;
    reentry.close = quern::close_session(*reentry.session);
    reentry.open = quern::open_session(*reentry.session, reentry.host->config).refusal;
    reentry.get = quern::get_variable(*reentry.session, "count", &value);
    reentry.set = quern::set_variable(*reentry.session, "count", 99);
}

quern::HostResult reenter(const double*, int, double* result, quern::HostCall* call) noexcept {
    try_everything(*static_cast<Reentry*>(call->user));
    *result = 0;
    return QUERN_HOST_VALUE;
}

// Returns true so that the call goes on to its normal end; a false would stop it and hide whether
// the refusals had left it unharmed.
bool reentering_hook(void* user) {
    try_everything(*static_cast<Reentry*>(user));
    return true;
}

void check_reentry() {
    for (bool from_hook : {false, true}) {
        const char* what = from_hook ? "from its hook" : "from a host function";
        Host host("count = 0\nreentry:\n  count = count + reenter()\n  return count\ntick:\n  count = count + 1\n");
        quern::HostFunction rows[1];
        quern::HostFunctions functions = {rows, 1, 0};
        quern::register_function(functions, "reenter", 0, 0, reenter);
        quern::Session session;
        Reentry reentry{&session, {}, {}, {}, {}, {}, &host};
        host.config.functions = &functions;
        host.config.user = &reentry;
        if (from_hook) {
            host.config.hook = reentering_hook;
            host.config.hook_interval = 1;
        }
        quern::Outcome opened = quern::open_session(session, host.config).outcome;
        if (from_hook) {
            expect(opened == quern::Outcome::FINISHED && reentry.call == quern::Refusal::SESSION_BUSY,
                   "a session refuses its hook's use while its main program runs");
        }
        reentry = Reentry{&session, {}, {}, {}, {}, {}, &host};
        quern::CallResult result = quern::session_call(session, "reentry");
        expect(result.outcome == quern::Outcome::FINISHED && result.value == 0, what, host.output);
        expect(reentry.call == quern::Refusal::SESSION_BUSY && reentry.close == quern::Refusal::SESSION_BUSY &&
                   reentry.open == quern::Refusal::SESSION_OPEN && reentry.get == quern::VariableAccess::SESSION_BUSY &&
                   reentry.set == quern::VariableAccess::SESSION_BUSY,
               what, "a session used from its own callback is not refused");
        expect(session.is_open() && quern::session_call(session, "tick").outcome == quern::Outcome::FINISHED, what,
               "the session goes on");
        quern::close_session(session);
    }
}

// ---- Record memory ---------------------------------------------------------------

void check_host_memory() {
    alignas(quern::RECORD_ALIGNMENT) static unsigned char storage[quern::RECORD_SIZE];
    Host host(COUNTER_SCRIPT);
    host.config.record_memory = storage;
    host.config.record_memory_size = sizeof storage;
    quern::Session session;
    expect(quern::open_session(session, host.config).outcome == quern::Outcome::FINISHED, "a session in the host's memory");
    for (int i = 0; i < 10; i++) quern::session_call(session, "tick");
    expect(quern::session_call(session, "tick").value == 11, "its calls keep their state in that memory");

    // While the session is open its memory is in use.
    Host intruder("say 'intruder'\n");
    intruder.config.record_memory = storage;
    intruder.config.record_memory_size = sizeof storage;
    expect(quern::run(intruder.config) == quern::Outcome::NOT_STARTED &&
               intruder.output == "REXX ERROR: RECORD MEMORY IN USE\n",
           "a run in an open session's memory is refused", intruder.output);
    quern::Session second;
    expect(quern::open_session(second, intruder.config).outcome == quern::Outcome::NOT_STARTED && !second.is_open(),
           "so is a second session");
    expect(quern::session_call(session, "tick").value == 12, "the session is unharmed");

    quern::close_session(session);
    intruder.take();
    expect(quern::run(intruder.config) == quern::Outcome::FINISHED && intruder.output == "intruder\n",
           "once closed, the memory takes a run");

    // A session in memory too small is refused as a run is.
    Host small(COUNTER_SCRIPT);
    small.config.record_memory = storage;
    small.config.record_memory_size = sizeof storage - 1;
    expect(quern::open_session(second, small.config).outcome == quern::Outcome::NOT_STARTED &&
               small.output == "REXX ERROR: RECORD MEMORY TOO SMALL\n" && !second.is_open(),
           "too small memory is refused", small.output);
}

// ---- Two sessions in two threads ---------------------------------------------------

void check_two_threads() {
    static const char SCRIPT[] =
        "arg start\n"
        "total = start\n"
        "add: procedure expose total\n"
        "  arg n\n"
        "  total = total + square(n)\n"
        "  return total\n"
        "square: procedure\n"
        "  arg k\n"
        "  return k * k\n";
    quern::MemoryScript shared{};
    const quern::Reader reader = quern::memory_reader(shared, SCRIPT, static_cast<int32_t>(sizeof SCRIPT - 1));
    int wrong[2] = {0, 0};
    std::thread threads[2];
    for (int t = 0; t < 2; t++) {
        threads[t] = std::thread([t, &reader, &wrong] {
            const double start = 1000 * t;
            quern::Config config{};
            config.reader = reader;
            config.main_args = &start;
            config.main_arg_count = 1;
            quern::Session session;
            if (quern::open_session(session, config).outcome != quern::Outcome::FINISHED) wrong[t]++;
            double expected = start;
            for (int i = 1; i <= 300; i++) {
                const double n = i % 17;
                expected += n * n;
                quern::CallResult result = quern::session_call(session, "add", &n, 1);
                if (result.outcome != quern::Outcome::FINISHED || result.value != expected) wrong[t]++;
            }
            double total = 0;
            if (quern::get_variable(session, "total", &total) != quern::VariableAccess::DONE || total != expected)
                wrong[t]++;
            if (quern::close_session(session) != quern::Refusal::ACCEPTED) wrong[t]++;
        });
    }
    for (std::thread& thread : threads) thread.join();
    expect(wrong[0] == 0 && wrong[1] == 0, "two sessions in two threads keep their own state",
           std::to_string(wrong[0]) + " " + std::to_string(wrong[1]));
}

// ---- The console failing in a call ---------------------------------------------------

bool console_works = true;

// Works as the usual append while console_works is true. Otherwise it returns false without
// storing anything, so the text of a failed write is lost, as on a broken console.
bool flaky_write(void* context, const char* text, size_t length) {
    if (!console_works) return false;
    static_cast<std::string*>(context)->append(text, length);
    return true;
}

void check_console_failure() {
    Host host(COUNTER_SCRIPT);
    // Replaces just the function: the context still points to the host's output, which flaky_write
    // expects. It is set before the opening because the session is opened with this config.
    host.config.console.write = flaky_write;
    quern::Session session;
    quern::open_session(session, host.config);
    // Switched off after the opening, so the main program's "ready" is written and the failure
    // falls within the call.
    console_works = false;
    quern::CallResult failed = quern::session_call(session, "report");
    // With the console refusing text, the report is where the host can still read what went wrong.
    expect(failed.outcome == quern::Outcome::ERROR &&
               std::strcmp(host.report.message, "REXX ERROR: CONSOLE WRITE FAILED") == 0,
           "output lost in a call ends it as an error", describe(host.report));
    console_works = true;
    // The opening's "ready" was not taken before, so it is removed here to leave the next call's
    // line alone in the output.
    host.take();
    expect(quern::session_call(session, "report").outcome == quern::Outcome::FINISHED &&
               host.output == "count is 0\n",
           "the next call writes again", host.output);
    quern::close_session(session);
}

// EXIT ends the session, also when the last flush then finds the output
// lost: the call is an error (CONSOLE WRITE FAILED), and the next is refused.
bool flush_works = true;
bool flaky_flush(void*) { return flush_works; }

void check_exit_with_lost_output() {
    Host host("say 'ready'\nquit:\n  say 'leaving'\n  exit 4\ntick:\n  return 1\n");
    host.config.console.flush = flaky_flush;
    quern::Session session;
    flush_works = true;
    quern::open_session(session, host.config);
    flush_works = false;
    quern::CallResult quit = quern::session_call(session, "quit");
    flush_works = true;
    expect(quit.outcome == quern::Outcome::ERROR &&
               std::strcmp(host.report.message, "REXX ERROR: CONSOLE WRITE FAILED") == 0,
           "EXIT whose output is lost at the last flush is an error", describe(host.report));
    host.take();
    expect(quern::session_call(session, "tick").refusal == quern::Refusal::SESSION_ENDED && host.output.empty(),
           "and it has ended the session: the next call is refused", host.output);
    quern::close_session(session);
}

// What a session keeps from call to call, and what each call has afresh.
void check_promises_between_calls() {
    // RANDOM's sequence goes on from call to call, as in one run.
    {
        Host session_host("draw:\n  return random(1000000)\n");
        quern::Session session;
        quern::open_session(session, session_host.config);
        std::string drawn;
        for (int i = 0; i < 3; i++) drawn += std::to_string(quern::session_call(session, "draw").value) + " ";
        quern::close_session(session);
        Host run_host("say random(1000000) random(1000000) random(1000000)\n");
        quern::run(run_host.config);
        std::string expected;
        for (size_t at = 0, next; at < run_host.output.size(); at = next + 1) {
            next = run_host.output.find_first_of(" \n", at);
            expected += std::to_string(std::stod(run_host.output.substr(at, next - at))) + " ";
        }
        expect(drawn == expected, "RANDOM's sequence goes on from call to call", drawn + "| " + expected);
    }
    // The high-water marks are each call's own.
    {
        Host host("deep:\n  do\n    do\n      do\n        x = ((((1))))\n      end\n    end\n  end\n  return 0\n"
                  "flat:\n  return 1\n");
        quern::Session session;
        quern::open_session(session, host.config);
        quern::session_call(session, "deep");
        const int32_t deep_nesting = host.report.deepest_nesting, deep_expression = host.report.deepest_expression;
        quern::session_call(session, "flat");
        expect(deep_nesting >= 4 && deep_expression >= 4 && host.report.deepest_nesting < deep_nesting &&
                   host.report.deepest_expression < deep_expression && host.report.deepest_call == 1,
               "each call's report has its own high-water marks", describe(host.report));
        quern::close_session(session);
    }
    // open_session on an open session is refused, and nothing changes: no
    // output, the report as it was, the session as it was.
    {
        Host host("n = 5\nsay 'opened'\nget:\n  return n\n");
        quern::Session session;
        quern::open_session(session, host.config);
        host.take();
        quern::RunReport before = host.report;
        std::memset(host.report.message, 'x', 8);
        before = host.report;
        expect(quern::open_session(session, host.config).refusal == quern::Refusal::SESSION_OPEN && host.output.empty() &&
                   std::memcmp(&before, &host.report, sizeof before) == 0,
               "open_session on an open session is refused with nothing written", host.output);
        expect(quern::session_call(session, "get").value == 5, "and the session is as it was");
        quern::close_session(session);
    }
}

// A reader that serves its first `reads` reads and fails after them.
struct FailingLater {
    quern::MemoryScript script;
    quern::Reader inner;
    int reads;
};

int32_t failing_read(void* context, int32_t offset, char* buffer, int32_t size) {
    FailingLater& reader = *static_cast<FailingLater*>(context);
    if (reader.reads-- <= 0) return quern::READ_ERROR;
    return reader.inner.read(reader.inner.context, offset, buffer, size);
}

quern::HostResult break_reader(const double*, int, double* result, quern::HostCall* call) noexcept {
    static_cast<FailingLater*>(call->data)->reads = 0;
    *result = 0;
    return QUERN_HOST_VALUE;
}

// An error in a call whose place cannot be found, because the script can
// no longer be read (a host function breaks the reader after the call's
// text was loaded): the message stands, the place is "" and 0. With the
// reader whole, the same error is placed in the file.
void check_place_after_read_error() {
    // The main program is longer than what the core reads at once, so the
    // search for the place reads the script again.
    const std::string text =
        "say 'ready'\n/*" + std::string(600, '-') + "*/\nbad:\n  x = break_reader()\n  return nothing\n";
    for (bool breaks : {false, true}) {
        FailingLater reader{};
        reader.inner = quern::memory_reader(reader.script, text.data(), static_cast<int32_t>(text.size()));
        reader.reads = 1000000;
        quern::HostFunction rows[1];
        quern::HostFunctions functions{rows, 1, 0};
        quern::register_function(functions, "break_reader", 0, 0, break_reader, breaks ? &reader : nullptr);
        FailingLater unused{};
        if (!breaks) rows[0].data = &unused;
        std::string output;
        quern::RunReport report{};
        quern::Config config{};
        config.reader = {failing_read, &reader};
        config.console.write = append;
        config.console.context = &output;
        config.report = &report;
        config.functions = &functions;
        quern::Session session;
        quern::open_session(session, config);
        quern::CallResult call = quern::session_call(session, "bad");
        quern::close_session(session);
        const bool message = call.outcome == quern::Outcome::ERROR &&
                             std::strstr(report.message, "UNKNOWN VARIABLE NOTHING") != nullptr;
        if (!breaks) {
            expect(message && report.file_line == 5 && std::strcmp(report.procedure, "BAD") == 0,
                   "an error in a call is placed in the file", describe(report));
        } else {
            expect(message && report.file_line == 0 && report.file_column == 0 &&
                       std::strcmp(report.procedure, "BAD") == 0,
                   "when the script cannot be read again, the error has no place in the file",
                   describe(report) + " file " + std::to_string(report.file_line) + ":" +
                       std::to_string(report.file_column));
        }
    }
}

// The handle moves, leaving the handle moved from closed, and closes its
// session when it goes away still open: a session in the host's memory
// then leaves the memory free for the next.
void check_handle_moves_and_closes() {
    alignas(quern::RECORD_ALIGNMENT) static unsigned char memory[quern::RECORD_SIZE];
    Host host("n = 7\nget:\n  return n\n");
    host.config.record_memory = memory;
    host.config.record_memory_size = sizeof memory;
    {
        quern::Session first;
        expect(quern::open_session(first, host.config).outcome == quern::Outcome::FINISHED, "a session opens in host memory");
        quern::Session second(std::move(first));
        expect(!first.is_open() && second.is_open() && quern::session_call(second, "get").value == 7 &&
                   quern::session_call(first, "get").refusal == quern::Refusal::NO_SESSION,
               "a moved session answers through its new handle alone");
        quern::Session third;
        third = std::move(second);
        expect(!second.is_open() && third.is_open() && quern::session_call(third, "get").value == 7,
               "a session moves by assignment too");
    }
    quern::Session again;
    expect(quern::open_session(again, host.config).outcome == quern::Outcome::FINISHED,
           "a handle that goes away closes its session: the memory takes the next", host.take());
    // Moving an open session onto an open handle closes the handle's own.
    quern::Session other;
    Host other_host("say 'other'\n");
    quern::open_session(other, other_host.config);
    again = std::move(other);
    expect(again.is_open() && !other.is_open() && quern::open_session(other, host.config).outcome == quern::Outcome::FINISHED,
           "assigning onto an open handle closes its session first");
    quern::close_session(other);
    quern::close_session(again);
    expect(std::string(quern::outcome_name(quern::Outcome::BUDGET_EXHAUSTED)) == "BUDGET_EXHAUSTED" &&
               std::string(quern::refusal_name(quern::Refusal::NOT_A_PROCEDURE)) == "NOT_A_PROCEDURE" &&
               std::string(quern::refusal_name(quern::Refusal::ACCEPTED)) == "ACCEPTED" &&
               std::string(quern::outcome_name(static_cast<quern::Outcome>(200))) == "UNKNOWN" &&
               std::string(quern::refusal_name(static_cast<quern::Refusal>(200))) == "UNKNOWN",
           "each outcome and each refusal has its name");
}

// A procedure looked up once and called by its handle, as by its name.
void check_calls_by_handle() {
    Host host("count = 0\ntick:\n  count = count + 1\n  return count\nadd: procedure\n  arg a, b\n  return a + b\n");
    quern::Session session;
    quern::ProcedureHandle tick{}, add{}, missing{};
    expect(quern::find_procedure(session, "tick", &tick) == quern::Refusal::NO_SESSION,
           "a session not open finds no procedure");
    quern::open_session(session, host.config);
    expect(quern::find_procedure(session, "TICK", &tick) == quern::Refusal::ACCEPTED &&
               quern::find_procedure(session, "add", &add) == quern::Refusal::ACCEPTED,
           "procedures are found once, in any case");
    expect(quern::find_procedure(session, "reset", &missing) == quern::Refusal::NOT_A_PROCEDURE &&
               quern::find_procedure(session, "max", &missing) == quern::Refusal::NOT_A_PROCEDURE &&
               quern::find_procedure(session, nullptr, &missing) == quern::Refusal::NOT_A_PROCEDURE,
           "a name that is no procedure is refused when it is looked up");
    quern::session_call(session, tick);
    const double values[] = {2, 40};
    quern::CallResult sum = quern::session_call(session, add, values, 2);
    quern::CallResult second = quern::session_call(session, tick);
    expect(sum.outcome == quern::Outcome::FINISHED && sum.value == 42 && second.value == 2,
           "a handle calls its procedure, with arguments, as the name does");
    expect(quern::session_call(session, missing).refusal == quern::Refusal::NOT_A_PROCEDURE &&
               quern::session_call(session, add, values, quern::limits::MAX_CALL_ARGS + 1).refusal ==
                   quern::Refusal::BAD_ARGUMENTS,
           "a refused look-up's handle and too many arguments are refused");
    Host other_host("other:\n  return 0\n");
    quern::Session other;
    quern::open_session(other, other_host.config);
    expect(quern::session_call(other, tick).refusal == quern::Refusal::NOT_A_PROCEDURE,
           "another session's handle is refused");
    quern::close_session(other);
    quern::close_session(session);
    expect(quern::session_call(session, tick).refusal == quern::Refusal::NO_SESSION, "a closed session refuses it");
}

}  // namespace

// The report's chain of calls: in the main program at the opening, every
// frame has its line; in a call of the host's, the main program stands
// nowhere (line 0) below the procedures.
void check_call_chain() {
    const char* script =
        "x = outer(0)\n"
        "outer: procedure\n"
        "  arg n\n"
        "  return inner(n)\n"
        "inner: procedure\n"
        "  arg n\n"
        "  return 1 / n\n";
    Host host(script);
    quern::Session session;
    quern::CallResult opened = quern::open_session(session, host.config);
    const quern::RunReport& report = host.report;
    // The chain as the report gives it: each call's procedure and line,
    // innermost first.
    auto chain = [&report] {
        std::string text;
        for (int32_t i = 0; i < report.call_count; i++)
            text += std::string(report.calls[i].procedure) + ":" + std::to_string(report.calls[i].file_line) + " ";
        return text;
    };
    expect(opened.outcome == quern::Outcome::ERROR && chain() == "INNER:7 OUTER:4 MAIN:1 ",
           "the main program's failure at the opening has its chain", chain());
    const double zero = 0;
    quern::CallResult called = quern::session_call(session, "outer", &zero, 1);
    expect(called.outcome == quern::Outcome::ERROR && chain() == "INNER:7 OUTER:4 MAIN:0 ",
           "a call's failure has its chain, the main program at no line", chain());
    const double one = 1;
    quern::CallResult fine = quern::session_call(session, "outer", &one, 1);
    expect(fine.outcome == quern::Outcome::FINISHED && fine.value == 1 && report.call_count == 0,
           "a call that returns has no chain");
}

int main() {
    check_call_chain();
    check_calls_as_from_the_main_program();
    check_state_between_calls();
    check_openings();
    check_bounds_per_call();
    check_refusals();
    check_reentry();
    check_host_memory();
    check_two_threads();
    check_console_failure();
    check_exit_with_lost_output();
    check_promises_between_calls();
    check_place_after_read_error();
    check_handle_moves_and_closes();
    check_calls_by_handle();
    if (failures == 0) std::printf("session host: every case holds\n");
    return failures == 0 ? 0 : 1;
}
