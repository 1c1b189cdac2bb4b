// IF condition THEN statement [ELSE statement]. The untaken branch is passed
// over token by token: a whole DO block, or the rest of its line.
#include "eval/evaluator.h"
#include "exec/runtime_error.h"
#include "exec/statements.h"

namespace quern {

void execute_if(Interpreter& interp) {
    advance(interp);  // IF
    bool condition = eval_condition(interp) != 0;
    if (!accept(interp, TOK_THEN)) runtime_error(interp, "THEN STATEMENT EXPECTED", nullptr);
    skip_line_ends(interp);
    if (condition) {
        execute_statement(interp);
        if (else_follows(interp)) {
            advance(interp);  // ELSE
            skip_line_ends(interp);
            skip_branch(interp);
        }
    } else {
        skip_branch(interp);
        if (else_follows(interp)) {
            advance(interp);  // ELSE
            skip_line_ends(interp);
            execute_statement(interp);
        }
    }
}

void skip_branch(Interpreter& interp) {
    if (accept(interp, TOK_DO)) {
        skip_block(interp, TOK_END);
        advance(interp);  // its END
        return;
    }
    // The rest of the line, skimmed: the token after its line end (or the
    // end of the text) becomes current.
    CallFrame& frame = *interp.current_frame;
    for (TokenType type = frame.token.type; type != TOK_END_OF_TEXT; type = skim_token(*frame.source, frame.token)) {
        if (type == TOK_END_OF_LINE) {
            advance(interp);
            return;
        }
    }
}

bool else_follows(Interpreter& interp) {
    TokenType type = current_token(interp).type;
    if (type == TOK_ELSE) return true;
    if (type != TOK_END_OF_LINE || peek_token_type(interp) != TOK_ELSE) return false;
    advance(interp);  // the line end before ELSE
    return true;
}

}  // namespace quern
