// The evaluator over every chain of logical operators: inside parentheses
// the three operators share one rank and group to the right; in conditions
// & binds tighter and | and && group to the left. Each chain is checked
// against a reference written from those rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "interp/evaluator.h"
#include "recovery_helpers.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

enum Op { AND, OR, XOR };
const char* const OP_TEXT[] = {"&", "|", "&&"};

bool apply(Op op, bool left, bool right) {
    switch (op) {
        case AND: return left && right;
        case OR: return left || right;
        default: return left != right;
    }
}

// a0 op0 (a1 op1 (a2 ...)).
bool right_grouped(const std::vector<bool>& values, const std::vector<Op>& ops, size_t from = 0) {
    if (from == ops.size()) return values[from];
    return apply(ops[from], values[from], right_grouped(values, ops, from + 1));
}

// & first, then | and && from left to right.
bool condition_rule(const std::vector<bool>& values, const std::vector<Op>& ops) {
    std::vector<bool> terms{values[0]};
    std::vector<Op> joins;
    for (size_t i = 0; i < ops.size(); i++) {
        if (ops[i] == AND) {
            terms.back() = terms.back() && values[i + 1];
        } else {
            terms.push_back(values[i + 1]);
            joins.push_back(ops[i]);
        }
    }
    bool result = terms[0];
    for (size_t i = 0; i < joins.size(); i++) result = apply(joins[i], result, terms[i + 1]);
    return result;
}

class Evaluator : public ::testing::Test {
protected:
    // Evaluates the whole text with `eval`; fails when anything is left.
    template <typename Eval>
    double evaluate(const std::string& text, Eval eval) {
        Interpreter& interp = host.load(text);
        double value = NAN;
        StopResult stop = run_guarded(interp, [&] { value = eval(interp); });
        EXPECT_EQ(stop.code, 0) << text << ": " << stop.message;
        EXPECT_EQ(current_token(interp).type, TOK_END_OF_TEXT) << text;
        return value;
    }

    TextInterpreter host;
};

// Operand texts and their truth: NaN and fractions count as true.
struct Operand {
    const char* text;
    bool truth;
};
const Operand OPERANDS[] = {{"0", false}, {"1", true}, {"0.5", true}, {"(0 ** -1 - 0 ** -1)", true}, {"-0", false}};

// Every chain of up to five operands over the operand kinds and operators.
template <typename Check>
void for_every_chain(size_t max_operands, size_t operand_kinds, Check check) {
    for (size_t count = 2; count <= max_operands; count++) {
        size_t op_combinations = 1, value_combinations = 1;
        for (size_t i = 0; i + 1 < count; i++) op_combinations *= 3;
        for (size_t i = 0; i < count; i++) value_combinations *= operand_kinds;
        for (size_t o = 0; o < op_combinations; o++) {
            for (size_t v = 0; v < value_combinations; v++) {
                std::vector<Op> ops;
                std::vector<const Operand*> operands;
                for (size_t i = 0, code = o; i + 1 < count; i++, code /= 3) ops.push_back(Op(code % 3));
                for (size_t i = 0, code = v; i < count; i++, code /= operand_kinds)
                    operands.push_back(&OPERANDS[code % operand_kinds]);
                check(ops, operands);
            }
        }
    }
}

std::string chain_text(const std::vector<Op>& ops, const std::vector<const Operand*>& operands) {
    std::string text = operands[0]->text;
    for (size_t i = 0; i < ops.size(); i++) {
        text += ' ';
        text += OP_TEXT[ops[i]];
        text += ' ';
        text += operands[i + 1]->text;
    }
    return text;
}

std::string parenthesised(const std::string& inner) {
    std::string text = "(";
    text += inner;
    text += ')';
    return text;
}

std::vector<bool> truths(const std::vector<const Operand*>& operands) {
    std::vector<bool> out;
    for (const Operand* operand : operands) out.push_back(operand->truth);
    return out;
}

}  // namespace

