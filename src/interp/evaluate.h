// The evaluating sink of the grammar: every step the grammar hands it is
// done at once, on the values as they come. Running a script from its
// tokens is the grammar driving this sink; the compiler drives the same
// grammar with the emitting sink (emitter.h), which writes each step down
// as code instead, so the two agree on what was parsed.
#pragma once

#include <cmath>

#include "interp/arithmetic.h"
#include "interp/call.h"
#include "interp/interpreter.h"
#include "interp/tokens.h"
#include "library/builtins.h"

namespace quern {

// Steps the two sinks share the meaning of, kept here so that both compute
// with the same code.
inline bool is_true(double value) { return value != 0; }  // NaN is true
inline double truth_value(bool b) { return b ? 1.0 : 0.0; }

// & | && of two truth values (1 or 0).
inline double logic_of(TokenType op, double left, double right) {
    bool l = left != 0, r = right != 0;
    if (op == TOK_AND) return truth_value(l && r);
    if (op == TOK_OR) return truth_value(l || r);
    return truth_value(l != r);
}

// The right fold of a parenthesised & | && chain (a & b | c is a & (b | c),
// every operand evaluated, left to right): kept as a function of the rest,
// which is not yet known, as its values at false and at true. Each operand
// turns the fold into fold o (left op x).
struct RelationFold {
    bool if_false, if_true;
};
inline RelationFold fold_in(RelationFold fold, TokenType op, double left_value) {
    bool left = is_true(left_value);
    bool g0, g1;
    if (op == TOK_AND) g0 = false, g1 = left;
    else if (op == TOK_OR) g0 = left, g1 = true;
    else g0 = left, g1 = !left;
    return {g0 ? fold.if_true : fold.if_false, g1 ? fold.if_true : fold.if_false};
}
inline double fold_out(RelationFold fold, double last) { return truth_value(is_true(last) ? fold.if_true : fold.if_false); }
constexpr RelationFold IDENTITY_FOLD = {false, true};

// Reports for the evaluating sink, kept out of line.
[[noreturn, gnu::noinline, gnu::cold]] void unknown_variable(Interpreter& interp);
void enter_nested(Interpreter& interp);
inline void leave_nested(Interpreter& interp) { interp.expression_depth--; }
// A built-in's result, or its refusal reported by name.
double builtin_result(Interpreter& interp, const BuiltinFunction& function, const double* args, int count);
void enter_statement(Interpreter& interp);
[[noreturn, gnu::noinline, gnu::cold]] void budget_exhausted(Interpreter& interp);
[[gnu::noinline]] void run_hook(Interpreter& interp);
[[noreturn, gnu::noinline, gnu::cold]] void stopped_by_host(Interpreter& interp);

// Each statement and each loop pass is a step: the budget, the hook and the
// host's stop request are all looked at here, before the step runs.
inline void count_step(Interpreter& interp) {
    if (interp.steps_left == 0) [[unlikely]]
        budget_exhausted(interp);
    interp.steps_left--;
    if (--interp.steps_to_hook == 0) [[unlikely]]
        run_hook(interp);
    if (stop_flag_set(*interp.stop_request)) [[unlikely]]
        stopped_by_host(interp);
}

struct Evaluate {
    static constexpr bool emits = false;
    using Value = double;
    using Target = Variable*;
    using Name = NamePlace;
    using Fold = RelationFold;

    Interpreter& interp;

    Value number(double value) { return value; }
    // The current token is a name with no "(" after it: its value, the
    // token passed.
    Value variable() {
        const Variable* found = find_token_variable(interp);
        if (!found) unknown_variable(interp);
        advance(interp);
        return found->value;
    }
    // Each operation is done when the token after its right operand is
    // current, where its report stands.
    Value apply(TokenType op, Value left, Value right) {
        double value;
        if (!arithmetic(op, left, right, &value)) runtime_error(interp, "DIVISION BY ZERO", nullptr);
        return value;
    }
    Value negate(Value value) { return -value; }  // the sign bit flips: -0 is negative zero
    void nest() { enter_nested(interp); }
    void unnest() { leave_nested(interp); }
    Value compare_values(TokenType op, Value left, Value right) { return truth_value(compare(op, left, right)); }
    Value truth(Value value) { return truth_value(is_true(value)); }
    Value invert(Value truth) { return 1.0 - truth; }
    Value logic(TokenType op, Value left, Value right) { return logic_of(op, left, right); }
    Fold fold_first(TokenType op, Value left) { return fold_in(IDENTITY_FOLD, op, left); }
    void fold_next(Fold& fold, TokenType op, Value left) { fold = fold_in(fold, op, left); }
    Value fold_last(Fold& fold, Value last) { return fold_out(fold, last); }
    Value builtin(const BuiltinFunction& function, const Value* args, int count) {
        return builtin_result(interp, function, args, count);
    }
    // The current token names a callee: where it stands, before it is passed.
    Name callee_name() { return stream_name_place(interp.current_frame->stream); }
    Value call_function(Name name, const Value* args, int count) {
        double value;
        if (!call_procedure(interp, name, args, count, &value)) no_return_value(interp, name);
        return value;
    }
    void call_statement(Name name, const Value* args, int count) { call_procedure(interp, name, args, count, nullptr); }

    // Statements.
    void statement() {
        count_step(interp);
        enter_statement(interp);
    }
    void statement_done() { interp.statement_depth--; }
    void loop_pass() { count_step(interp); }
    // The variable the current name stands for, which exists (value 0)
    // before the right side is read.
    Target target() { return find_or_create_token_variable(interp); }
    void store(Target target, Value value) { target->value = value; }
};

}  // namespace quern
