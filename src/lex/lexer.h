// Turns the characters at a buffer's cursor into one token at a time. There
// is no token list: the token stream (token_stream.h) holds one current
// token per text, and loops go back by moving the cursor.
//
// The lexer never stops a run. A lexical error comes back as a TOK_ERROR
// token carrying its message, with the cursor on the offending character;
// the caller reports it (with the position and the character) at once.
#pragma once

#include "lex/source_buffer.h"
#include "lex/token.h"

namespace quern {

// Scans one token at the cursor into `token`, moves the cursor past it and
// returns its kind. At the end of the text it yields TOK_END_OF_TEXT and
// the cursor stays. A name comes out classified: a keyword's own kind,
// TOK_BUILTIN with the function's row, or TOK_IDENTIFIER; a name or a
// string comes with its length.
TokenType scan_token(SourceBuffer& buffer, Token& token);

}  // namespace quern
