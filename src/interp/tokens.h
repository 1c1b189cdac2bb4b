// The token helpers every statement and the evaluator read tokens with.
// Each frame holds one current token; these move it along the frame's text.
#pragma once

#include "interp/interpreter.h"
#include "interp/recovery.h"
#include "base/names.h"
#include "lex/token_stream.h"

namespace quern {

// Reads the next token into the current frame's current token. A lexical
// error is reported at once, where the scan stopped.
inline void advance(Interpreter& interp) {
    TokenStream& stream = interp.current_frame->stream;
    if (stream_advance(stream) == TOK_ERROR) [[unlikely]]
        lexical_error(interp, stream.token.error);
}

// Takes the current token when it is of the given kind. Never reports:
// messages come from its callers.
inline bool accept(Interpreter& interp, TokenType kind) {
    if (current_token(interp).type != kind) return false;
    advance(interp);
    return true;
}

// The variable the current token (a name) stands for in the current
// frame's table, or null.
inline Variable* find_token_variable(Interpreter& interp) {
    CallFrame& frame = *interp.current_frame;
    return find_variable(frame.stream.token.text, *frame.vars);
}

// The same, creating the variable (value 0) when it does not exist.
inline Variable* find_or_create_token_variable(Interpreter& interp) {
    if (Variable* found = find_token_variable(interp)) return found;
    return create_variable(interp, current_token(interp).text, *interp.current_frame->vars);
}

// Passes line ends; returns the kind of the token then current.
inline TokenType skip_line_ends(Interpreter& interp) {
    while (current_token(interp).type == TOK_END_OF_LINE) advance(interp);
    return current_token(interp).type;
}

// Where the stream stands, to come back to (the compiler reads some texts
// twice, once for each path through them): where the current token's scan
// began, which scanned again gives the same token and cursor. The cursor
// behind the token is kept too, as the place to compare.
struct TokenPlace {
    Cursor scan;
    Cursor cursor;
};
inline TokenPlace token_place(Interpreter& interp) {
    const TokenStream& stream = interp.current_frame->stream;
    return {stream_token_scan(stream), stream_cursor(stream)};
}
// The token was scanned without an error before, so it is again.
inline void go_back_to(Interpreter& interp, const TokenPlace& place) {
    TokenStream& stream = interp.current_frame->stream;
    stream_rewind(stream, place.scan);
    stream_advance(stream);
}

// The kind of the token after the current one, which stays current: the
// cursor is put back. A lexical error in it is reported now.
TokenType peek_token_type(Interpreter& interp);

// Passes over code without running it (its lexical errors are reported as
// a run would meet them):
// up to the END that closes the block the cursor is in (only DO and SELECT
// open blocks), which becomes current;
void skip_block(Interpreter& interp);
// up to the end of the current line, whose line end (or the end of the
// text) becomes current;
void skip_to_line_end(Interpreter& interp);
// past the end of the current line: the token after its line end (or the
// end of the text) becomes current;
void skip_line(Interpreter& interp);
// up to the end of the text.
void skip_text(Interpreter& interp);

}  // namespace quern
