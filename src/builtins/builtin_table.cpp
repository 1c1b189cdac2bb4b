#include <cmath>
#include <cstring>

#include "builtins/builtins.h"
#include "source/names.h"

namespace quern {

namespace {

const BuiltinFunction builtin_table[BUILTIN_COUNT] = {
    {"BITAND", 1, builtin_bitand},   {"BITOR", 2, builtin_bitor},     {"BITXOR", 3, builtin_bitxor},
    {"FORMAT", 5, builtin_format},   {"FUZZ", 6, builtin_fuzz},       {"RANDOM", 7, builtin_random},
    {"SQRT", 8, builtin_sqrt},       {"EXP", 9, builtin_exp},         {"LOG", 10, builtin_log},
    {"LOG10", 11, builtin_log10},    {"SINH", 12, builtin_sinh},      {"COSH", 13, builtin_cosh},
    {"TANH", 14, builtin_tanh},      {"POWER", 15, builtin_power},    {"SIN", 16, builtin_sin},
    {"COS", 17, builtin_cos},        {"TAN", 18, builtin_tan},        {"COTAN", 19, builtin_cotan},
    {"PI", 20, builtin_pi},          {"ARCSIN", 21, builtin_arcsin},  {"ARCCOS", 22, builtin_arccos},
    {"ARCTAN", 23, builtin_arctan},  {"TRUNC", 26, builtin_trunc},    {"ABS", 24, builtin_abs},
    {"SIGN", 25, builtin_sign},      {"MAX", 27, builtin_max},        {"MIN", 28, builtin_min},
};

}  // namespace

const BuiltinFunction* find_builtin(const char* name) {
    if (!name) return nullptr;
    for (const BuiltinFunction& row : builtin_table) {
        if (row.name[0] == name[0] && same_name(row.name, name)) return &row;
    }
    return nullptr;
}

double round_places(double x, uint8_t places) {
    int p = places > 16 ? 16 : places;
    double s = pow(10.0, p);
    double scaled = fabs(x) * s;
    // Past the largest doubles the scaled value overflows; such an x is
    // already whole, so it is its own rounding.
    if (!std::isfinite(scaled) && std::isfinite(x)) return x;
    // From 2^52 on every double is whole. Below it the half is compared with
    // the exact fraction rather than added: adding it could round up a
    // fraction just under one half, or an odd whole value to the next even one.
    double t = scaled;
    if (scaled < 4503599627370496.0) {
        t = floor(scaled);
        if (scaled - t >= 0.5) t += 1;
    }
    return copysign(t / s, x);
}

}  // namespace quern
