// Which names are keywords and which are built-in function names. Both are
// reserved everywhere: no variable or procedure can bear one.
#pragma once

#include <cstddef>

#include "source/token.h"

namespace quern {

// If the token's text is a keyword, sets its type to that keyword's kind.
bool match_keyword(Token& token);
// If the token's text is a built-in function name, sets its type to TOK_BUILTIN.
bool match_builtin_name(Token& token);

// The same tests on a text of known length (the lexer's fast path).
TokenType keyword_type(const char* text, size_t length);  // TOK_NONE when none
// A scanned name's kind in one lookup: its keyword kind, TOK_BUILTIN for a
// built-in function name, else TOK_IDENTIFIER. Keywords win, as no name is both.
TokenType classify_name(const char* text, size_t length);

}  // namespace quern
