#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <vector>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/banner.h"
#include "interp/recovery.h"
#include "quern.hpp"
#include "recovery_helpers.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

// Collects everything a run writes, and how much of it was flushed.
struct CapturedConsole {
    std::string output;
    size_t flushed = 0;  // the output's length at the last flush
    Console console{write, flush, read_char, this};

    static bool write(void* context, const char* text, size_t length) {
        static_cast<CapturedConsole*>(context)->output.append(text, length);
        return true;
    }
    static bool flush(void* context) {
        auto& self = *static_cast<CapturedConsole*>(context);
        self.flushed = self.output.size();
        return true;
    }
    static int read_char(void*) { return -1; }
};

// A reader of a script that never ends: every read gives what was asked.
int32_t endless_read(void*, int32_t, char* buffer, int32_t size) {
    for (int32_t i = 0; i < size; i++) buffer[i] = i % 64 == 63 ? '\n' : ' ';
    return size;
}

struct RunOutcome {
    Outcome outcome;
    int32_t exit_value;
    std::string output;
};

RunOutcome finish(Outcome outcome, const CapturedConsole& console, int32_t exit_value = 0) {
    EXPECT_EQ(console.flushed, console.output.size()) << "the console is flushed before the run returns";
    return {outcome, exit_value, console.output};
}

RunOutcome run_text(const std::string& text, uint64_t step_budget = 0) {
    CapturedConsole console;
    MemoryScript script;
    RunReport report{};
    Config config = {};
    config.reader = memory_reader(script, text.data(), (int32_t)text.size());
    config.console = console.console;
    config.step_budget = step_budget;
    config.report = &report;
    Outcome outcome = run(config);
    EXPECT_EQ(outcome_of(report), outcome);
    return finish(outcome, console, report.exit_value);
}

RunOutcome run_path(const char* path) {
    CapturedConsole console;
    RunReport report{};
    Config config = {};
    config.console = console.console;
    config.report = &report;
    Outcome outcome = run_file(path, config);
    return finish(outcome, console, report.exit_value);
}

}  // namespace

TEST(BuildStamp, ReadsTheBuildDate) {
    struct Case {
        const char* date;
        const char* stamp;
    } cases[] = {
        {"Dec 16 2026", "261216"}, {"Jan  1 2000", "000101"}, {"Sep 30 1999", "990930"},
        {"Foo 12 2020", "000000"}, {"Dec  0 2020", "000000"}, {"Dec 32 2020", "000000"},
        {"Dec  5 1899", "000000"}, {"Dec  5 10000", "000000"}, {"Dec  x 2020", "000000"},
        {"Dec 5", "000000"},       {"", "000000"},             {"De", "000000"},
    };
    for (const Case& c : cases) {
        char stamp[7];
        make_build_stamp(c.date, stamp);
        EXPECT_STREQ(stamp, c.stamp) << c.date;
    }
}

TEST(Banner, LinesInOrderWithTheYearRange) {
    CapturedConsole console;
    print_banner(console.console, 2031);
    std::string out = console.output;
    ASSERT_EQ(out.substr(0, 27), "\nQuern Version 1.0, build: ");
    size_t after_stamp = 27 + 6;
    std::string stamp = out.substr(27, 6);
    EXPECT_TRUE(std::all_of(stamp.begin(), stamp.end(), [](char c) { return c >= '0' && c <= '9'; })) << stamp;
    size_t notice_end = out.find("\n\nExecution environment: ");
    ASSERT_NE(notice_end, std::string::npos);
    std::string notice = out.substr(after_stamp + 1, notice_end - after_stamp);  // two lines
    EXPECT_EQ(std::count(notice.begin(), notice.end(), '\n'), 2);
    EXPECT_NE(notice.substr(0, notice.find('\n')).find("2024-2031"), std::string::npos);
    EXPECT_EQ(out.substr(notice_end + 2), std::string("Execution environment: ") + environment_name() + "\n\n");
#if defined(__linux__) && UINTPTR_MAX > 0xFFFFFFFFu
    EXPECT_STREQ(environment_name(), "Linux 64-bit");
#endif
}

TEST(Banner, Usage) {
    CapturedConsole console;
    print_usage(console.console);
    EXPECT_EQ(console.output, "Usage:   quern.exe <filepath>\nExample: quern.exe d:\\program.rex\n\n");
}

