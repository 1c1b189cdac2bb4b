/*
 * Appends strings and numbers to a bounded text, handing each character to put_char, which drops
 * what does not fit but still counts it. A text must come from text_out first, which sets the
 * bounds.
 */
#include "base/text_out.h"

namespace quern {

TextOut text_out(char* out, size_t size) {
    if (size != 0) out[0] = '\0';
    return TextOut{out, size, 0};
}

void put_text(TextOut& text, const char* part) {
    while (*part) put_char(text, *part++);
}

void put_text_cut(TextOut& text, const char* part, size_t limit) {
    // The limit is tested before part[i] is read, so part needs no NUL within that many
    // characters.
    for (size_t i = 0; i < limit && part[i]; i++) put_char(text, part[i]);
}

void put_signed(TextOut& text, int32_t value, bool always_signed) {
    if (value < 0) put_char(text, '-');
    else if (always_signed) put_char(text, '+');
    // The magnitude as unsigned: -2^31 has no positive int32_t.
    put_unsigned(text, value < 0 ? 0u - (uint32_t)value : (uint32_t)value);
}

void put_hex2(TextOut& text, uint32_t value) {
    static const char HEX_DIGITS[] = "0123456789ABCDEF";
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = HEX_DIGITS[value & 0xFu];
        value >>= 4;
    } while (value != 0);
    // Pads a single digit: 10 is stored as A, then 0, and comes out as 0A.
    if (count < 2) reversed[count++] = '0';
    while (count > 0) put_char(text, reversed[--count]);
}

}  // namespace quern
