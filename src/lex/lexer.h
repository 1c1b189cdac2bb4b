// Turns the characters at a buffer's cursor into one token at a time. There
// is no token list: each frame holds one current token, and loops go back
// by moving the cursor.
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
// the cursor stays.
TokenType scan_token(SourceBuffer& buffer, Token& token);

// The same scan for passing over code that is not run: every token is
// scanned whole, with the same lexical errors at the same places, but of
// the names only DO, SELECT and END are told apart; every other name comes
// out as TOK_IDENTIFIER, with no lookup of the reserved names.
TokenType skim_token(SourceBuffer& buffer, Token& token);

}  // namespace quern
