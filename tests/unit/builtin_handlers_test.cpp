// The handler contract, where scripts cannot see it: a refused call still
// leaves NaN in the result slot, and the handlers without arguments never
// read the argument array.
#include <gtest/gtest.h>

#include <cmath>

#include "library/builtins.h"

using namespace quern;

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
    for (const auto& c : cases) {
        const BuiltinFunction* row = find_builtin(c.name);
        ASSERT_NE(row, nullptr) << c.name;
        double result = 42;
        EXPECT_FALSE(row->handler(args, c.refused_count, &result)) << c.name;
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
    for (const auto& c : cases) {
        double result = 42;
        EXPECT_TRUE(find_builtin(c.name)->handler(c.args, c.count, &result)) << c.name;
        EXPECT_TRUE(std::isnan(result)) << c.name;
    }
}

TEST(BuiltinHandlers, NoArgumentFunctionsNeverReadArguments) {
    double result = 42;
    EXPECT_TRUE(builtin_pi(nullptr, 0, &result));
    EXPECT_EQ(result, 3.141593);
    EXPECT_TRUE(builtin_fuzz(nullptr, 0, &result));
    EXPECT_EQ(result, 0.0);
    EXPECT_FALSE(std::signbit(result));
}
