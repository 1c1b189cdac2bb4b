/*
 * Makes a buffer hold an empty text.
 */
#include "lex/source_buffer.h"

namespace quern {

void buffer_init(SourceBuffer& buffer) {
    // Blank and name scans stop here; later bytes stay unset.
    buffer.text[0] = '\0';
    buffer.length = 0;
    buffer.cursor = Cursor{};
}

}  // namespace quern
