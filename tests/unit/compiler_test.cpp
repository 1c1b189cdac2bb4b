// What the compiler takes and what it leaves to the tokens, seen in the
// record after a run: a procedure it takes runs as code and is called
// without its text being read again; one it refuses runs from its tokens
// with the same output. Builds without a code area compile nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "interp/interpreter.h"
#include "quern.hpp"

using namespace quern;

namespace {

struct Captured {
    std::string output;
    static bool write(void* context, const char* text, size_t length) {
        static_cast<Captured*>(context)->output.append(text, length);
        return true;
    }
    static bool flush(void*) { return true; }
    static int read_char(void*) { return -1; }
};

// A memory script that counts the reader's calls.
struct CountedScript {
    std::string text;
    int reads = 0;
    static int32_t read(void* context, int32_t offset, char* buffer, int32_t size) {
        auto& self = *static_cast<CountedScript*>(context);
        self.reads++;
        if (offset >= (int32_t)self.text.size()) return 0;
        int32_t n = std::min<int32_t>(size, (int32_t)self.text.size() - offset);
        memcpy(buffer, self.text.data() + offset, (size_t)n);
        return n;
    }
};

// Runs a script in a record of the test's own, which stays readable after
// the run: the code states are read from it.
struct RecordedRun {
    std::unique_ptr<uint64_t[]> memory{new uint64_t[(sizeof(Interpreter) + 7) / 8]};
    std::string output;
    int reads = 0;
    Outcome outcome{};

    const Interpreter& record() const { return *reinterpret_cast<const Interpreter*>(memory.get()); }
};

void run(RecordedRun& run, const std::string& text) {
    Captured console;
    CountedScript script{text};
    Config config = {};
    config.reader = {CountedScript::read, &script};
    config.console = {Captured::write, Captured::flush, Captured::read_char, &console};
    config.record_memory = run.memory.get();
    config.record_memory_size = sizeof(Interpreter);
    run.outcome = quern::run(config);
    run.output = console.output;
    run.reads = script.reads;
}

#if QUERN_CODE_AREA_SIZE > 0
CodeState main_state(const RecordedRun& run) { return (CodeState)run.record().code.main_program.state; }
CodeState state_of(const RecordedRun& run, const char* name) {
    const ProcedureTable& table = run.record().procedures;
    for (int32_t i = 0; i < table.count; i++) {
        if (strcmp(table.entries[i].name, name) == 0) return (CodeState)run.record().code.procedures[i].state;
    }
    ADD_FAILURE() << "no procedure " << name;
    return CODE_NOT_TRIED;
}
#endif

const std::string two_procedures(int calls) {
    return "s = 0\ndo i = 1 to " + std::to_string(calls) +
           "\n  s = s + f(i // 10) + g(i // 10)\nend\nsay s\nexit\n"
           "/* a long comment, so that the procedures stand in other blocks of the script */\n" +
           std::string(40, ' ') + "\n" + std::string(600, '\n') +
           "f: procedure\n  arg x\n  return x * 2 + 1\n" + std::string(600, '\n') +
           "g: procedure\n  arg x\n  return f(x + 1) - x\n";
}

}  // namespace

#if QUERN_CODE_AREA_SIZE > 0

// Every kind of statement is taken: a procedure made of them all runs as
// code, as does the main program around it.
TEST(Compiler, TakesEveryKindOfStatement) {
    RecordedRun r;
    run(r,
        "numeric digits 12\nnumeric form engineering\nsay all(3)\nnop\n'a string line'\nexit\n"
        "all: procedure expose none\n"
        "  arg n\n"
        "  t = 0\n"
        "  do i = 1 to n by 1 for 5 while i < 10\n"
        "    if i = 2 then iterate\n    else nop\n"
        "    select\n      when i = 1 then t = t + 1\n      otherwise do\n        t = t + max(i, 2)\n      end\n    end\n"
        "  end\n"
        "  do forever\n    leave\n  end\n"
        "  do until t > 0\n    t = t + 1\n  end\n"
        "  do while 0\n  end\n"
        "  do 2\n    t = t + 1\n  end\n"
        "  say 'total' t 'and' (t > 1 & t < 100)\n"
        "  return t\n");
    EXPECT_EQ(r.output, "total 7 and 1\n7\n");
    EXPECT_EQ(main_state(r), CODE_READY);
    EXPECT_EQ(state_of(r, "ALL"), CODE_READY);
}

// What the compiler leaves to the tokens runs from them, as before: code
// with a lexical error where the token path never reads, a syntax error
// where it is not run, a statement after a THEN branch on its line (the
// false path passes over the whole line). An ELSE that belongs to the
// inner IF on one path and to the outer on the other is taken: both paths
// end on the same line. Procedures it takes are code.
TEST(Compiler, LeavesToTheTokensWhatItDoesNotTake) {
    struct Case {
        const char* procedure_text;
        const char* output;
        CodeState state;
    };
    const Case cases[] = {
        {"  return k\n  say 'never read' ?\n", "1\n", CODE_REFUSED},
        {"  if k = 9 then say )\n  return k\n", "1\n", CODE_REFUSED},
        {"  if k = 9 then x = 1 y = 2\n  return k\n", "1\n", CODE_REFUSED},
        {"  if k = 1 then if k = 2 then nop\n  else k = 5\n  return k\n", "5\n", CODE_READY},
    };
    for (const Case& c : cases) {
        RecordedRun r;
        run(r, std::string("say p(1)\nsay q()\nexit\np: procedure\n  arg k\n") + c.procedure_text +
                   "q: procedure\n  return 0\n");
        EXPECT_EQ(r.output, std::string(c.output) + "0\n") << c.procedure_text;
        EXPECT_EQ(state_of(r, "P"), c.state) << c.procedure_text;
        EXPECT_EQ(state_of(r, "Q"), CODE_READY) << c.procedure_text;
        EXPECT_EQ(main_state(r), CODE_READY) << c.procedure_text;
    }
}

#endif

// Procedures are read from the script when first called and never again:
// the reads do not grow with the number of calls. Without a code area
// every call reads its procedure again.
TEST(Compiler, CallsDoNotReadTheScriptAgain) {
    RecordedRun few, many;
    run(few, two_procedures(10));
    run(many, two_procedures(1000));
    EXPECT_EQ(few.output, "175\n");
    EXPECT_EQ(many.output, "17500\n");
    if (QUERN_CODE_AREA_SIZE > 0) EXPECT_EQ(many.reads, few.reads);
    else EXPECT_GT(many.reads, few.reads + 990);
}
