// The reserved names: the keywords and the built-in function names. No
// variable, procedure or loop can bear one.
#pragma once

#include <cstddef>

#include "lex/token.h"

namespace quern {

// A scanned name's kind in one lookup: its keyword kind, TOK_BUILTIN for a
// built-in function name, else TOK_IDENTIFIER. The text is upper case.
TokenType classify_name(const char* text, size_t length);

// Whether an upper-case, terminated name is a keyword or a built-in name.
bool is_reserved_name(const char* name);

}  // namespace quern
