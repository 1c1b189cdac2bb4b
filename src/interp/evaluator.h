// The recursive-descent evaluator: it computes as it parses the current
// frame's tokens. No tree, no look-ahead beyond the current token.
#pragma once

#include "interp/interpreter.h"
#include "interp/tokens.h"

namespace quern {

// The arithmetic expression: + - * / % // ** over terms.
double eval_expression(Interpreter& interp);
// A condition of IF, WHEN, DO WHILE and DO UNTIL: 1 or 0.
int eval_condition(Interpreter& interp);
// name = expression; hands out the assigned variable when asked.
double eval_assignment(Interpreter& interp, Variable** variable_out);

// Inner levels.
double eval_relation(Interpreter& interp);  // the inside of parentheses

// Terms and calls.
double eval_term(Interpreter& interp);

// The terms most operands are: a number, or a name that is a variable (no
// "(" after it). When the current token is one, passes it, puts its value
// in *value and returns true; otherwise nothing moves. The expression loop
// reads its operands here without a call, and eval_term begins here too,
// so both read numbers and variables alike.
inline bool take_plain_operand(Interpreter& interp, double* value) {
    CallFrame& frame = *interp.current_frame;
    const Token& token = frame.stream.token;
    if (token.type == TOK_NUMBER) {
        *value = token.number;
        advance(interp);
        return true;
    }
    if (token.type == TOK_IDENTIFIER && stream_next_char(frame.stream) != '(') {
        if (const Variable* variable = find_token_variable(interp)) {
            *value = variable->value;
            advance(interp);
            return true;
        }
    }
    return false;
}
int parse_arguments(Interpreter& interp, double args[MAX_CALL_ARGS]);

inline bool is_true(double value) { return value != 0; }  // NaN is true

}  // namespace quern
