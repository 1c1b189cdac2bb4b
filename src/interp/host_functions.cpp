#include "interp/host_functions.h"

#include <cstring>

#include "base/config.h"
#include "base/names.h"
#include "lex/reserved_names.h"

namespace quern {

namespace {

// A name a script can write in a call: a letter or underscore, then
// letters, digits and underscores, at most MAX_NAME_LENGTH in all. Its
// upper-case form goes into `upper`.
bool valid_name(const char* name, char upper[MAX_NAME_LENGTH + 1]) {
    if (!name || !(is_ascii_letter((unsigned char)name[0]) || name[0] == '_')) return false;
    int length = 0;
    for (; name[length]; length++) {
        unsigned char c = (unsigned char)name[length];
        if (length == MAX_NAME_LENGTH || !(is_ascii_letter(c) || is_ascii_digit(c) || c == '_')) return false;
        upper[length] = ascii_upper((char)c);
    }
    upper[length] = '\0';
    return true;
}

}  // namespace

const char* refuse_host_functions(const HostFunctions* functions) {
    if (!functions) return nullptr;
    if (functions->count < 0 || functions->count > functions->capacity)
        return "REXX ERROR: HOST FUNCTION COUNT OUT OF RANGE";
    if (functions->count > 0 && !functions->rows) return "REXX ERROR: HOST FUNCTION ROWS MISSING";
    char upper[MAX_NAME_LENGTH + 1], earlier[MAX_NAME_LENGTH + 1];
    for (int i = 0; i < functions->count; i++) {
        const HostFunction& row = functions->rows[i];
        if (!valid_name(row.name, upper) || is_reserved_name(upper) || same_name(upper, MAIN_PROCEDURE_NAME))
            return "REXX ERROR: HOST FUNCTION NAME FAULTY";
        for (int j = 0; j < i; j++) {
            valid_name(functions->rows[j].name, earlier);
            if (same_name(upper, earlier)) return "REXX ERROR: HOST FUNCTION NAME FAULTY";
        }
        if (!row.handler) return "REXX ERROR: HOST FUNCTION HANDLER MISSING";
        if (row.min_args > row.max_args || row.max_args > MAX_CALL_ARGS)
            return "REXX ERROR: HOST FUNCTION ARGUMENT COUNTS FAULTY";
    }
    return nullptr;
}

}  // namespace quern

extern "C" quern_registration quern_register_function(quern_host_functions* table, const char* name, int min_args,
                                                      int max_args, quern_host_handler handler, void* data) {
    using namespace quern;
    char upper[MAX_NAME_LENGTH + 1];
    if (!valid_name(name, upper)) return QUERN_BAD_NAME;
    // MAIN is the main program's name: a call by it never reaches the host.
    if (is_reserved_name(upper) || same_name(upper, MAIN_PROCEDURE_NAME)) return QUERN_RESERVED_NAME;
    // A table whose count is outside its rows is searched no further than
    // it can be: it has no room for one more.
    const bool sound = table && table->rows && table->count >= 0 && table->count <= table->capacity;
    if (sound && find_host_function(table, upper)) return QUERN_DUPLICATE_NAME;
    if (!handler) return QUERN_NO_HANDLER;
    if (min_args < 0 || min_args > max_args || max_args > MAX_CALL_ARGS) return QUERN_BAD_COUNTS;
    if (!sound || table->count == table->capacity) return QUERN_TABLE_FULL;
    // The row holds its own copy of the name: the caller's may be a temporary.
    HostFunction& row = table->rows[table->count++];
    memcpy(row.name, name, strlen(name) + 1);
    row.min_args = (uint8_t)min_args;
    row.max_args = (uint8_t)max_args;
    row.handler = handler;
    row.data = data;
    return QUERN_REGISTERED;
}

namespace quern {

const HostFunction* find_host_function(const HostFunctions* functions, const char* upper_name) {
    if (!functions || !functions->rows) return nullptr;
    // Rows keep the name as the host wrote it: a row whose first character
    // agrees is compared in its upper-case form, as every name is.
    char upper_row[MAX_NAME_LENGTH + 1];
    for (int i = 0; i < functions->count; i++) {
        const char* name = functions->rows[i].name;
        if (ascii_upper(name[0]) != upper_name[0]) continue;
        if (valid_name(name, upper_row) && same_name(upper_row, upper_name)) return &functions->rows[i];
    }
    return nullptr;
}

}  // namespace quern
