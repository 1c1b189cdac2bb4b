#include <gtest/gtest.h>

#include <string>

#include "script_file_helpers.h"
#include "text/loader.h"
#include "text/procedure_index.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

struct Loaded {
    bool ok;
    std::string error;
    std::string text;
};

// Scans the script and loads the procedure called `name`.
Loaded load(const std::string& script_text, const char* name) {
    ScriptFile script(script_text);
    static ProcedureTable table;
    const char* error = nullptr;
    if (!scan_procedures(script.source, table, &error)) return {false, std::string("scan: ") + error, ""};
    const ProcedureEntry* entry = find_procedure(table, name);
    if (!entry) return {false, "no such procedure", ""};
    static TokenStream stream;
    bool ok = load_procedure(script.source, table, (int32_t)(entry - table.entries), stream, &error);
    EXPECT_EQ(stream.source.text[stream.source.length], '\0');
    EXPECT_EQ(stream_cursor(stream).position, 0u);
    return {ok, ok ? "" : error, std::string(stream.source.text, stream.source.length)};
}

}  // namespace

TEST(Loader, WithoutLabelsMainIsTheWholeFileLessComments) {
    Loaded main_text = load("say 1 /* c */\n/* multi\nline */ say 2 ~~ note\nsay 3", "MAIN");
    ASSERT_TRUE(main_text.ok);
    EXPECT_EQ(main_text.text, "say 1 \n say 2 \nsay 3");
}

TEST(Loader, TextsRunFromTheColonToTheNextLabelsLine) {
    std::string script =
        "say 'main'\n"
        "foo: procedure expose a\n"
        "  return 1\n"
        "/* bar: not a label */ bar:\n"
        "say 'bar'\n"
        "last:";
    EXPECT_EQ(load(script, "MAIN").text, "say 'main'\n");
    EXPECT_EQ(load(script, "FOO").text, " procedure expose a\n  return 1\n");
    EXPECT_EQ(load(script, "BAR").text, "\nsay 'bar'\n");
    EXPECT_EQ(load(script, "LAST").text, "");
    // The last procedure runs to the end of the file.
    EXPECT_EQ(load(script + " say 9\nsay 10\n", "LAST").text, " say 9\nsay 10\n");
}

TEST(Loader, LabelWithALongNameEndsThePreviousText) {
    std::string script = "say 1\n" + std::string(300, 'q') + ": say 2\nsay 3\n";
    EXPECT_EQ(load(script, "MAIN").text, "say 1\n");
    EXPECT_EQ(load(script, std::string(249, 'Q').c_str()).text, " say 2\nsay 3\n");
}

TEST(Loader, LabelOnTheFirstLineLeavesMainEmpty) {
    Loaded main_text = load("foo: say 1\nsay 2\n", "MAIN");
    ASSERT_TRUE(main_text.ok);
    EXPECT_EQ(main_text.text, "");
    EXPECT_EQ(load("foo: say 1\nsay 2\n", "FOO").text, " say 1\nsay 2\n");
}

TEST(Loader, CrLfBecomesLfAndALoneCrStays) {
    EXPECT_EQ(load("say 1\r\nsay\r2\r\nfoo:\r\nsay 3\r\n", "MAIN").text, "say 1\nsay\r2\n");
    EXPECT_EQ(load("say 1\r\nsay\r2\r\nfoo:\r\nsay 3\r\n", "FOO").text, "\nsay 3\n");
}

TEST(Loader, SizeLimitCountsTheTextNotTheComments) {
    // 4095 characters: 15 lines of 256 ("x" * 255 and LF) and 255 more.
    std::string full_line(255, 'x');
    std::string exact;
    for (int i = 0; i < 15; i++) exact += full_line.substr(0, 254) + " \n";
    exact += std::string(255, 'y');
    ASSERT_EQ(exact.size(), 4095u);
    Loaded fits = load(exact, "MAIN");
    ASSERT_TRUE(fits.ok) << fits.error;
    EXPECT_EQ(fits.text.size(), 4095u);

    Loaded too_large = load(exact + "z", "MAIN");
    EXPECT_FALSE(too_large.ok);
    EXPECT_EQ(too_large.error, "PROCEDURE TOO LARGE");

    // A long comment inside the text does not count.
    std::string commented = "/*" + std::string(5000, 'c') + "*/\n" + exact.substr(1);
    Loaded with_comment = load(commented, "MAIN");
    ASSERT_TRUE(with_comment.ok) << with_comment.error;
    EXPECT_EQ(with_comment.text.size(), 4095u);
}

