#include "interp/tokens.h"

namespace quern {

namespace {

// The next token of the current frame, only skimmed.
inline TokenType skim(Interpreter& interp) {
    CallFrame& frame = *interp.current_frame;
    TokenType type = skim_token(frame.source, frame.token);
    if (type == TOK_ERROR) [[unlikely]]
        lexical_error(interp, frame.token.error);
    return type;
}

}  // namespace

TokenType skip_line_ends(Interpreter& interp) {
    while (current_token(interp).type == TOK_END_OF_LINE) advance(interp);
    return current_token(interp).type;
}

TokenType peek_token_type(Interpreter& interp) {
    SourceBuffer& source = interp.current_frame->source;
    Cursor here = source.cursor;
    Token peeked;
    TokenType type = scan_token(source, peeked);
    if (type == TOK_ERROR) lexical_error(interp, peeked.error);
    source.cursor = here;
    return type;
}

void skip_block(Interpreter& interp) {
    int depth = 1;
    for (TokenType type = current_token(interp).type;; type = skim(interp)) {
        if (type == TOK_END_OF_TEXT) runtime_error(interp, "UNEXPECTED END OF FILE WHILE SKIPPING BLOCK", nullptr);
        if (type == TOK_DO || type == TOK_SELECT) {
            depth++;
        } else if (type == TOK_END && --depth == 0) {
            return;
        }
    }
}

void skip_line(Interpreter& interp) {
    for (TokenType type = current_token(interp).type; type != TOK_END_OF_TEXT; type = skim(interp)) {
        if (type == TOK_END_OF_LINE) {
            advance(interp);
            return;
        }
    }
}

void skip_text(Interpreter& interp) {
    for (TokenType type = current_token(interp).type; type != TOK_END_OF_TEXT;) type = skim(interp);
}

}  // namespace quern
