// The procedure index: where each procedure's text begins in the script
// file, found by one scan of the file at start. MAIN, the code before the
// first label, is always entry 0.
#pragma once

#include <cstdint>

#include "host/limits.h"
#include "source/source_buffer.h"
#include "source/source_reader.h"

namespace quern {

struct ProcedureEntry {
    char name[MAX_NAME_LENGTH + 1];  // upper case
    int32_t text_offset;             // just after the label's colon (0 for MAIN)
    int32_t line;                    // label's line among the kept lines, from 1
    int32_t line_offset;             // start of the label's line (0 for MAIN)
};

struct ProcedureTable {
    ProcedureEntry entries[MAX_PROCEDURES];
    int32_t count;
};

// Fills the table from the file behind the reader. On failure returns false
// with one of the fixed error texts in *error_message.
bool scan_procedures(const SourceReader& reader, ProcedureTable& table, const char** error_message);

// The first row whose name equals `name` exactly; null when none.
const ProcedureEntry* find_procedure(const ProcedureTable& table, const char* name);

// Reads row `index`'s text from the file, comments removed, into the
// buffer. On failure returns false with "SOURCE SEEK ERROR" or "PROCEDURE
// TOO LARGE" and leaves the buffer as it was.
bool load_procedure(const SourceReader& reader, const ProcedureTable& table, int32_t index, SourceBuffer& buffer,
                    const char** error_message);

}  // namespace quern
