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

// A pass whose end is known from an earlier pass from the same token jumps
// there; a pass that ran whole, with no error, notes where it ended.
bool jump_if_known(Interpreter& interp, uint16_t from, SkipKind kind) {
    CallFrame& frame = *interp.current_frame;
    uint16_t end = known_skip_end(frame.source, from, kind);
    if (end == 0) return false;
    jump_to_skip_end(frame.source, frame.token, end);
    return true;
}

void note_end(Interpreter& interp, uint16_t from, SkipKind kind) {
    CallFrame& frame = *interp.current_frame;
    note_skip_end(frame.source, from, kind, replay_entry_of(frame.token));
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
    const uint16_t from = replay_entry_of(current_token(interp));
    if (jump_if_known(interp, from, SkipKind::TO_BLOCK_END)) return;
    int depth = 1;
    for (TokenType type = current_token(interp).type;; type = skim(interp)) {
        if (type == TOK_END_OF_TEXT) runtime_error(interp, "UNEXPECTED END OF FILE WHILE SKIPPING BLOCK", nullptr);
        if (type == TOK_DO || type == TOK_SELECT) {
            depth++;
        } else if (type == TOK_END && --depth == 0) {
            return note_end(interp, from, SkipKind::TO_BLOCK_END);
        }
    }
}

void skip_line(Interpreter& interp) {
    const uint16_t from = replay_entry_of(current_token(interp));
    if (jump_if_known(interp, from, SkipKind::PAST_LINE_END)) return;
    for (TokenType type = current_token(interp).type; type != TOK_END_OF_TEXT; type = skim(interp)) {
        if (type == TOK_END_OF_LINE) {
            advance(interp);
            break;
        }
    }
    note_end(interp, from, SkipKind::PAST_LINE_END);
}

void skip_text(Interpreter& interp) {
    for (TokenType type = current_token(interp).type; type != TOK_END_OF_TEXT;) type = skim(interp);
}

}  // namespace quern
