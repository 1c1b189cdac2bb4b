// The core holds a script's reader to its contract: a failure, more bytes
// than asked, or nothing where bytes were found before ends the run with
// "SCRIPT READ ERROR" where it struck: before the run (the label scan, the
// main program's load) or at the call whose procedure was being read. The
// core never takes more than the reader says it gave, which the sanitizer
// build checks: the reader writes only the bytes it reports.
#include <gtest/gtest.h>

#include <string>

#include "quern.hpp"

using namespace quern;

namespace {

// A script in memory whose reader lies once, at its `nth` read, and
// notes when the label scan found the end and how many reads came before
// the main program's first output.
struct FaultyReader {
    std::string text;
    int32_t lie;  // what the faulty read returns
    int nth;      // 0: never
    int reads = 0;
    int scan_reads = 0;  // the read that found the end first
    int reads_before_output = -1;

    static int32_t read(void* context, int32_t offset, char* buffer, int32_t size) {
        FaultyReader& self = *static_cast<FaultyReader*>(context);
        self.reads++;
        int32_t given = offset >= (int32_t)self.text.size() ? 0 : std::min(size, (int32_t)self.text.size() - offset);
        if (given > 0) self.text.copy(buffer, (size_t)given, (size_t)offset);
        if (given == 0 && self.scan_reads == 0) self.scan_reads = self.reads;
        if (self.reads == self.nth) return self.lie;
        return given;
    }
};

struct Output {
    std::string text;
    FaultyReader* reader;
};

bool append(void* context, const char* text, size_t length) {
    Output& output = *static_cast<Output*>(context);
    if (output.reader->reads_before_output < 0) output.reader->reads_before_output = output.reader->reads;
    output.text.append(text, length);
    return true;
}

// The called procedure's text runs over more than one of the core's
// blocks, so its load at the call reads the script again.
const std::string SCRIPT = "say 'main'\n"
                           "call_it()\n"
                           "say 'after'\n"
                           "exit\n"
                           "call_it:\n"
                           "say 'in call'\n" +
                           std::string(3, ' ') + "/*" + std::string(600, '-') + "*/\n" +
                           "return\n";

struct Result {
    Outcome outcome;
    std::string output;
    RunReport report;
};

Result run_with(FaultyReader& faulty) {
    Result result{};
    Output output{"", &faulty};
    Config config{};
    config.reader = {FaultyReader::read, &faulty};
    config.console.write = append;
    config.console.context = &output;
    config.report = &result.report;
    result.outcome = run(config);
    result.output = output.text;
    return result;
}

}  // namespace

TEST(ReaderContract, AFaultEndsTheRunWhereItStruck) {
    FaultyReader clean{SCRIPT, 0, 0};
    Result sound = run_with(clean);
    ASSERT_EQ(sound.outcome, Outcome::EXITED);
    ASSERT_EQ(sound.output, "main\nin call\nafter\n");
    const int total = clean.reads;
    const int scan_reads = clean.scan_reads;
    const int before_call = clean.reads_before_output;
    // Each stage reads: the scan, the main program's load, the call's load.
    ASSERT_LT(0, scan_reads);
    ASSERT_LT(scan_reads, before_call);
    ASSERT_LT(before_call, total);

    const std::string not_started = "REXX ERROR: SCRIPT READ ERROR\n";
    const std::string at_call = "main\nREXX ERROR:<3,1> SCRIPT READ ERROR\n";
    for (int32_t lie : {READ_ERROR, -7, 0, 257, 1000}) {
        for (int nth = 1; nth <= total; nth++) {
            // A read that says the script ends is the end, while the scan
            // has not found it yet.
            if (lie == 0 && nth <= scan_reads) continue;
            FaultyReader faulty{SCRIPT, lie, nth};
            Result result = run_with(faulty);
            std::string what = "lie " + std::to_string(lie) + " at read " + std::to_string(nth);
            if (nth <= before_call) {
                EXPECT_EQ(result.outcome, Outcome::NOT_STARTED) << what;
                EXPECT_EQ(result.output, not_started) << what;
                EXPECT_STREQ(result.report.procedure, nth <= scan_reads ? "" : "MAIN") << what;
                EXPECT_EQ(result.report.file_line, 0) << what;
            } else {
                // Where the call stands, found when the report reads the
                // script again (the lie has passed).
                EXPECT_EQ(result.outcome, Outcome::ERROR) << what;
                EXPECT_EQ(result.output, at_call) << what;
                EXPECT_STREQ(result.report.procedure, "MAIN") << what;
                EXPECT_EQ(result.report.file_line, 2) << what;
            }
            // The report's message is the output's last line.
            std::string last_line = result.output.substr(result.output.rfind('\n', result.output.size() - 2) + 1);
            EXPECT_EQ(result.report.message + std::string("\n"), last_line) << what;
        }
    }
}
