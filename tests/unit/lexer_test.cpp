#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "recovery_helpers.h"
#include "source/lexer.h"

using namespace quern;

namespace {

struct Scanned {
    std::vector<Token> tokens;  // up to and including the end of the text
    std::string error;          // the lexer line when scanning stopped
};

Scanned scan_all(const std::string& text) {
    static SourceBuffer buffer;
    buffer_load(buffer, text.c_str());
    Scanned scanned;
    StopResult stop = run_guarded([&] {
        for (;;) {
            Token token;
            next_token(buffer, token);
            scanned.tokens.push_back(token);
            if (token.type == TOK_END_OF_TEXT) return;
        }
    });
    scanned.error = stop.message;
    return scanned;
}

std::vector<int> kinds(const Scanned& scanned) {
    std::vector<int> out;
    for (const Token& token : scanned.tokens) out.push_back(token.type);
    return out;
}

}  // namespace

TEST(Lexer, AssignmentNeedsNoBlanks) {
    Scanned s = scan_all("x=1");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_IDENTIFIER, TOK_EQUAL, TOK_NUMBER, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[0].text, "X");
    EXPECT_EQ(s.tokens[2].number, 1.0);
}

TEST(Lexer, NamesAreUpperCasedThenClassified) {
    Scanned s = scan_all("say Sqrt Main DOX log10 LOG11 do");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_SAY, TOK_BUILTIN, TOK_IDENTIFIER, TOK_IDENTIFIER, TOK_BUILTIN,
                                          TOK_IDENTIFIER, TOK_DO, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[0].text, "SAY");
    EXPECT_STREQ(s.tokens[1].text, "SQRT");
    EXPECT_STREQ(s.tokens[2].text, "MAIN");
}

TEST(Lexer, OperatorsTakeTheLongestForm) {
    struct Case {
        const char* text;
        std::vector<int> kinds;
    } cases[] = {
        {"/==", {TOK_STRICT_NOT_EQUAL}},
        {"<<=", {TOK_STRICT_LESS_EQUAL}},
        {">>=", {TOK_STRICT_GREATER_EQUAL}},
        {"==", {TOK_STRICT_EQUAL}},
        {"<<", {TOK_STRICT_LESS}},
        {"//", {TOK_REMAINDER}},
        {"**", {TOK_POWER}},
        {"&&", {TOK_XOR}},
        {"||", {TOK_CONCAT}},
        {"/=", {TOK_NOT_EQUAL}},
        {"\\=", {TOK_NOT, TOK_EQUAL}},
        {"<>", {TOK_LESS, TOK_GREATER}},
        {"% & | ( ) , : ;", {TOK_INT_DIVIDE, TOK_AND, TOK_OR, TOK_LPAREN, TOK_RPAREN, TOK_COMMA, TOK_COLON,
                             TOK_SEMICOLON}},
    };
    for (const Case& c : cases) {
        std::vector<int> expected = c.kinds;
        expected.push_back(TOK_END_OF_TEXT);
        EXPECT_EQ(kinds(scan_all(c.text)), expected) << c.text;
    }
    Scanned strict = scan_all("==");
    EXPECT_STREQ(strict.tokens[0].text, "");
    EXPECT_STREQ(scan_all("//").tokens[0].text, "//");
}

TEST(Lexer, Numbers) {
    EXPECT_EQ(scan_all("1.5e+3").tokens[0].number, 1500.0);
    EXPECT_EQ(scan_all("123456789012345").tokens[0].number, 123456789012345.0);
    EXPECT_TRUE(std::isinf(scan_all("1E999").tokens[0].number));
    Scanned dot = scan_all("5.");
    EXPECT_EQ(kinds(dot), (std::vector<int>{TOK_NUMBER, TOK_END_OF_TEXT}));
    Scanned glued = scan_all("12AB");
    EXPECT_EQ(kinds(glued), (std::vector<int>{TOK_NUMBER, TOK_IDENTIFIER, TOK_END_OF_TEXT}));
}

