#include "library/text_to_double.h"

#include <bit>
#include <cstdint>

// How the conversion works
//
// Hexadecimal numbers are binary already: their first 61 to 64 significant
// bits are kept, with a flag telling whether any later digit is non-zero, and
// rounded once.
//
// A decimal number is loaded into a decimal big number (base-10000 limbs,
// most significant first, with the position of the decimal point), then
// scaled by a power of two until it lies in [2^59, 2^63): multiplying or
// dividing a decimal number by 2^k is exact digit arithmetic on the limbs.
// Its integer part then holds at least 60 significant bits, and the rounding
// to 53 bits needs only to know whether the fraction below it is non-zero.
//
// Why a buffer of 769 significant digits is enough. Rounding compares the
// value v with breakpoints only: the doubles, the midpoints between
// neighbours, and the ends of the range. Each of them is j * 2^t with
// 0 < j < 2^54 and t >= -1075. The buffer holds D <= v * 2^S (S the scaling
// so far), cut to N significant digits whenever it grows longer, with a flag
// set when the cut dropped a non-zero digit. A cut never changes a rounding
// decision if every breakpoint near v, scaled alike, is a whole multiple of
// the cut's unit: then no breakpoint lies strictly between D and v * 2^S, and
// the flag settles the one remaining case, D equal to a breakpoint.
// A scaled breakpoint B = j * 2^u (u = t + S) with u < 0 is a multiple of
// 10^u. If its first digit is at 10^L, then 10^L < B < 2^(54+u), and the unit
// of an N-digit cut is 10^(L-N+1), so N >= L + 1 - u suffices; an integer
// breakpoint (u >= 0) is a multiple of any unit up to 1, and D never exceeds
// 10^310. The scaling S only moves towards its final value. Below 1 it is
// positive, so u >= t >= -1075; the worst case is u = -1075 with L <= -308,
// needing N >= 768. From 1 upwards, the breakpoints near v = 2^E * (1..2)
// have t >= E - 54 and the final scaling is at least 59 - E, so u >= 5.
// Limbs of 4 digits, the first one holding 1 to 4, keep at least
// 4 * kLimbs - 3 significant digits.

