// The procedure index: where each procedure's text begins in the script,
// found by one pass over the file before the run. A label `NAME:` at the
// start of a line begins a procedure; the code before the first label is
// the main program, entry 0, named MAIN.
#pragma once

#include <cstdint>

#include "base/config.h"
#include "text/script_source.h"

namespace quern {

struct ProcedureEntry {
    char name[MAX_NAME_LENGTH + 1];  // upper case
    int32_t text_offset;             // just after the label's colon (0 for MAIN)
    int32_t line;                    // the label's line among the kept lines, from 1
    int32_t line_offset;             // start of the label's line (0 for MAIN)
};

// A label the scan refused (a duplicate, a reserved name, one too many):
// its name as read (upper case), its physical line in the script and the
// column of its name's first character, both from 1. Line 0 while none.
struct LabelFault {
    char name[MAX_NAME_LENGTH + 1];
    int32_t line;
    int32_t column;
};

struct ProcedureTable {
    ProcedureEntry entries[MAX_PROCEDURES];
    int32_t count;
    LabelFault fault;
};

// Fills the table from the script, read from its start. On failure returns
// false with one of the fixed error texts in *error_message ("SCRIPT READ
// ERROR" when the reader fails or breaks its contract, "STOPPED BY HOST"
// when the host's stop request ends a long scan); a refused label is
// described in the table's fault.
bool scan_procedures(ScriptSource& source, ProcedureTable& table, const char** error_message);

// The first row whose name equals `name` exactly; null when none.
const ProcedureEntry* find_procedure(const ProcedureTable& table, const char* name);

}  // namespace quern
