#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "script_file_helpers.h"
#include "text/procedure_index.h"

using namespace quern;

namespace {

struct Scan {
    bool ok;
    std::string error;
    ProcedureTable table;
};

Scan scan(const std::string& script_text) {
    ScriptFile script(script_text);
    Scan result{};
    const char* error = nullptr;
    result.ok = scan_procedures(script.source, result.table, &error);
    result.error = result.ok ? "" : error;
    return result;
}

std::string labels(const std::string& name_prefix, int count) {
    std::string text;
    for (int i = 0; i < count; i++) text += name_prefix + std::to_string(i) + ":\n";
    return text;
}

}  // namespace

TEST(ProcedureIndex, ScriptWithoutLabelsHoldsMainAlone) {
    Scan s = scan("say 1\nx = a:b\n'q': say 2\n");
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.table.count, 1);
    const ProcedureEntry& main_entry = s.table.entries[0];
    EXPECT_STREQ(main_entry.name, "MAIN");
    EXPECT_EQ(main_entry.text_offset, 0);
    EXPECT_EQ(main_entry.line, 1);
    EXPECT_EQ(main_entry.line_offset, 0);
}

TEST(ProcedureIndex, LabelsRecordNameLineAndOffsets) {
    Scan s = scan("say 1\n\n  Foo :   say 1\n/* x */ bar: nop\na.b$1:\n#@_z:");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.table.count, 5);
    const ProcedureEntry& foo = s.table.entries[1];
    EXPECT_STREQ(foo.name, "FOO");
    EXPECT_EQ(foo.line, 3);
    EXPECT_EQ(foo.line_offset, 7);
    EXPECT_EQ(foo.text_offset, 7 + 7);  // just after the colon
    const ProcedureEntry& bar = s.table.entries[2];
    EXPECT_STREQ(bar.name, "BAR");
    EXPECT_EQ(bar.line_offset, 23);
    // The colon is counted on the line as read, the comment included.
    EXPECT_EQ(bar.text_offset, 23 + 12);
    EXPECT_STREQ(s.table.entries[3].name, "A.B$1");
    EXPECT_STREQ(s.table.entries[4].name, "#@_Z");
    EXPECT_EQ(s.table.entries[4].line, 6);
}

TEST(ProcedureIndex, LinesDroppedInsideCommentsAreNotCounted) {
    Scan s = scan("/* a\nb\nc */\n~~ note\n\nfoo:\n");
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.table.count, 2);
    // Kept: "\n" (from "c */"), "\n" (note), "\n" (blank), then the label.
    EXPECT_EQ(s.table.entries[1].line, 4);
    EXPECT_EQ(s.table.entries[1].line_offset, 21);
}

TEST(ProcedureIndex, LabelsInsideCommentsAreNotSeen) {
    Scan s = scan(
        "say 1\n"
        "/* start\n"
        "hidden: say 2\n"
        "*/\n"
        "open: say 3 /* never closed here\n"
        "inside: nop\n"
        "*/ after:\n"
        "say '\n"
        "x: quote does not carry over'\n");
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.table.count, 4);
    // A line that leaves a comment open keeps its code, label and all.
    EXPECT_STREQ(s.table.entries[1].name, "OPEN");
    EXPECT_EQ(s.table.entries[1].line, 3);  // the lines inside the first comment are not counted
    EXPECT_EQ(s.table.entries[1].line_offset, 32);
    // "*/ after:" is filtered to " after:" and is a label.
    EXPECT_STREQ(s.table.entries[2].name, "AFTER");
    EXPECT_EQ(s.table.entries[2].line, 4);
    // An unclosed quote does not carry over to the next line.
    EXPECT_STREQ(s.table.entries[3].name, "X");
}

TEST(ProcedureIndex, AnOpenerLeftByCommentRemovalHidesTheNextLabel) {
    // "//* x */*" becomes "/*": the scan's own flag treats what follows as
    // a comment until a "*/".
    Scan s = scan("say 1 //* x */*\nfoo: nop\n*/\nbar: nop\n");
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.table.count, 2);
    EXPECT_STREQ(s.table.entries[1].name, "BAR");
}

