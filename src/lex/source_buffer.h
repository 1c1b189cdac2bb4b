// One procedure's text and the cursor that reads it. The text is `length`
// bytes, any of which may be a NUL; a NUL also stands at text[length], so
// every scan of blanks, names and numbers stops at the end without a test
// of its own (a NUL inside the text stops them too, and is then scanned as
// the unknown character it is).
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/config.h"
#include "lex/cursor.h"

namespace quern {

struct SourceBuffer {
    char text[SOURCE_BUFFER_SIZE];
    uint16_t length;
    Cursor cursor;
};

inline bool cursor_at_end(const SourceBuffer& buffer) { return buffer.cursor.position >= buffer.length; }

// The character k places after the cursor, 0 at and beyond the end.
inline unsigned char char_after_cursor(const SourceBuffer& buffer, unsigned k) {
    unsigned at = buffer.cursor.position + k;
    return at < buffer.length ? (unsigned char)buffer.text[at] : 0;
}

// Passes one character of any kind, keeping line and column.
inline void pass_char(Cursor& cursor, char c) {
    if (c == '\n') {
        cursor.line++;
        cursor.column = 0;
    } else {
        cursor.column++;
    }
    cursor.position++;
}

// Moves the cursor forward to `position` over characters known to hold no
// line feed (a name, a number, an operator, blanks): the column moves with
// the position.
inline void pass_within_line_to(Cursor& cursor, size_t position) {
    cursor.column = (uint16_t)(cursor.column + (position - cursor.position));
    cursor.position = (uint16_t)position;
}

// The first character at or after the cursor that is not a blank or a tab,
// 0 at the end of the text; the cursor does not move. It tells which token
// comes next when its first character alone decides (a "(" is always a left
// parenthesis), without scanning the token.
inline unsigned char next_visible_char(const SourceBuffer& buffer) {
    const char* at = buffer.text + buffer.cursor.position;
    while (*at == ' ' || *at == '\t') at++;
    return (unsigned char)*at;  // the terminator at the end
}

}  // namespace quern
