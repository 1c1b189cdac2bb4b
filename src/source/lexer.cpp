#include "source/lexer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/recovery.h"
#include "source/keywords.h"

// The scanners of the common tokens are inlined into the token loops when
// the build is for speed; a build for size keeps one copy of each.
#if defined(__OPTIMIZE_SIZE__)
#define LEXER_INLINE inline
#else
#define LEXER_INLINE inline __attribute__((always_inline))
#endif

namespace quern {

namespace {

// Fixed texts of the operator, punctuation and line kinds, indexed by kind;
// the strict comparisons and every other kind carry an empty text. Each row
// is copied whole (8 bytes) into a token: one store instead of a length count.
struct FixedText {
    char text[8];
};

constexpr FixedText make_fixed_text(const char* text) {
    FixedText fixed{};
    for (int i = 0; text[i]; i++) fixed.text[i] = text[i];
    return fixed;
}

struct FixedTexts {
    FixedText by_type[TOK_NONE + 1];
};

constexpr FixedTexts build_fixed_texts() {
    FixedTexts table{};
    table.by_type[TOK_PLUS] = make_fixed_text("+");
    table.by_type[TOK_MINUS] = make_fixed_text("-");
    table.by_type[TOK_MULTIPLY] = make_fixed_text("*");
    table.by_type[TOK_DIVIDE] = make_fixed_text("/");
    table.by_type[TOK_INT_DIVIDE] = make_fixed_text("%");
    table.by_type[TOK_REMAINDER] = make_fixed_text("//");
    table.by_type[TOK_POWER] = make_fixed_text("**");
    table.by_type[TOK_AND] = make_fixed_text("&");
    table.by_type[TOK_OR] = make_fixed_text("|");
    table.by_type[TOK_XOR] = make_fixed_text("&&");
    table.by_type[TOK_NOT] = make_fixed_text("\\");
    table.by_type[TOK_EQUAL] = make_fixed_text("=");
    table.by_type[TOK_NOT_EQUAL] = make_fixed_text("/=");
    table.by_type[TOK_LESS] = make_fixed_text("<");
    table.by_type[TOK_LESS_EQUAL] = make_fixed_text("<=");
    table.by_type[TOK_GREATER] = make_fixed_text(">");
    table.by_type[TOK_GREATER_EQUAL] = make_fixed_text(">=");
    table.by_type[TOK_CONCAT] = make_fixed_text("||");
    table.by_type[TOK_LPAREN] = make_fixed_text("(");
    table.by_type[TOK_RPAREN] = make_fixed_text(")");
    table.by_type[TOK_COMMA] = make_fixed_text(",");
    table.by_type[TOK_COLON] = make_fixed_text(":");
    table.by_type[TOK_SEMICOLON] = make_fixed_text(";");
    table.by_type[TOK_END_OF_LINE] = make_fixed_text("ENDL");
    table.by_type[TOK_END_OF_TEXT] = make_fixed_text("EOF");
    return table;
}

constexpr FixedTexts fixed_texts = build_fixed_texts();

inline void set_fixed_text(Token& token, TokenType type) {
    const FixedText* fixed = &fixed_texts.by_type[(unsigned)type <= TOK_NONE ? type : TOK_NONE];
    memcpy(token.text, fixed->text, sizeof fixed->text);
}

// An operator token with its fixed text.
inline void set_operator(Token& token, TokenType type, uint32_t width, SourceBuffer& buffer) {
    token.type = type;
    set_fixed_text(token, type);
    buffer.position += width;  // operators hold no line feed
    buffer.column += width;
}

// A line feed: the commonest line end, passed without the general scanner.
inline void pass_line_feed(SourceBuffer& buffer, Token& token) {
    buffer.position++;
    buffer.line++;
    buffer.column = 0;
    token.type = TOK_END_OF_LINE;
    set_fixed_text(token, TOK_END_OF_LINE);
}

// What a character is inside a name: 0 when it ends the name, else the
// character as the name stores it (letters upper-cased; digits, "_" and
// "." as they are). One lookup both tests and converts.
struct NameChars {
    char stored[256];
};

constexpr NameChars build_name_chars() {
    NameChars table{};
    for (int c = 'A'; c <= 'Z'; c++) {
        table.stored[c] = (char)c;
        table.stored[c + 32] = (char)c;
    }
    for (int c = '0'; c <= '9'; c++) table.stored[c] = (char)c;
    table.stored[(unsigned char)'_'] = '_';
    table.stored[(unsigned char)'.'] = '.';
    return table;
}

constexpr NameChars name_chars = build_name_chars();

// What a token's first character makes of it. The recognisers are tried in
// a fixed order (line end, operator, number, string, name), and as no two
// of them start on the same character, the first character alone picks the
// one that can match.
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

void end_of_text_token(Token& token) {
    token.type = TOK_END_OF_TEXT;
    set_fixed_text(token, TOK_END_OF_TEXT);
}

}  // namespace

void make_token(Token& token, TokenType type, const char* source_text) {
    token.type = type;
    switch (type) {
        case TOK_NUMBER:
            token.number = strtod(source_text, nullptr);
            break;
        case TOK_STRING:
        case TOK_IDENTIFIER:
        case TOK_BUILTIN: {
            size_t length = strnlen(source_text, MAX_NAME_LENGTH);
            memcpy(token.text, source_text, length);
            token.text[length] = '\0';
            break;
        }
        default:
            set_fixed_text(token, type);
            break;
    }
}

void lexer_error(const char* message, const SourceBuffer& buffer) {
    char line[ERROR_MESSAGE_SIZE];
    unsigned c = buffer.position < buffer.length ? (unsigned char)buffer.text[buffer.position] : 0;
    // Positions lie within one procedure's buffer, so unsigned long holds
    // them; small C libraries (newlib-nano) print no long long.
    snprintf(line, sizeof line, "RX-LEXER ERROR: %s (pos=%lu len=%lu char=%u (0x%02X))\n", message,
             (unsigned long)buffer.position, (unsigned long)buffer.length, c, c);
    stop_with_error(line);
}

bool scan_line_end(SourceBuffer& buffer, Token& token) {
    unsigned char c = buffer_peek(buffer, 0);
    if (c == '\r') {
        buffer_advance_one(buffer);
        if (buffer_peek(buffer, 0) == '\n') buffer_advance_one(buffer);
    } else if (c == '\n') {
        buffer_advance_one(buffer);
    } else {
        return false;
    }
    token.type = TOK_END_OF_LINE;
    set_fixed_text(token, TOK_END_OF_LINE);
    return true;
}

static LEXER_INLINE bool scan_operator_inline(SourceBuffer& buffer, Token& token);

bool scan_operator(SourceBuffer& buffer, Token& token) { return scan_operator_inline(buffer, token); }

// Inlined into the token loop, where most operators are scanned.
static inline bool scan_operator_inline(SourceBuffer& buffer, Token& token) {
    unsigned char c1 = buffer_peek(buffer, 1);
    switch (buffer_peek(buffer, 0)) {
        case '%': set_operator(token, TOK_INT_DIVIDE, 1, buffer); return true;
        case '&':
            if (c1 == '&') set_operator(token, TOK_XOR, 2, buffer);
            else set_operator(token, TOK_AND, 1, buffer);
            return true;
        case '(': set_operator(token, TOK_LPAREN, 1, buffer); return true;
        case ')': set_operator(token, TOK_RPAREN, 1, buffer); return true;
        case '*':
            if (c1 == '*') set_operator(token, TOK_POWER, 2, buffer);
            else set_operator(token, TOK_MULTIPLY, 1, buffer);
            return true;
        case '+': set_operator(token, TOK_PLUS, 1, buffer); return true;
        case ',': set_operator(token, TOK_COMMA, 1, buffer); return true;
        case '-': set_operator(token, TOK_MINUS, 1, buffer); return true;
        case '/':
            if (c1 == '*') return false;  // a comment opener is no operator
            if (c1 == '/') set_operator(token, TOK_REMAINDER, 2, buffer);
            else if (c1 == '=' && buffer_peek(buffer, 2) == '=') set_operator(token, TOK_STRICT_NOT_EQUAL, 3, buffer);
            else if (c1 == '=') set_operator(token, TOK_NOT_EQUAL, 2, buffer);
            else set_operator(token, TOK_DIVIDE, 1, buffer);
            return true;
        case ':': set_operator(token, TOK_COLON, 1, buffer); return true;
        case ';': set_operator(token, TOK_SEMICOLON, 1, buffer); return true;
        case '<':
            if (c1 == '<' && buffer_peek(buffer, 2) == '=') set_operator(token, TOK_STRICT_LESS_EQUAL, 3, buffer);
            else if (c1 == '<') set_operator(token, TOK_STRICT_LESS, 2, buffer);
            else if (c1 == '=') set_operator(token, TOK_LESS_EQUAL, 2, buffer);
            else set_operator(token, TOK_LESS, 1, buffer);
            return true;
        case '=':
            if (c1 == '=') set_operator(token, TOK_STRICT_EQUAL, 2, buffer);
            else set_operator(token, TOK_EQUAL, 1, buffer);
            return true;
        case '>':
            if (c1 == '>' && buffer_peek(buffer, 2) == '=') set_operator(token, TOK_STRICT_GREATER_EQUAL, 3, buffer);
            else if (c1 == '>') set_operator(token, TOK_STRICT_GREATER, 2, buffer);
            else if (c1 == '=') set_operator(token, TOK_GREATER_EQUAL, 2, buffer);
            else set_operator(token, TOK_GREATER, 1, buffer);
            return true;
        case '\\': set_operator(token, TOK_NOT, 1, buffer); return true;
        case '|':
            if (c1 == '|') set_operator(token, TOK_CONCAT, 2, buffer);
            else set_operator(token, TOK_OR, 1, buffer);
            return true;
        default: return false;
    }
}

bool scan_number(SourceBuffer& buffer, Token& token) {
    if (!is_ascii_digit(buffer_peek(buffer, 0))) return false;
    const char* source = buffer.text;
    const uint64_t start = buffer.position;
    const uint64_t end = buffer.length;
    uint64_t at = start;
    // Every character passed belongs to the literal, so its length is
    // at - start. Numbers hold no line feed: the column moves with the position.
    auto stop_at = [&](const char* message) {
        buffer.column += (uint32_t)(at - start);
        buffer.position = at;
        lexer_error(message, buffer);
    };
    auto next = [&]() -> unsigned char { return at < end ? (unsigned char)source[at] : 0; };
    // The 16th character stops the scan with the cursor on it.
    auto take = [&]() {
        if (at - start == NUMBER_TEXT_MAX) stop_at("Number too long");
        at++;
    };
    // The digits' value is kept as they are passed: at most 15 digits stay
    // below 2^53, so it is exact.
    uint64_t digits_value = 0;
    int fraction_digits = 0;
    for (unsigned char c = next(); is_ascii_digit(c); c = next()) {
        digits_value = digits_value * 10 + (uint64_t)(c - '0');
        take();
    }
    if (next() == '.') {
        take();
        for (unsigned char c = next(); is_ascii_digit(c); c = next()) {
            digits_value = digits_value * 10 + (uint64_t)(c - '0');
            fraction_digits++;
            take();
        }
    }
    bool has_exponent = false;
    unsigned char c = next();
    if (c == 'E' || c == 'e') {
        has_exponent = true;
        take();
        c = next();
        if (c == '+' || c == '-') take();
        if (!is_ascii_digit(next())) stop_at("Invalid exponent");
        while (is_ascii_digit(next())) take();
    }
    buffer.column += (uint32_t)(at - start);
    buffer.position = at;
    token.type = TOK_NUMBER;
    if (has_exponent) {
        char text[NUMBER_TEXT_MAX + 1];
        memcpy(text, source + start, (size_t)(at - start));
        text[at - start] = '\0';
        token.number = strtod(text, nullptr);
    } else {
        token.number = (double)digits_value / exact_powers_of_ten[fraction_digits];
    }
    return true;
}

bool scan_string(SourceBuffer& buffer, Token& token) {
    unsigned char quote = buffer_peek(buffer, 0);
    if (quote != '\'' && quote != '"') return false;
    buffer_advance_one(buffer);
    int length = 0;
    for (;;) {
        if (buffer_at_end(buffer)) lexer_error("Unterminated string", buffer);
        unsigned char c = (unsigned char)buffer.text[buffer.position];
        if (c == quote) break;
        if (length == MAX_NAME_LENGTH) lexer_error("String too long", buffer);
        token.text[length++] = (char)c;
        buffer_advance_one(buffer);
    }
    buffer_advance_one(buffer);  // the closing quote
    token.text[length] = '\0';
    token.type = TOK_STRING;
    return true;
}

// Scans the name at the cursor (its first character is a letter or "_")
// into the token's text and returns its length.
static LEXER_INLINE int scan_name(SourceBuffer& buffer, Token& token) {
    const unsigned char* source = (const unsigned char*)buffer.text;
    const uint64_t start = buffer.position;
    const uint64_t end = buffer.length;
    const uint64_t room_end = end - start > (uint64_t)MAX_NAME_LENGTH ? start + MAX_NAME_LENGTH : end;
    char previous = 0;
    uint64_t at = start;
    while (at < room_end) {
        char c = name_chars.stored[source[at]];
        // A second dot in a row ends the name, unpassed; the first is dropped below.
        if (!c || (c == '.' && previous == '.')) break;
        token.text[at++ - start] = c;  // offset from the name's start: no pointer outside the text
        previous = c;
    }
    if (at == start + MAX_NAME_LENGTH && at < end) {
        char c = name_chars.stored[source[at]];
        if (c && !(c == '.' && previous == '.')) {
            buffer.column += (uint32_t)(at - start);
            buffer.position = at;
            lexer_error("Identifier too long", buffer);
        }
    }
    int length = (int)(at - start);
    if (previous == '.') length--;  // a trailing dot is passed but dropped
    token.text[length] = '\0';
    buffer.column += (uint32_t)(at - start);  // names hold no line feed
    buffer.position = at;
    return length;
}

bool scan_identifier(SourceBuffer& buffer, Token& token) {
    if (char_classes.of[buffer_peek(buffer, 0)] != CHAR_NAME_START) return false;
    scan_name(buffer, token);
    token.type = TOK_IDENTIFIER;
    return true;
}

// Passes the blanks and tabs at the cursor. The text's terminator
// (text[length] is always NUL) ends every run of them, so the end needs no
// test per character. Says whether a token follows: blanks that run to the
// very end of the text end it, like the end itself.
static LEXER_INLINE bool pass_blanks(SourceBuffer& buffer) {
    const char* source = buffer.text;
    const uint64_t start = buffer.position;
    uint64_t at = start;
    while (source[at] == ' ' || source[at] == '\t') at++;
    buffer.column += (uint32_t)(at - start);
    buffer.position = at;
    return at < buffer.length;
}

TokenType skim_token(SourceBuffer& buffer, Token& token) {
    if (buffer_at_end(buffer) || !pass_blanks(buffer)) {
        end_of_text_token(token);
        return TOK_END_OF_TEXT;
    }
    switch (char_classes.of[(unsigned char)buffer.text[buffer.position]]) {
        case CHAR_NAME_START: {
            // Only the names that open or close a block are told apart.
            int length = scan_name(buffer, token);
            const char* name = token.text;
            TokenType type = TOK_IDENTIFIER;
            if (length == 2 && name[0] == 'D' && name[1] == 'O') type = TOK_DO;
            else if (length == 3 && name[0] == 'E' && name[1] == 'N' && name[2] == 'D') type = TOK_END;
            else if (length == 6 && memcmp(name, "SELECT", 6) == 0) type = TOK_SELECT;
            token.type = type;
            return type;
        }
        case CHAR_LINE_FEED:
            pass_line_feed(buffer, token);
            return TOK_END_OF_LINE;
        case CHAR_DIGIT:
            scan_number(buffer, token);
            return TOK_NUMBER;
        case CHAR_OPERATOR:
            if (scan_operator(buffer, token)) return token.type;
            break;
        default:
            break;
    }
    // Strings and the rarer characters.
    next_token(buffer, token);
    return token.type;
}

void next_token(SourceBuffer& buffer, Token& token) {
    if (buffer_at_end(buffer)) return end_of_text_token(token);
    if (!pass_blanks(buffer)) return end_of_text_token(token);
    const char* source = buffer.text;
    const uint64_t at = buffer.position;

    switch (char_classes.of[(unsigned char)source[at]]) {
        case CHAR_NAME_START: {
            int length = scan_name(buffer, token);
            // One-letter names (the common loop variables) are never reserved.
            token.type = length < 2 ? TOK_IDENTIFIER : classify_name(token.text, (size_t)length);
            return;
        }
        case CHAR_DIGIT:
            scan_number(buffer, token);
            return;
        case CHAR_LINE_FEED:
            pass_line_feed(buffer, token);
            return;
        case CHAR_CARRIAGE_RETURN:
            scan_line_end(buffer, token);
            return;
        case CHAR_OPERATOR:
            if (scan_operator_inline(buffer, token)) return;
            break;  // a slash that opens a comment
        case CHAR_QUOTE:
            scan_string(buffer, token);
            return;
        case CHAR_UNKNOWN:
            break;
    }
    lexer_error("Unknown character", buffer);
}

}  // namespace quern