TEST(ProcedureIndex, Errors) {
    struct Case {
        std::string script;
        const char* error;
    } cases[] = {
        {"say:\n", "PROCEDURE NAME IS RESERVED"},
        {"x = 1\nSqrt: nop\n", "PROCEDURE NAME IS RESERVED"},
        {"Do :\n", "PROCEDURE NAME IS RESERVED"},
        {"main:\n", "DUPLICATE PROCEDURE"},
        {"Main:\n", "DUPLICATE PROCEDURE"},
        {"foo:\nbar:\nFOO:\n", "DUPLICATE PROCEDURE"},
        {labels("p", 32), "TOO MANY PROCEDURES"},
        {labels("p", 31) + "p0:\n", "TOO MANY PROCEDURES"},  // full beats duplicate
        {labels("p", 31) + "say:\n", "PROCEDURE NAME IS RESERVED"},
    };
    for (const Case& c : cases) {
        Scan s = scan(c.script);
        EXPECT_FALSE(s.ok) << c.script;
        EXPECT_EQ(s.error, c.error) << c.script;
    }
}

TEST(ProcedureIndex, ThirtyOneLabelsFit) {
    Scan s = scan(labels("p", 31));
    ASSERT_TRUE(s.ok) << s.error;
    EXPECT_EQ(s.table.count, 32);
    EXPECT_STREQ(s.table.entries[31].name, "P30");
}

TEST(ProcedureIndex, LongNamesAreCutTo249Characters) {
    // 254 name characters and the colon fill one read.
    std::string first = std::string(249, 'a') + "bcdef";
    std::string second = std::string(249, 'a') + "vwxyz";
    Scan one = scan(first + ":\n");
    ASSERT_TRUE(one.ok) << one.error;
    EXPECT_EQ(std::string(one.table.entries[1].name), std::string(249, 'A'));
    EXPECT_EQ(one.table.entries[1].text_offset, 255);
    Scan two = scan(first + ":\n" + second + ":\n");
    EXPECT_FALSE(two.ok);
    EXPECT_EQ(two.error, "DUPLICATE PROCEDURE");
}

TEST(ProcedureIndex, LabelNamesLongerThanOneReadAreCutTo249) {
    // A 300-character name arrives in two pieces; the label is still the
    // line's first name, cut to 249 characters, and starts at the line.
    std::string name(300, 'q');
    Scan s = scan("say 1\n" + name + " :  say 2\n");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.table.count, 2);
    EXPECT_EQ(std::string(s.table.entries[1].name), std::string(249, 'Q'));
    EXPECT_EQ(s.table.entries[1].line_offset, 6);
    EXPECT_EQ(s.table.entries[1].text_offset, 6 + 302);
    EXPECT_EQ(s.table.entries[1].line, 2);

    // Blanks between the name and the colon may cross the piece boundary too.
    Scan blanks = scan(std::string(250, 'r') + std::string(10, ' ') + ":\n");
    ASSERT_EQ(blanks.table.count, 2);
    EXPECT_EQ(blanks.table.entries[1].text_offset, 261);

    // Two such names that agree in their first 249 characters are duplicates.
    Scan twice = scan(name + ":\n" + std::string(249, 'q') + "x:\n");
    EXPECT_FALSE(twice.ok);
    EXPECT_EQ(twice.error, "DUPLICATE PROCEDURE");

    // A long line that is not a label stays one: its later piece is no label.
    Scan not_label = scan(std::string(255, 'w') + "foo: nop\n");
    ASSERT_TRUE(not_label.ok);
    EXPECT_EQ(not_label.table.count, 2);
    EXPECT_EQ(std::string(not_label.table.entries[1].name), std::string(249, 'W'));
    Scan assignment = scan("x = " + std::string(251, 'w') + "foo: nop\n");
    ASSERT_TRUE(assignment.ok);
    EXPECT_EQ(assignment.table.count, 1);
}

