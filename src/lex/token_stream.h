// The token stream of one text: the text, the cursor that reads it and the
// current token, and everything that moves them. The interpreter reads a
// frame's text only through this interface.
#pragma once

#include <cstdint>

#include "base/config.h"
#include "lex/lexer.h"
#include "lex/source_buffer.h"
#include "lex/token.h"

namespace quern {

struct TokenStream {
    SourceBuffer source;  // the text and the cursor
    Token token;          // the current token
    Cursor token_scan;    // where the scan that made the current token began
};

// ---- The text ---------------------------------------------------------------

// The buffer a new text is written into, before stream_reset.
inline char* stream_text_buffer(TokenStream& stream) { return stream.source.text; }

// Takes the `length` bytes now in the text buffer as the stream's text,
// with the cursor at its start.
void stream_reset(TokenStream& stream, unsigned length);

inline const Cursor& stream_cursor(const TokenStream& stream) { return stream.source.cursor; }
inline unsigned stream_length(const TokenStream& stream) { return stream.source.length; }

// The byte at the cursor, 0 at the end (a lexical error's offending character).
inline unsigned char stream_char_at_cursor(const TokenStream& stream) { return char_after_cursor(stream.source, 0); }

// ---- Moving along -----------------------------------------------------------

// Scans the next token into `token` (the current token, or one looked at
// ahead) and moves the cursor past it.
inline TokenType stream_scan_into(TokenStream& stream, Token& token) { return scan_token(stream.source, token); }

// Makes the next token current and returns its kind: TOK_ERROR for a
// lexical error, with the message in the token and the cursor on the
// offending character.
inline TokenType stream_advance(TokenStream& stream) {
    stream.token_scan = stream.source.cursor;
    return stream_scan_into(stream, stream.token);
}

// Where the current token's scan began: going back there and advancing
// makes the same token current again, with the same cursor behind it.
inline const Cursor& stream_token_scan(const TokenStream& stream) { return stream.token_scan; }

// The kind of the token after the current one, which stays current with
// the cursor behind it. On a lexical error returns TOK_ERROR with the
// message in *error and the cursor left on the offending character.
TokenType stream_peek_kind(TokenStream& stream, const char** error);

// The first character at or after the cursor that is not a blank or a tab,
// 0 at the end. It tells which token comes next when its first character
// alone decides (a "(" is always a left parenthesis), without a scan.
inline unsigned char stream_next_char(const TokenStream& stream) { return next_visible_char(stream.source); }

// A place to come back to: the cursor behind the current token. Going back
// with stream_rewind and advancing scans the same tokens again.
using StreamMark = Cursor;
inline StreamMark stream_mark(const TokenStream& stream) { return stream.source.cursor; }
inline void stream_rewind(TokenStream& stream, const StreamMark& mark) { stream.source.cursor = mark; }

// ---- Passing over code that is not run --------------------------------------
// Each pass scans every token it passes, with the lexical errors a run
// would meet, and returns the kind of the token it stops on: TOK_ERROR
// stops it as stream_advance does.

// From the current token to the END that closes the block it stands in
// (only DO and SELECT open blocks), which becomes current; TOK_END_OF_TEXT
// when the text ends first.
TokenType stream_skip_to_block_end(TokenStream& stream);

// From the current token to the end of its line: the line end (or the end
// of the text) becomes current. A current token that ends the line stays.
TokenType stream_skip_to_line_end(TokenStream& stream);

// The same, then past the line end: the token after it (or the end of the
// text) becomes current.
TokenType stream_skip_past_line_end(TokenStream& stream);

// From the current token to the end of the text.
TokenType stream_skip_to_text_end(TokenStream& stream);

// ---- Names and places ---------------------------------------------------------

// Where the current token (a name) stands, kept by a call while its
// arguments are read instead of a copy of the name: its first character in
// the text.
struct NamePlace {
    uint16_t start;
};
NamePlace stream_name_place(const TokenStream& stream);

// The name at `place`, as the lexer gave it (upper-cased, a trailing dot
// dropped), terminated: scanned again into `room`.
const char* stream_name_at(TokenStream& stream, NamePlace place, char (&room)[MAX_NAME_LENGTH + 1]);

// Where the current token begins in the text: the same scans from the
// text's start end where it does, the last of them beginning on it.
unsigned stream_token_start(TokenStream& stream);

}  // namespace quern
