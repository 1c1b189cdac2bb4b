/*
 * Moves the current frame's token stream over code that is not to run, or looks one token ahead,
 * and turns a lexical error met on the way into a report.
 */
#include "interp/tokens.h"

namespace quern {

namespace {

// A pass over code stopped on a lexical error: it is reported where the
// scan stopped.
inline void check_pass(Interpreter& interp, TokenType stop) {
    if (stop == TOK_ERROR) [[unlikely]]
        lexical_error(interp, current_token(interp).error);
}

}  // namespace

TokenType peek_token_type(Interpreter& interp) {
    const char* error = nullptr;
    TokenType type = stream_peek_kind(interp.current_frame->stream, &error);
    // The message comes through `error` rather than check_pass, because the current token is still
    // the one before the token looked at.
    if (type == TOK_ERROR) lexical_error(interp, error);
    return type;
}

void skip_block(Interpreter& interp) {
    TokenType stop = stream_skip_to_block_end(interp.current_frame->stream);
    check_pass(interp, stop);
    // Only in this pass is the end of the text an error: the block still lacks its END.
    if (stop == TOK_END_OF_TEXT) runtime_error(interp, "UNEXPECTED END OF FILE WHILE SKIPPING BLOCK", nullptr);
}

void skip_to_line_end(Interpreter& interp) { check_pass(interp, stream_skip_to_line_end(interp.current_frame->stream)); }

void skip_line(Interpreter& interp) { check_pass(interp, stream_skip_past_line_end(interp.current_frame->stream)); }

void skip_text(Interpreter& interp) { check_pass(interp, stream_skip_to_text_end(interp.current_frame->stream)); }

}  // namespace quern
