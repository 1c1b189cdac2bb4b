// The built-in function table, the handler contract and the rounding most
// handlers apply to their results. Handlers see only their arguments and
// the run's built-in state (RANDOM's generator, the one thing a built-in
// keeps between calls), and a refusal is a return value, never a jump.
#pragma once

#include <cstdint>

#include "library/builtin_names.h"
#include "library/random_numbers.h"

namespace quern {

// A handler first stores a quiet NaN in *result. It returns false for a
// malformed call (a count or argument kind it does not take); otherwise
// true, leaving NaN for an argument outside its domain.
// What built-ins keep from call to call within one run, in its record.
struct BuiltinState {
    RandomGenerator random;
};

using BuiltinHandler = bool (*)(const double* args, int count, double* result, BuiltinState& state);

struct BuiltinFunction {
    const char* name;
    BuiltinHandler handler;
};

#define QUERN_COUNT_ONE(name, handler) +1
constexpr int BUILTIN_COUNT = 0 QUERN_BUILTIN_FUNCTIONS(QUERN_COUNT_ONE);
#undef QUERN_COUNT_ONE
static_assert(BUILTIN_COUNT == 27, "the language has 27 built-in functions");

constexpr uint8_t MATH_PLACES = 6;

// The function in row `row` (below BUILTIN_COUNT) of the table: the lexer
// gives every built-in name its row, so a call never searches by name.
const BuiltinFunction& builtin_at(unsigned row);

// Rounds half away from zero to at most 16 decimal places.
double round_places(double x, uint8_t places);

#define QUERN_DECLARE_HANDLER(name, handler) \
    bool handler(const double* args, int count, double* result, BuiltinState& state);
QUERN_BUILTIN_FUNCTIONS(QUERN_DECLARE_HANDLER)
#undef QUERN_DECLARE_HANDLER

}  // namespace quern
