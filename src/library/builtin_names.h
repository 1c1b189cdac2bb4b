// The 27 built-in functions, in table order: name, handler. This
// list is the one source of both the built-in table and the lexer's
// reserved names, so the two cannot disagree.
#pragma once

#define QUERN_BUILTIN_FUNCTIONS(X)    \
    X(BITAND, builtin_bitand)         \
    X(BITOR, builtin_bitor)           \
    X(BITXOR, builtin_bitxor)         \
    X(FORMAT, builtin_format)         \
    X(FUZZ, builtin_fuzz)             \
    X(RANDOM, builtin_random)         \
    X(SQRT, builtin_sqrt)             \
    X(EXP, builtin_exp)               \
    X(LOG, builtin_log)               \
    X(LOG10, builtin_log10)           \
    X(SINH, builtin_sinh)             \
    X(COSH, builtin_cosh)             \
    X(TANH, builtin_tanh)             \
    X(POWER, builtin_power)           \
    X(SIN, builtin_sin)               \
    X(COS, builtin_cos)               \
    X(TAN, builtin_tan)               \
    X(COTAN, builtin_cotan)           \
    X(PI, builtin_pi)                 \
    X(ARCSIN, builtin_arcsin)         \
    X(ARCCOS, builtin_arccos)         \
    X(ARCTAN, builtin_arctan)         \
    X(TRUNC, builtin_trunc)           \
    X(ABS, builtin_abs)               \
    X(SIGN, builtin_sign)             \
    X(MAX, builtin_max)               \
    X(MIN, builtin_min)
