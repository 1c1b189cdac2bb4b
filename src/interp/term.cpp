// Terms: numbers, signed terms, parenthesised relations, variables, and
// calls of procedures and built-in functions.
#include <cmath>
#include <cstring>

#include "interp/call.h"
#include "interp/emitter.h"
#include "interp/evaluator.h"
#include "interp/tokens.h"
#include "library/builtins.h"

namespace quern {

// Each sign, parenthesis or argument list that opens inside another costs
// one level; the bound keeps an expression's native stack small and known.
void enter_nested(Interpreter& interp) {
    if (++interp.expression_depth > MAX_EXPRESSION_DEPTH) runtime_error(interp, "EXPRESSION TOO DEEP", nullptr);
    if (interp.expression_depth > interp.deepest_expression) interp.deepest_expression = interp.expression_depth;
}

// The report for a variable that does not exist; the name is copied before
// the token that holds it is passed.
void unknown_variable(Interpreter& interp) {
    char name[MAX_NAME_LENGTH + 1];
    strcpy(name, current_token(interp).text);
    advance(interp);
    runtime_error(interp, "UNKNOWN VARIABLE", name);
}

double builtin_result(Interpreter& interp, const BuiltinFunction& function, const double* args, int count) {
    double result;
    if (!function.handler(args, count, &result, interp.builtin_state))
        runtime_error(interp, "BAD FUNCTION ARGUMENTS", function.name);
    if (std::isnan(result)) runtime_error(interp, "BAD FUNCTION ARGUMENT", function.name);
    return result;
}

namespace {

// `(` expression {, expression} `)`, at most four. `name` goes into the
// messages of a built-in call and is null for a procedure call.
template <class S>
int parse_argument_list(Interpreter& interp, S& sink, typename S::Value args[MAX_CALL_ARGS], const char* name) {
    if (!accept(interp, TOK_LPAREN)) runtime_error(interp, "L-PAREN EXPECTED", name);
    sink.nest();
    int count = 0;
    if (current_token(interp).type != TOK_RPAREN) {
        for (;;) {
            args[count++] = eval_expression(interp, sink);
            if (current_token(interp).type != TOK_COMMA) break;
            advance(interp);
            if (count == MAX_CALL_ARGS) runtime_error(interp, "TOO MANY ARGUMENTS", name);
        }
    }
    if (!accept(interp, TOK_RPAREN)) runtime_error(interp, "R-PAREN EXPECTED", nullptr);
    sink.unnest();
    return count;
}

// The lexer gives a built-in's name its row in the table, so the row,
// taken before the arguments are read, names the function in every
// message; no copy of the name stays on the stack while nested arguments
// are evaluated.
template <class S> typename S::Value call_builtin(Interpreter& interp, S& sink) {
    const BuiltinFunction& function = builtin_at(current_token(interp).builtin);
    advance(interp);
    typename S::Value args[MAX_CALL_ARGS];
    int count = parse_argument_list(interp, sink, args, function.name);
    return sink.builtin(function, args, count);
}

// A procedure (or host function) used as a function.
template <class S> [[gnu::noinline]] typename S::Value call_as_function(Interpreter& interp, S& sink) {
    auto name = sink.callee_name();
    advance(interp);
    typename S::Value args[MAX_CALL_ARGS];
    int count = parse_argument_list(interp, sink, args, nullptr);
    return sink.call_function(name, args, count);
}

}  // namespace

template <class S> typename S::Value eval_term(Interpreter& interp, S& sink) {
    Token& token = current_token(interp);
    switch (token.type) {
        case TOK_NUMBER: {
            auto value = sink.number(token.number);
            advance(interp);
            return value;
        }
        case TOK_PLUS:
        case TOK_MINUS: {
            bool negate = token.type == TOK_MINUS;
            advance(interp);
            sink.nest();
            auto value = eval_term(interp, sink);
            sink.unnest();
            return negate ? sink.negate(value) : value;
        }
        case TOK_LPAREN: {
            advance(interp);
            sink.nest();
            auto value = eval_relation(interp, sink);
            if (!accept(interp, TOK_RPAREN)) runtime_error(interp, "R-PAREN EXPECTED", nullptr);
            sink.unnest();
            return value;
        }
        case TOK_IDENTIFIER:
            if (stream_next_char(interp.current_frame->stream) == '(') return call_as_function(interp, sink);
            return sink.variable();
        case TOK_BUILTIN:
            return call_builtin(interp, sink);
        default:
            runtime_error(interp, "OPERAND EXPECTED", nullptr);
    }
}

template <class S> int parse_arguments(Interpreter& interp, S& sink, typename S::Value args[MAX_CALL_ARGS]) {
    return parse_argument_list(interp, sink, args, nullptr);
}

template Evaluate::Value eval_term<Evaluate>(Interpreter&, Evaluate&);
#if QUERN_CODE_AREA_SIZE > 0
template Emit::Value eval_term<Emit>(Interpreter&, Emit&);
#endif
template int parse_arguments<Evaluate>(Interpreter&, Evaluate&, Evaluate::Value*);
#if QUERN_CODE_AREA_SIZE > 0
template int parse_arguments<Emit>(Interpreter&, Emit&, Emit::Value*);
#endif

}  // namespace quern
