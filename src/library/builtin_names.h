// The 27 built-in functions, in table order: name, number, handler. This
// list is the one source of both the built-in table and the lexer's
// reserved names, so the two cannot disagree.
#pragma once

#define QUERN_BUILTIN_FUNCTIONS(X)      \
    X(BITAND, 1, builtin_bitand)        \
    X(BITOR, 2, builtin_bitor)          \
    X(BITXOR, 3, builtin_bitxor)        \
    X(FORMAT, 5, builtin_format)        \
    X(FUZZ, 6, builtin_fuzz)            \
    X(RANDOM, 7, builtin_random)        \
    X(SQRT, 8, builtin_sqrt)            \
    X(EXP, 9, builtin_exp)              \
    X(LOG, 10, builtin_log)             \
    X(LOG10, 11, builtin_log10)         \
    X(SINH, 12, builtin_sinh)           \
    X(COSH, 13, builtin_cosh)           \
    X(TANH, 14, builtin_tanh)           \
    X(POWER, 15, builtin_power)         \
    X(SIN, 16, builtin_sin)             \
    X(COS, 17, builtin_cos)             \
    X(TAN, 18, builtin_tan)             \
    X(COTAN, 19, builtin_cotan)         \
    X(PI, 20, builtin_pi)               \
    X(ARCSIN, 21, builtin_arcsin)       \
    X(ARCCOS, 22, builtin_arccos)       \
    X(ARCTAN, 23, builtin_arctan)       \
    X(TRUNC, 26, builtin_trunc)         \
    X(ABS, 24, builtin_abs)             \
    X(SIGN, 25, builtin_sign)           \
    X(MAX, 27, builtin_max)             \
    X(MIN, 28, builtin_min)
