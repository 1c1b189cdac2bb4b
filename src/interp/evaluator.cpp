#include "interp/evaluator.h"

#include "interp/arithmetic.h"
#include "interp/emitter.h"
#include "interp/tokens.h"

namespace quern {

namespace {

// A comparison operator is current: take it and the right side.
template <class S> inline typename S::Value finish_comparison(Interpreter& interp, S& sink, typename S::Value left) {
    TokenType op = current_token(interp).type;
    advance(interp);
    auto right = eval_expression(interp, sink);
    return sink.compare_values(op, left, right);
}

// An operand of the expression loop: numbers and names that are variables
// (no "(" after them) are read inline; every other term (signs,
// parentheses, calls) is eval_term's.
template <class S> inline typename S::Value eval_operand(Interpreter& interp, S& sink) {
    const Token& token = current_token(interp);
    if (token.type == TOK_NUMBER) {
        auto value = sink.number(token.number);
        advance(interp);
        return value;
    }
    if (token.type == TOK_IDENTIFIER && stream_next_char(interp.current_frame->stream) != '(') return sink.variable();
    return eval_term(interp, sink);
}

}  // namespace

// Terms and operators in one loop, with the operators still waiting for
// their right operand on a small stack. All of them group to the left, so
// an operator first completes every waiting one that binds at least as
// tightly, and the waiting ones always bind more tightly from the bottom
// up: one of each rank at most. Operands and operations come in the order
// the text gives them, and each operation is done when the token after its
// right operand is current, so every report stands where it always has.
template <class S> typename S::Value eval_expression(Interpreter& interp, S& sink) {
    typename S::Value values[RANK_POWER + 1];
    TokenType waiting[RANK_POWER];
    int count = 0;  // operators waiting
    values[0] = eval_operand(interp, sink);
    for (;;) {
        TokenType op = current_token(interp).type;
        int rank = operator_ranks.of[op];
        while (count > 0 && operator_ranks.of[waiting[count - 1]] >= rank) {
            count--;
            values[count] = sink.apply(waiting[count], values[count], values[count + 1]);
        }
        if (rank == 0) return values[0];
        waiting[count++] = op;
        advance(interp);
        values[count] = eval_operand(interp, sink);
    }
}

namespace {

// One operand of a parenthesised chain: an expression, compared when a
// comparison follows.
template <class S> [[gnu::always_inline]] inline typename S::Value eval_compared(Interpreter& interp, S& sink) {
    auto value = eval_expression(interp, sink);
    if (is_comparison(current_token(interp).type)) value = finish_comparison(interp, sink, value);
    return value;
}

inline bool is_logical(TokenType op) { return op == TOK_AND || op == TOK_OR || op == TOK_XOR; }

}  // namespace

// Two grammars for & | && on purpose: a condition (IF, WHEN, WHILE, UNTIL)
// is the statement-level form, where & binds tighter, while parentheses
// keep the one-rank, right-grouping form; scripts rely on both, so neither
// may change.
//
// The inside of parentheses: one comparison, then & | && of equal rank
// grouping to the right: a & b | c is a & (b | c). Every operand is
// evaluated, left to right (the fold: evaluate.h).
template <class S> typename S::Value eval_relation(Interpreter& interp, S& sink) {
    typename S::Fold fold{};
    bool folding = false;
    for (;;) {
        auto value = eval_compared(interp, sink);
        TokenType op = current_token(interp).type;
        if (!is_logical(op)) return folding ? sink.fold_last(fold, value) : value;
        if (folding) sink.fold_next(fold, op, value);
        else fold = sink.fold_first(op, value);
        folding = true;
        advance(interp);
    }
}

namespace {

// Prefix \ negates the whole comparison that follows; an even number of
// them gives the truth of it.
template <class S> inline typename S::Value eval_comparison(Interpreter& interp, S& sink) {
    bool negate = false;
    while (current_token(interp).type == TOK_NOT) {
        advance(interp);
        negate = !negate;
    }
    auto left = eval_expression(interp, sink);
    auto result = is_comparison(current_token(interp).type) ? finish_comparison(interp, sink, left) : sink.truth(left);
    return negate ? sink.invert(result) : result;
}

// Each rule below is read at one place of its caller's loop.
template <class S> [[gnu::always_inline]] inline typename S::Value eval_and_chain(Interpreter& interp, S& sink) {
    typename S::Value value{};
    for (bool first = true;; first = false) {
        auto right = eval_comparison(interp, sink);
        value = first ? right : sink.logic(TOK_AND, value, right);
        if (current_token(interp).type != TOK_AND) return value;
        advance(interp);
    }
}

}  // namespace

template <class S> typename S::Value eval_condition(Interpreter& interp, S& sink) {
    typename S::Value value{};
    for (TokenType op = TOK_NONE;;) {
        auto right = eval_and_chain(interp, sink);
        value = op == TOK_NONE ? right : sink.logic(op, value, right);
        op = current_token(interp).type;
        if (op != TOK_OR && op != TOK_XOR) return value;
        advance(interp);
    }
}

template <class S> void eval_assignment(Interpreter& interp, S& sink, typename S::Target* target_out) {
    // The variable exists (value 0) before its right side is read.
    auto target = sink.target();
    advance(interp);
    if (!accept(interp, TOK_EQUAL)) runtime_error(interp, "ASSIGNMENT EXPECTED", nullptr);
    auto value = eval_expression(interp, sink);
    sink.store(target, value);
    if (target_out) *target_out = target;
}

#define QUERN_EXPRESSION_RULES(S)                                                               \
    template S::Value eval_expression<S>(Interpreter&, S&);                                     \
    template S::Value eval_condition<S>(Interpreter&, S&);                                      \
    template S::Value eval_relation<S>(Interpreter&, S&);                                       \
    template void eval_assignment<S>(Interpreter&, S&, S::Target*);
QUERN_EXPRESSION_RULES(Evaluate)
#if QUERN_CODE_AREA_SIZE > 0
QUERN_EXPRESSION_RULES(Emit)
#endif

}  // namespace quern
