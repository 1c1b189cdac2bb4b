/*
 * Sorts reserved names from ordinary ones, by a linear search of a fixed table for keywords and
 * through find_builtin for built-in functions. The matchers change a token's type only on a match,
 * so a failed try leaves it fit for the next. Comparison is exact, so names must arrive in upper
 * case, as the lexer stores them.
 */
#include "source/keywords.h"

#include <cstring>

#include "builtins/builtins.h"

namespace quern {

namespace {

struct Keyword {
    const char* text;
    TokenType type;
};

const Keyword keyword_table[] = {
    {"DO", TOK_DO},
    {"END", TOK_END},
    {"WHILE", TOK_WHILE},
    {"UNTIL", TOK_UNTIL},
    {"FOREVER", TOK_FOREVER},
    {"TO", TOK_TO},
    {"BY", TOK_BY},
    {"FOR", TOK_FOR},
    {"IF", TOK_IF},
    {"ELSE", TOK_ELSE},
    {"EXIT", TOK_EXIT},
    {"THEN", TOK_THEN},
    {"LEAVE", TOK_LEAVE},
    {"ITERATE", TOK_ITERATE},
    {"NOP", TOK_NOP},
    {"NUMERIC", TOK_NUMERIC},
    {"DIGITS", TOK_DIGITS},
    {"FORM", TOK_FORM},
    {"ENGINEERING", TOK_ENGINEERING},
    {"SCIENTIFIC", TOK_SCIENTIFIC},
    {"SAY", TOK_SAY},
    {"SELECT", TOK_SELECT},
    {"WHEN", TOK_WHEN},
    {"OTHERWISE", TOK_OTHERWISE},
    {"RETURN", TOK_RETURN},
    {"ARG", TOK_ARG},
    {"PROCEDURE", TOK_PROCEDURE},
    {"EXPOSE", TOK_EXPOSE},
    {"PULL", TOK_PULL},
};

// Must grow with any longer keyword, or keyword_type rejects that word before searching.
constexpr size_t LONGEST_KEYWORD = 11;  // ENGINEERING

}  // namespace

TokenType keyword_type(const char* text, size_t length) {
    if (length < 2 || length > LONGEST_KEYWORD) return TOK_NONE;
    for (const Keyword& keyword : keyword_table) {
        // Equal lengths keep memcmp inside the keyword: "DOT" (3) fails against "DO" (2) here.
        if (keyword.text[0] == text[0] && strlen(keyword.text) == length &&
            memcmp(keyword.text, text, length) == 0)
            return keyword.type;
    }
    return TOK_NONE;
}

bool match_keyword(Token& token) {
    TokenType type = keyword_type(token.text, strlen(token.text));
    if (type == TOK_NONE) return false;
    token.type = type;
    return true;
}

bool match_builtin_name(Token& token) {
    if (!find_builtin(token.text)) return false;
    token.type = TOK_BUILTIN;
    return true;
}

}  // namespace quern
