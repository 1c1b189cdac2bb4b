// The token helpers every statement uses, and the runtime error report.
#include <gtest/gtest.h>

#include <string>

#include "interp/recovery.h"
#include "interp/tokens.h"
#include "recovery_helpers.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

Cursor cursor_of(Interpreter& interp) { return stream_cursor(interp.current_frame->stream); }

void expect_same(const Cursor& a, const Cursor& b) {
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.line, b.line);
    EXPECT_EQ(a.column, b.column);
}

}  // namespace

TEST(TokenHelpers, AcceptTakesOnlyTheKindAsked) {
    TextInterpreter host;
    Interpreter& interp = host.load("SAY 1");
    Cursor before = cursor_of(interp);
    EXPECT_FALSE(accept(interp, TOK_IF));
    EXPECT_EQ(current_token(interp).type, TOK_SAY);
    expect_same(cursor_of(interp), before);

    EXPECT_TRUE(accept(interp, TOK_SAY));
    EXPECT_EQ(current_token(interp).type, TOK_NUMBER);
    EXPECT_EQ(current_token(interp).number, 1);
}

TEST(TokenHelpers, SkipLineEndsStopsAtTheFirstOtherToken) {
    TextInterpreter host;
    Interpreter& interp = host.load("\n\n  \r\nX\n");
    EXPECT_EQ(skip_line_ends(interp), TOK_IDENTIFIER);
    EXPECT_STREQ(current_token(interp).text, "X");
    EXPECT_EQ(skip_line_ends(interp), TOK_IDENTIFIER);  // nothing to skip: unchanged
    accept(interp, TOK_IDENTIFIER);
    EXPECT_EQ(skip_line_ends(interp), TOK_END_OF_TEXT);
}

TEST(TokenHelpers, PeekLeavesTokenAndCursorAsTheyWere) {
    TextInterpreter host;
    Interpreter& interp = host.load("total = (1)");
    Cursor before = cursor_of(interp);
    EXPECT_EQ(peek_token_type(interp), TOK_EQUAL);
    EXPECT_EQ(current_token(interp).type, TOK_IDENTIFIER);
    EXPECT_STREQ(current_token(interp).text, "TOTAL");
    expect_same(cursor_of(interp), before);
}

// Only DO and SELECT open blocks; IF, THEN, ELSE, WHEN and OTHERWISE do not
// count. The closing END is left current.
TEST(TokenHelpers, SkipBlockFindsTheClosingEnd) {
    TextInterpreter host;
    Interpreter& interp = host.load(
        "SAY 1\n"
        "DO\n"
        "  IF 1 THEN SAY 2\n"
        "  ELSE SELECT\n"
        "    WHEN 1 THEN NOP\n"
        "    OTHERWISE NOP\n"
        "  END\n"
        "END\n"
        "SAY 3\n"
        "END\n"
        "SAY 4\n");
    StopResult stop = run_guarded(interp, [&] { skip_block(interp); });
    ASSERT_EQ(stop.code, 0) << stop.message;
    EXPECT_EQ(current_token(interp).type, TOK_END);
    EXPECT_EQ(cursor_of(interp).line, 9u);  // just behind the END of the tenth line

    // Standing on a DO, that block is passed whole first.
    host.load("DO\nEND\nEND\nSAY 5");
    stop = run_guarded(interp, [&] { skip_block(interp); });
    ASSERT_EQ(stop.code, 0) << stop.message;
    EXPECT_EQ(cursor_of(interp).line, 2u);
}

TEST(TokenHelpers, SkipBlockReportsTheEndOfTheText) {
    TextInterpreter host;
    Interpreter& interp = host.load("SAY 1\nDO\nEND\n");
    StopResult stop = run_guarded(interp, [&] { skip_block(interp); });
    EXPECT_EQ(stop.code, JUMP_ERROR);
    EXPECT_EQ(stop.message, "REXX ERROR:<4,1> UNEXPECTED END OF FILE WHILE SKIPPING BLOCK");

    // Skipped text is still scanned.
    host.load("SAY 1\n# \nEND\n");
    stop = run_guarded(interp, [&] { skip_block(interp); });
    EXPECT_EQ(stop.code, JUMP_ERROR);
    EXPECT_EQ(stop.message.rfind("RX-LEXER ERROR: Unknown character", 0), 0u) << stop.message;
}

// "REXX ERROR:<line,column> message[ detail]": the cursor's line and column,
// both from 1, and a cut at 159 characters.
TEST(RuntimeError, ReportsTheCursorAndCutsTheDetail) {
    TextInterpreter host;
    Interpreter& interp = host.load("x = 1\n  y = 2\n");
    StopResult stop = run_guarded(interp, [&] { runtime_error(interp, "BAD TOKEN", nullptr); });
    EXPECT_EQ(stop.code, JUMP_ERROR);
    EXPECT_EQ(stop.message, "REXX ERROR:<1,2> BAD TOKEN");  // behind the first token

    for (int i = 0; i < 4; i++) accept(interp, current_token(interp).type);  // X = 1 ENDL: Y is current
    stop = run_guarded(interp, [&] { runtime_error(interp, "UNKNOWN VARIABLE", "Y"); });
    EXPECT_EQ(stop.message, "REXX ERROR:<2,4> UNKNOWN VARIABLE Y");

    std::string detail(MAX_NAME_LENGTH, 'D');
    stop = run_guarded(interp, [&] { runtime_error(interp, "UNKNOWN VARIABLE", detail.c_str()); });
    std::string expected = "REXX ERROR:<2,4> UNKNOWN VARIABLE " + detail;
    EXPECT_EQ(stop.message, expected.substr(0, ERROR_MESSAGE_SIZE - 1));
    EXPECT_EQ(stop.message.size(), 159u);
}

// Skipping a line passes its tokens unread and makes the first token of the
// next line current; skipping the text leaves the end current.
TEST(TokenHelpers, SkipLineAndSkipText) {
    TextInterpreter host;
    Interpreter& interp = host.load("SAY sqrt(2) 'a\nb' +\nX = 2\nY");
    StopResult stop = run_guarded(interp, [&] { skip_line(interp); });
    ASSERT_EQ(stop.code, 0) << stop.message;
    EXPECT_EQ(current_token(interp).type, TOK_IDENTIFIER);  // the string's line feed ends no line
    EXPECT_STREQ(current_token(interp).text, "X");
    EXPECT_EQ(cursor_of(interp).line, 2u);

    stop = run_guarded(interp, [&] { skip_text(interp); });
    ASSERT_EQ(stop.code, 0) << stop.message;
    EXPECT_EQ(current_token(interp).type, TOK_END_OF_TEXT);

    // At the end of the text both leave the end current.
    stop = run_guarded(interp, [&] {
        skip_line(interp);
        skip_text(interp);
    });
    EXPECT_EQ(stop.code, 0) << stop.message;
    EXPECT_EQ(current_token(interp).type, TOK_END_OF_TEXT);
}

// A lexical error in the peeked token is reported where the scan stopped.
TEST(TokenHelpers, PeekReportsALexicalErrorInTheNextToken) {
    TextInterpreter host;
    Interpreter& interp = host.load("x 1E+");
    StopResult stop = run_guarded(interp, [&] { peek_token_type(interp); });
    EXPECT_EQ(stop.code, JUMP_ERROR);
    EXPECT_EQ(stop.message, "RX-LEXER ERROR: Invalid exponent (pos=5 len=5 char=0 (0x00))\n");
}
