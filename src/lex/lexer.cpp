#include "lex/lexer.h"

#include <cstring>

#include "base/names.h"
#include "lex/name_chars.h"
#include "lex/reserved_names.h"
#include "library/text_to_double.h"

// The scanners of the common tokens are inlined into the token switch when
// the build is for speed; a build for size keeps one copy of each.
#if defined(__OPTIMIZE_SIZE__)
#define LEXER_INLINE inline
#else
#define LEXER_INLINE inline __attribute__((always_inline))
#endif

namespace quern {

namespace {

// What a token's first character makes of it: no two kinds of token start
// on the same character, so the first character alone picks the scanner.
enum CharClass : uint8_t {
    CHAR_UNKNOWN = 0,
    CHAR_NAME_START,
    CHAR_DIGIT,
    CHAR_LINE_FEED,
    CHAR_CARRIAGE_RETURN,
    CHAR_OPERATOR,
    CHAR_QUOTE,
};

struct CharClasses {
    CharClass of[256];
};

constexpr CharClasses build_char_classes() {
    CharClasses table{};
    for (int c = 'A'; c <= 'Z'; c++) table.of[c] = table.of[c + 32] = CHAR_NAME_START;
    table.of[(unsigned char)'_'] = CHAR_NAME_START;
    for (int c = '0'; c <= '9'; c++) table.of[c] = CHAR_DIGIT;
    table.of[(unsigned char)'\n'] = CHAR_LINE_FEED;
    table.of[(unsigned char)'\r'] = CHAR_CARRIAGE_RETURN;
    for (const char* c = "%&()*+,-/:;<=>\\|"; *c; c++) table.of[(unsigned char)*c] = CHAR_OPERATOR;
    table.of[(unsigned char)'\''] = table.of[(unsigned char)'"'] = CHAR_QUOTE;
    return table;
}

constexpr CharClasses char_classes = build_char_classes();

// Powers of ten that a double holds exactly: a literal of at most 15
// digits divided by one of them is rounded once, so it equals the
// correctly rounded conversion of the text.
constexpr double exact_powers_of_ten[NUMBER_TEXT_MAX + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

inline TokenType set_kind(Token& token, TokenType type) {
    token.type = type;
    return type;
}

// The error token, with the cursor already on the offending character.
inline TokenType lexical_error(Token& token, const char* message) {
    token.error = message;
    return set_kind(token, TOK_ERROR);
}

// An operator of `width` characters (operators hold no line feed).
inline TokenType take_operator(SourceBuffer& buffer, Token& token, TokenType type, unsigned width) {
    pass_within_line_to(buffer.cursor, (size_t)buffer.cursor.position + width);
    return set_kind(token, type);
}

LEXER_INLINE TokenType scan_operator(SourceBuffer& buffer, Token& token) {
    // The terminator ends the text, so the character after one that is not
    // the terminator can always be read.
    const char* op = buffer.text + buffer.cursor.position;
    const char c1 = op[1];
    switch (op[0]) {
        case '%': return take_operator(buffer, token, TOK_INT_DIVIDE, 1);
        case '&':
            if (c1 == '&') return take_operator(buffer, token, TOK_XOR, 2);
            return take_operator(buffer, token, TOK_AND, 1);
        case '(': return take_operator(buffer, token, TOK_LPAREN, 1);
        case ')': return take_operator(buffer, token, TOK_RPAREN, 1);
        case '*':
            if (c1 == '*') return take_operator(buffer, token, TOK_POWER, 2);
            return take_operator(buffer, token, TOK_MULTIPLY, 1);
        case '+': return take_operator(buffer, token, TOK_PLUS, 1);
        case ',': return take_operator(buffer, token, TOK_COMMA, 1);
        case '-': return take_operator(buffer, token, TOK_MINUS, 1);
        case '/':
            // A comment opener that survived comment removal is no operator.
            if (c1 == '*') return lexical_error(token, "Unknown character");
            if (c1 == '/') return take_operator(buffer, token, TOK_REMAINDER, 2);
            if (c1 == '=' && op[2] == '=')
                return take_operator(buffer, token, TOK_STRICT_NOT_EQUAL, 3);
            if (c1 == '=') return take_operator(buffer, token, TOK_NOT_EQUAL, 2);
            return take_operator(buffer, token, TOK_DIVIDE, 1);
        case ':': return take_operator(buffer, token, TOK_COLON, 1);
        case ';': return take_operator(buffer, token, TOK_SEMICOLON, 1);
        case '<':
            if (c1 == '<' && op[2] == '=')
                return take_operator(buffer, token, TOK_STRICT_LESS_EQUAL, 3);
            if (c1 == '<') return take_operator(buffer, token, TOK_STRICT_LESS, 2);
            if (c1 == '=') return take_operator(buffer, token, TOK_LESS_EQUAL, 2);
            return take_operator(buffer, token, TOK_LESS, 1);
        case '=':
            if (c1 == '=') return take_operator(buffer, token, TOK_STRICT_EQUAL, 2);
            return take_operator(buffer, token, TOK_EQUAL, 1);
        case '>':
            if (c1 == '>' && op[2] == '=')
                return take_operator(buffer, token, TOK_STRICT_GREATER_EQUAL, 3);
            if (c1 == '>') return take_operator(buffer, token, TOK_STRICT_GREATER, 2);
            if (c1 == '=') return take_operator(buffer, token, TOK_GREATER_EQUAL, 2);
            return take_operator(buffer, token, TOK_GREATER, 1);
        case '\\': return take_operator(buffer, token, TOK_NOT, 1);
        default:  // '|'
            if (c1 == '|') return take_operator(buffer, token, TOK_CONCAT, 2);
            return take_operator(buffer, token, TOK_OR, 1);
    }
}

// Digits, an optional point and digits, an optional exponent; at most 15
// characters in all. Numbers hold no line feed. Kept out of the token
// switch (as strings are), so the switch's own path stays short.
[[gnu::noinline]] TokenType scan_number(SourceBuffer& buffer, Token& token) {
    const char* source = buffer.text;
    const size_t start = buffer.cursor.position;
    size_t at = start;
    auto stop_at = [&](const char* message) {
        pass_within_line_to(buffer.cursor, at);
        return lexical_error(token, message);
    };
    // The text's terminator ends every literal, so no end test is needed.
    auto next = [&]() -> unsigned char { return (unsigned char)source[at]; };
    // The 16th character stops the scan with the cursor on it.
    auto room_for_one_more = [&]() { return at - start < (size_t)NUMBER_TEXT_MAX; };

    // The digits' value is kept as they are passed: at most 15 digits stay
    // below 2^53, so it is exact.
    uint64_t digits_value = 0;
    int fraction_digits = 0;
    for (unsigned char c = next(); is_ascii_digit(c); c = next()) {
        if (!room_for_one_more()) return stop_at("Number too long");
        digits_value = digits_value * 10 + (uint64_t)(c - '0');
        at++;
    }
    if (next() == '.') {
        if (!room_for_one_more()) return stop_at("Number too long");
        at++;
        for (unsigned char c = next(); is_ascii_digit(c); c = next()) {
            if (!room_for_one_more()) return stop_at("Number too long");
            digits_value = digits_value * 10 + (uint64_t)(c - '0');
            fraction_digits++;
            at++;
        }
    }
    bool has_exponent = false;
    unsigned char c = next();
    if (c == 'E' || c == 'e') {
        has_exponent = true;
        if (!room_for_one_more()) return stop_at("Number too long");
        at++;
        c = next();
        if (c == '+' || c == '-') {
            if (!room_for_one_more()) return stop_at("Number too long");
            at++;
        }
        if (!is_ascii_digit(next())) return stop_at("Invalid exponent");
        while (is_ascii_digit(next())) {
            if (!room_for_one_more()) return stop_at("Number too long");
            at++;
        }
    }
    pass_within_line_to(buffer.cursor, at);
    if (has_exponent) {
        char text[NUMBER_TEXT_MAX + 1];
        memcpy(text, source + start, at - start);
        text[at - start] = '\0';
        token.number = text_to_double(text, nullptr);
    } else {
        token.number = (double)digits_value / exact_powers_of_ten[fraction_digits];
    }
    return set_kind(token, TOK_NUMBER);
}

// A quoted string runs to the next quote of the same kind, line feeds
// included, and holds at most MAX_NAME_LENGTH characters.
[[gnu::noinline]] TokenType scan_string(SourceBuffer& buffer, Token& token) {
    Cursor& cursor = buffer.cursor;
    const char quote = buffer.text[cursor.position];
    pass_char(cursor, quote);
    int length = 0;
    for (;;) {
        if (cursor_at_end(buffer)) return lexical_error(token, "Unterminated string");
        char c = buffer.text[cursor.position];
        if (c == quote) break;
        if (length == MAX_NAME_LENGTH) return lexical_error(token, "String too long");
        token.text[length++] = c;
        pass_char(cursor, c);
    }
    pass_char(cursor, quote);
    token.text[length] = '\0';
    token.length = (uint8_t)length;
    return set_kind(token, TOK_STRING);
}

// Scans the name at the cursor (its first character is a letter or "_")
// into the token's text and returns its length, or -1 when it is too long.
// Names hold no line feed.
LEXER_INLINE int scan_name(SourceBuffer& buffer, Token& token) {
    // The text's terminator ends every name, so only the room is tested.
    const unsigned char* name = (const unsigned char*)buffer.text + buffer.cursor.position;
    char* stored = token.text;
    char previous = 0;
    size_t length = 0;
    for (; length < (size_t)MAX_NAME_LENGTH; length++) {
        char c = name_chars.stored[name[length]];
        // A second dot in a row ends the name, unpassed; the first is dropped below.
        if (!c || (c == '.' && previous == '.')) break;
        stored[length] = c;
        previous = c;
    }
    pass_within_line_to(buffer.cursor, buffer.cursor.position + length);
    if (length == (size_t)MAX_NAME_LENGTH) {
        char c = name_chars.stored[name[length]];
        if (c && !(c == '.' && previous == '.')) return -1;
    }
    if (previous == '.') length--;  // a trailing dot is passed but dropped
    stored[length] = '\0';
    return (int)length;
}

}  // namespace

// The one token switch.
TokenType scan_token(SourceBuffer& buffer, Token& token) {
    Cursor& cursor = buffer.cursor;
    // Blanks and tabs first. The terminator at text[length] ends every run
    // of them, so the end needs no test per character; blanks that run to
    // the very end of the text end it, like the end itself.
    const char* source = buffer.text;
    size_t at = cursor.position;
    while (source[at] == ' ' || source[at] == '\t') at++;
    pass_within_line_to(cursor, at);
    if (at >= buffer.length) return set_kind(token, TOK_END_OF_TEXT);

    switch (char_classes.of[(unsigned char)source[at]]) {
        case CHAR_NAME_START: {
            int length = scan_name(buffer, token);
            if (length < 0) return lexical_error(token, "Identifier too long");
            token.length = (uint8_t)length;
            // One-letter names (the common loop variables) are never reserved.
            if (length < 2) return set_kind(token, TOK_IDENTIFIER);
            return classify_name(token);
        }
        case CHAR_DIGIT:
            return scan_number(buffer, token);
        case CHAR_LINE_FEED:
            pass_char(cursor, '\n');
            return set_kind(token, TOK_END_OF_LINE);
        case CHAR_CARRIAGE_RETURN:
            // A lone CR ends a line too, but only a line feed starts a new one.
            pass_char(cursor, '\r');
            if (char_after_cursor(buffer, 0) == '\n') pass_char(cursor, '\n');
            return set_kind(token, TOK_END_OF_LINE);
        case CHAR_OPERATOR:
            return scan_operator(buffer, token);
        case CHAR_QUOTE:
            return scan_string(buffer, token);
        default:
            return lexical_error(token, "Unknown character");
    }
}

}  // namespace quern
