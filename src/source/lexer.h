// Turns the characters at a buffer's cursor into one token at a time. There
// is no token list: each frame holds one current token.
#pragma once

#include "source/source_buffer.h"
#include "source/token.h"

namespace quern {

// Scans one token at the cursor into `token` and moves the cursor past it.
// At the end of the text it yields TOK_END_OF_TEXT and the cursor stays.
// Lexical errors stop the run through lexer_error.
void next_token(SourceBuffer& buffer, Token& token);

// Scans one token as next_token does, with the same lexical errors at the
// same places, for passing over code: the kind of a name is only told apart
// for DO, SELECT and END, every other name is TOK_IDENTIFIER (no lookup of
// the reserved names). Any other token, and those three names, come out as
// next_token gives them. Returns the token's kind.
TokenType skim_token(SourceBuffer& buffer, Token& token);

// Sets the kind and the content that kind carries (the value of a number,
// the copied text of a string or name, the fixed text of an operator).
void make_token(Token& token, TokenType type, const char* source_text);

[[noreturn]] void lexer_error(const char* message, const SourceBuffer& buffer);

// Recognisers: each leaves the cursor unmoved when it does not match.
bool scan_line_end(SourceBuffer& buffer, Token& token);
bool scan_operator(SourceBuffer& buffer, Token& token);
bool scan_number(SourceBuffer& buffer, Token& token);
bool scan_string(SourceBuffer& buffer, Token& token);
bool scan_identifier(SourceBuffer& buffer, Token& token);

inline bool is_ascii_letter(unsigned char c) { return (unsigned)((c | 32) - 'a') < 26; }
inline bool is_ascii_digit(unsigned char c) { return (unsigned)(c - '0') < 10; }

}  // namespace quern
