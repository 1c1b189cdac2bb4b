// The built-in function table, the handler contract and the rounding most
// handlers apply to their results.
#pragma once

#include <cstdint>

namespace quern {

// A handler first stores a quiet NaN in *result. It returns false for a
// malformed call (a count or argument kind it does not take); otherwise
// true, leaving NaN for an argument outside its domain.
using BuiltinHandler = bool (*)(const double* args, int count, double* result);

struct BuiltinFunction {
    const char* name;
    int64_t id;
    BuiltinHandler handler;
};

constexpr int BUILTIN_COUNT = 27;
constexpr uint8_t MATH_PLACES = 6;

// The row whose name equals `name` byte for byte; null when none (or null name).
const BuiltinFunction* find_builtin(const char* name);

// Rounds half away from zero to at most 16 decimal places.
double round_places(double x, uint8_t places);

// Handlers, one per row.
bool builtin_bitand(const double* args, int count, double* result);
bool builtin_bitor(const double* args, int count, double* result);
bool builtin_bitxor(const double* args, int count, double* result);
bool builtin_format(const double* args, int count, double* result);
bool builtin_fuzz(const double* args, int count, double* result);
bool builtin_random(const double* args, int count, double* result);
bool builtin_sqrt(const double* args, int count, double* result);
bool builtin_exp(const double* args, int count, double* result);
bool builtin_log(const double* args, int count, double* result);
bool builtin_log10(const double* args, int count, double* result);
bool builtin_sinh(const double* args, int count, double* result);
bool builtin_cosh(const double* args, int count, double* result);
bool builtin_tanh(const double* args, int count, double* result);
bool builtin_power(const double* args, int count, double* result);
bool builtin_sin(const double* args, int count, double* result);
bool builtin_cos(const double* args, int count, double* result);
bool builtin_tan(const double* args, int count, double* result);
bool builtin_cotan(const double* args, int count, double* result);
bool builtin_pi(const double* args, int count, double* result);
bool builtin_arcsin(const double* args, int count, double* result);
bool builtin_arccos(const double* args, int count, double* result);
bool builtin_arctan(const double* args, int count, double* result);
bool builtin_trunc(const double* args, int count, double* result);
bool builtin_abs(const double* args, int count, double* result);
bool builtin_sign(const double* args, int count, double* result);
bool builtin_max(const double* args, int count, double* result);
bool builtin_min(const double* args, int count, double* result);

}  // namespace quern
