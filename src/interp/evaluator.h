// The expression grammar, written once: recursive descent over the current
// frame's tokens, no tree, no look-ahead beyond the current token. Each
// rule takes its tokens and hands every step to a sink: the evaluating
// sink (evaluate.h) computes as it parses, the emitting sink (emitter.h)
// writes the step down as code.
#pragma once

#include "interp/evaluate.h"
#include "interp/interpreter.h"
#include "interp/tokens.h"

namespace quern {

// The arithmetic expression: + - * / % // ** over terms.
template <class S> typename S::Value eval_expression(Interpreter& interp, S& sink);
// A condition of IF, WHEN, DO WHILE and DO UNTIL: 1 or 0.
template <class S> typename S::Value eval_condition(Interpreter& interp, S& sink);
// name = expression; hands out the assigned variable when asked.
template <class S> void eval_assignment(Interpreter& interp, S& sink, typename S::Target* target_out);
// The inside of parentheses.
template <class S> typename S::Value eval_relation(Interpreter& interp, S& sink);
// Terms and calls.
template <class S> typename S::Value eval_term(Interpreter& interp, S& sink);
// `(` expression {, expression} `)`: the values, and how many.
template <class S> int parse_arguments(Interpreter& interp, S& sink, typename S::Value args[MAX_CALL_ARGS]);

// The same, evaluated from the tokens.
inline double eval_expression(Interpreter& interp) {
    Evaluate sink{interp};
    return eval_expression(interp, sink);
}
inline int eval_condition(Interpreter& interp) {
    Evaluate sink{interp};
    return eval_condition(interp, sink) != 0;
}

}  // namespace quern
