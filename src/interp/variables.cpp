#include "interp/variables.h"

#include <cstring>

#include "base/names.h"
#include "base/text_out.h"
#include "interp/interpreter.h"
#include "interp/recovery.h"

namespace quern {

// Script names are short: a byte loop after a first-character test beats
// a library comparison call per row.
Variable* find_variable(const char* name, VariableTable& table) {
    const char first = name[0];
    Variable* const end = table.entries + table.count;
    for (Variable* row = table.entries; row < end; row++) {
        if (row->name[0] == first && same_name(row->name, name)) return row;
    }
    return nullptr;
}

Variable* find_or_create_variable(Interpreter& interp, const char* name, VariableTable& table) {
    if (Variable* found = find_variable(name, table)) return found;
    return create_variable(interp, name, table);
}

Variable* create_variable(Interpreter& interp, const char* name, VariableTable& table) {
    if (table.count == MAX_VARIABLES) {
        char message[ERROR_MESSAGE_SIZE];
        TextOut out = text_out(message, sizeof message);
        put_text(out, "REXX ERROR: TOO MANY VARIABLES ");
        put_text(out, name);
        stop_with_error(interp, message);
    }
    Variable& row = table.entries[table.count++];
    if (table.count > interp.most_variables) interp.most_variables = table.count;
    size_t length = strnlen(name, MAX_NAME_LENGTH);
    memcpy(row.name, name, length);
    row.name[length] = '\0';
    row.value = 0;
    return &row;
}

}  // namespace quern
