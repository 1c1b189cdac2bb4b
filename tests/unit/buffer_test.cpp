#include <gtest/gtest.h>

#include <string>

#include "lex/lexer.h"
#include "lex/source_buffer.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

// Every call refills the same static buffer, so a reference from an earlier call then shows the
// new text. The tests count on load_text putting the cursor back at the start.
SourceBuffer& loaded(const char* text) {
    static SourceBuffer buffer;
    load_text(buffer, text);
    return buffer;
}

void expect_cursor(const Cursor& cursor, unsigned position, unsigned line, unsigned column) {
    EXPECT_EQ(cursor.position, position);
    EXPECT_EQ(cursor.line, line);
    EXPECT_EQ(cursor.column, column);
}

}  // namespace

TEST(SourceBuffer, NewAndEmptyBuffersAreAtTheEnd) {
    static SourceBuffer buffer;  // zero-filled, as in a new record
    EXPECT_TRUE(cursor_at_end(buffer));
    EXPECT_EQ(char_after_cursor(buffer, 0), 0);
    EXPECT_EQ(next_visible_char(buffer), 0);
    EXPECT_TRUE(cursor_at_end(loaded("")));
}

TEST(SourceBuffer, AStreamResetEmptiesTheTextAndRewindsTheCursor) {
    static TokenStream stream;
    load_text(stream, "ab\ncd");
    stream.source.cursor = {4, 1, 1, 0};
    stream_reset(stream, 0);
    EXPECT_EQ(stream.source.length, 0u);
    EXPECT_STREQ(stream.source.text, "");
    expect_cursor(stream.source.cursor, 0, 0, 0);
}

TEST(SourceBuffer, CharAfterCursorIsZeroAtAndBeyondTheEndAndBytesUnsigned) {
    SourceBuffer& buffer = loaded("a\xE9");
    EXPECT_EQ(char_after_cursor(buffer, 0), 'a');
    // Where char is signed, this byte would come back negative if it were not widened as unsigned.
    EXPECT_EQ(char_after_cursor(buffer, 1), 0xE9);
    EXPECT_EQ(char_after_cursor(buffer, 2), 0);
    EXPECT_EQ(char_after_cursor(buffer, 1000), 0);
    // Counted from the cursor.
    pass_within_line_to(buffer.cursor, buffer.cursor.position + 1u);
    EXPECT_EQ(char_after_cursor(buffer, 0), 0xE9);
    EXPECT_EQ(char_after_cursor(buffer, 1), 0);
    EXPECT_FALSE(cursor_at_end(buffer));
    pass_within_line_to(buffer.cursor, buffer.cursor.position + 1u);
    EXPECT_TRUE(cursor_at_end(buffer));
}

TEST(SourceBuffer, LineFeedStartsALineCarriageReturnAndTabAreColumns) {
    SourceBuffer& buffer = loaded("a\tb\r\ncd");
    for (int i = 0; i < 4; i++) pass_char(buffer.cursor, buffer.text[buffer.cursor.position]);  // a, tab, b, CR
    expect_cursor(buffer.cursor, 4, 0, 4);
    pass_char(buffer.cursor, buffer.text[buffer.cursor.position]);  // LF
    expect_cursor(buffer.cursor, 5, 1, 0);
    pass_char(buffer.cursor, buffer.text[buffer.cursor.position]);
    expect_cursor(buffer.cursor, 6, 1, 1);
    // Characters known to hold no line feed move position and column together.
    pass_within_line_to(buffer.cursor, buffer.cursor.position + 3u);
    // The text has only 7 bytes, so this move is plain addition, 6 + 3 and 1 + 3, with no stop at
    // the end of the text.
    expect_cursor(buffer.cursor, 9, 1, 4);
}

TEST(SourceBuffer, NextVisibleCharPassesBlanksAndTabsOnlyWithoutMoving) {
    SourceBuffer& buffer = loaded(" \t x\n");
    EXPECT_EQ(next_visible_char(buffer), 'x');
    expect_cursor(buffer.cursor, 0, 0, 0);
    pass_within_line_to(buffer.cursor, buffer.cursor.position + 4u);
    // Offset 4 is the line feed itself, which is returned, not skipped, so a look ahead stays
    // within the line.
    EXPECT_EQ(next_visible_char(buffer), '\n');

    EXPECT_EQ(next_visible_char(loaded("   ")), 0);
    EXPECT_EQ(next_visible_char(loaded("\t(")), '(');
}

// The lexer keeps nothing but the cursor: a saved cursor put back scans the
// same token again, to the same place, with line and column as saved.
TEST(SourceBuffer, RestoringASavedCursorScansTheSameTokensAgain) {
    SourceBuffer& buffer = loaded("ab\n  cd = 'x\ny'\nef");
    Token token;
    scan_token(buffer, token);  // AB
    scan_token(buffer, token);  // line end
    scan_token(buffer, token);  // CD
    Cursor saved = buffer.cursor;
    // "cd" fills offsets 5 and 6, after a line feed at 2 and two blanks.
    expect_cursor(saved, 7, 1, 4);
    Token first[3];
    Cursor after[3];
    for (int i = 0; i < 3; i++) {
        scan_token(buffer, first[i]);
        after[i] = buffer.cursor;
    }
    EXPECT_EQ(first[1].type, TOK_STRING);
    expect_cursor(after[1], 15, 2, 2);  // the string spans a line feed
    EXPECT_EQ(first[2].type, TOK_END_OF_LINE);
    expect_cursor(after[2], 16, 3, 0);
    buffer.cursor = saved;
    for (int i = 0; i < 3; i++) {
        Token again;
        ASSERT_EQ(scan_token(buffer, again), first[i].type) << i;
        expect_cursor(buffer.cursor, after[i].position, after[i].line, after[i].column);
    }
}
