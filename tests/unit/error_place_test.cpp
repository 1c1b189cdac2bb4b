// The error's place in the script file, for the run report: the loaded text
// maps back to file offsets, offsets to physical lines and columns, and a
// run that ends early reports its procedure and the place of the token it
// was at (of a refused label before the run).
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "script_file_helpers.h"
#include "text/file_place.h"
#include "text/loader.h"
#include "text/procedure_index.h"

using namespace quern;

namespace {

std::string bom(const std::string& text) { return "\xEF\xBB\xBF" + text; }

}  // namespace

TEST(ErrorPlace, FileOffsetsGiveTheirLineAndColumn) {
    const std::string long_line(300, 'x');  // read in two pieces
    struct Case {
        std::string script;
        int32_t offset;
        int32_t line, column;
    } cases[] = {
        {"say 1\nsay 2\n", 0, 1, 1},
        {"say 1\nsay 2\n", 5, 1, 6},  // a line feed stands at the end of its line
        {"say 1\nsay 2\n", 10, 2, 5},
        {"say 1\nsay 2\n", 12, 3, 1},  // the end of the script
        {"say 1\nsay 2", 11, 2, 6},
        {"a\r\nb = 1\r\n", 4, 2, 2},  // CR LF ends a line; the CR is a column of its own
        {bom("say 1\nsay 2\n"), 3, 1, 1},  // the mark takes no column
        {bom("say 1\nsay 2\n"), 12, 2, 4},
        {long_line + "\nsay 1\n", 299, 1, 300},
        {long_line + "\nsay 1\n", 305, 2, 5},
        {"", 0, 1, 1},
    };
    for (const Case& c : cases) {
        ScriptFile script(c.script);
        int32_t line = -1, column = -1;
        EXPECT_TRUE(find_file_place(script.source, c.offset, &line, &column)) << c.script;
        EXPECT_EQ(line, c.line) << c.script << " @" << c.offset;
        EXPECT_EQ(column, c.column) << c.script << " @" << c.offset;
    }
}

// Every character of every loaded text maps to the byte of the file it came
// from, in order, however comments cut and drop the lines around it; the
// end of a text maps just after its last character.
TEST(ErrorPlace, LoadedTextsMapBackToTheirBytes) {
    const std::string scripts[] = {
        "say 1 /* c */ + 2\n/* multi\nline */ say 2 ~~ note\n\n  /* only */  \nsay 3",
        "x = 1\n/* dropped\n   dropped too\n*/\nf: procedure /* open\n  still */ y = 2 /* again\n*/ return y\n"
        "g:/* x */ nop\n   /* a\n  b */   \nsay 'g' ~~ /* not a comment opener\nsay 'last'\n",
        bom("a = 1 /* c\n*/ b = 2\nh: return a\n"),
        std::string(300, ' ') + "/* long */ say 1\n" + std::string(280, ' ') + "/*\n*/say 2\n",
    };
    for (const std::string& text : scripts) {
        ScriptFile script(text);
        static ProcedureTable table;
        const char* error = nullptr;
        ASSERT_TRUE(scan_procedures(script.source, table, &error)) << text;
        for (int32_t index = 0; index < table.count; index++) {
            static TokenStream stream;
            ASSERT_TRUE(load_procedure(script.source, table, index, stream, &error)) << text;
            const std::string loaded(stream.source.text, stream.source.length);
            int32_t previous = -1;
            for (int32_t position = 0; position < (int32_t)loaded.size(); position++) {
                int32_t offset = file_offset_of(script.source, table, index, position);
                ASSERT_GT(offset, previous) << text << " procedure " << index << " position " << position;
                ASSERT_LT(offset, (int32_t)text.size());
                EXPECT_EQ(text[(size_t)offset], loaded[(size_t)position])
                    << text << " procedure " << index << " position " << position;
                previous = offset;
            }
            int32_t end = file_offset_of(script.source, table, index, (int32_t)loaded.size());
            if (loaded.empty()) {
                EXPECT_EQ(end, table.entries[index].text_offset);
            } else {
                EXPECT_EQ(end, loaded.back() == '\n' ? previous : previous + 1) << text << " procedure " << index;
            }
        }
    }
}

