// The operators of expressions and conditions, as values meet them: what
// each comparison and arithmetic operation gives, and how tightly each
// arithmetic operator binds. The evaluator and the compiled forms
// both compute with these, so the two agree to the bit.
#pragma once

#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "lex/token.h"

namespace quern {

inline bool is_comparison(TokenType type) { return type >= TOK_EQUAL && type <= TOK_GREATER_EQUAL; }

// NaN makes every ordered comparison false and /= true.
inline bool compare(TokenType op, double left, double right) {
    switch (op) {
        case TOK_EQUAL: return left == right;
        case TOK_NOT_EQUAL: return !(left == right);
        case TOK_LESS: return left < right;
        case TOK_LESS_EQUAL: return left <= right;
        case TOK_GREATER: return left > right;
        default: return left >= right;
    }
}

// fmod, with whole operands below 2^31 (the common case) done as a 32-bit
// integer remainder: exact either way, so the results are equal, and a zero
// result keeps the dividend's sign as fmod's does. 32 bits keep the 64-bit
// division helper out of small targets' images. The divisor is known not to
// be zero, and neither operand can be -2^31, so the division cannot overflow.
inline double remainder_of(double dividend, double divisor) {
    if (fabs(dividend) < INT32_MAGNITUDE_LIMIT && fabs(divisor) < INT32_MAGNITUDE_LIMIT) {
        int32_t whole_dividend = (int32_t)dividend;
        int32_t whole_divisor = (int32_t)divisor;
        if ((double)whole_dividend == dividend && (double)whole_divisor == divisor) {
            int32_t remainder = whole_dividend % whole_divisor;
            return remainder != 0 ? (double)remainder : copysign(0.0, dividend);
        }
    }
    return fmod(dividend, divisor);
}

// One arithmetic operation, once both operands are known. False, with
// nothing computed, where the language refuses it ("DIVISION BY ZERO"): the
// divisions refuse a zero or NaN divisor, and a product or quotient of
// +Infinity is refused after it is computed.
inline bool arithmetic(TokenType op, double left, double right, double* value) {
    double result;
    switch (op) {
        case TOK_PLUS: *value = left + right; return true;
        case TOK_MINUS: *value = left - right; return true;
        case TOK_POWER: *value = pow(left, right); return true;
        case TOK_MULTIPLY:
            result = left * right;
            break;
        case TOK_DIVIDE:
            if (right == 0 || std::isnan(right)) return false;
            result = left / right;
            break;
        case TOK_INT_DIVIDE: {
            if (right == 0 || std::isnan(right)) return false;
            double q = left / right;
            result = fabs(q) < ALL_DOUBLES_WHOLE_FROM ? trunc(q) : q;
            break;
        }
        default:  // TOK_REMAINDER
            if (right == 0 || std::isnan(right)) return false;
            result = remainder_of(left, right);
            break;
    }
    if (result == INFINITY) return false;
    *value = result;
    return true;
}

// How tightly each arithmetic operator binds: + - loosest, then * / % //,
// then **. Every other token ends an arithmetic expression (rank 0).
constexpr int RANK_SUM = 1;
constexpr int RANK_PRODUCT = 2;
constexpr int RANK_POWER = 3;

struct OperatorRanks {
    uint8_t of[TOK_ERROR + 1];  // every kind a token can have
};

constexpr OperatorRanks build_operator_ranks() {
    OperatorRanks ranks{};
    ranks.of[TOK_PLUS] = ranks.of[TOK_MINUS] = RANK_SUM;
    ranks.of[TOK_MULTIPLY] = ranks.of[TOK_DIVIDE] = ranks.of[TOK_INT_DIVIDE] = ranks.of[TOK_REMAINDER] = RANK_PRODUCT;
    ranks.of[TOK_POWER] = RANK_POWER;
    return ranks;
}

inline constexpr OperatorRanks operator_ranks = build_operator_ranks();

}  // namespace quern
