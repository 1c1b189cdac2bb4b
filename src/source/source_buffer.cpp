/*
 * Fills the buffer and moves its cursor, keeping position, line and column in step.
 */
#include "source/source_buffer.h"

#include <cstring>

namespace quern {

// The mark is cleared too, since an old one could lie past the end of a shorter new text.
static void rewind_cursor(SourceBuffer& buffer) {
    buffer.position = 0;
    buffer.line = 0;
    buffer.column = 0;
    buffer.mark_position = 0;
    buffer.mark_line = 0;
    buffer.mark_column = 0;
}

void buffer_init(SourceBuffer& buffer) {
    buffer.text[0] = '\0';
    buffer.length = 0;
    rewind_cursor(buffer);
}

void buffer_load(SourceBuffer& buffer, const char* source_text) {
    // Longer text is cut here, leaving room for the NUL that ends the lexer's blank scan.
    size_t length = strnlen(source_text, SOURCE_BUFFER_SIZE - 1);
    memcpy(buffer.text, source_text, length);
    buffer.text[length] = '\0';
    buffer.length = length;
    rewind_cursor(buffer);
}

// A false return still moves the cursor: with 3 characters left, n = 5 passes those 3.
bool buffer_advance(SourceBuffer& buffer, uint64_t n) {
    for (uint64_t i = 0; i < n; i++) {
        if (buffer.position >= buffer.length) return false;
        buffer_advance_one(buffer);
    }
    return true;
}

bool buffer_skip_blanks(SourceBuffer& buffer) {
    uint64_t start = buffer.position;
    while (buffer.position < buffer.length &&
           (buffer.text[buffer.position] == ' ' || buffer.text[buffer.position] == '\t')) {
        buffer.position++;
        buffer.column++;
    }
    return buffer.position != start;
}

}  // namespace quern
