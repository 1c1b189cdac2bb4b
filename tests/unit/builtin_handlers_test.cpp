// The handler contract, where scripts cannot see it: a refused call still
// leaves NaN in the result slot, and the handlers without arguments never
// read the argument array.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "library/builtins.h"

using namespace quern;

namespace {

// The table's row of that name (the lexer finds it by the name's row).
const BuiltinFunction* builtin_named(const char* name) {
    for (int row = 0; row < BUILTIN_COUNT; row++)
        if (strcmp(builtin_at(row).name, name) == 0) return &builtin_at(row);
    return nullptr;
}

}  // namespace

TEST(BuiltinHandlers, RefusedCallLeavesNaN) {
    // Each function with an argument count it refuses.
    const struct {
        const char* name;
        int refused_count;
    } cases[] = {{"BITAND", 0}, {"BITOR", 0},  {"BITXOR", 0}, {"FORMAT", 3}, {"FUZZ", 1},   {"RANDOM", 3},
                 {"SQRT", 2},   {"EXP", 0},    {"LOG", 2},    {"LOG10", 0},  {"SINH", 2},   {"COSH", 0},
                 {"TANH", 2},   {"POWER", 1},  {"SIN", 2},    {"COS", 0},    {"TAN", 2},    {"COTAN", 0},
                 {"PI", 1},     {"ARCSIN", 2}, {"ARCCOS", 0}, {"ARCTAN", 2}, {"TRUNC", 3},  {"ABS", 0},
                 {"SIGN", 2},   {"MAX", 0},    {"MIN", 0}};
    static_assert(sizeof cases / sizeof cases[0] == BUILTIN_COUNT);
    const double args[4] = {1, 2, 3, 4};
    BuiltinState state{};
    for (const auto& c : cases) {
        const BuiltinFunction* row = builtin_named(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        double result = 42;
        EXPECT_FALSE(row->handler(args, c.refused_count, &result, state)) << c.name;
        EXPECT_TRUE(std::isnan(result)) << c.name;
    }
}

TEST(BuiltinHandlers, DomainErrorIsNaNNotRefusal) {
    const struct {
        const char* name;
        double args[2];
        int count;
    } cases[] = {{"SQRT", {-1}, 1},           {"LOG", {0}, 1},          {"COTAN", {0}, 1},
                 {"ARCCOS", {2}, 1},          {"POWER", {-8, 1.0 / 3}, 2}, {"TRUNC", {2.5, NAN}, 2},
                 {"MAX", {NAN, 1}, 2},        {"ABS", {NAN}, 1}};
    BuiltinState state{};
    for (const auto& c : cases) {
        double result = 42;
        EXPECT_TRUE(builtin_named(c.name)->handler(c.args, c.count, &result, state)) << c.name;
        EXPECT_TRUE(std::isnan(result)) << c.name;
    }
}

TEST(BuiltinHandlers, NoArgumentFunctionsNeverReadArguments) {
    BuiltinState state{};
    double result = 42;
    EXPECT_TRUE(builtin_pi(nullptr, 0, &result, state));
    EXPECT_EQ(result, 3.141593);
    EXPECT_TRUE(builtin_fuzz(nullptr, 0, &result, state));
    EXPECT_EQ(result, 0.0);
    EXPECT_FALSE(std::signbit(result));
}

// RANDOM draws from the state it is handed: a fresh state always starts the
// same sequence, two states never disturb each other, and a refused call
// draws nothing.
TEST(BuiltinHandlers, RandomDrawsFromItsOwnState) {
    const double bounds[2] = {1, 1000000};
    BuiltinState first{}, second{};
    double a[5], b[5], result;
    for (double& value : a) ASSERT_TRUE(builtin_random(bounds, 2, &value, first));
    const double reversed[2] = {5, 1};
    EXPECT_FALSE(builtin_random(reversed, 2, &result, second));
    for (double& value : b) ASSERT_TRUE(builtin_random(bounds, 2, &value, second));
    for (int i = 0; i < 5; i++) EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_NE(a[0], a[1]);
}

#ifdef __GLIBC__
// The sequence is the one the C library's rand() gives when nothing seeds it
// (what the console program drew before the generator moved into the run);
// srand(1) restores that state. Long enough to pass through the state many
// times over.
TEST(RandomNumbers, SameSequenceAsTheUnseededCLibrary) {
    srand(1);
    RandomGenerator generator{};
    for (int i = 0; i < 100000; i++) ASSERT_EQ(next_random(generator), (uint32_t)rand()) << "draw " << i;
}
#endif