namespace {

bool append(void* context, const char* text, size_t length) {
    static_cast<std::string*>(context)->append(text, length);
    return true;
}

struct Placed {
    Outcome outcome;
    std::string output;
    RunReport report;
};

Placed run_for_place(const std::string& text, uint64_t step_budget, bool stopped) {
    Placed placed{};
    MemoryScript script;
    quern::StopFlag stop = {stopped ? 1 : 0};
    Config config{};
    config.reader = memory_reader(script, text.data(), (int32_t)text.size());
    config.console.write = append;
    config.console.context = &placed.output;
    config.step_budget = step_budget;
    config.stop_request = &stop;
    config.report = &placed.report;
    placed.outcome = run(config);
    return placed;
}

}  // namespace

TEST(ErrorPlace, ARunReportsWhereInTheFileItEnded) {
    struct Case {
        const char* what;
        std::string script;
        uint64_t step_budget;
        bool stopped;
        Outcome outcome;
        const char* procedure;
        int32_t file_line, file_column;
    } cases[] = {
        {"the token after the failing term, behind a comment, below dropped lines",
         "/* a comment\n   over lines */\nx = 1 /* c */ + 2 % 0 + 3\n", 0, false, Outcome::ERROR, "MAIN", 3, 23},
        {"in a procedure after comment-only lines and a line left in a comment",
         "call_it()\nexit\n/* notes\n   on the procedure */\ncall_it: procedure /* opens\n   and closes */ y = 0\n\n"
         "  /* whole line */\nsay 1 / y\n",
         0, false, Outcome::ERROR, "CALL_IT", 9, 10},
        {"a lexical error: the offending character", "say 1\nsay 1 /* c */ ? 2\n", 0, false, Outcome::ERROR,
         "MAIN", 2, 15},
        {"a lexical error in the first token: the run does not start", "/* a\n*/ /* c */ ?\n", 0, false,
         Outcome::NOT_STARTED, "MAIN", 2, 12},
        {"a stop: the statement about to run", "~~ header\n  say 1\n", 0, true, Outcome::STOPPED, "MAIN", 2, 3},
        {"the budget: the statement about to run, in a procedure",
         "f()\nexit\nf:\n/* c\n*/ say 'in f'\n   nop\n", 2, false, Outcome::BUDGET_EXHAUSTED, "F", 6, 4},
        {"a duplicate label: the label", "say 1\n/* a\n   b */\nf:\n  /* x */ f :\n", 0, false,
         Outcome::NOT_STARTED, "F", 5, 11},
        {"a reserved label", "say 1\n\nsay: nop\n", 0, false, Outcome::NOT_STARTED, "SAY", 3, 1},
        {"CR LF line ends", "a = 1\r\nb = 0\r\nsay a / b\r\n", 0, false, Outcome::ERROR, "MAIN", 3, 10},
        {"a byte-order mark takes no column", bom("say 1 % 0\n"), 0, false, Outcome::ERROR, "MAIN", 1, 10},
        {"the end of the text", "do\n  say 1\n", 0, false, Outcome::ERROR, "MAIN", 2, 8},
        {"a normal end has no place", "say 1\n", 0, false, Outcome::FINISHED, "", 0, 0},
        {"nor has EXIT", "exit 3\n", 0, false, Outcome::EXITED, "", 0, 0},
    };
    for (const Case& c : cases) {
        Placed placed = run_for_place(c.script, c.step_budget, c.stopped);
        EXPECT_EQ(placed.outcome, c.outcome) << c.what << "\n" << placed.output;
        EXPECT_STREQ(placed.report.procedure, c.procedure) << c.what;
        EXPECT_EQ(placed.report.file_line, c.file_line) << c.what;
        EXPECT_EQ(placed.report.file_column, c.file_column) << c.what;
    }
}
