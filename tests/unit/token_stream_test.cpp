// The token stream against the plain lexer: every pass over a text gives
// the lexer's tokens at the lexer's places; a new text forgets the old one; the passes over code stop where a token-by-token
// walk stops, the second time too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lex/token_stream.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

struct Seen {
    TokenType type;
    Cursor after;
    std::string text;  // a name's or a string's characters, or a number's value
    uint8_t builtin;
    const char* error;
};

Seen seen(const Token& token, TokenType type, const Cursor& after) {
    Seen s{type, after, "", 0, nullptr};
    if (type == TOK_NUMBER) s.text = std::to_string(token.number);
    if (type == TOK_IDENTIFIER || type == TOK_BUILTIN || type == TOK_STRING) s.text.assign(token.text, token.length);
    if (type == TOK_BUILTIN) s.builtin = token.builtin;
    if (type == TOK_ERROR) s.error = token.error;
    return s;
}

void expect_same(const Seen& a, const Seen& b, const std::string& where) {
    EXPECT_EQ(a.type, b.type) << where;
    EXPECT_EQ(a.after.position, b.after.position) << where;
    EXPECT_EQ(a.after.line, b.after.line) << where;
    EXPECT_EQ(a.after.column, b.after.column) << where;
    EXPECT_EQ(a.text, b.text) << where;
    EXPECT_EQ(a.builtin, b.builtin) << where;
    if (a.error || b.error) {
        EXPECT_STREQ(a.error, b.error) << where;
    }
}

// The lexer's tokens, up to the end of the text or the first error.
std::vector<Seen> lexer_tokens(const std::string& text) {
    static SourceBuffer buffer;
    load_text(buffer, text);
    std::vector<Seen> out;
    for (;;) {
        Token token;
        TokenType type = scan_token(buffer, token);
        out.push_back(seen(token, type, buffer.cursor));
        if (type == TOK_END_OF_TEXT || type == TOK_ERROR) return out;
    }
}

const std::string texts[] = {
    "do i = 1 to 3; say i; end",
    "Select\n  when x then nop\n  otherwise say sqrt(4) max(1, 2)\nEND.",
    "if a.b then say 'it''s' 1.5e3 // 2 \\= \"q\nq\"",
    "running_total = running_total + Increment_Value. * pi()\n",
    std::string("say 'ab\0cd' x\n", 14),
    std::string("x = 1\0 / 0\n", 11),
    "y = 1E+",
    "say 12345678901234567",
    std::string(250, 'd'),
    "n = 3 /* c",
    "  \t ",
};

}  // namespace

TEST(TokenStream, EveryPassGivesTheLexersTokens) {
    static TokenStream stream;
    for (const std::string& text : texts) {
        const std::vector<Seen> expected = lexer_tokens(text);
        load_text(stream, text);
        const StreamMark start = stream_mark(stream);
        for (int pass = 0; pass < 3; pass++) {
            stream_rewind(stream, start);
            for (size_t i = 0; i < expected.size(); i++) {
                TokenType type = stream_advance(stream);
                expect_same(seen(stream.token, type, stream_cursor(stream)), expected[i],
                            text + " pass " + std::to_string(pass) + " token " + std::to_string(i));
            }
        }
    }
}

// The new text is shorter than the old, and begins where the old one had
// tokens: nothing of the old text may come back.
TEST(TokenStream, ANewTextForgetsTheOldOne) {
    static TokenStream stream;
    load_text(stream, "abc = 1 + 2\nsay 'old'\n");
    while (stream_advance(stream) != TOK_END_OF_TEXT) {
    }
    for (const std::string& text : {std::string("x\ny"), std::string("  q"), std::string("")}) {
        const std::vector<Seen> expected = lexer_tokens(text);
        load_text(stream, text);
        for (size_t i = 0; i < expected.size(); i++)
            expect_same(seen(stream.token, stream_advance(stream), stream_cursor(stream)), expected[i], text);
    }
}

namespace {

// Where a token-by-token walk from token `from` stops: at the END that
// closes the block, or at the line end.
size_t walk_to_block_end(const std::vector<Seen>& tokens, size_t from) {
    int depth = 1;
    for (size_t i = from; i < tokens.size(); i++) {
        if (tokens[i].type == TOK_END_OF_TEXT) return i;
        if (tokens[i].type == TOK_DO || tokens[i].type == TOK_SELECT) depth++;
        else if (tokens[i].type == TOK_END && --depth == 0) return i;
    }
    return tokens.size() - 1;
}

size_t walk_to_line_end(const std::vector<Seen>& tokens, size_t from) {
    size_t i = from;
    while (!ends_line(tokens[i].type)) i++;
    return i;
}

size_t walk_past_line_end(const std::vector<Seen>& tokens, size_t from) {
    size_t i = walk_to_line_end(tokens, from);
    return tokens[i].type == TOK_END_OF_LINE ? i + 1 : i;
}

}  // namespace

