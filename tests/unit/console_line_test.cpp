// console_read_line over a console that serves a fixed input: where lines
// are cut, and how the 256-byte buffer treats lines of 255 characters and more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interp/console.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

struct ScriptedInput {
    std::string input;
    size_t at = 0;
    Console console{write, flush, read_char, this};

    explicit ScriptedInput(std::string text) : input(std::move(text)) {}

    static bool write(void*, const char*, size_t) { return true; }
    static bool flush(void*) { return true; }
    static int read_char(void* context) {
        auto& self = *static_cast<ScriptedInput*>(context);
        return self.at < self.input.size() ? (unsigned char)self.input[self.at++] : -1;
    }
};

// Every line the reads deliver until the end of input.
std::vector<std::string> read_all(const std::string& input) {
    ScriptedInput scripted(input);
    TextInterpreter host(scripted.console);
    std::vector<std::string> lines;
    char buffer[SOURCE_LINE_SIZE];
    while (console_read_line(*host.interp, buffer, SOURCE_LINE_SIZE)) lines.emplace_back(buffer);
    return lines;
}

TEST(ReadConsoleLine, CutsLinesAndHandlesTheFullBuffer) {
    const std::string a255(255, 'a');
    struct Case {
        const char* what;
        std::string input;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty input", "", {}},
        {"LF and CR LF lines, last without a line end", "1 2\nx\r\ny", {"1 2", "x", "y"}},
        {"empty lines still count", "\n\r\n5\n", {"", "", "5"}},
        {"cut at a lone CR", "3\r4\n5\n", {"3", "5"}},
        {"255 characters then LF", a255 + "\nb\n", {a255, "b"}},
        {"255 characters then CR LF", a255 + "\r\nb\n", {a255, "b"}},
        {"254 characters then CR LF", a255.substr(1) + "\r\nb\n", {a255.substr(1), "b"}},
        {"255 characters at the end of input", a255, {a255}},
        {"256 characters arrive in two pieces", a255 + "z\nb\n", {a255, "z", "b"}},
        {"255 characters then a lone CR", a255 + "\rz\n", {a255, ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(read_all(c.input), c.lines) << c.what;
}

// A byte read ahead and given back belongs to its run's record: a second run
// reading at the same time never sees it.
TEST(ReadConsoleLine, EachRunKeepsItsOwnGivenBackInput) {
    const std::string a255(255, 'a');
    ScriptedInput first_input(a255 + "z\n"), second_input("b\n");
    TextInterpreter first(first_input.console), second(second_input.console);
    char buffer[SOURCE_LINE_SIZE];
    ASSERT_TRUE(console_read_line(*first.interp, buffer, SOURCE_LINE_SIZE));
    EXPECT_EQ(std::string(buffer), a255);  // the "z" after it is given back
    ASSERT_TRUE(console_read_line(*second.interp, buffer, SOURCE_LINE_SIZE));
    EXPECT_EQ(std::string(buffer), "b");
    ASSERT_TRUE(console_read_line(*first.interp, buffer, SOURCE_LINE_SIZE));
    EXPECT_EQ(std::string(buffer), "z");
    EXPECT_FALSE(console_read_line(*second.interp, buffer, SOURCE_LINE_SIZE));
}

}  // namespace
