// The recursive-descent evaluator: it computes as it parses the current
// frame's tokens. No tree, no look-ahead beyond the current token.
#pragma once

#include "interp/interpreter.h"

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
int parse_arguments(Interpreter& interp, double args[MAX_CALL_ARGS]);

inline bool is_true(double value) { return value != 0; }  // NaN is true

}  // namespace quern
