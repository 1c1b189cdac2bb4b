#include "library/fixed_notation.h"

#include <cstring>

namespace quern {

namespace {

constexpr uint32_t CHUNK = 1000000000;  // nine decimal digits
constexpr int CHUNK_DIGITS = 9;

// Digits as they are put, with what rounding up needs to know afterwards:
// where the last digit other than 9 stands (a carry stops there) and
// where the digits begin (a carry through nothing but nines adds a 1).
struct DigitWriter {
    TextOut& text;
    size_t digits_start;
    size_t last_non_nine;  // SIZE_MAX while every digit is a 9
    char last_digit;

    void digit(char d) {
        if (d != '9') last_non_nine = text.length;
        last_digit = d;
        put_char(text, d);
    }
    void chunk(uint32_t value, int width) {
        char reversed[CHUNK_DIGITS];
        for (int i = 0; i < width; i++) {
            reversed[i] = (char)('0' + value % 10);
            value /= 10;
        }
        while (width > 0) digit(reversed[--width]);
    }
    void zeros(int count) {
        for (int i = 0; i < count; i++) digit('0');
    }

    // Adds one unit in the last place: the nines after the last other digit
    // become zeros and that digit goes up; with no other digit, a 1 goes in
    // front of all of them and everything after it moves up one place. Only
    // what the buffer holds is changed; text.length counts the rest.
    void round_up() {
        if (last_non_nine == SIZE_MAX) {
            text.length++;
            size_t grown = text_kept(text);
            if (digits_start >= grown) return;
            memmove(text.out + digits_start + 1, text.out + digits_start, grown - digits_start - 1);
            text.out[digits_start] = '1';
            for (size_t i = digits_start + 1; i < grown; i++)
                if (text.out[i] == '9') text.out[i] = '0';
            text.out[grown] = '\0';
            return;
        }
        size_t kept = text_kept(text);
        if (last_non_nine < kept) text.out[last_non_nine]++;
        for (size_t i = last_non_nine + 1; i < kept; i++)
            if (text.out[i] == '9') text.out[i] = '0';
    }
};

// Whole numbers in base 10^9, lowest chunk first, with 32-bit arithmetic
// alone: small targets then need no 64-bit division helper.

// chunks * 2^shift, two bits a pass (a chunk times four, plus a carry of
// at most four, stays below 2^32); returns the new count.
int shift_chunks(uint32_t* chunks, int count, int shift) {
    while (shift > 0) {
        int step = shift < 2 ? shift : 2;
        shift -= step;
        uint32_t carry = 0;
        for (int i = 0; i < count; i++) {
            uint32_t t = (chunks[i] << step) + carry;
            carry = t / CHUNK;
            chunks[i] = t - carry * CHUNK;
        }
        if (carry != 0) chunks[count++] = carry;
    }
    return count;
}

// chunks + value; returns the new count.
int add_to_chunks(uint32_t* chunks, int count, uint32_t value) {
    for (int i = 0; value != 0; i++) {
        if (i == count) chunks[count++] = 0;
        uint32_t sum = chunks[i] + value % CHUNK;  // below 2 * 10^9
        value /= CHUNK;
        if (sum >= CHUNK) {
            sum -= CHUNK;
            value++;
        }
        chunks[i] = sum;
    }
    return count;
}

// m * 2^shift (m below 2^53) as chunks; returns how many. A double's
// whole part (below 2^1024) needs 35, one below 2^53 two.
constexpr int WHOLE_CHUNKS = 35;
constexpr int SMALL_WHOLE_CHUNKS = 2;
int whole_chunks(uint64_t m, int shift, uint32_t* chunks) {
    int count = 0;
    uint32_t high = (uint32_t)(m >> 32);  // below 2^21: one chunk
    if (high != 0) {
        chunks[count++] = high;
        count = shift_chunks(chunks, count, 32);
    }
    count = add_to_chunks(chunks, count, (uint32_t)m);
    if (count == 0) chunks[count++] = 0;
    return shift_chunks(chunks, count, shift);
}

int digit_count(uint32_t value) {
    int width = 1;
    while (value >= 10) {
        value /= 10;
        width++;
    }
    return width;
}

// The chunks, the top one with no leading zeros.
void write_chunks(DigitWriter& writer, const uint32_t* chunks, int count) {
    writer.chunk(chunks[count - 1], digit_count(chunks[count - 1]));
    for (int i = count - 2; i >= 0; i--) writer.chunk(chunks[i], CHUNK_DIGITS);
}

// A fraction below one as 32-bit words, lowest first: the value is the
// words read as one number over 2^(32 * count). Multiplying by 10^9 moves
// the next nine decimals above the top word. 1074 bits need 34 words.
constexpr int FRACTION_WORDS = 34;
struct Fraction {
    uint32_t words[FRACTION_WORDS];
    int count;
    int lowest;  // words below it are zero, and stay so

