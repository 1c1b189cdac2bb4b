// The per-frame variable table: 64 named numbers, found by exact name.
#include <gtest/gtest.h>

#include <string>

#include "interp/variables.h"
#include "recovery_helpers.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

std::string name_of(int i) {
    std::string name = "V";
    name += std::to_string(i);
    return name;
}

// The run a table belongs to: a full table stops it.
Interpreter& run_record() {
    static TextInterpreter host;
    return *host.interp;
}

// A table with V0 .. V(n-1), each holding its index.
void fill(VariableTable& table, int n) {
    clear_variables(table);
    for (int i = 0; i < n; i++) find_or_create_variable(run_record(), name_of(i).c_str(), table)->value = i;
}

}  // namespace

TEST(Variables, CreatedAtZeroAndFoundByExactName) {
    Interpreter& interp = run_record();
    static VariableTable table;
    clear_variables(table);
    EXPECT_EQ(find_variable("X", table), nullptr);
    Variable* x = find_or_create_variable(interp, "X", table);
    EXPECT_EQ(x->value, 0);
    x->value = 7;
    EXPECT_EQ(find_or_create_variable(interp, "X", table), x);  // no second row
    EXPECT_EQ(find_variable("X", table), x);
    EXPECT_EQ(table.count, 1);
    // Byte comparison: no prefix, longer name or other case matches.
    EXPECT_EQ(find_variable("x", table), nullptr);
    EXPECT_EQ(find_variable("XX", table), nullptr);
    EXPECT_EQ(find_variable("", table), nullptr);
    Variable* xy = find_or_create_variable(interp, "XY", table);
    EXPECT_NE(xy, x);
    EXPECT_EQ(find_variable("X", table)->value, 7);
}

TEST(Variables, SixtyFourFitTheSixtyFifthStopsTheRun) {
    Interpreter& interp = run_record();
    static VariableTable table;
    StopResult filled = run_guarded(interp, [&] { fill(table, MAX_VARIABLES); });
    ASSERT_EQ(filled.code, 0);
    ASSERT_EQ(table.count, 64);
    for (int i = 0; i < MAX_VARIABLES; i++) EXPECT_EQ(find_variable(name_of(i).c_str(), table)->value, i);

    // Re-assigning any of the 64 still works when the table is full.
    Variable* first = table.entries;
    StopResult again = run_guarded(interp, [&] {
        for (int i = 0; i < MAX_VARIABLES; i++) find_or_create_variable(interp, name_of(i).c_str(), table)->value = -i;
    });
    EXPECT_EQ(again.code, 0);
    EXPECT_EQ(table.count, 64);
    EXPECT_EQ(find_variable("V63", table)->value, -63);
    EXPECT_EQ(find_variable("V0", table), first);  // rows never move

    // The 65th name: the fixed message with the name, no position.
    StopResult overflow = run_guarded(interp, [&] { find_or_create_variable(interp, "NEWCOMER", table); });
    EXPECT_EQ(overflow.code, JUMP_ERROR);
    EXPECT_EQ(overflow.message, "REXX ERROR: TOO MANY VARIABLES NEWCOMER");
    EXPECT_EQ(table.count, 64);
    EXPECT_EQ(find_variable("NEWCOMER", table), nullptr);
}

TEST(Variables, OverflowMessageWithALongNameIsCut) {
    Interpreter& interp = run_record();
    static VariableTable table;
    fill(table, MAX_VARIABLES);
    std::string name(MAX_NAME_LENGTH, 'Q');
    StopResult overflow = run_guarded(interp, [&] { find_or_create_variable(interp, name.c_str(), table); });
    ASSERT_EQ(overflow.code, JUMP_ERROR);
    EXPECT_EQ(overflow.message, ("REXX ERROR: TOO MANY VARIABLES " + name).substr(0, ERROR_MESSAGE_SIZE - 1));
}

TEST(Variables, ClearForgetsEveryName) {
    Interpreter& interp = run_record();
    static VariableTable table;
    fill(table, 10);
    clear_variables(table);
    EXPECT_EQ(table.count, 0);
    EXPECT_EQ(find_variable("V3", table), nullptr);
    Variable* again = find_or_create_variable(interp, "V3", table);
    EXPECT_EQ(again, &table.entries[0]);  // starts again at row 0
    EXPECT_EQ(again->value, 0);           // not the old value 3
}

TEST(Variables, LongNamesAreStoredWholeUpTo249Characters) {
    Interpreter& interp = run_record();
    static VariableTable table;
    clear_variables(table);
    std::string longest(MAX_NAME_LENGTH, 'A');
    longest[MAX_NAME_LENGTH - 1] = 'Z';  // the last character counts
    find_or_create_variable(interp, longest.c_str(), table)->value = 5;
    Variable* found = find_variable(longest.c_str(), table);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->value, 5);
    EXPECT_EQ(std::string(found->name), longest);
    EXPECT_EQ(find_variable(longest.substr(0, MAX_NAME_LENGTH - 1).c_str(), table), nullptr);

    // A longer name (the lexer never makes one) is stored cut to 249
    // characters, with the terminator behind them.
    clear_variables(table);
    std::string longer = longest + "TAIL";
    Variable* cut = find_or_create_variable(interp, longer.c_str(), table);
    EXPECT_EQ(std::string(cut->name), longest);
}
