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
            sink.two_paths(sink.when(slot), [&] { execute_statement(interp, sink); }, [&] { skip_branch(interp); });
        }
        skip_line_ends(interp);
    }
    if (accept(interp, TOK_OTHERWISE)) {
        if constexpr (!S::emits) {
            if (matched) skip_block(interp);
            else run_block(interp, sink, false);
        } else {
            sink.two_paths(sink.otherwise(slot), [&] { run_block(interp, sink, false); }, [&] { skip_block(interp); });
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
