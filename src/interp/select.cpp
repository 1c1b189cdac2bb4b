// SELECT WHEN ... THEN ... [OTHERWISE ...] END. Every WHEN condition is
// evaluated, also after a branch was taken; the branches not taken are
// passed over.
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

void execute_select(Interpreter& interp) {
    advance(interp);  // SELECT
    skip_line_ends(interp);
    bool matched = false;
    while (current_token(interp).type == TOK_WHEN) {
        advance(interp);
        bool condition = eval_condition(interp) != 0;
        if (!accept(interp, TOK_THEN)) runtime_error(interp, "THEN STATEMENT EXPECTED", nullptr);
        skip_line_ends(interp);
        if (!matched && condition) {
            matched = true;
            execute_statement(interp);
        } else {
            skip_branch(interp);
        }
        skip_line_ends(interp);
    }
    if (accept(interp, TOK_OTHERWISE)) {
        if (matched) skip_block(interp);
        else run_block(interp, false);
    }
    if (!accept(interp, TOK_END)) runtime_error(interp, "END STATEMENT EXPECTED", nullptr);
}

}  // namespace quern