void expect_empty(TokenStream& stream) {
    EXPECT_EQ(stream_length(stream), 0u);
    EXPECT_STREQ(stream.source.text, "");
    EXPECT_EQ(stream_cursor(stream).position, 0u);
    EXPECT_EQ(stream_cursor(stream).line, 0u);
    EXPECT_EQ(stream_cursor(stream).column, 0u);
    EXPECT_EQ(stream_advance(stream), TOK_END_OF_TEXT);
}

TEST(Loader, FailureLeavesTheBufferEmpty) {
    std::string script = "say 1\nbig:\n";
    for (int i = 0; i < 20; i++) script += std::string(250, 'b') + "\n";
    ScriptFile file(script);
    static ProcedureTable table;
    const char* error = nullptr;
    ASSERT_TRUE(scan_procedures(file.source, table, &error));
    static TokenStream stream;
    load_text(stream, "old text");
    stream_advance(stream);
    EXPECT_FALSE(load_procedure(file.source, table, 1, stream, &error));
    EXPECT_STREQ(error, "PROCEDURE TOO LARGE");
    expect_empty(stream);
    // The same reader still loads MAIN afterwards.
    EXPECT_TRUE(load_procedure(file.source, table, 0, stream, &error));
    EXPECT_STREQ(stream.source.text, "say 1\n");
    EXPECT_EQ(stream_length(stream), 6u);
    EXPECT_EQ(stream_cursor(stream).position, 0u);
}

TEST(Loader, EachLoadStartsOutsideComments) {
    // An unclosed comment at the end of the file does not swallow MAIN.
    EXPECT_EQ(load("say 1\nsay 2\n/* never closed\nsay 3\n", "MAIN").text, "say 1\nsay 2\n");
    // A comment that closes on a label's line does not eat that label's body.
    std::string script = "say 1\n/* start\n*/ foo: say 2\nsay 3\n";
    EXPECT_EQ(load(script, "MAIN").text, "say 1\n");
    EXPECT_EQ(load(script, "FOO").text, " say 2\nsay 3\n");
}

// A line longer than one read is filtered as one line: a "~~" comment runs
// over its later reads, and a block comment opened after the "~~" still
// opens first, as on a short line.
TEST(Loader, LineCommentOnALongLineRunsToItsEnd) {
    std::string first_read = "say 1 ~~" + std::string(247, 'x');
    ASSERT_EQ(first_read.size(), 255u);
    EXPECT_EQ(load(first_read + "say 2 ~~ x\nsay 3\n", "MAIN").text, "say 1 \nsay 3\n");
    EXPECT_EQ(load(first_read + "say 2 /* x\nsay 3\nsay */ 4\n", "MAIN").text, "say 1 \n 4\n");
}

// A NUL byte is a character of the text like any other: a comment takes
// it, and otherwise it is kept, with what follows it.
TEST(Loader, NulBytesAreKeptLikeAnyCharacter) {
    std::string script("say 1 ~~ x\0 say 2\nsay 3\nfoo: say\0 4\nsay 5\n", 42);
    EXPECT_EQ(load(script, "MAIN").text, "say 1 \nsay 3\n");
    EXPECT_EQ(load(script, "FOO").text, std::string(" say\0 4\nsay 5\n", 14));
}

namespace {

// A reader that fails every read.
int32_t failing_read(void*, int32_t, char*, int32_t) { return READ_ERROR; }

}  // namespace

TEST(Loader, ReadFailure) {
    static ProcedureTable table;
    table.count = 1;
    table.entries[0] = {"MAIN", 0, 1, 0};
    ScriptSource source;
    source_open(source, {failing_read, nullptr}, nullptr);
    static TokenStream stream;
    load_text(stream, "old");
    const char* error = nullptr;
    EXPECT_FALSE(load_procedure(source, table, 0, stream, &error));
    EXPECT_STREQ(error, "SCRIPT READ ERROR");
    expect_empty(stream);
}

// A line that leaves a block comment open keeps its code before the opener,
// in MAIN and in a procedure, a label's line included; a line with nothing
// but blanks before the opener is dropped as before.
TEST(Loader, ALineThatLeavesACommentOpenKeepsItsCode) {
    std::string script =
        "x = 5 /* the count\n"
        "of items */\n"
        "say x\n"
        "   /* only a comment\n"
        "   still */\n"
        "count: procedure /* takes\n"
        "no arguments */ y = 2 /* and\n"
        "returns */ return y\n";
    EXPECT_EQ(load(script, "MAIN").text, "x = 5 \n\nsay x\n\n");
    EXPECT_EQ(load(script, "COUNT").text, " procedure \n y = 2 \n return y\n");
}