TEST(TokenStream, PassesOverCodeStopWhereAWalkStopsEveryTime) {
    const std::string text =
        "do i = 1 to 2\n  select\n    when i = 1 then do; say 1; end\n    otherwise nop\n  end\n"
        "  say 'x' i\nend\nsay 'after'\n";
    const std::vector<Seen> tokens = lexer_tokens(text);
    ASSERT_EQ(tokens.back().type, TOK_END_OF_TEXT);
    static TokenStream stream;
    load_text(stream, text);
    for (int pass = 0; pass < 2; pass++) {
        for (size_t from = 0; from < tokens.size(); from++) {
            for (int kind = 0; kind < 3; kind++) {
                // Make token `from` current, as a run would reach it.
                stream_rewind(stream, StreamMark{});
                for (size_t i = 0; i <= from; i++) stream_advance(stream);
                const size_t stop = kind == 0   ? walk_to_block_end(tokens, from)
                                    : kind == 1 ? walk_to_line_end(tokens, from)
                                                : walk_past_line_end(tokens, from);
                TokenType type = kind == 0   ? stream_skip_to_block_end(stream)
                                 : kind == 1 ? stream_skip_to_line_end(stream)
                                             : stream_skip_past_line_end(stream);
                const std::string where =
                    "pass " + std::to_string(pass) + " kind " + std::to_string(kind) + " from token " + std::to_string(from);
                EXPECT_EQ(type, tokens[stop].type) << where;
                expect_same(seen(stream.token, stream.token.type, stream_cursor(stream)), tokens[stop], where);
            }
        }
    }
}

// Two texts in turn in one stream, each with a pass from its first token:
// what the first text's pass learned must not steer the second's.
TEST(TokenStream, PassEndsBelongToTheirText) {
    static TokenStream stream;
    const std::string first = "do 0\n  say 1\nend\nsay 'one'\n";
    const std::string second = "do 0\n  say 2\n  say 3\n  say 4\nend\nsay 'two'\n";
    for (int round = 0; round < 2; round++) {
        for (const std::string* text : {&first, &second}) {
            const std::vector<Seen> tokens = lexer_tokens(*text);
            load_text(stream, *text);
            stream_advance(stream);  // DO
            stream_advance(stream);  // 0
            ASSERT_EQ(stream_skip_to_block_end(stream), TOK_END);
            expect_same(seen(stream.token, TOK_END, stream_cursor(stream)), tokens[walk_to_block_end(tokens, 1)],
                        *text);
        }
    }
}

TEST(TokenStream, PassesStopOnTheFirstLexicalError) {
    static TokenStream stream;
    for (int pass = 0; pass < 2; pass++) {
        load_text(stream, "do\n  say 1 ! 2\nend\n");
        stream_advance(stream);
        EXPECT_EQ(stream_skip_to_block_end(stream), TOK_ERROR);
        EXPECT_STREQ(stream.token.error, "Unknown character");
        EXPECT_EQ(stream_cursor(stream).position, 11u);
        EXPECT_EQ(stream_char_at_cursor(stream), '!');
    }
    load_text(stream, "do\n  say 1\n");
    stream_advance(stream);
    EXPECT_EQ(stream_skip_to_block_end(stream), TOK_END_OF_TEXT);
}

TEST(TokenStream, PeekLeavesTheCurrentTokenAndTheCursor) {
    static TokenStream stream;
    for (int pass = 0; pass < 2; pass++) {
        load_text(stream, "f (x) = ! 1");
        ASSERT_EQ(stream_advance(stream), TOK_IDENTIFIER);
        const Cursor here = stream_cursor(stream);
        const char* error = nullptr;
        EXPECT_EQ(stream_peek_kind(stream, &error), TOK_LPAREN);
        EXPECT_EQ(stream_cursor(stream).position, here.position);
        EXPECT_STREQ(stream.token.text, "F");
        EXPECT_EQ(stream_next_char(stream), '(');
        for (int i = 0; i < 4; i++) stream_advance(stream);  // ( X ) =
        EXPECT_EQ(stream_peek_kind(stream, &error), TOK_ERROR);
        EXPECT_STREQ(error, "Unknown character");
        EXPECT_EQ(stream_char_at_cursor(stream), '!');
    }
}

// A call keeps its name's place; the name scanned there again is the
// token's, a trailing dot dropped.
TEST(TokenStream, NamesComeBackFromTheirPlace) {
    static TokenStream stream;
    const std::string long_name(249, 'n');
    load_text(stream, "x = Total.(1) + a.b(2) + " + long_name + "(3)");
    std::vector<std::string> names;
    char room[MAX_NAME_LENGTH + 1];
    for (TokenType type = stream_advance(stream); type != TOK_END_OF_TEXT; type = stream_advance(stream)) {
        if (type != TOK_IDENTIFIER || stream_next_char(stream) != '(') continue;
        NamePlace place = stream_name_place(stream);
        stream_advance(stream);
        const char* name = stream_name_at(stream, place, room);
        names.push_back(name);
        EXPECT_EQ(stream.token.type, TOK_LPAREN) << name;  // the stream did not move
    }
    EXPECT_EQ(names, (std::vector<std::string>{"TOTAL", "A.B", std::string(249, 'N')}));
}
