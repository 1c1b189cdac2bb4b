// Script variables: named numbers in a fixed table per frame, searched
// linearly by exact name. Rows never move, so a pointer to one stays valid
// until the table is cleared.
#pragma once

#include "host/limits.h"

namespace quern {

struct Variable {
    double value;
    char name[256];  // at most MAX_NAME_LENGTH characters, NUL-terminated
};

struct VariableTable {
    Variable entries[MAX_VARIABLES];
    int count;
};

Variable* find_variable(const char* name, VariableTable& table);
// Never null: a 65th name ends the run with "REXX ERROR: TOO MANY VARIABLES".
Variable* find_or_create_variable(const char* name, VariableTable& table);
void clear_variables(VariableTable& table);

}  // namespace quern
