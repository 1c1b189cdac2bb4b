#include <gtest/gtest.h>

#include <string>

#include "source/source_buffer.h"

using namespace quern;

namespace {

SourceBuffer& loaded(const char* text) {
    static SourceBuffer buffer;
    buffer_load(buffer, text);
    return buffer;
}

}  // namespace

TEST(SourceBuffer, NewAndEmptyBuffersAreAtTheEnd) {
    static SourceBuffer buffer;
    buffer_init(buffer);
    EXPECT_TRUE(buffer_at_end(buffer));
    EXPECT_EQ(buffer_peek(buffer, 0), 0);
    EXPECT_TRUE(buffer_at_end(loaded("")));
}

TEST(SourceBuffer, LoadRewindsCursorAndMark) {
    SourceBuffer& buffer = loaded("ab\ncd");
    buffer_advance(buffer, 4);
    buffer_mark(buffer);
    buffer_load(buffer, "xyz");
    EXPECT_EQ(buffer.length, 3u);
    EXPECT_EQ(buffer.position, 0u);
    EXPECT_EQ(buffer.line, 0u);
    EXPECT_EQ(buffer.column, 0u);
    EXPECT_EQ(buffer.mark_position, 0u);
    EXPECT_EQ(buffer.mark_line, 0u);
    EXPECT_EQ(buffer.mark_column, 0u);
    EXPECT_STREQ(buffer.text, "xyz");
}

TEST(SourceBuffer, PeekReturnsZeroAtAndBeyondTheEndAndBytesUnsigned) {
    SourceBuffer& buffer = loaded("a\xE9");
    EXPECT_EQ(buffer_peek(buffer, 0), 'a');
    EXPECT_EQ(buffer_peek(buffer, 1), 0xE9);
    EXPECT_EQ(buffer_peek(buffer, 2), 0);
    EXPECT_EQ(buffer_peek(buffer, 1000), 0);
}

TEST(SourceBuffer, AdvanceStopsAtTheEnd) {
    SourceBuffer& buffer = loaded("abcd");
    EXPECT_TRUE(buffer_advance(buffer, 0));
    EXPECT_EQ(buffer.position, 0u);
    EXPECT_TRUE(buffer_advance(buffer, 2));
    EXPECT_FALSE(buffer_advance(buffer, 3));  // two left: both passed
    EXPECT_EQ(buffer.position, 4u);
    EXPECT_EQ(buffer.column, 4u);
    EXPECT_TRUE(buffer_at_end(buffer));
    EXPECT_FALSE(buffer_advance(buffer, 1));
    EXPECT_EQ(buffer.position, 4u);
}

TEST(SourceBuffer, LineFeedStartsALineCarriageReturnAndTabAreColumns) {
    SourceBuffer& buffer = loaded("a\tb\r\ncd");
    buffer_advance(buffer, 4);  // a, tab, b, CR
    EXPECT_EQ(buffer.line, 0u);
    EXPECT_EQ(buffer.column, 4u);
    buffer_advance_one(buffer);  // LF
    EXPECT_EQ(buffer.line, 1u);
    EXPECT_EQ(buffer.column, 0u);
    buffer_advance_one(buffer);
    EXPECT_EQ(buffer.column, 1u);
}

TEST(SourceBuffer, SkipBlanksPassesBlanksAndTabsOnly) {
    SourceBuffer& buffer = loaded(" \t x\n");
    EXPECT_TRUE(buffer_skip_blanks(buffer));
    EXPECT_EQ(buffer.position, 3u);
    EXPECT_EQ(buffer.column, 3u);
    EXPECT_FALSE(buffer_skip_blanks(buffer));
    EXPECT_EQ(buffer.position, 3u);

    SourceBuffer& blanks = loaded("   ");
    EXPECT_TRUE(buffer_skip_blanks(blanks));
    EXPECT_TRUE(buffer_at_end(blanks));
    EXPECT_FALSE(buffer_skip_blanks(blanks));
}

TEST(SourceBuffer, ResetToMarkRestoresLineAndColumnExactly) {
    SourceBuffer& buffer = loaded("ab\ncd\nef");
    buffer_advance(buffer, 4);  // line 1, column 1
    buffer_mark(buffer);
    buffer_advance(buffer, 4);  // line 2, column 2
    EXPECT_EQ(buffer.line, 2u);
    // A recorded place written into the mark is taken as it stands,
    // nothing is recounted from the text.
    buffer.mark_column = 7;
    buffer_reset_to_mark(buffer);
    EXPECT_EQ(buffer.position, 4u);
    EXPECT_EQ(buffer.line, 1u);
    EXPECT_EQ(buffer.column, 7u);
}
