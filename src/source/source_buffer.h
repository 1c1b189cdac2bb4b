// One procedure's text and the lexer's cursor into it, with a single mark
// for one-token look-ahead and for loops going back.
#pragma once

#include <cstdint>

#include "host/limits.h"

namespace quern {

struct SourceBuffer {
    char text[SOURCE_BUFFER_SIZE];
    uint64_t length;
    uint64_t position;
    uint32_t line;    // line of position, from 0
    uint32_t column;  // characters passed since the last line feed
    uint64_t mark_position;
    uint32_t mark_line;
    uint32_t mark_column;
};

void buffer_init(SourceBuffer& buffer);
// Copies a terminated text of at most 4095 characters and rewinds the cursor and mark.
void buffer_load(SourceBuffer& buffer, const char* source_text);
bool buffer_advance(SourceBuffer& buffer, uint64_t n);
bool buffer_skip_blanks(SourceBuffer& buffer);

inline bool buffer_at_end(const SourceBuffer& buffer) { return buffer.position >= buffer.length; }

inline unsigned char buffer_peek(const SourceBuffer& buffer, uint64_t k) {
    uint64_t at = buffer.position + k;
    return at < buffer.length ? (unsigned char)buffer.text[at] : 0;
}

// The first character at or after the cursor that is not a blank or a tab,
// 0 at the end of the text; the cursor does not move. It tells which token
// comes next when its first character alone decides (a "(" is always a left
// parenthesis), without scanning the token.
inline unsigned char buffer_next_visible(const SourceBuffer& buffer) {
    for (uint64_t at = buffer.position; at < buffer.length; at++) {
        char c = buffer.text[at];
        if (c != ' ' && c != '\t') return (unsigned char)c;
    }
    return 0;
}

inline void buffer_advance_one(SourceBuffer& buffer) {
    if (buffer.text[buffer.position] == '\n') {
        buffer.line++;
        buffer.column = 0;
    } else {
        buffer.column++;
    }
    buffer.position++;
}

inline void buffer_mark(SourceBuffer& buffer) {
    buffer.mark_position = buffer.position;
    buffer.mark_line = buffer.line;
    buffer.mark_column = buffer.column;
}

inline void buffer_reset_to_mark(SourceBuffer& buffer) {
    buffer.position = buffer.mark_position;
    buffer.line = buffer.mark_line;
    buffer.column = buffer.mark_column;
}

}  // namespace quern