TEST(Recovery, MessagesAreCutTo159Characters) {
    TextInterpreter host;
    Interpreter& interp = *host.interp;
    std::string long_message(300, 'm');
    StopResult stop = run_guarded(interp, [&] { stop_with_error(interp, long_message.c_str()); });
    EXPECT_EQ(stop.code, JUMP_ERROR);
    EXPECT_EQ(stop.message, std::string(159, 'm'));
    StopResult exit = run_guarded(interp, [&] { stop_with_status(interp, -7); });
    EXPECT_EQ(exit.code, JUMP_EXIT);
    EXPECT_EQ(interp.exit_status, -7);
    EXPECT_EQ(interp.recovery, nullptr);  // no point is left armed
}

// A stop ends only the innermost run of a body; the point outside it is in
// force again afterwards.
TEST(Recovery, PointsNest) {
    TextInterpreter host;
    Interpreter& interp = *host.interp;
    StopResult inner = {-1, ""};
    jmp_buf* outer_point = nullptr;
    bool after_inner = false;
    StopResult outer = run_guarded(interp, [&] {
        outer_point = interp.recovery;
        inner = run_guarded(interp, [&] { stop_with_error(interp, "inner"); });
        after_inner = interp.recovery == outer_point;
        stop_with_status(interp, 3);
    });
    EXPECT_EQ(inner.code, JUMP_ERROR);
    EXPECT_EQ(inner.message, "inner");
    EXPECT_NE(outer_point, nullptr);
    EXPECT_TRUE(after_inner);
    EXPECT_EQ(outer.code, JUMP_EXIT);
    EXPECT_EQ(interp.exit_status, 3);
    EXPECT_EQ(interp.recovery, nullptr);
}

TEST(RunDriver, ScriptsThatCannotBeOpened) {
    for (const char* path : {(const char*)nullptr, "/nonexistent/script.rex", "/tmp"}) {
        RunOutcome run = run_path(path);
        EXPECT_EQ(run.outcome, Outcome::NOT_STARTED) << (path ? path : "null");
        EXPECT_EQ(run.output, "REXX ERROR: INTERP_MALLOC ERROR\n") << (path ? path : "null");
    }
}

TEST(RunDriver, RunFileRunsTheScriptInTheFile) {
    char path[] = "/tmp/quern_run_file_XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char script[] = "say 'from the file'\nexit 4\n";
    ASSERT_EQ(write(fd, script, sizeof script - 1), (ssize_t)(sizeof script - 1));
    close(fd);
    RunOutcome run = run_path(path);
    unlink(path);
    EXPECT_EQ(run.outcome, Outcome::EXITED);
    EXPECT_EQ(run.exit_value, 4);
    EXPECT_EQ(run.output, "from the file\n");
}

// Errors found before the run starts are printed on the run's console, and
// the run reports that it did not start.
TEST(RunDriver, CreationErrorsArePrintedAndTheRunDoesNotStart) {
    struct Case {
        std::string script;
        const char* error;
    } cases[] = {
        {"foo:\nFOO:\n", "REXX ERROR: DUPLICATE PROCEDURE"},
        {"say 1\nsqrt: nop\n", "REXX ERROR: PROCEDURE NAME IS RESERVED"},
        {std::string(4096, ' '), "REXX ERROR: PROCEDURE TOO LARGE"},
        {"!", "RX-LEXER ERROR: Unknown character (pos=0 len=1 char=33 (0x21))\n"},
        {"  1234567890123456", "RX-LEXER ERROR: Number too long (pos=17 len=18 char=54 (0x36))\n"},
    };
    for (const Case& c : cases) {
        RunOutcome run = run_text(c.script);
        EXPECT_EQ(run.outcome, Outcome::NOT_STARTED) << c.error;
        EXPECT_EQ(run.output, std::string(c.error) + "\n");
    }
    // The host's stop request ends the label scan of a script whose reader
    // never finds its end.
    CapturedConsole console;
    quern::StopFlag stop = {1};
    Config config = {};
    config.reader = {endless_read, nullptr};
    config.console = console.console;
    config.stop_request = &stop;
    RunOutcome endless = finish(run(config), console);
    EXPECT_EQ(endless.outcome, Outcome::NOT_STARTED);
    EXPECT_EQ(endless.output, "REXX ERROR: STOPPED BY HOST\n");
}

