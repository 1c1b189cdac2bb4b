// SELECT WHEN ... THEN ... [OTHERWISE ...] END. Every WHEN condition is
// evaluated, also after a branch was taken; the branches not taken are
// passed over.
#include "interp/emitter.h"
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

// In code, whether a WHEN has held is kept in a slot of the code runner,
// and each branch is made from its place in the text, jumped over when it
// is not taken.
template <class S> void execute_select(Interpreter& interp, S& sink) {
    advance(interp);  // SELECT
    skip_line_ends(interp);
    bool matched = false;
    [[maybe_unused]] int slot = 0;
    if constexpr (S::emits) slot = sink.open_select();
    while (current_token(interp).type == TOK_WHEN) {
        advance(interp);
        auto condition = eval_condition(interp, sink);
        if (!accept(interp, TOK_THEN)) runtime_error(interp, "THEN STATEMENT EXPECTED", nullptr);
        skip_line_ends(interp);
        if constexpr (!S::emits) {
            if (!matched && condition != 0) {
                matched = true;
                execute_statement(interp, sink);
            } else {
                skip_branch(interp);
            }
        } else {
            JumpChain passed = sink.when(slot);
            TokenPlace branch = token_place(interp);
            execute_statement(interp, sink);
            JumpChain to_end = sink.jump_chain(OP_JUMP, NO_JUMP);
            TokenPlace taken_end = token_place(interp);
            go_back_to(interp, branch);
            sink.land(passed);
            skip_branch(interp);
            sink.require_same_place(taken_end);
            sink.land(to_end);
        }
        skip_line_ends(interp);
    }
    if (accept(interp, TOK_OTHERWISE)) {
        if constexpr (!S::emits) {
            if (matched) skip_block(interp);
            else run_block(interp, sink, false);
        } else {
            JumpChain passed = sink.otherwise(slot);
            TokenPlace block = token_place(interp);
            run_block(interp, sink, false);
            JumpChain to_end = sink.jump_chain(OP_JUMP, NO_JUMP);
            TokenPlace run_end = token_place(interp);
            go_back_to(interp, block);
            sink.land(passed);
            skip_block(interp);
            sink.require_same_place(run_end);
            sink.land(to_end);
        }
    }
    if constexpr (S::emits) sink.close_select();
    if (!accept(interp, TOK_END)) runtime_error(interp, "END STATEMENT EXPECTED", nullptr);
}

template void execute_select<Evaluate>(Interpreter&, Evaluate&);
#if QUERN_CODE_AREA_SIZE > 0
template void execute_select<Emit>(Interpreter&, Emit&);
#endif

}  // namespace quern
