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

// The two small writers every number goes through, here so that the
// compiler may inline them into the renderings.
inline void put_char(TextOut& text, char c) {
    if (text.size != 0 && text.length < text.size - 1) {
        text.out[text.length] = c;
        text.out[text.length + 1] = '\0';
    }
    text.length++;
}

inline void put_unsigned(TextOut& text, uint32_t value) {
    char reversed[10];
    int count = 0;
    do {
        reversed[count++] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) put_char(text, reversed[--count]);
}

void put_text(TextOut& text, const char* part);
// At most `limit` characters of part.
void put_text_cut(TextOut& text, const char* part, size_t limit);
// A leading '-' for a negative value; with always_signed, '+' otherwise.
void put_signed(TextOut& text, int32_t value, bool always_signed = false);
// Two upper-case hexadecimal digits at least.
void put_hex2(TextOut& text, uint32_t value);

// How many of the characters put are in the buffer.
inline size_t text_kept(const TextOut& text) {
    return text.size == 0 ? 0 : (text.length < text.size - 1 ? text.length : text.size - 1);
}

}  // namespace quern
