#include "source/lexer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/recovery.h"
#include "source/keywords.h"

namespace quern {

namespace {

// Fixed texts of the operator, punctuation and line kinds; the strict
// comparisons carry an empty text.
const char* fixed_text(TokenType type) {
    switch (type) {
        case TOK_PLUS: return "+";
        case TOK_MINUS: return "-";
        case TOK_MULTIPLY: return "*";
        case TOK_DIVIDE: return "/";
        case TOK_INT_DIVIDE: return "%";
        case TOK_REMAINDER: return "//";
        case TOK_POWER: return "**";
        case TOK_AND: return "&";
        case TOK_OR: return "|";
        case TOK_XOR: return "&&";
        case TOK_NOT: return "\\";
        case TOK_EQUAL: return "=";
        case TOK_NOT_EQUAL: return "/=";
        case TOK_LESS: return "<";
        case TOK_LESS_EQUAL: return "<=";
        case TOK_GREATER: return ">";
        case TOK_GREATER_EQUAL: return ">=";
        case TOK_CONCAT: return "||";
        case TOK_LPAREN: return "(";
        case TOK_RPAREN: return ")";
        case TOK_COMMA: return ",";
        case TOK_COLON: return ":";
        case TOK_SEMICOLON: return ";";
        case TOK_END_OF_LINE: return "ENDL";
        case TOK_END_OF_TEXT: return "EOF";
        default: return "";
    }
}

// An operator token with its fixed text.
inline void set_operator(Token& token, TokenType type, uint64_t width, SourceBuffer& buffer) {
    token.type = type;
    const char* text = fixed_text(type);
    memcpy(token.text, text, strlen(text) + 1);
    buffer.position += width;  // operators hold no line feed
    buffer.column += (uint32_t)width;
}

inline bool is_name_char(unsigned char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_' || c == '.'; }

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
        default: {
            const char* text = fixed_text(type);
            memcpy(token.text, text, strlen(text) + 1);
            break;
        }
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
    memcpy(token.text, "ENDL", 5);
    return true;
}

bool scan_operator(SourceBuffer& buffer, Token& token) {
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
    char text[NUMBER_TEXT_MAX + 1];
    int length = 0;
    // Every collected character counts against the limit; the cursor stays
    // on the one that would be too many.
    auto collect = [&]() {
        if (length == NUMBER_TEXT_MAX) lexer_error("Number too long", buffer);
        text[length++] = (char)buffer_peek(buffer, 0);
        buffer_advance_one(buffer);
    };
    while (is_ascii_digit(buffer_peek(buffer, 0))) collect();
    if (buffer_peek(buffer, 0) == '.') {
        collect();
        while (is_ascii_digit(buffer_peek(buffer, 0))) collect();
    }
    unsigned char c = buffer_peek(buffer, 0);
    if (c == 'E' || c == 'e') {
        collect();
        c = buffer_peek(buffer, 0);
        if (c == '+' || c == '-') collect();
        if (!is_ascii_digit(buffer_peek(buffer, 0))) lexer_error("Invalid exponent", buffer);
        while (is_ascii_digit(buffer_peek(buffer, 0))) collect();
    }
    text[length] = '\0';
    token.type = TOK_NUMBER;
    token.number = strtod(text, nullptr);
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

bool scan_identifier(SourceBuffer& buffer, Token& token) {
    unsigned char c = buffer_peek(buffer, 0);
    if (!is_ascii_letter(c) && c != '_') return false;
    const char* text = buffer.text;
    uint64_t at = buffer.position;
    uint64_t end = buffer.length;
    int length = 0;
    while (at < end) {
        c = (unsigned char)text[at];
        if (!is_name_char(c)) break;
        // A second dot in a row ends the name, unpassed; the first is dropped below.
        if (c == '.' && length > 0 && token.text[length - 1] == '.') break;
        if (length == MAX_NAME_LENGTH) {
            buffer.column += (uint32_t)(at - buffer.position);
            buffer.position = at;
            lexer_error("Identifier too long", buffer);
        }
        token.text[length++] = (char)(c >= 'a' && c <= 'z' ? c - 32 : c);
        at++;
    }
    if (token.text[length - 1] == '.') length--;  // a trailing dot is passed but dropped
    token.text[length] = '\0';
    buffer.column += (uint32_t)(at - buffer.position);  // names hold no line feed
    buffer.position = at;
    token.type = TOK_IDENTIFIER;
    return true;
}

void next_token(SourceBuffer& buffer, Token& token) {
    if (buffer_at_end(buffer)) {
        make_token(token, TOK_END_OF_TEXT, nullptr);
        return;
    }
    buffer_skip_blanks(buffer);
    // Blanks that run to the very end of the text end it, like the end itself.
    if (buffer_at_end(buffer)) {
        make_token(token, TOK_END_OF_TEXT, nullptr);
        return;
    }
    if (scan_line_end(buffer, token) || scan_operator(buffer, token) || scan_number(buffer, token) ||
        scan_string(buffer, token))
        return;
    if (scan_identifier(buffer, token)) {
        size_t length = strlen(token.text);
        TokenType keyword = keyword_type(token.text, length);
        if (keyword != TOK_NONE) token.type = keyword;
        else if (match_builtin_name(token)) token.type = TOK_BUILTIN;
        return;
    }
    lexer_error("Unknown character", buffer);
}

}  // namespace quern
