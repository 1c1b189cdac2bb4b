#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/limits.h"
#include "proc/preprocess.h"

using namespace quern;

namespace {

struct Outcome {
    bool kept;
    std::string text;
};

Outcome run(const std::string& input, PreprocessState& state) {
    char line[SOURCE_LINE_SIZE] = {};
    memcpy(line, input.data(), input.size());
    bool kept = preprocess_line(line, state);
    return {kept, kept ? std::string(line) : std::string()};
}

}  // namespace

TEST(Preprocess, SingleLines) {
    struct Case {
        const char* input;
        const char* output;
    } cases[] = {
        {"say 'a /* b' /* c */ x\n", "say 'a /* b'  x\n"},
        {"say 1 ~~ note\n", "say 1 \n"},
        {"say '~~'\n", "say '~~'\n"},
        {"say \"~~\" ~~ 'x'\n", "say \"~~\" \n"},
        {"a/* x */b\n", "ab\n"},
        {"/* only a comment */\n", "\n"},
        {"~~ only a comment\n", "\n"},
        {"/*/ x */y\n", " x */y\n"},  // "/*/" opens and closes
        {"/*/\n", "\n"},
        {"x/**/y/* z */z\n", "xyz\n"},
        {"say /* ~~ */ 1\n", "say  1\n"},
        {"say 'it /* x\n", "say 'it /* x\n"},  // an unclosed quote keeps the rest
        {"say 'it' 'a ~~ b\n", "say 'it' 'a ~~ b\n"},
        {"//* x */*\n", "/*\n"},  // removal can join an opener
        {"no line end ~~ x", "no line end "},
        {"", ""},
        {"\n", "\n"},
    };
    for (const Case& c : cases) {
        PreprocessState state = {};
        Outcome outcome = run(c.input, state);
        EXPECT_TRUE(outcome.kept) << c.input;
        EXPECT_EQ(outcome.text, c.output) << c.input;
        EXPECT_FALSE(state.in_block_comment) << c.input;
    }
}

TEST(Preprocess, BlockCommentsSpanLines) {
    PreprocessState state = {};
    // A line that opens a comment and does not close it gives nothing, not
    // even the text before the opener.
    EXPECT_FALSE(run("say 1 /* open\n", state).kept);
    EXPECT_TRUE(state.in_block_comment);
    EXPECT_FALSE(run("foo: say 2 ~~ /* still inside\n", state).kept);
    EXPECT_TRUE(state.in_block_comment);
    Outcome closing = run("end */ say 3 /* again */ x\n", state);
    EXPECT_TRUE(closing.kept);
    EXPECT_EQ(closing.text, " say 3  x\n");
    EXPECT_FALSE(state.in_block_comment);
}

TEST(Preprocess, SlashStarSlashClosesOnlyWhenItFollowsTheOpener) {
    PreprocessState state = {};
    EXPECT_EQ(run("a /*/ b\n", state).text, "a  b\n");
    EXPECT_FALSE(state.in_block_comment);
    EXPECT_FALSE(run("a /* b\n", state).kept);
    // Inside a comment a "*/" anywhere on the line closes it.
    Outcome outcome = run("*/c\n", state);
    EXPECT_TRUE(outcome.kept);
    EXPECT_EQ(outcome.text, "c\n");
}

TEST(Preprocess, LineCommentRunsOverThePiecesOfALongLine) {
    // A physical line longer than one read arrives in pieces; after a "~~"
    // the later pieces give only the line end.
    PreprocessState state = {};
    Outcome first = run("say 1 ~~ note", state);
    EXPECT_EQ(first.text, "say 1 ");
    Outcome middle = run("more note foo: say 2 /* x", state);
    EXPECT_TRUE(middle.kept);
    EXPECT_EQ(middle.text, "");
    EXPECT_FALSE(state.in_block_comment);
    EXPECT_EQ(run("end of note say 3\n", state).text, "\n");
    EXPECT_EQ(run("say 4 /* c */\n", state).text, "say 4 \n");
}

TEST(Preprocess, ReportsWhereEachKeptCharacterStood) {
    PreprocessState state = {};
    char line[SOURCE_LINE_SIZE] = "/* x */ FOO: say 1 ~~ c\n";
    uint16_t origin[SOURCE_LINE_SIZE] = {};
    ASSERT_TRUE(preprocess_line(line, state, origin));
    ASSERT_STREQ(line, " FOO: say 1 \n");
    const char* colon = strchr(line, ':');
    EXPECT_EQ(origin[colon - line], 11);
    EXPECT_EQ(origin[0], 7);
    EXPECT_EQ(origin[strlen(line) - 1], 23);  // the restored line end
}
