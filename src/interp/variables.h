// Script variables: named numbers in a fixed table per frame, searched
// linearly by exact name. Rows never move, so a pointer to one stays valid
// until the table is cleared.
#pragma once

#include "base/config.h"

namespace quern {

struct Interpreter;

struct Variable {
    double value;
    char name[MAX_NAME_LENGTH + 1];
};

struct VariableTable {
    Variable entries[MAX_VARIABLES];
    int count;
};

Variable* find_variable(const char* name, VariableTable& table);
// Never null: a name past the table's capacity ends the run with
// "REXX ERROR: TOO MANY VARIABLES NAME".
Variable* find_or_create_variable(Interpreter& interp, const char* name, VariableTable& table);
// The same for a name known not to be in the table (value 0).
Variable* create_variable(Interpreter& interp, const char* name, VariableTable& table);
inline void clear_variables(VariableTable& table) { table.count = 0; }

}  // namespace quern
