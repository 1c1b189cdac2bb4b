// The core holds a script's reader to its contract: an error code, a length
// past the buffer, a failing tell or a failing seek ends the run with
// "SCRIPT READ ERROR" where it struck: before the run (the label scan, the
// main program's load) or at the call whose procedure was being read. The
// core never reads past the length it was given, which the sanitizer build
// checks: the reader's buffer holds only the bytes it wrote.
#include <gtest/gtest.h>

#include <string>

#include "base/config.h"
#include "quern.h"

using namespace quern;

namespace {

// A script in memory whose reader goes wrong once: at the `nth` read, tell
// or seek (as chosen) from its `armed_by_seek`-th seek on. The label scan
// seeks first, the main program's load second, and the load of a
// procedure at its first call third.
struct FaultyReader {
    enum Operation { NONE, READ, TELL, SEEK };
    std::string text;
    Operation operation;
    int32_t bad_read;  // what the faulty read returns
    int armed_by_seek;
    int nth;
    int32_t offset = 0;
    int seeks = 0;
    int seen = 0;  // operations of the chosen kind since the reader was armed

    bool strikes(Operation op) {
        if (op != operation || seeks < armed_by_seek) return false;
        return ++seen == nth;
    }

    static int32_t read_line(void* context, char* buffer, int32_t size) {
        FaultyReader& self = *static_cast<FaultyReader*>(context);
        // The line goes into the buffer as a sound reader leaves it, without
        // a terminator; only the result may lie.
        int32_t length = 0;
        while (length < size - 1 && self.offset + length < (int32_t)self.text.size()) {
            char c = self.text[(size_t)(self.offset + length)];
            buffer[length++] = c;
            if (c == '\n') break;
        }
        if (self.strikes(READ)) return self.bad_read;
        if (length == 0) return -1;
        self.offset += length;
        return length;
    }
    static int32_t tell(void* context) {
        FaultyReader& self = *static_cast<FaultyReader*>(context);
        return self.strikes(TELL) ? -1 : self.offset;
    }
    static bool seek(void* context, int32_t offset) {
        FaultyReader& self = *static_cast<FaultyReader*>(context);
        self.seeks++;
        if (self.strikes(SEEK)) return false;
        self.offset = offset;
        return true;
    }
};

bool append(void* context, const char* text, size_t length) {
    static_cast<std::string*>(context)->append(text, length);
    return true;
}

const char SCRIPT[] =
    "say 'main'\n"
    "call_it()\n"
    "say 'after'\n"
    "exit\n"
    "call_it:\n"
    "say 'in call'\n"
    "return\n";

}  // namespace

TEST(ReaderContract, AFaultEndsTheRunWhereItStruck) {
    using Op = FaultyReader::Operation;
    const int32_t size = SOURCE_LINE_SIZE;  // the buffer the core hands the reader
    const std::string not_started = "REXX ERROR: SCRIPT READ ERROR\n";
    const std::string at_call = "main\nREXX ERROR:<3,1> SCRIPT READ ERROR\n";
    struct Case {
        Op operation;
        int32_t bad_read;
        int armed_by_seek;
        int nth;
        Outcome outcome;
        std::string output;
        const char* procedure;  // in the report
        int32_t file_line;
    } cases[] = {
        {Op::NONE, 0, 0, 0, Outcome::EXITED, "main\nin call\nafter\n", "", 0},
        // The label scan: at its first read, and further on.
        {Op::READ, READ_ERROR, 1, 1, Outcome::NOT_STARTED, not_started, "", 0},
        {Op::READ, -7, 1, 1, Outcome::NOT_STARTED, not_started, "", 0},
        {Op::READ, size, 1, 1, Outcome::NOT_STARTED, not_started, "", 0},
        {Op::READ, size + 1, 1, 1, Outcome::NOT_STARTED, not_started, "", 0},  // one byte past the buffer
        {Op::READ, size + 100, 1, 1, Outcome::NOT_STARTED, not_started, "", 0},
        {Op::READ, READ_ERROR, 1, 3, Outcome::NOT_STARTED, not_started, "", 0},
        {Op::TELL, 0, 1, 1, Outcome::NOT_STARTED, not_started, "", 0},
        {Op::SEEK, 0, 1, 1, Outcome::NOT_STARTED, not_started, "", 0},
        // The main program's load.
        {Op::READ, READ_ERROR, 2, 1, Outcome::NOT_STARTED, not_started, "MAIN", 0},
        {Op::READ, size + 100, 2, 1, Outcome::NOT_STARTED, not_started, "MAIN", 0},
        {Op::TELL, 0, 2, 1, Outcome::NOT_STARTED, not_started, "MAIN", 0},
        {Op::SEEK, 0, 2, 1, Outcome::NOT_STARTED, not_started, "MAIN", 0},
        // A procedure's load at its call, where the call's errors stand (the
        // fault has passed when the report reads the script again).
        {Op::READ, READ_ERROR, 3, 1, Outcome::ERROR, at_call, "MAIN", 2},
        {Op::READ, READ_ERROR, 3, 2, Outcome::ERROR, at_call, "MAIN", 2},  // mid-text: no truncated run
        {Op::READ, -7, 3, 1, Outcome::ERROR, at_call, "MAIN", 2},
        {Op::READ, size, 3, 1, Outcome::ERROR, at_call, "MAIN", 2},
        {Op::READ, size + 1, 3, 1, Outcome::ERROR, at_call, "MAIN", 2},
        {Op::READ, size + 100, 3, 1, Outcome::ERROR, at_call, "MAIN", 2},
        {Op::READ, READ_TOO_LARGE, 3, 1, Outcome::ERROR, "main\nREXX ERROR:<3,1> SCRIPT TOO LARGE\n", "MAIN", 2},
        {Op::TELL, 0, 3, 1, Outcome::ERROR, at_call, "MAIN", 2},
        {Op::SEEK, 0, 3, 1, Outcome::ERROR, at_call, "MAIN", 2},
    };
    for (const Case& c : cases) {
        FaultyReader faulty{SCRIPT, c.operation, c.bad_read, c.armed_by_seek, c.nth};
        std::string output;
        RunReport report{};
        Config config{};
        config.reader = {FaultyReader::read_line, FaultyReader::tell, FaultyReader::seek, &faulty};
        config.console.write = append;
        config.console.context = &output;
        config.report = &report;
        std::string what = "operation " + std::to_string((int)c.operation) + " result " +
                           std::to_string(c.bad_read) + " after seek " + std::to_string(c.armed_by_seek) +
                           ", #" + std::to_string(c.nth);
        EXPECT_EQ(run(config), c.outcome) << what;
        EXPECT_EQ(output, c.output) << what;
        std::string last_line = c.output.substr(c.output.rfind('\n', c.output.size() - 2) + 1);
        if (c.outcome != Outcome::EXITED) {
            EXPECT_EQ(report.message + std::string("\n"), last_line) << what;
        }
        EXPECT_STREQ(report.procedure, c.procedure) << what;
        EXPECT_EQ(report.file_line, c.file_line) << what;
    }
}