TEST(RunDriver, EndingsAndTheirResults) {
    RunOutcome empty = run_text("");
    EXPECT_EQ(empty.outcome, Outcome::FINISHED);
    EXPECT_EQ(empty.output, "");

    RunOutcome said = run_text("say 'a'\nsay 'b'");
    EXPECT_EQ(said.outcome, Outcome::FINISHED);
    EXPECT_EQ(said.output, "a\nb\n");

    // A lexer error after the first token ends the run like any error.
    RunOutcome later = run_text("say 'a'\n!");
    EXPECT_EQ(later.outcome, Outcome::ERROR);
    EXPECT_EQ(later.output, "a\nRX-LEXER ERROR: Unknown character (pos=8 len=9 char=33 (0x21))\n\n");

    // Only the very first token is read before the run starts: after a line
    // end the same error is a run-time one.
    RunOutcome second = run_text("\n  1234567890123456");
    EXPECT_EQ(second.outcome, Outcome::ERROR);
    EXPECT_EQ(second.output, "RX-LEXER ERROR: Number too long (pos=18 len=19 char=54 (0x36))\n\n");

    RunOutcome exited = run_text("exit 3\nsay 'never'\n");
    EXPECT_EQ(exited.outcome, Outcome::EXITED);
    EXPECT_EQ(exited.exit_value, 3);
    EXPECT_EQ(exited.output, "");

    RunOutcome returned = run_text("say 'a'\nreturn 5\nsay 'never'\n");
    EXPECT_EQ(returned.outcome, Outcome::FINISHED);
    EXPECT_EQ(returned.exit_value, 0);

    // EXIT's value is the script's, whatever it is: none stands for a
    // failure or a run that did not start.
    for (int32_t value : {0, -1, -1000, 255, 256, INT32_MIN}) {
        RunOutcome run = run_text("exit " + std::string(value < 0 ? "0 - " : "") +
                                  std::to_string(value < 0 ? -(int64_t)value : value) + "\n");
        EXPECT_EQ(run.outcome, Outcome::EXITED) << value;
        EXPECT_EQ(run.exit_value, value);
    }
    // A value with no signed 32-bit whole number is EXIT 0.
    for (const char* beyond : {"2147483648", "1E10", "0 - 2147483649", "inf", "inf - inf"}) {
        RunOutcome run = run_text("inf = 1E308 + 1E308\nexit " + std::string(beyond) + "\n");
        EXPECT_EQ(run.outcome, Outcome::EXITED) << beyond;
        EXPECT_EQ(run.exit_value, 0) << beyond;
    }
    EXPECT_EQ(returned.output, "a\n");
}

// A console without functions writes nothing and reads no input; runs go on
// as with any console.
TEST(RunDriver, AConsoleWithoutFunctionsIsAllowed) {
    const std::string text = "say 'unseen'\npull x\nsay y\n";
    MemoryScript script;
    Config config = {};
    config.reader = memory_reader(script, text.data(), (int32_t)text.size());
    EXPECT_EQ(run(config), Outcome::ERROR);  // Y is unknown: the report goes nowhere
    const std::string fine = "say 'unseen'\nexit 2\n";
    config.reader = memory_reader(script, fine.data(), (int32_t)fine.size());
    EXPECT_EQ(run(config), Outcome::EXITED);
}

// Each run has its own record: NUMERIC settings, variables and the budget
// of one run are gone when the next starts.
TEST(RunDriver, RunsShareNoState) {
    RunOutcome first = run_text("numeric digits 3\nnumeric form engineering\nx = 5\nsay 1/3 12345", 5);
    EXPECT_EQ(first.outcome, Outcome::FINISHED);
    EXPECT_EQ(first.output, "0.333 12.3E+3\n");
    RunOutcome second = run_text("say 1/3 12345\nsay 1\nsay 2\nsay 3\nsay 4\nsay 5\nsay 6\nsay x");
    EXPECT_EQ(second.outcome, Outcome::ERROR);
    EXPECT_EQ(second.output, "0.333333333 12345\n1\n2\n3\n4\n5\n6\nREXX ERROR:<8,6> UNKNOWN VARIABLE X\n");
}

