// The token helpers every statement and the evaluator read tokens with.
// Each frame holds one current token; these move it along the frame's text.
#pragma once

#include "interp/interpreter.h"
#include "interp/recovery.h"
#include "base/names.h"
#include "lex/lexer.h"

namespace quern {

// Reads the next token into the current frame's current token. A lexical
// error is reported at once, where the scan stopped.
inline void advance(Interpreter& interp) {
    CallFrame& frame = *interp.current_frame;
    if (scan_token(frame.source, frame.token) == TOK_ERROR) [[unlikely]]
        lexical_error(interp, frame.token.error);
}

// Takes the current token when it is of the given kind. Never reports:
// messages come from its callers.
inline bool accept(Interpreter& interp, TokenType kind) {
    if (current_token(interp).type != kind) return false;
    advance(interp);
    return true;
}

inline bool ends_line(TokenType type) { return type == TOK_END_OF_LINE || type == TOK_END_OF_TEXT; }

// The variable the current token (a name) stands for in the current frame's
// table, or null. With replay the row found last time for the same token
// is kept in its entry and tried first: rows never move and a table holds
// each name once, so a row whose name matches is the one the search would
// find.
inline Variable* find_token_variable(Interpreter& interp) {
    CallFrame& frame = *interp.current_frame;
    VariableTable& vars = *frame.vars;
#if QUERN_REPLAY
    if (uint16_t entry = replay_entry_of(frame.token)) {
        uint16_t& hint = replay_hint(frame.source, entry);
        if (hint < vars.count && same_name(vars.entries[hint].name, frame.token.text)) return &vars.entries[hint];
        Variable* found = find_variable(frame.token.text, vars);
        if (found) hint = (uint16_t)(found - vars.entries);
        return found;
    }
#endif
    return find_variable(frame.token.text, vars);
}

// The same, creating the variable (value 0) when it does not exist.
inline Variable* find_or_create_token_variable(Interpreter& interp) {
    if (Variable* found = find_token_variable(interp)) return found;
    return create_variable(interp, interp.current_frame->token.text, *interp.current_frame->vars);
}

// Passes line ends; returns the kind of the token then current.
TokenType skip_line_ends(Interpreter& interp);

// The kind of the token after the current one, which stays current: the
// cursor is put back. A lexical error in it is reported now.
TokenType peek_token_type(Interpreter& interp);

// Passes tokens, only skimmed, up to the END that closes the block the
// cursor is in (only DO and SELECT open blocks) and leaves that END current.
void skip_block(Interpreter& interp);

// Passes the rest of the line, only skimmed: the token after its line end
// (or the end of the text) becomes current.
void skip_line(Interpreter& interp);

// Passes everything up to the end of the text, only skimmed.
void skip_text(Interpreter& interp);

}  // namespace quern
