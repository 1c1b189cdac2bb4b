#include "interp/evaluator.h"

#include <cmath>

#include "interp/arithmetic.h"
#include "interp/compiled_form.h"
#include "interp/tokens.h"

namespace quern {

namespace {

// A comparison operator is current: take it and the right side.
inline bool finish_comparison(Interpreter& interp, double left) {
    TokenType op = current_token(interp).type;
    advance(interp);
    double right = eval_expression(interp);
    return compare(op, left, right);
}

// One operation, once both operands are known; a refused one is reported
// with the token after its right operand current.
double apply(Interpreter& interp, TokenType op, double left, double right) {
    double value;
    if (!arithmetic(op, left, right, &value)) runtime_error(interp, "DIVISION BY ZERO", nullptr);
    return value;
}

// An operand of the expression loop: most are plain, read inline; every
// other term (signs, parentheses, calls, a name that is no variable) is
// eval_term's.
inline double eval_operand(Interpreter& interp) {
    double value;
    if (take_plain_operand(interp, &value)) return value;
    return eval_term(interp);
}

}  // namespace

// Terms and operators in one loop, with the operators still waiting for
// their right operand on a small stack. All of them group to the left, so
// an operator first completes every waiting one that binds at least as
// tightly, and the waiting ones always bind more tightly from the bottom
// up: one of each rank at most. Operands and operations come in the order
// the text gives them, and each operation is done when the token after its
// right operand is current, so every report stands where it always has.
double eval_expression(Interpreter& interp) {
    double values[RANK_POWER + 1];
    TokenType waiting[RANK_POWER];
    if (eval_compiled_expression(interp, &values[0])) return values[0];
    int count = 0;  // operators waiting
    values[0] = eval_operand(interp);
    for (;;) {
        TokenType op = current_token(interp).type;
        int rank = operator_ranks.of[op];
        while (count > 0 && operator_ranks.of[waiting[count - 1]] >= rank) {
            count--;
            values[count] = apply(interp, waiting[count], values[count], values[count + 1]);
        }
        if (rank == 0) return values[0];
        waiting[count++] = op;
        advance(interp);
        values[count] = eval_operand(interp);
    }
}

// Two grammars for & | && on purpose: a condition (IF, WHEN, WHILE, UNTIL)
// is the statement-level form, where & binds tighter, while parentheses
// keep the one-rank, right-grouping form; scripts rely on both, so neither
// may change.
//
// The inside of parentheses: one comparison, then & | && of equal rank
// grouping to the right: a & b | c is a & (b | c). Every operand is
// evaluated, left to right. Only truth values meet the logical operators,
// so the right fold is kept as a function of the not yet known rest: each
// operand turns "rest" into one of false, true, rest, not rest.
double eval_relation(Interpreter& interp) {
    double value = eval_expression(interp);
    if (is_comparison(current_token(interp).type)) value = finish_comparison(interp, value) ? 1.0 : 0.0;

    TokenType op = current_token(interp).type;
    if (op != TOK_AND && op != TOK_OR && op != TOK_XOR) return value;

    // fold(x) = x ? if_true : if_false, starting as the identity.
    bool if_false = false, if_true = true;
    for (;;) {
        bool left = is_true(value);
        // g(x) = left op x, as (g(0), g(1)); then fold := fold o g.
        bool g0, g1;
        if (op == TOK_AND) g0 = false, g1 = left;
        else if (op == TOK_OR) g0 = left, g1 = true;
        else g0 = left, g1 = !left;
        bool f0 = g0 ? if_true : if_false;
        bool f1 = g1 ? if_true : if_false;
        if_false = f0;
        if_true = f1;

        advance(interp);
        value = eval_expression(interp);
        if (is_comparison(current_token(interp).type)) value = finish_comparison(interp, value) ? 1.0 : 0.0;
        op = current_token(interp).type;
        if (op != TOK_AND && op != TOK_OR && op != TOK_XOR) break;
    }
    return (is_true(value) ? if_true : if_false) ? 1.0 : 0.0;
}

namespace {

// Prefix \ negates the whole comparison that follows; an even number of
// them gives the truth of it.
inline int eval_comparison(Interpreter& interp) {
    bool negate = false;
    while (current_token(interp).type == TOK_NOT) {
        advance(interp);
        negate = !negate;
    }
    double left = eval_expression(interp);
    bool result = is_comparison(current_token(interp).type) ? finish_comparison(interp, left) : is_true(left);
    return (result != negate) ? 1 : 0;
}

inline int eval_and_chain(Interpreter& interp) {
    int value = eval_comparison(interp);
    while (current_token(interp).type == TOK_AND) {
        advance(interp);
        int right = eval_comparison(interp);
        value = value & right;
    }
    return value;
}

}  // namespace

int eval_condition(Interpreter& interp) {
    int value;
    if (eval_compiled_condition(interp, &value)) return value;
    value = eval_and_chain(interp);
    for (;;) {
        TokenType op = current_token(interp).type;
        if (op != TOK_OR && op != TOK_XOR) return value;
        advance(interp);
        int right = eval_and_chain(interp);
        value = op == TOK_OR ? (value | right) : (value ^ right);
    }
}

double eval_assignment(Interpreter& interp, Variable** variable_out) {
    Token& token = current_token(interp);
    if (token.type != TOK_IDENTIFIER) {
        double value = eval_expression(interp);
        if (variable_out) *variable_out = nullptr;
        return value;
    }
    // The variable exists (value 0) before its right side is read.
    Variable* variable = find_or_create_token_variable(interp);
    advance(interp);
    if (!accept(interp, TOK_EQUAL)) runtime_error(interp, "ASSIGNMENT EXPECTED", nullptr);
    double value = eval_expression(interp);
    variable->value = value;
    if (variable_out) *variable_out = variable;
    return value;
}

}  // namespace quern