// The budget counts every statement and every pass of a loop: a budget of n
// lets exactly n of them run, and the next one ends the run with its report.
TEST(RunDriver, StepBudgetLetsExactlyThatManyStepsRun) {
    // Steps: SAY 'a', the call, the DO, pass 1, SAY 1, pass 2, SAY 2, SAY 'b'.
    const std::string script = "say 'a'\nloop()\nsay 'b'\nloop:\ndo i = 1 to 2\n  say i\nend\n";
    struct Case {
        uint64_t budget;
        Outcome outcome;
        const char* output;
    } cases[] = {
        {8, Outcome::FINISHED, "a\n1\n2\nb\n"},
        {7, Outcome::BUDGET_EXHAUSTED, "a\n1\n2\nREXX ERROR: STEP BUDGET EXHAUSTED\n"},
        {4, Outcome::BUDGET_EXHAUSTED, "a\nREXX ERROR: STEP BUDGET EXHAUSTED\n"},
        {1, Outcome::BUDGET_EXHAUSTED, "a\nREXX ERROR: STEP BUDGET EXHAUSTED\n"},
        {0, Outcome::FINISHED, "a\n1\n2\nb\n"},  // no budget
    };
    for (const Case& c : cases) {
        RunOutcome run = run_text(script, c.budget);
        EXPECT_EQ(run.outcome, c.outcome) << c.budget;
        EXPECT_EQ(run.output, c.output) << c.budget;
    }
}

// A host may give the record's memory: the run uses it and frees nothing;
// memory too small (none at all included) or misaligned is a run that
// cannot start, each with a message of its own, and the memory is left as
// it was.
TEST(RunDriver, TheRecordInTheHostsMemory) {
    const std::string text = "x = 6\nsay x * 7\n";
    std::vector<uint64_t> memory(record_size() / sizeof(uint64_t) + 2, 0xA5A5A5A5A5A5A5A5u);  // 8-aligned
    ASSERT_EQ(record_alignment(), alignof(uint64_t));
    struct Case {
        void* at;
        size_t size;
        Outcome outcome;
        const char* output;
    } cases[] = {
        {memory.data(), record_size(), Outcome::FINISHED, "42\n"},
        {memory.data(), record_size() - 1, Outcome::NOT_STARTED, "REXX ERROR: RECORD MEMORY TOO SMALL\n"},
        {memory.data(), 0, Outcome::NOT_STARTED, "REXX ERROR: RECORD MEMORY TOO SMALL\n"},
        {reinterpret_cast<char*>(memory.data()) + 4, record_size(), Outcome::NOT_STARTED,
         "REXX ERROR: RECORD MEMORY MISALIGNED\n"},
    };
    for (const Case& c : cases) {
        for (int twice = 0; twice < 2; twice++) {  // the same memory serves run after run
            CapturedConsole console;
            MemoryScript script;
            Config config = {};
            config.reader = memory_reader(script, text.data(), (int32_t)text.size());
            config.console = console.console;
            config.record_memory = c.at;
            config.record_memory_size = c.size;
            if (c.outcome == Outcome::NOT_STARTED) std::fill(memory.begin(), memory.end(), 0x5A5A5A5A5A5A5A5Au);
            RunOutcome run = finish(quern::run(config), console);
            EXPECT_EQ(run.outcome, c.outcome) << c.size;
            if (c.outcome == Outcome::NOT_STARTED) {
                EXPECT_TRUE(std::all_of(memory.begin(), memory.end(),
                                        [](uint64_t word) { return word == 0x5A5A5A5A5A5A5A5Au; }))
                    << "refused memory is not written";
            }
            EXPECT_EQ(run.output, c.output) << c.size;
        }
    }
}

