/*
 * Checks how script text is cut into tokens and what is reported when it cannot be. The tests
 * mostly go through scan_all, which drives the interpreter's advance to the end of the text or to
 * an error, and then compare token types, token texts or the report. The others call scan_token on
 * a SourceBuffer directly, because they look at the cursor or at the TOK_ERROR token, which
 * scan_all does not hand back. The interpreter host and the buffers are static and reused, so new
 * text has to be placed before each scan.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lex/lexer.h"
#include "recovery_helpers.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

// After an error, tokens holds just the tokens scanned before it and has no TOK_END_OF_TEXT; error
// is empty when the scan reached the end.
struct Scanned {
    std::vector<Token> tokens;  // up to and including the end of the text
    std::string error;          // the lexer's report when scanning stopped
};

// Reads tokens as the interpreter does (advance: a lexical error is
// reported at once, where the scan stopped) up to the end of the text.
Scanned scan_all(const std::string& text) {
    static TextInterpreter host;
    Interpreter& interp = host.place(text);
    Scanned scanned;
    // The lambda is left in one of two ways: by its return after the end token, or from inside
    // advance on a lexical error. In the second case the push_back is not reached, so the failing
    // token is not recorded.
    StopResult stop = run_guarded(interp, [&] {
        for (;;) {
            advance(interp);
            scanned.tokens.push_back(current_token(interp));
            if (current_token(interp).type == TOK_END_OF_TEXT) return;
        }
    });
    scanned.error = stop.message;
    return scanned;
}

// Reduces a scan to its token types, so that one comparison checks both the order and the number
// of tokens.
std::vector<int> kinds(const Scanned& scanned) {
    std::vector<int> out;
    for (const Token& token : scanned.tokens) out.push_back(token.type);
    return out;
}

}  // namespace

TEST(Lexer, AssignmentNeedsNoBlanks) {
    Scanned s = scan_all("x=1");
    // ASSERT rather than EXPECT, because the lines below index into tokens and must not run when
    // the sequence is shorter than expected.
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_IDENTIFIER, TOK_EQUAL, TOK_NUMBER, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[0].text, "X");
    EXPECT_EQ(s.tokens[2].number, 1.0);
}

// The whole word decides the class: DOX is not DO plus a rest, and LOG11 is no builtin although
// LOG10 is. Keyword and builtin tokens carry their upper-cased text just as names do.
TEST(Lexer, NamesAreUpperCasedThenClassified) {
    Scanned s = scan_all("say Sqrt Main DOX log10 LOG11 do");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_SAY, TOK_BUILTIN, TOK_IDENTIFIER, TOK_IDENTIFIER, TOK_BUILTIN,
                                          TOK_IDENTIFIER, TOK_DO, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[0].text, "SAY");
    EXPECT_STREQ(s.tokens[1].text, "SQRT");
    EXPECT_STREQ(s.tokens[2].text, "MAIN");
}

// A shorter operator must not win over a longer one that starts alike: "/==" is one token, not
// "/=" followed by "=". The last rows show the limits of this: "\=" and "<>" have no combined form
// and come back as two tokens each.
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
}

TEST(Lexer, Numbers) {
    // These literals have an exact double, so EXPECT_EQ needs no tolerance. The next one has 15
    // characters, the longest number accepted.
    EXPECT_EQ(scan_all("1.5e+3").tokens[0].number, 1500.0);
    EXPECT_EQ(scan_all("123456789012345").tokens[0].number, 123456789012345.0);
    // An exponent too large for a double gives infinity, not a lexical error.
    EXPECT_TRUE(std::isinf(scan_all("1E999").tokens[0].number));
    // The trailing dot belongs to the number; if it were left over, it would be reported as an
    // unknown character.
    Scanned dot = scan_all("5.");
    EXPECT_EQ(kinds(dot), (std::vector<int>{TOK_NUMBER, TOK_END_OF_TEXT}));
    // A number may be followed by a name without a blank, as long as the name does not begin with
    // E, which would be read as an exponent (see "3EACH" below).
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

// Both limits are 249 characters, and the error falls on the 250th. For the name that is index
// 249; for the string it is index 250, because the opening quote takes index 0.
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

// A doubled quote is no escape: 'it''s' ends at the second quote and a new string starts at the
// third, giving "it" and "s" as two tokens.
TEST(Lexer, StringsKeepCaseAndDoubledQuotesSplit) {
    Scanned s = scan_all("'it''s' \"Mixed\"");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_STRING, TOK_STRING, TOK_STRING, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[0].text, "it");
    EXPECT_STREQ(s.tokens[1].text, "s");
    EXPECT_STREQ(s.tokens[2].text, "Mixed");
}

// Dots inside a name are kept, while a trailing dot is consumed but left out of the token's text.
TEST(Lexer, DotsInNames) {
    EXPECT_STREQ(scan_all("A.B.X").tokens[0].text, "A.B.X");
    EXPECT_STREQ(scan_all("abc.").tokens[0].text, "ABC");
}

TEST(Lexer, LineEndsAndTheEnd) {
    // CR LF counts as one line end, and a lone CR or a lone LF as one each. The blanks after the
    // last LF add no token before the end.
    Scanned s = scan_all("a\r\nb\rc\n  \t ");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_IDENTIFIER, TOK_END_OF_LINE, TOK_IDENTIFIER, TOK_END_OF_LINE,
                                          TOK_IDENTIFIER, TOK_END_OF_LINE, TOK_END_OF_TEXT}));

    static SourceBuffer buffer;
    load_text(buffer, "x");
    Token token;
    EXPECT_EQ(scan_token(buffer, token), TOK_IDENTIFIER);
    EXPECT_EQ(scan_token(buffer, token), TOK_END_OF_TEXT);
    // Scanning again at the end must give the end again and leave the cursor where it is, so a
    // caller may ask more than once.
    Cursor at = buffer.cursor;
    EXPECT_EQ(scan_token(buffer, token), TOK_END_OF_TEXT);
    EXPECT_EQ(token.type, TOK_END_OF_TEXT);
    EXPECT_EQ(buffer.cursor.position, at.position);
    EXPECT_EQ(buffer.cursor.column, at.column);
}

TEST(Lexer, CarriageReturnCountsAsAColumn) {
    static SourceBuffer buffer;
    load_text(buffer, "a\rb\nc");
    Token token;
    scan_token(buffer, token);  // A
    EXPECT_EQ(scan_token(buffer, token), TOK_END_OF_LINE);  // lone CR
    EXPECT_EQ(buffer.cursor.line, 0u);
    EXPECT_EQ(buffer.cursor.column, 2u);
    scan_token(buffer, token);  // B
    scan_token(buffer, token);  // LF
    EXPECT_EQ(buffer.cursor.line, 1u);
    EXPECT_EQ(buffer.cursor.column, 0u);
}

TEST(Lexer, EveryKeywordAndBuiltinNameInAnyCase) {
    struct Case {
        const char* word;
        int kind;
    } keywords[] = {
        {"do", TOK_DO},           {"End", TOK_END},         {"WHILE", TOK_WHILE},
        {"until", TOK_UNTIL},     {"forever", TOK_FOREVER}, {"to", TOK_TO},
        {"by", TOK_BY},           {"for", TOK_FOR},         {"if", TOK_IF},
        {"else", TOK_ELSE},       {"exit", TOK_EXIT},       {"then", TOK_THEN},
        {"leave", TOK_LEAVE},     {"iterate", TOK_ITERATE}, {"nop", TOK_NOP},
        {"numeric", TOK_NUMERIC}, {"digits", TOK_DIGITS},   {"form", TOK_FORM},
        {"Engineering", TOK_ENGINEERING}, {"scientific", TOK_SCIENTIFIC},
        {"say", TOK_SAY},         {"select", TOK_SELECT},   {"when", TOK_WHEN},
        {"otherwise", TOK_OTHERWISE}, {"return", TOK_RETURN}, {"arg", TOK_ARG},
        {"procedure", TOK_PROCEDURE}, {"expose", TOK_EXPOSE}, {"pull", TOK_PULL},
    };
    for (const Case& c : keywords) {
        Scanned s = scan_all(c.word);
        EXPECT_EQ(s.tokens[0].type, c.kind) << c.word;
    }
    // Builtins share the single type TOK_BUILTIN, so only their text tells them apart.
    const char* builtins[] = {"bitand", "bitor", "bitxor", "format", "fuzz", "random", "sqrt", "exp", "log",
                              "log10",  "sinh",  "cosh",   "tanh",   "power", "sin",   "cos",  "tan", "cotan",
                              "pi",     "arcsin", "arccos", "arctan", "trunc", "abs",  "sign", "max", "min"};
    for (const char* name : builtins) EXPECT_EQ(scan_all(name).tokens[0].type, TOK_BUILTIN) << name;
    // Near misses stay names.
    for (const char* name : {"SAYING", "TOTAL", "DOX", "LOG11", "PIE", "D", "MAXIMUM", "E"})
        EXPECT_EQ(scan_all(name).tokens[0].type, TOK_IDENTIFIER) << name;
}

// Blanks keep neighbouring operators from joining into longer ones. The LF in the middle supplies
// the TOK_END_OF_LINE expected between ";" and "==".
TEST(Lexer, EveryOperatorAndLineKind) {
    Scanned s = scan_all("+ - * / % ** & | && \\ = /= < <= > >= || ( ) , : ;\n== /== << <<= >> >>=");
    EXPECT_EQ(kinds(s),
              (std::vector<int>{TOK_PLUS, TOK_MINUS, TOK_MULTIPLY, TOK_DIVIDE, TOK_INT_DIVIDE, TOK_POWER, TOK_AND,
                                TOK_OR, TOK_XOR, TOK_NOT, TOK_EQUAL, TOK_NOT_EQUAL, TOK_LESS, TOK_LESS_EQUAL,
                                TOK_GREATER, TOK_GREATER_EQUAL, TOK_CONCAT, TOK_LPAREN, TOK_RPAREN, TOK_COMMA,
                                TOK_COLON, TOK_SEMICOLON, TOK_END_OF_LINE, TOK_STRICT_EQUAL, TOK_STRICT_NOT_EQUAL,
                                TOK_STRICT_LESS, TOK_STRICT_LESS_EQUAL, TOK_STRICT_GREATER, TOK_STRICT_GREATER_EQUAL,
                                TOK_END_OF_TEXT}));
    EXPECT_EQ(s.error, "");
}

// Leading zeros are accepted, and 1E-999 underflows to zero without an error, the counterpart of
// 1E999 giving infinity.
TEST(Lexer, NumberForms) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0.0},       {"007", 7.0},    {"1e5", 1e5},   {"1E-2", 0.01},
        {"2.", 2.0},      {"3.25", 3.25},  {"1.5E+3", 1500.0},
        {"1.2345678901234", 1.2345678901234},  // 15 characters
        {"1E-999", 0.0},
    };
    for (const Case& c : cases) {
        Scanned s = scan_all(c.text);
        ASSERT_EQ(kinds(s), (std::vector<int>{TOK_NUMBER, TOK_END_OF_TEXT})) << c.text;
        EXPECT_EQ(s.tokens[0].number, c.value) << c.text;
    }
    // A sign is its own token; a letter other than E starts the next token.
    EXPECT_EQ(kinds(scan_all("-5")), (std::vector<int>{TOK_MINUS, TOK_NUMBER, TOK_END_OF_TEXT}));
    EXPECT_EQ(kinds(scan_all("5x")), (std::vector<int>{TOK_NUMBER, TOK_IDENTIFIER, TOK_END_OF_TEXT}));
    // Every character counts against the 15, the dot and exponent included.
    EXPECT_EQ(scan_all("1.23456789012345").error,
              "RX-LEXER ERROR: Number too long (pos=15 len=16 char=53 (0x35))\n");
    // With no digit after the sign the text simply ends, so pos equals len and the character is 0.
    EXPECT_EQ(scan_all("1E+").error, "RX-LEXER ERROR: Invalid exponent (pos=3 len=3 char=0 (0x00))\n");
}

// A string may contain a line end or the other kind of quote, and may be empty. The length field
// counts the characters between the quotes, so "a", LF and "b" make 3.
TEST(Lexer, StringsSpanLinesAndKeepEverything) {
    Scanned s = scan_all("'a\nb' \"it's\" ''");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_STRING, TOK_STRING, TOK_STRING, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[0].text, "a\nb");
    EXPECT_STREQ(s.tokens[1].text, "it's");
    EXPECT_STREQ(s.tokens[2].text, "");
    EXPECT_EQ(s.tokens[0].length, 3);
    EXPECT_EQ(s.tokens[2].length, 0);
    // A NUL byte is one of a string's characters like any other.
    Scanned nul = scan_all(std::string("'ab\0cd'", 7));
    ASSERT_EQ(kinds(nul), (std::vector<int>{TOK_STRING, TOK_END_OF_TEXT}));
    // Compared by length, since a C string comparison would stop at the NUL after "ab" and miss a
    // lost "cd".
    EXPECT_EQ(std::string(nul.tokens[0].text, nul.tokens[0].length), std::string("ab\0cd", 5));
    EXPECT_EQ(scan_all("say \"a\n\n\n").error,
              "RX-LEXER ERROR: Unterminated string (pos=9 len=9 char=0 (0x00))\n");
}

TEST(Lexer, NameCharacters) {
    Scanned s = scan_all("_x a1_b.c\tDone");
    ASSERT_EQ(kinds(s), (std::vector<int>{TOK_IDENTIFIER, TOK_IDENTIFIER, TOK_IDENTIFIER, TOK_END_OF_TEXT}));
    EXPECT_STREQ(s.tokens[0].text, "_X");
    EXPECT_STREQ(s.tokens[1].text, "A1_B.C");
    EXPECT_STREQ(s.tokens[2].text, "DONE");
    // A name stops at a character it cannot hold.
    EXPECT_EQ(kinds(scan_all("a$")), (std::vector<int>{TOK_IDENTIFIER}));
    EXPECT_EQ(scan_all("a$").error, "RX-LEXER ERROR: Unknown character (pos=1 len=2 char=36 (0x24))\n");
}

TEST(Lexer, CharactersNoRecogniserTakes) {
    for (const char* text : {"!", "?", "@", "#", "$", "~", "^", ".", "`", "[", "{", "\x01", "\x7F", "\x80", "\xFF"}) {
        Scanned s = scan_all(text);
        // The cast matters where char is signed: without it "\x80" would become a huge unsigned
        // value instead of 128.
        unsigned c = (unsigned char)text[0];
        char expected[128];
        snprintf(expected, sizeof expected, "RX-LEXER ERROR: Unknown character (pos=0 len=1 char=%u (0x%02X))\n", c,
                 c);
        EXPECT_EQ(s.error, expected) << c;
    }
}

// Trailing blanks must lead to the end token, neither to an error nor to an extra token, even when
// the text holds nothing else.
TEST(Lexer, BlanksAndTabsBeforeTheEndGiveTheEnd) {
    Scanned s = scan_all("say 1 \t ");
    EXPECT_EQ(kinds(s), (std::vector<int>{TOK_SAY, TOK_NUMBER, TOK_END_OF_TEXT}));
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(kinds(scan_all(" \t")), (std::vector<int>{TOK_END_OF_TEXT}));
}

namespace {

// Scans with `scan` until an error or the end of the text.
template <typename Scan>
Token scan_to_stop(SourceBuffer& buffer, Scan scan) {
    Token token;
    // The bound keeps a scanner that never reaches the end from hanging the test. If it runs out,
    // the token returned is not TOK_ERROR and the caller's assertion fails.
    for (int i = 0; i < 100; i++) {
        TokenType type = scan(buffer, token);
        if (type == TOK_ERROR || type == TOK_END_OF_TEXT) break;
    }
    return token;
}

}  // namespace

// The lexer itself never stops a run: an error comes back as a TOK_ERROR
// token carrying the message, with the cursor on the offending character.
TEST(Lexer, ErrorsComeBackAsATokenWithTheCursorOnTheCharacter) {
    struct Case {
        std::string text;
        const char* error;
        Cursor at;
    } cases[] = {
        {"a ! b", "Unknown character", {2, 0, 2, 0}},
        {"x\n  1E ", "Invalid exponent", {6, 1, 4, 0}},
        {"say 'ab\ncd", "Unterminated string", {10, 1, 2, 0}},
        {"y\n" + std::string(250, 'n'), "Identifier too long", {251, 1, 249, 0}},
        {"z = 1234567890123456", "Number too long", {19, 0, 19, 0}},
        {"\t/* x", "Unknown character", {1, 0, 1, 0}},
        {std::string("x = 1\0 / 0", 11), "Unknown character", {5, 0, 5, 0}},
        {std::string("\0", 1), "Unknown character", {0, 0, 0, 0}},
    };
    static SourceBuffer buffer;
    for (const Case& c : cases) {
        // The buffer is shared by the cases, so loading must put the cursor back at the start; the
        // expected positions count from there.
        load_text(buffer, c.text);
        Token token = scan_to_stop(buffer, scan_token);
        ASSERT_EQ(token.type, TOK_ERROR) << c.text;
        EXPECT_STREQ(token.error, c.error) << c.text;
        EXPECT_EQ(buffer.cursor.position, c.at.position) << c.text;
        EXPECT_EQ(buffer.cursor.line, c.at.line) << c.text;
        EXPECT_EQ(buffer.cursor.column, c.at.column) << c.text;
    }
}

