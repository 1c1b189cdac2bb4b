// Text written into a caller's buffer piece by piece, cut at its end as a
// bounded formatted print cuts: at most size - 1 characters and a NUL,
// whatever is put. The core composes every message and rendering this way,
// so no C library printing (with its locale and, in small C libraries, its
// heap) is linked in.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quern {

struct TextOut {
    char* out;
    size_t size;    // room, the terminator included
    size_t length;  // characters put so far, those cut off included
};

// Starts an empty text in out (size 0: nothing is ever written).
TextOut text_out(char* out, size_t size);

void put_char(TextOut& text, char c);
void put_text(TextOut& text, const char* part);
// At most `limit` characters of part.
void put_text_cut(TextOut& text, const char* part, size_t limit);
void put_unsigned(TextOut& text, uint32_t value);
// A leading '-' for a negative value; with always_signed, '+' otherwise.
void put_signed(TextOut& text, int32_t value, bool always_signed = false);
// Two upper-case hexadecimal digits at least.
void put_hex2(TextOut& text, uint32_t value);

// How many of the characters put are in the buffer.
inline size_t text_kept(const TextOut& text) {
    return text.size == 0 ? 0 : (text.length < text.size - 1 ? text.length : text.size - 1);
}

}  // namespace quern