    bool is_zero() const {
        for (int i = lowest; i < count; i++)
            if (words[i] != 0) return false;
        return true;
    }
    uint32_t next_chunk() {
        uint64_t carry = 0;
        for (int i = lowest; i < count; i++) {
            uint64_t t = (uint64_t)words[i] * CHUNK + carry;
            words[i] = (uint32_t)t;
            carry = t >> 32;
        }
        while (lowest < count && words[lowest] == 0) lowest++;
        return (uint32_t)carry;
    }
    // Compares what is left with one half: -1 below, 0 equal, 1 above.
    int compare_half() const {
        if (lowest >= count) return -1;
        uint32_t top = words[count - 1];
        if (top < 0x80000000u) return -1;
        if (top > 0x80000000u) return 1;
        for (int i = lowest; i < count - 1; i++)
            if (words[i] != 0) return 1;
        return 0;
    }
};

// f / 2^bits, f below 2^bits and below 2^53, bits from 1 to 1074.
void fraction_from(Fraction& fraction, uint64_t f, int bits) {
    int count = (bits + 31) / 32;
    int shift = count * 32 - bits;  // 0 to 31: f moves up to a word border
    memset(fraction.words, 0, sizeof fraction.words);
    // f << shift spans at most three words from the bottom.
    uint64_t low = f << shift;
    uint32_t high = shift == 0 ? 0 : (uint32_t)(f >> (64 - shift));
    fraction.words[0] = (uint32_t)low;
    if (count > 1) fraction.words[1] = (uint32_t)(low >> 32);
    if (count > 2) fraction.words[2] = high;
    fraction.count = count;
    fraction.lowest = 0;
    while (fraction.lowest < count && fraction.words[fraction.lowest] == 0) fraction.lowest++;
}

// The decimals of the fraction, then whether the rest rounds the last
// digit up (above one half, or exactly one half after an odd digit).
bool write_decimals(DigitWriter& writer, Fraction& fraction, int decimals) {
    int left = decimals;
    while (left > 0) {
        if (fraction.is_zero()) {
            writer.zeros(left);
            return false;
        }
        uint32_t chunk = fraction.next_chunk();
        if (left >= CHUNK_DIGITS) {
            writer.chunk(chunk, CHUNK_DIGITS);
            left -= CHUNK_DIGITS;
            continue;
        }
        // The chunk's first `left` digits are the last ones written; the
        // dropped ones and the fraction below them are the rest.
        uint32_t scale = 1;
        for (int i = left; i < CHUNK_DIGITS; i++) scale *= 10;
        writer.chunk(chunk / scale, left);
        uint32_t dropped = chunk % scale;
        uint32_t half = scale / 2;
        if (dropped != half) return dropped > half;
        return !fraction.is_zero() || (writer.last_digit - '0') % 2 == 1;
    }
    int half = fraction.compare_half();
    return half > 0 || (half == 0 && (writer.last_digit - '0') % 2 == 1);
}

// A value with no fraction, m * 2^shift: its digits, then zero decimals.
[[gnu::noinline]] void write_whole_value(DigitWriter& writer, uint64_t m, int shift, int decimals) {
    uint32_t chunks[WHOLE_CHUNKS];
    write_chunks(writer, chunks, whole_chunks(m, shift, chunks));
    if (decimals > 0) {
        put_char(writer.text, '.');
        writer.zeros(decimals);
    }
}

// A value m / 2^fraction_bits: its whole part (below 2^53), then the
// decimals; returns whether the last digit rounds up.
[[gnu::noinline]] bool write_fractional_value(DigitWriter& writer, uint64_t m, int fraction_bits, int decimals) {
    uint64_t whole = fraction_bits < 64 ? m >> fraction_bits : 0;
    uint64_t part = fraction_bits < 64 ? m & ((1ull << fraction_bits) - 1) : m;
    uint32_t chunks[SMALL_WHOLE_CHUNKS];
    write_chunks(writer, chunks, whole_chunks(whole, 0, chunks));
    if (decimals > 0) put_char(writer.text, '.');
    if (part == 0) {
        writer.zeros(decimals);
        return false;
    }
    Fraction fraction;
    fraction_from(fraction, part, fraction_bits);
    return write_decimals(writer, fraction, decimals);
}

}  // namespace

void write_fixed(TextOut& text, double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (decimals > FIXED_MAX_DECIMALS) decimals = FIXED_MAX_DECIMALS;
    uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    if (bits >> 63) put_char(text, '-');
    int biased = (int)((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((1ull << 52) - 1);
    int exponent = -1074;  // value = m * 2^exponent
    if (biased != 0) {
        m |= 1ull << 52;
        exponent = biased - 1075;
    }
    // The two ways take their big numbers in separate frames, so the stack
    // holds one of them at a time.
    DigitWriter writer{text, text.length, SIZE_MAX, '0'};
    if (exponent >= 0) return write_whole_value(writer, m, exponent, decimals);
    if (write_fractional_value(writer, m, -exponent, decimals)) writer.round_up();
}

}  // namespace quern
