// One token of the language. The numbers of the kinds are fixed: two
// diagnostic lines show them to users.
#pragma once

#include <cstdint>

#include "base/config.h"

namespace quern {

enum TokenType : int32_t {
    TOK_UNSET = 0,  // a token that was never filled
    TOK_ARG = 1,
    TOK_DO = 3,
    TOK_END = 4,
    TOK_WHILE = 5,
    TOK_UNTIL = 6,
    TOK_FOREVER = 7,
    TOK_TO = 8,
    TOK_BY = 9,
    TOK_FOR = 10,
    TOK_EXIT = 12,
    TOK_IF = 13,
    TOK_ELSE = 14,
    TOK_THEN = 15,
    TOK_ITERATE = 17,
    TOK_LEAVE = 18,
    TOK_NOP = 19,
    TOK_NUMERIC = 20,
    TOK_DIGITS = 21,
    TOK_FORM = 22,
    TOK_ENGINEERING = 23,
    TOK_SCIENTIFIC = 24,
    TOK_PROCEDURE = 27,
    TOK_PULL = 28,
    TOK_RETURN = 31,
    TOK_SAY = 32,
    TOK_SELECT = 33,
    TOK_WHEN = 34,
    TOK_OTHERWISE = 35,
    TOK_EXPOSE = 38,
    TOK_NUMBER = 39,
    TOK_STRING = 40,
    TOK_PLUS = 41,
    TOK_MINUS = 42,
    TOK_MULTIPLY = 43,
    TOK_DIVIDE = 44,
    TOK_INT_DIVIDE = 45,
    TOK_REMAINDER = 46,
    TOK_POWER = 47,
    TOK_AND = 48,
    TOK_OR = 49,
    TOK_XOR = 50,
    TOK_NOT = 51,
    TOK_EQUAL = 52,
    TOK_NOT_EQUAL = 53,
    TOK_LESS = 54,
    TOK_LESS_EQUAL = 55,
    TOK_GREATER = 56,
    TOK_GREATER_EQUAL = 57,
    TOK_STRICT_EQUAL = 58,
    TOK_STRICT_NOT_EQUAL = 59,
    TOK_STRICT_LESS = 60,
    TOK_STRICT_LESS_EQUAL = 61,
    TOK_STRICT_GREATER = 62,
    TOK_STRICT_GREATER_EQUAL = 63,
    TOK_CONCAT = 64,
    TOK_LPAREN = 65,
    TOK_RPAREN = 66,
    TOK_COMMA = 67,
    TOK_COLON = 68,
    TOK_SEMICOLON = 69,
    TOK_IDENTIFIER = 71,
    TOK_BUILTIN = 72,
    TOK_END_OF_LINE = 75,
    TOK_END_OF_TEXT = 76,
    TOK_NONE = 77,
    // A scan that found a lexical error: the token holds the message and
    // the cursor stands on the offending character. Never dispatched: the
    // interpreter reports it as soon as the scan returns.
    TOK_ERROR = 78,
};

struct Token {
    TokenType type;
    uint8_t length;   // TOK_IDENTIFIER, TOK_BUILTIN, TOK_STRING: the characters in `text`
    uint8_t builtin;  // TOK_BUILTIN: the function's row in the built-in table
    union {
        double number;                   // TOK_NUMBER
        // A name (upper case) or a string, terminated; a string may also hold
        // NUL bytes of its own, so its `length` is what counts.
        char text[MAX_NAME_LENGTH + 1];
        const char* error;               // TOK_ERROR: the lexer's message
    };
};

// A line end or the end of the text: where a statement ends.
inline bool ends_line(TokenType type) { return type == TOK_END_OF_LINE || type == TOK_END_OF_TEXT; }

}  // namespace quern
