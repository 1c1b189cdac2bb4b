// Loading one procedure's text from the script into a frame's buffer.
#pragma once

#include <cstdint>

#include "lex/token_stream.h"
#include "text/procedure_index.h"
#include "text/script_source.h"

namespace quern {

// Reads row `index`'s text, comments removed, into the stream, with the
// cursor at its start. The text runs from just after the label's colon to
// the start of the next label's line (or the end of the script), and holds
// at most SOURCE_BUFFER_SIZE - 1 characters. On failure returns false with
// "SCRIPT READ ERROR" (the reader failed or broke its contract), "SCRIPT
// TOO LARGE" or "PROCEDURE TOO LARGE" and leaves the stream empty.
bool load_procedure(ScriptSource& source, const ProcedureTable& table, int32_t index, TokenStream& stream,
                    const char** error_message);

// The file offset of the character at `position` in row `index`'s text as
// load_procedure builds it, found by reading the text again. A position at
// or past the text's end gives the place just after its last character (on
// its last line feed when it ends with one). -1 when the script cannot be
// read again.
int32_t file_offset_of(ScriptSource& source, const ProcedureTable& table, int32_t index, int32_t position);

}  // namespace quern