TEST(Lexer, ErrorLinesNameThePositionAndCharacter) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"1234567890123456", "RX-LEXER ERROR: Number too long (pos=15 len=16 char=54 (0x36))\n"},
        {"1E ", "RX-LEXER ERROR: Invalid exponent (pos=2 len=3 char=32 (0x20))\n"},
        {"3EACH", "RX-LEXER ERROR: Invalid exponent (pos=2 len=5 char=65 (0x41))\n"},
        {"'abc\n\n", "RX-LEXER ERROR: Unterminated string (pos=6 len=6 char=0 (0x00))\n"},
        {"a ! b", "RX-LEXER ERROR: Unknown character (pos=2 len=5 char=33 (0x21))\n"},
        {"A..B", "RX-LEXER ERROR: Unknown character (pos=2 len=4 char=46 (0x2E))\n"},
        {".5", "RX-LEXER ERROR: Unknown character (pos=0 len=2 char=46 (0x2E))\n"},
        {"/* x", "RX-LEXER ERROR: Unknown character (pos=0 len=4 char=47 (0x2F))\n"},
        {"\xE9", "RX-LEXER ERROR: Unknown character (pos=0 len=1 char=233 (0xE9))\n"},
        {"\f", "RX-LEXER ERROR: Unknown character (pos=0 len=1 char=12 (0x0C))\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(scan_all(c.text).error, c.error) << c.text;
}

TEST(Lexer, StringAndNameLengthLimits) {
    std::string s249(249, 'x'), s250(250, 'x');
    Scanned ok = scan_all("'" + s249 + "'");
    ASSERT_EQ(ok.tokens[0].type, TOK_STRING);
    EXPECT_EQ(std::string(ok.tokens[0].text), s249);
    EXPECT_EQ(scan_all("'" + s250 + "'").error,
              "RX-LEXER ERROR: String too long (pos=250 len=252 char=120 (0x78))\n");
    Scanned name = scan_all(std::string(249, 'a'));
    EXPECT_EQ(std::string(name.tokens[0].text), std::string(249, 'A'));
    EXPECT_EQ(scan_all(std::string(250, 'a')).error,
              "RX-LEXER ERROR: Identifier too long (pos=249 len=250 char=97 (0x61))\n");
}

TEST(Lexer, StringsKeepCaseAndDoubledQuotesSplit) {
    Scanned s = scan_all("'it''s' \"Mixed\"");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_STRING, TOK_STRING, TOK_STRING, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[0].text, "it");
    EXPECT_STREQ(s.tokens[1].text, "s");
    EXPECT_STREQ(s.tokens[2].text, "Mixed");
}

TEST(Lexer, DotsInNames) {
    EXPECT_STREQ(scan_all("A.B.X").tokens[0].text, "A.B.X");
    EXPECT_STREQ(scan_all("abc.").tokens[0].text, "ABC");
}

TEST(Lexer, LineEndsAndTheEnd) {
    Scanned s = scan_all("a\r\nb\rc\n  \t ");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_IDENTIFIER, TOK_END_OF_LINE, TOK_IDENTIFIER, TOK_END_OF_LINE,
                                          TOK_IDENTIFIER, TOK_END_OF_LINE, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[1].text, "ENDL");
    EXPECT_STREQ(s.tokens.back().text, "EOF");

    static SourceBuffer buffer;
    buffer_load(buffer, "x");
    Token token;
    next_token(buffer, token);
    next_token(buffer, token);
    uint64_t at = buffer.position;
    next_token(buffer, token);
    EXPECT_EQ(token.type, TOK_END_OF_TEXT);
    EXPECT_EQ(buffer.position, at);
}

TEST(Lexer, CarriageReturnCountsAsAColumn) {
    static SourceBuffer buffer;
    buffer_load(buffer, "a\rb\nc");
    Token token;
    next_token(buffer, token);  // A
    next_token(buffer, token);  // lone CR
    EXPECT_EQ(buffer.line, 0u);
    EXPECT_EQ(buffer.column, 2u);
    next_token(buffer, token);  // B
    next_token(buffer, token);  // LF
    EXPECT_EQ(buffer.line, 1u);
    EXPECT_EQ(buffer.column, 0u);
}