TEST(ProcedureIndex, LineCommentHidesLabelsInLaterPiecesOfItsLine) {
    // The second piece of this physical line starts with "foo:", but it is
    // still inside the "~~" comment.
    std::string first_piece = "say 1 ~~" + std::string(247, 'x');
    ASSERT_EQ(first_piece.size(), 255u);
    Scan s = scan(first_piece + "foo: say 2\nbar: nop\n");
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.table.count, 2);
    EXPECT_STREQ(s.table.entries[1].name, "BAR");
}

TEST(ProcedureIndex, FindProcedureIsExact) {
    Scan s = scan("foo:\nbar:\n");
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(find_procedure(s.table, "MAIN"), &s.table.entries[0]);
    EXPECT_EQ(find_procedure(s.table, "BAR"), &s.table.entries[2]);
    EXPECT_EQ(find_procedure(s.table, "bar"), nullptr);
    EXPECT_EQ(find_procedure(s.table, "BA"), nullptr);
}

namespace {

int32_t failing_read(void*, int32_t, char*, int32_t) { return READ_ERROR; }

// A script that never ends, as far as its reader says.
int32_t endless_read(void*, int32_t, char* buffer, int32_t size) {
    for (int32_t i = 0; i < size; i++) buffer[i] = i % 64 == 63 ? '\n' : 'x';
    return size;
}

}  // namespace

TEST(ProcedureIndex, ReadFailureAndAStoppedScan) {
    ProcedureTable table;
    const char* error = nullptr;
    ScriptSource source;
    source_open(source, {failing_read, nullptr}, nullptr);
    EXPECT_FALSE(scan_procedures(source, table, &error));
    EXPECT_STREQ(error, "SCRIPT READ ERROR");
    quern::StopFlag stop = {1};
    source_open(source, {endless_read, nullptr}, &stop);
    EXPECT_FALSE(scan_procedures(source, table, &error));
    EXPECT_STREQ(error, "STOPPED BY HOST");
}

TEST(ProcedureIndex, NulBytesEndTheLineTextButNotTheOffsets) {
    Scan s = scan(std::string("say 1\n\0foo: nop\nbar\0: nop\nbaz: nop\n\0", 36));
    ASSERT_TRUE(s.ok);
    ASSERT_EQ(s.table.count, 2);
    EXPECT_STREQ(s.table.entries[1].name, "BAZ");
    EXPECT_EQ(s.table.entries[1].line_offset, 26);
    EXPECT_EQ(s.table.entries[1].text_offset, 30);
}

// A physical line longer than one read is one line of the count, and a "/*"
// split by the read border opens a comment like any other.
TEST(ProcedureIndex, LongLinesAreOneLine) {
    std::string long_line = "x = 1" + std::string(600, ' ') + "+ 2\n";
    Scan s = scan("say 1\n" + long_line + long_line + "foo:\n");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.table.count, 2);
    EXPECT_EQ(s.table.entries[1].line, 4);
    EXPECT_EQ(s.table.entries[1].line_offset, (int32_t)(6 + 2 * long_line.size()));

    // The opener's "/" ends the first read, its "*" begins the second.
    std::string split_opener = "x = 1" + std::string(249, ' ') + "/* open\n";
    ASSERT_EQ(split_opener[254], '/');
    Scan hidden = scan(split_opener + "foo: nop\n*/\nbar: nop\n");
    ASSERT_TRUE(hidden.ok) << hidden.error;
    ASSERT_EQ(hidden.table.count, 2);
    EXPECT_STREQ(hidden.table.entries[1].name, "BAR");
    EXPECT_EQ(hidden.table.entries[1].line, 3);  // the line inside the comment is not counted
}

// The scan's own comment flag works over the filtered text, whatever the
// reads: an opener that comment removal joins on a long line hides the next
// line's label too.
TEST(ProcedureIndex, AnOpenerJoinedOnALongLineHidesTheNextLabel) {
    std::string joined = "say 1 /" + std::string("/*") + std::string(400, 'c') + "*/* 2\n";
    Scan s = scan(joined + "foo: nop\n*/\nbar: nop\n");
    ASSERT_TRUE(s.ok) << s.error;
    ASSERT_EQ(s.table.count, 2);
    EXPECT_STREQ(s.table.entries[1].name, "BAR");
}