// A stop requested before the run starts is honoured at its first step;
// one that is cleared again lets the next run go.
TEST(RunDriver, StopRequestBeforeTheRun) {
    const std::string text = "say 'never'\n";
    quern::StopFlag stop = {1};
    for (bool stopped : {true, false}) {
        quern::request_stop(stop, stopped);
        CapturedConsole console;
        MemoryScript script;
        RunReport report;
        Config config = {};
        config.reader = memory_reader(script, text.data(), (int32_t)text.size());
        config.console = console.console;
        config.stop_request = &stop;
        config.report = &report;
        RunOutcome run = finish(quern::run(config), console);
        EXPECT_EQ(run.outcome, stopped ? Outcome::STOPPED : Outcome::FINISHED);
        EXPECT_EQ(outcome_of(report), run.outcome);
        EXPECT_EQ(run.output, stopped ? "REXX ERROR: STOPPED BY HOST\n" : "never\n");
        EXPECT_STREQ(report.message, stopped ? "REXX ERROR: STOPPED BY HOST" : "");
    }
}

// What the script wrote before PULL reaches the console's flush before the
// run waits for input, so a prompt shows when the output is a pipe.
TEST(RunDriver, OutputIsFlushedBeforePullReads) {
    struct PromptConsole {
        std::string output;
        size_t flushed = 0;
        std::string seen_at_first_read;  // what had been flushed when input was first wanted
        bool read = false;
        const char* input = "7\n";
    } state;
    Console console = {
        [](void* context, const char* text, size_t length) {
            static_cast<PromptConsole*>(context)->output.append(text, length);
            return true;
        },
        [](void* context) {
            auto& self = *static_cast<PromptConsole*>(context);
            self.flushed = self.output.size();
            return true;
        },
        [](void* context) -> int {
            auto& self = *static_cast<PromptConsole*>(context);
            if (!self.read) self.seen_at_first_read = self.output.substr(0, self.flushed);
            self.read = true;
            return *self.input ? (unsigned char)*self.input++ : -1;
        },
        &state,
    };
    const std::string text = "say 'how many?'\npull n\nsay n * 2\n";
    MemoryScript script;
    Config config = {};
    config.reader = memory_reader(script, text.data(), (int32_t)text.size());
    config.console = console;
    EXPECT_EQ(quern::run(config), Outcome::FINISHED);
    EXPECT_EQ(state.seen_at_first_read, "how many?\n");
    EXPECT_EQ(state.output, "how many?\n14\n");
}

// A console that cannot deliver its output (a full disk, a closed pipe)
// ends the run as an error, with a message of its own in the report, and
// is not written to again: neither a run that was under way nor one whose
// output was lost only at its last flush counts as a success.
TEST(RunDriver, AConsoleThatCannotWriteEndsTheRun) {
    struct FailingConsole {
        int writes_allowed;  // -1: every write succeeds
        bool flush_fails;
        int writes = 0;
        std::string output;
    };
    auto write = [](void* context, const char* text, size_t length) {
        auto& self = *static_cast<FailingConsole*>(context);
        self.writes++;
        if (self.writes_allowed >= 0 && self.writes > self.writes_allowed) return false;
        self.output.append(text, length);
        return true;
    };
    auto flush = [](void* context) { return !static_cast<FailingConsole*>(context)->flush_fails; };
    struct Case {
        const char* script;
        int writes_allowed;
        bool flush_fails;
        Outcome outcome;
        const char* output;
        int writes;
    } cases[] = {
        {"say 'a'\nsay 'b'\nsay 'c'\n", 3, false, Outcome::ERROR, "a\nb", 4},  // "b", then its line end fails
        {"say 'a'\nexit 3\n", -1, true, Outcome::ERROR, "a\n", 2},
        {"say 'a'\n", -1, false, Outcome::FINISHED, "a\n", 2},
        {"say 'a'\npull x\n", -1, true, Outcome::ERROR, "a\n", 2},  // the flush before PULL fails
    };
    for (const Case& c : cases) {
        FailingConsole state{c.writes_allowed, c.flush_fails, 0, {}};
        MemoryScript script;
        RunReport report{};
        Config config = {};
        config.reader = memory_reader(script, c.script, (int32_t)strlen(c.script));
        config.console = {write, flush, nullptr, &state};
        config.report = &report;
        EXPECT_EQ(run(config), c.outcome) << c.script;
        EXPECT_EQ(state.output, c.output) << c.script;
        EXPECT_EQ(state.writes, c.writes) << c.script << ": nothing is written after a failure";
        if (c.outcome == Outcome::ERROR) {
            EXPECT_STREQ(report.message, "REXX ERROR: CONSOLE WRITE FAILED") << c.script;
        }
    }
}
