// IF condition THEN statement [ELSE statement]. The branch not taken is
// passed over, only skimmed: a whole DO block, or the rest of its line.
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

namespace {

// Whether an ELSE is current, or stands first on the next line (the line
// end before it is then passed).
bool else_follows(Interpreter& interp) {
    TokenType type = current_token(interp).type;
    if (type == TOK_ELSE) return true;
    if (type != TOK_END_OF_LINE || peek_token_type(interp) != TOK_ELSE) return false;
    advance(interp);  // the line end before ELSE
    return true;
}

}  // namespace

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
        skip_block(interp);
        advance(interp);  // its END
        return;
    }
    skip_line(interp);
}

}  // namespace quern
