/*
 * Finds and adds variables in a table whose first count rows are the live ones. A new name goes
 * into the row at count, and clearing only resets count, so old contents stay until overwritten.
 */
#include "eval/variables.h"

#include <cstdio>
#include <cstring>

#include "host/recovery.h"

namespace quern {

Variable* find_variable(const char* name, VariableTable& table) {
    char first = name[0];
    for (int i = 0; i < table.count; i++) {
        Variable& row = table.entries[i];
        if (row.name[0] == first && strcmp(row.name, name) == 0) return &row;
    }
    return nullptr;
}

Variable* find_or_create_variable(const char* name, VariableTable& table) {
    if (Variable* found = find_variable(name, table)) return found;
    // Checked before the append, since a full table has no row at index count.
    if (table.count == MAX_VARIABLES) {
        char message[ERROR_MESSAGE_SIZE];
        snprintf(message, sizeof message, "REXX ERROR: TOO MANY VARIABLES %s", name);
        stop_with_error(message);
    }
    Variable& row = table.entries[table.count++];
    size_t length = strnlen(name, MAX_NAME_LENGTH);
    memcpy(row.name, name, length);
    row.name[length] = '\0';
    // A row reused after clear_variables still holds its old value.
    row.value = 0;
    return &row;
}

void clear_variables(VariableTable& table) { table.count = 0; }

}  // namespace quern