TEST_F(Evaluator, ParenthesisedChainsGroupToTheRight) {
    for_every_chain(5, 2, [&](const std::vector<Op>& ops, const std::vector<const Operand*>& operands) {
        std::string text = parenthesised(chain_text(ops, operands));
        double expected = right_grouped(truths(operands), ops) ? 1.0 : 0.0;
        ASSERT_EQ(evaluate(text, [](Interpreter& i) { return eval_expression(i); }), expected) << text;
    });
    // Truth of NaN, fractions and negative zero, over shorter chains.
    for_every_chain(3, 5, [&](const std::vector<Op>& ops, const std::vector<const Operand*>& operands) {
        std::string text = parenthesised(chain_text(ops, operands));
        double expected = right_grouped(truths(operands), ops) ? 1.0 : 0.0;
        ASSERT_EQ(evaluate(text, [](Interpreter& i) { return eval_expression(i); }), expected) << text;
    });
}

TEST_F(Evaluator, ConditionsBindAndTighterAndGroupToTheLeft) {
    for_every_chain(5, 2, [&](const std::vector<Op>& ops, const std::vector<const Operand*>& operands) {
        std::string text = chain_text(ops, operands);
        double expected = condition_rule(truths(operands), ops) ? 1 : 0;
        ASSERT_EQ(evaluate(text, [](Interpreter& i) { return (double)eval_condition(i); }), expected) << text;
    });
    for_every_chain(3, 5, [&](const std::vector<Op>& ops, const std::vector<const Operand*>& operands) {
        std::string text = chain_text(ops, operands);
        double expected = condition_rule(truths(operands), ops) ? 1 : 0;
        ASSERT_EQ(evaluate(text, [](Interpreter& i) { return (double)eval_condition(i); }), expected) << text;
    });
}

// Comparisons bind tighter than the logical operators on both levels, and
// each operand of a chain may be a comparison.
TEST_F(Evaluator, ComparisonsAsOperands) {
    // Worked by hand from the rules, e.g. "1 = 1 & 0 | 1 && 1" is
    // 1 & (0 | (1 xor 1)) = 0 in parentheses and ((1 & 0) | 1) xor 1 = 0 as a condition.
    const struct {
        const char* text;
        double in_parentheses;
        int as_condition;
    } worked[] = {
        {"1 < 2 | 5 > 9 & 0", 1, 1},
        {"1 < 2 & 5 > 9 | 1", 1, 1},
        {"2 = 2 && 3 = 3 | 0 = 1", 0, 0},
        {"1 /= 1 | 2 >= 3 && 4 <= 4", 1, 1},
        {"1 = 1 & 0 | 1 && 1", 0, 0},
        {"0 | 1 && 1", 0, 0},          // parentheses 0 | (1 xor 1); condition (0 | 1) xor 1
        {"1 && 1 | 1", 0, 1},          // parentheses 1 xor (1 | 1); condition (1 xor 1) | 1
    };
    for (const auto& c : worked) {
        EXPECT_EQ(evaluate(parenthesised(c.text), [](Interpreter& i) { return eval_expression(i); }), c.in_parentheses) << c.text;
        EXPECT_EQ(evaluate(c.text, [](Interpreter& i) { return (double)eval_condition(i); }), c.as_condition)
            << c.text;
    }
}

// Without a logical operator or comparison, parentheses give the value itself.
TEST_F(Evaluator, ParenthesesWithoutRelationsKeepTheValue) {
    EXPECT_EQ(evaluate("(2.5)", [](Interpreter& i) { return eval_expression(i); }), 2.5);
    EXPECT_EQ(evaluate("(7 - 10) * 2", [](Interpreter& i) { return eval_expression(i); }), -6);
    EXPECT_TRUE(std::signbit(evaluate("(-0)", [](Interpreter& i) { return eval_expression(i); })));
    EXPECT_TRUE(std::isnan(evaluate("(0 ** -1 - 0 ** -1)", [](Interpreter& i) { return eval_expression(i); })));
}

// Negations apply to the whole comparison that follows and may repeat.
TEST_F(Evaluator, NegationInConditions) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"\\ 1", 0}, {"\\ 0", 1}, {"\\\\ 7", 1}, {"\\\\\\ 7", 0}, {"\\ 2 = 1", 1},
        {"\\ 2 = 2", 0}, {"\\ 0 & 1", 1}, {"1 & \\ 1", 0}, {"\\ 1 | \\ 0", 1}, {"\\ (0 ** -1 - 0 ** -1)", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(evaluate(c.text, [](Interpreter& i) { return (double)eval_condition(i); }), c.expected) << c.text;
}