namespace quern {

namespace {

constexpr uint64_t kSignBit = 1ULL << 63;
constexpr uint64_t kInfinityBits = 0x7FF0000000000000ULL;
constexpr uint64_t kQuietNanBits = 0x7FF8000000000000ULL;

constexpr uint32_t kLimbBase = 10000;  // four decimal digits per limb
constexpr int kLimbDigits = 4;
constexpr int kLimbs = 193;  // 192 would misround 767-digit midpoints near DBL_MIN
static_assert(kLimbDigits * kLimbs - (kLimbDigits - 1) >= 768, "see the bound above");

// Largest shift of one pass: a limb times 2^18 plus the carry, or a
// remainder below 2^18 times 10000 plus a limb, still fits 32 bits.
constexpr int kMaxShift = 18;
static_assert((uint64_t{kLimbBase} + 1) << kMaxShift <= UINT32_MAX);

// Exponent values beyond this cannot change the result; stopping there keeps
// the exponent sums in range for any text shorter than 256 MiB.
constexpr int kExponentCap = 100000000;

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool is_digit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

int hex_digit_value(char c) {
    if (is_digit(c)) return c - '0';
    unsigned letter = static_cast<unsigned char>((c | 0x20) - 'a');
    return letter < 6 ? static_cast<int>(letter) + 10 : -1;
}

// Length of `word` (lower case) when `text` starts with it in any case, else 0.
int match_word(const char* text, const char* word) {
    int length = 0;
    for (; word[length] != '\0'; ++length)
        if ((text[length] | 0x20) != word[length]) return 0;
    return length;
}

// Reads an exponent after its letter: an optional sign and at least one
// digit. Without a digit it reads nothing and returns false.
bool read_exponent(const char*& at, int& exponent) {
    const char* p = at;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    if (!is_digit(*p)) return false;
    int value = 0;
    for (; is_digit(*p); ++p)
        if (value < kExponentCap) value = value * 10 + (*p - '0');
    at = p;
    exponent = negative ? -value : value;
    return true;
}

// Rounds (mantissa + tail) * 2^exponent to the nearest double, ties to even,
// where the tail is below 1 and is non-zero exactly when `tail_nonzero`.
// The mantissa is not zero. Returns the bits of the double without sign.
uint64_t round_to_double(uint64_t mantissa, int exponent, bool tail_nonzero) {
    while ((mantissa >> 63) == 0) {
        mantissa <<= 1;
        --exponent;
    }
    // Now the value is in [2^63, 2^64) * 2^exponent: 11 bits go for a normal
    // result, more for a subnormal one, all of them below a tiny one.
    int biased = exponent + 63 + 1023;
    if (biased >= 2047) return kInfinityBits;
    int dropped = 64 - 53;
    if (biased < 1) {
        dropped += 1 - biased;
        biased = 1;
    }
    if (dropped > 64) return 0;  // below half the smallest subnormal
    // Shift out the dropped bits one at a time (small code), keeping the last
    // one out (worth half the last kept bit) and whether any other was set.
    bool round_bit = false;
    for (; dropped > 0; --dropped) {
        tail_nonzero |= round_bit;
        round_bit = (mantissa & 1) != 0;
        mantissa >>= 1;
    }
    if (round_bit && (tail_nonzero || (mantissa & 1) != 0)) ++mantissa;
    // The hidden bit of a normal mantissa adds one to the exponent field, and
    // a carry out of the mantissa moves to the next binade or to infinity.
    return (static_cast<uint64_t>(biased - 1) << 52) + mantissa;
}

// Digits after "0x", at least one of them present; `at` moves past the
// number and its binary exponent, if any.
uint64_t hexadecimal_to_double(const char*& at) {
    const char* p = at;
    uint64_t mantissa = 0;
    int exponent = 0;
    bool tail_nonzero = false;
    bool after_point = false;
    for (;; ++p) {
        if (*p == '.' && !after_point) {
            after_point = true;
            continue;
        }
        int digit = hex_digit_value(*p);
        if (digit < 0) break;
        if ((mantissa >> 60) == 0) {  // room for one more digit
            mantissa = mantissa * 16 + static_cast<unsigned>(digit);
            if (after_point) exponent -= 4;
        } else {
            tail_nonzero |= digit != 0;
            if (!after_point) exponent += 4;
        }
    }
    int power = 0;
    const char* after_letter = p + 1;  // "p" without digits is not part of it
    if ((*p | 0x20) == 'p' && read_exponent(after_letter, power)) {
        p = after_letter;
        exponent += power;
    }
    at = p;
    return mantissa == 0 ? 0 : round_to_double(mantissa, exponent, tail_nonzero);
}

// A decimal number with its point at the limb boundary `point`:
// value = sum of limb[i] * 10000^(point - 1 - i), limb[0] != 0.
struct LimbDecimal {
    uint16_t limb[kLimbs];
    int count;          // limbs in use; the last one is not zero
    int point;          // limbs before the decimal point (may be negative)
    bool tail_nonzero;  // non-zero digits were cut off after the last limb
};

void drop_trailing_zero_limbs(LimbDecimal& number) {
    while (number.limb[number.count - 1] == 0) --number.count;
}

// Multiplies by 2^shift (1 <= shift <= kMaxShift).
void multiply_by_power_of_two(LimbDecimal& number, int shift) {
    uint32_t carry = 0;
    for (int i = number.count - 1; i >= 0; --i) {
        uint32_t product = (static_cast<uint32_t>(number.limb[i]) << shift) + carry;
        number.limb[i] = static_cast<uint16_t>(product % kLimbBase);
        carry = product / kLimbBase;
    }
    // The carry (below 2^18 + 1) becomes one or two new leading limbs, each
    // pushing every limb one place on; a full buffer loses its last limb.
    while (carry != 0) {
        uint32_t moving = carry % kLimbBase;
        carry /= kLimbBase;
        for (int i = 0; i < number.count; ++i) {
            uint32_t next = number.limb[i];
            number.limb[i] = static_cast<uint16_t>(moving);
            moving = next;
        }
        if (number.count < kLimbs) number.limb[number.count++] = static_cast<uint16_t>(moving);
        else number.tail_nonzero |= moving != 0;
        ++number.point;
    }
    drop_trailing_zero_limbs(number);
}

// Divides by 2^shift (1 <= shift <= kMaxShift), long division from the top;
// the quotient is written over the dividend, at most one limb per limb read.
void divide_by_power_of_two(LimbDecimal& number, int shift) {
    const uint32_t mask = (1U << shift) - 1;
    uint32_t remainder = 0;
    int written = 0;
    // Each limb past the end halves the remainder's bits below the shift
    // (10000 = 625 * 16), so the loop ends within five limbs of the end.
    for (int read = 0; read < number.count || remainder != 0; ++read) {
        uint32_t dividend = remainder * kLimbBase + (read < number.count ? number.limb[read] : 0);
        uint32_t quotient = dividend >> shift;
        remainder = dividend & mask;
        if (written == 0 && quotient == 0) {
            --number.point;  // a leading zero limb is not kept
        } else if (written < kLimbs) {
            number.limb[written++] = static_cast<uint16_t>(quotient);
        } else {
            number.tail_nonzero |= quotient != 0;
        }
    }
    number.count = written;
    drop_trailing_zero_limbs(number);
}

// The significant digits run from `first` (not '0') to `last` (exclusive),
// perhaps with a '.' among them; value = 0.digits * 10^decimal_point.
uint64_t decimal_to_double(const char* first, const char* last, int decimal_point) {
    // 10^-324 is below half the smallest subnormal; 10^309 is above DBL_MAX.
    if (decimal_point < -323) return 0;
    if (decimal_point > 309) return kInfinityBits;

    // Pad with leading zeros so that the decimal point falls between limbs.
    LimbDecimal number;
    int padding = (kLimbDigits - (decimal_point & (kLimbDigits - 1))) & (kLimbDigits - 1);
    number.point = (decimal_point + padding) / kLimbDigits;
    number.count = 0;
    number.tail_nonzero = false;
    uint32_t limb = 0;
    int digits_in_limb = padding;
    for (const char* p = first; p != last; ++p) {
        if (*p == '.') continue;
        unsigned digit = static_cast<unsigned>(*p - '0');
        if (number.count == kLimbs) {
            number.tail_nonzero |= digit != 0;
            continue;
        }
        limb = limb * 10 + digit;
        if (++digits_in_limb == kLimbDigits) {
            number.limb[number.count++] = static_cast<uint16_t>(limb);
            limb = 0;
            digits_in_limb = 0;
        }
    }
    if (digits_in_limb != 0) {  // the last limb is partial: fill it with zeros
        for (; digits_in_limb < kLimbDigits; ++digits_in_limb) limb *= 10;
        number.limb[number.count++] = static_cast<uint16_t>(limb);
    }
    drop_trailing_zero_limbs(number);

    // Estimate the binary exponent from the first limb: log2(value) lies in
    // [estimate, estimate + 2) up to 0.001, as 217706 / 16384 is log2(10^4)
    // within 8e-6 and |point - 1| <= 81. Scaling by 2^(60 - estimate) then
    // puts the value in [2^59, 2^63).
    int estimate = (((number.point - 1) * 217706) >> 14) - 1;
    for (uint32_t first_limb = number.limb[0]; first_limb != 0; first_limb >>= 1) ++estimate;
    const int scaling = 60 - estimate;
    for (int left = scaling; left > 0; left -= kMaxShift)
        multiply_by_power_of_two(number, left < kMaxShift ? left : kMaxShift);
    for (int left = -scaling; left > 0; left -= kMaxShift)
        divide_by_power_of_two(number, left < kMaxShift ? left : kMaxShift);

    // The integer part (under 2^63, so at most five limbs) becomes the
    // mantissa; any limb after the point means a non-zero fraction.
    uint64_t mantissa = 0;
    for (int i = 0; i < number.point; ++i)
        mantissa = mantissa * kLimbBase + (i < number.count ? number.limb[i] : 0);
    bool tail_nonzero = number.tail_nonzero || number.count > number.point;
    return round_to_double(mantissa, -scaling, tail_nonzero);
}

// A decimal number at `at`; returns false (at unchanged) when it has no digit.
bool parse_decimal(const char*& at, uint64_t& bits) {
    const char* p = at;
    const char* first_significant = nullptr;
    int decimal_point = 0;  // value = 0.significant digits * 10^decimal_point
    bool any_digit = false;
    for (; is_digit(*p); ++p) {
        any_digit = true;
        if (first_significant == nullptr && *p != '0') first_significant = p;
        if (first_significant != nullptr) ++decimal_point;
    }
    if (*p == '.') {
        for (++p; is_digit(*p); ++p) {
            any_digit = true;
            if (first_significant == nullptr) {
                if (*p != '0') first_significant = p;
                else --decimal_point;  // a zero between the point and the first digit
            }
        }
    }
    if (!any_digit) return false;
    const char* last_digit_end = p;
    int exponent = 0;
    const char* after_letter = p + 1;  // "e" without digits is not part of it
    if ((*p | 0x20) == 'e' && read_exponent(after_letter, exponent)) {
        p = after_letter;
        decimal_point += exponent;
    }
    at = p;
    bits = first_significant == nullptr
               ? 0
               : decimal_to_double(first_significant, last_digit_end, decimal_point);
    return true;
}

}  // namespace

double text_to_double(const char* text, const char** end) {
    const char* p = text;
    while (is_space(*p)) ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;

    uint64_t bits = 0;
    int word_length = 0;
    if (p[0] == '0' && (p[1] | 0x20) == 'x' &&
        (hex_digit_value(p[2]) >= 0 || (p[2] == '.' && hex_digit_value(p[3]) >= 0))) {
        p += 2;
        bits = hexadecimal_to_double(p);
    } else if ((word_length = match_word(p, "inf")) != 0) {
        int longer = match_word(p, "infinity");
        p += longer != 0 ? longer : word_length;
        bits = kInfinityBits;
    } else if ((word_length = match_word(p, "nan")) != 0) {
        p += word_length;
        if (*p == '(') {  // "(letters, digits, _)" belongs to it when closed
            const char* q = p + 1;
            while (is_digit(*q) || *q == '_' || static_cast<unsigned char>((*q | 0x20) - 'a') < 26)
                ++q;
            if (*q == ')') p = q + 1;
        }
        bits = kQuietNanBits;
    } else if (!parse_decimal(p, bits)) {
        if (end != nullptr) *end = text;  // nothing converts
        return 0.0;
    }
    if (end != nullptr) *end = p;
    return std::bit_cast<double>(negative ? bits | kSignBit : bits);
}

}  // namespace quern
