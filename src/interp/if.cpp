// IF condition THEN statement [ELSE statement]. The branch not taken is
// passed over, only skimmed: a whole DO block, or the rest of its line.
#include "interp/emitter.h"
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

// The branch taken when the condition holds, and the ELSE branch passed over.
template <class S> [[gnu::always_inline]] inline void then_path(Interpreter& interp, S& sink) {
    execute_statement(interp, sink);
    if (else_follows(interp)) {
        advance(interp);  // ELSE
        skip_line_ends(interp);
        skip_branch(interp);
    }
}

// The THEN branch passed over, and the ELSE branch taken.
template <class S> [[gnu::always_inline]] inline void else_path(Interpreter& interp, S& sink) {
    skip_branch(interp);
    if (else_follows(interp)) {
        advance(interp);  // ELSE
        skip_line_ends(interp);
        execute_statement(interp, sink);
    }
}

}  // namespace

// In code both paths are made from the same place of the text, the false
// one jumped to; the token path may end them in different places (an ELSE
// that belongs to an inner IF on one path and to this one on the other),
// and then no code is made.
template <class S> void execute_if(Interpreter& interp, S& sink) {
    advance(interp);  // IF
    auto condition = eval_condition(interp, sink);
    if (!accept(interp, TOK_THEN)) runtime_error(interp, "THEN STATEMENT EXPECTED", nullptr);
    skip_line_ends(interp);
    if constexpr (!S::emits) {
        if (condition != 0) then_path(interp, sink);
        else else_path(interp, sink);
    } else {
        sink.two_paths(sink.jump_chain(OP_JUMP_IF_FALSE, NO_JUMP), [&] { then_path(interp, sink); },
                       [&] { else_path(interp, sink); });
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

template void execute_if<Evaluate>(Interpreter&, Evaluate&);
#if QUERN_CODE_AREA_SIZE > 0
template void execute_if<Emit>(Interpreter&, Emit&);
#endif

}  // namespace quern
