// Terms: numbers, signed terms, parenthesised relations, variables, and
// calls of procedures and built-in functions.
#include <cmath>
#include <cstring>

#include "interp/call.h"
#include "interp/evaluator.h"
#include "interp/tokens.h"
#include "library/builtins.h"

namespace quern {

namespace {

// Each sign, parenthesis or argument list that opens inside another costs
// one level; the bound keeps an expression's native stack small and known.
void enter_nested(Interpreter& interp) {
    if (++interp.expression_depth > MAX_EXPRESSION_DEPTH) runtime_error(interp, "EXPRESSION TOO DEEP", nullptr);
    if (interp.expression_depth > interp.deepest_expression) interp.deepest_expression = interp.expression_depth;
}

void leave_nested(Interpreter& interp) { interp.expression_depth--; }

// `(` expression {, expression} `)`, at most four. `name` goes into the
// messages of a built-in call and is null for a procedure call.
int parse_argument_list(Interpreter& interp, double args[MAX_CALL_ARGS], const char* name) {
    if (!accept(interp, TOK_LPAREN)) runtime_error(interp, "L-PAREN EXPECTED", name);
    enter_nested(interp);
    int count = 0;
    if (current_token(interp).type != TOK_RPAREN) {
        for (;;) {
            args[count++] = eval_expression(interp);
            if (current_token(interp).type != TOK_COMMA) break;
            advance(interp);
            if (count == MAX_CALL_ARGS) runtime_error(interp, "TOO MANY ARGUMENTS", name);
        }
    }
    if (!accept(interp, TOK_RPAREN)) runtime_error(interp, "R-PAREN EXPECTED", nullptr);
    leave_nested(interp);
    return count;
}

// The lexer gives a built-in's name its row in the table, so the row,
// taken before the arguments are read, names the function in every
// message; no copy of the name stays on the stack while nested arguments
// are evaluated.
double call_builtin(Interpreter& interp) {
    const BuiltinFunction& function = builtin_at(current_token(interp).builtin);
    const char* name = function.name;
    advance(interp);
    double args[MAX_CALL_ARGS];
    int count = parse_argument_list(interp, args, name);
    double result;
    if (!function.handler(args, count, &result, interp.builtin_state)) runtime_error(interp, "BAD FUNCTION ARGUMENTS", name);
    if (std::isnan(result)) runtime_error(interp, "BAD FUNCTION ARGUMENT", name);
    return result;
}

// A procedure (or host function) used as a function.
[[gnu::noinline]] double call_as_function(Interpreter& interp) {
    NamePlace name = stream_name_place(interp.current_frame->stream);
    advance(interp);
    double args[MAX_CALL_ARGS];
    int count = parse_argument_list(interp, args, nullptr);
    double value;
    if (!call_procedure(interp, name, args, count, &value)) no_return_value(interp, name);
    return value;
}

// The report for a variable that does not exist; the name is copied before
// the token that holds it is passed.
[[gnu::noinline, noreturn]] void unknown_variable(Interpreter& interp) {
    char name[MAX_NAME_LENGTH + 1];
    strcpy(name, current_token(interp).text);
    advance(interp);
    runtime_error(interp, "UNKNOWN VARIABLE", name);
}

}  // namespace

double eval_term(Interpreter& interp) {
    double value;
    if (take_plain_operand(interp, &value)) return value;
    Token& token = current_token(interp);
    switch (token.type) {
        case TOK_PLUS:
        case TOK_MINUS: {
            bool negate = token.type == TOK_MINUS;
            advance(interp);
            enter_nested(interp);
            value = eval_term(interp);
            leave_nested(interp);
            return negate ? -value : value;  // the sign bit flips: -0 is negative zero
        }
        case TOK_LPAREN: {
            advance(interp);
            enter_nested(interp);
            value = eval_relation(interp);
            if (!accept(interp, TOK_RPAREN)) runtime_error(interp, "R-PAREN EXPECTED", nullptr);
            leave_nested(interp);
            return value;
        }
        case TOK_IDENTIFIER:
            // Not a plain operand: a call when "(" follows, else no variable.
            if (stream_next_char(interp.current_frame->stream) == '(') return call_as_function(interp);
            unknown_variable(interp);
        case TOK_BUILTIN:
            return call_builtin(interp);
        default:
            runtime_error(interp, "OPERAND EXPECTED", nullptr);
    }
}

int parse_arguments(Interpreter& interp, double args[MAX_CALL_ARGS]) {
    return parse_argument_list(interp, args, nullptr);
}

}  // namespace quern
