// The reserved names: the keywords and the built-in function names. No
// variable, procedure or loop can bear one.
#pragma once

#include "lex/token.h"

namespace quern {

// Gives a scanned name token (its text upper case, terminated, with its
// length) its kind in one lookup, and returns it: a keyword's kind,
// TOK_BUILTIN for a built-in function name (with its row in the built-in
// table in `builtin`), else TOK_IDENTIFIER.
TokenType classify_name(Token& token);

// Whether an upper-case, terminated name is a keyword or a built-in name.
bool is_reserved_name(const char* name);

}  // namespace quern
