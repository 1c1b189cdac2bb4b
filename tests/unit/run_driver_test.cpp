#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "host/banner.h"
#include "host/recovery.h"
#include "quern.h"
#include "recovery_helpers.h"

using namespace quern;

namespace {

// Collects everything the interpreter writes.
struct CapturedConsole {
    std::string output;
    Console console{write, flush, read_char, this};

    CapturedConsole() { console_set(&console); }
    ~CapturedConsole() { console_set(nullptr); }

    static void write(void* context, const char* text, size_t length) {
        static_cast<CapturedConsole*>(context)->output.append(text, length);
    }
    static void flush(void*) {}
    static int read_char(void*) { return -1; }
};

// A script served from memory through the reader interface.
struct MemoryScript {
    std::string bytes;
    int32_t offset = 0;
    bool refuse_as_too_large = false;
    SourceReader reader{read_line, tell, seek, this};

    static int32_t read_line(void* context, char* buffer, int32_t size) {
        MemoryScript& script = *static_cast<MemoryScript*>(context);
        if (script.refuse_as_too_large) return SOURCE_TOO_LARGE;
        int32_t length = 0;
        while (length < size - 1 && (size_t)(script.offset + length) < script.bytes.size()) {
            char c = script.bytes[(size_t)(script.offset + length)];
            buffer[length++] = c;
            if (c == '\n') break;
        }
        buffer[length] = '\0';
        if (length == 0) return -1;
        script.offset += length;
        return length;
    }
    static int32_t tell(void* context) { return static_cast<MemoryScript*>(context)->offset; }
    static bool seek(void* context, int32_t offset) {
        static_cast<MemoryScript*>(context)->offset = offset;
        return true;
    }
};

struct RunOutcome {
    int32_t result;
    std::string creation_error;  // empty when the run started
    std::string output;
};

RunOutcome run_text(const std::string& text, bool too_large = false) {
    CapturedConsole console;
    MemoryScript script;
    script.bytes = text;
    script.refuse_as_too_large = too_large;
    const char* creation_error = nullptr;
    int32_t result = run_script_from_reader(script.reader, &creation_error);
    return {result, creation_error ? creation_error : "", console.output};
}

RunOutcome run_path(const char* path) {
    CapturedConsole console;
    const char* creation_error = nullptr;
    int32_t result = run_script(path, &creation_error);
    return {result, creation_error ? creation_error : "", console.output};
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
    print_banner(2031);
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
    print_usage();
    EXPECT_EQ(console.output, "Usage:   quern.exe <filepath>\nExample: quern.exe d:\\program.rex\n\n");
}

TEST(Recovery, MessagesAreCutTo159Characters) {
    std::string long_message(300, 'm');
    StopResult stop = run_guarded([&] { stop_with_error(long_message.c_str()); });
    EXPECT_EQ(stop.code, JUMP_ERROR);
    EXPECT_EQ(stop.message, std::string(159, 'm'));
    StopResult exit = run_guarded([] { stop_with_status(-7); });
    EXPECT_EQ(exit.code, JUMP_EXIT);
    EXPECT_EQ(recovery.exit_status, -7);
    EXPECT_FALSE(recovery.armed);
}

TEST(RunDriver, ScriptsThatCannotBeOpened) {
    for (const char* path : {(const char*)nullptr, "/nonexistent/script.rex", "/tmp"}) {
        RunOutcome run = run_path(path);
        EXPECT_EQ(run.result, -1) << (path ? path : "null");
        EXPECT_EQ(run.creation_error, "REXX ERROR: INTERP_MALLOC ERROR");
        EXPECT_EQ(run.output, "");
    }
}

TEST(RunDriver, CreationErrorsComeBackUnprinted) {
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
        EXPECT_EQ(run.result, -1);
        EXPECT_EQ(run.creation_error, c.error);
        EXPECT_EQ(run.output, "");
    }
    RunOutcome too_large = run_text("say 1\n", true);
    EXPECT_EQ(too_large.result, -1);
    EXPECT_EQ(too_large.creation_error, "REXX ERROR: SCRIPT TOO LARGE");
}

TEST(RunDriver, EndingsAndTheirResults) {
    RunOutcome empty = run_text("");
    EXPECT_EQ(empty.result, 0);
    EXPECT_EQ(empty.creation_error, "");
    EXPECT_EQ(empty.output, "");

    RunOutcome said = run_text("say 'a'\nsay 'b'");
    EXPECT_EQ(said.result, 0);
    EXPECT_EQ(said.output, "a\nb\n");

    // A lexer error after the first token ends the run like any error.
    RunOutcome later = run_text("say 'a'\n!");
    EXPECT_EQ(later.result, RUN_FAILED_STATUS);
    EXPECT_EQ(later.output, "a\nRX-LEXER ERROR: Unknown character (pos=8 len=9 char=33 (0x21))\n\n");

    // Only the very first token is read at creation: after a line end the
    // same error is a run-time one.
    RunOutcome second = run_text("\n  1234567890123456");
    EXPECT_EQ(second.result, RUN_FAILED_STATUS);
    EXPECT_EQ(second.creation_error, "");
    EXPECT_EQ(second.output, "RX-LEXER ERROR: Number too long (pos=18 len=19 char=54 (0x36))\n\n");

    RunOutcome exited = run_text("exit 3\nsay 'never'\n");
    EXPECT_EQ(exited.result, 3);
    EXPECT_EQ(exited.output, "");

    RunOutcome returned = run_text("say 'a'\nreturn 5\nsay 'never'\n");
    EXPECT_EQ(returned.result, 0);
    EXPECT_EQ(returned.output, "a\n");
    EXPECT_FALSE(recovery.armed);
}

// The budget counts every statement and every pass of a loop: a budget of n
// lets exactly n of them run, and the next one ends the run with its report.
TEST(RunDriver, StepBudgetLetsExactlyThatManyStepsRun) {
    // Steps: SAY 'a', the call, the DO, pass 1, SAY 1, pass 2, SAY 2, SAY 'b'.
    const std::string script = "say 'a'\nloop()\nsay 'b'\nloop:\ndo i = 1 to 2\n  say i\nend\n";
    struct Case {
        uint64_t budget;
        int32_t result;
        const char* output;
    } cases[] = {
        {8, 0, "a\n1\n2\nb\n"},
        {7, RUN_FAILED_STATUS, "a\n1\n2\nREXX ERROR: STEP BUDGET EXHAUSTED\n"},
        {4, RUN_FAILED_STATUS, "a\nREXX ERROR: STEP BUDGET EXHAUSTED\n"},
        {1, RUN_FAILED_STATUS, "a\nREXX ERROR: STEP BUDGET EXHAUSTED\n"},
        {0, 0, "a\n1\n2\nb\n"},  // no budget
    };
    for (const Case& c : cases) {
        set_step_budget(c.budget);
        RunOutcome run = run_text(script);
        set_step_budget(0);
        EXPECT_EQ(run.result, c.result) << c.budget;
        EXPECT_EQ(run.output, c.output) << c.budget;
    }
}
