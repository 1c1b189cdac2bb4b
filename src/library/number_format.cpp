#include "library/number_format.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "base/numbers.h"
#include "base/text_out.h"
#include "library/fixed_notation.h"

namespace quern {

namespace {

// The zeros that close a fraction go, then a bare point: in plain
// notation at the end of the text, in exponential notation before the E
// (and not at all when the cut took the E).
void strip_zeros(char* text, bool exponential) {
    char* stop = strchr(text, exponential ? 'E' : '\0');
    if (!stop) return;
    char* point = strchr(text, '.');
    if (!point || point > stop) return;
    char* end = stop;
    while (end > point + 1 && end[-1] == '0') end--;
    if (end == point + 1) end = point;
    memmove(end, stop, strlen(stop) + 1);
}

// A whole number of magnitude below 2^32 in plain notation: "%.*f" writes
// its exact digits and a fraction of zeros that the stripping then removes,
// so the digits alone are the same text. Every whole number SAY writes
// comes here, so builds for speed
// keep its digit loop inline, where the text's length stays in a register;
// builds for size (firmware) leave that to the compiler.
#if defined(__OPTIMIZE_SIZE__)
#define QUERN_WHOLE_DIGITS_INLINE
#else
#define QUERN_WHOLE_DIGITS_INLINE [[gnu::flatten]]
#endif
// Returns whether the digits fitted: a room too small for them takes the
// general path, which fits the number to it.
QUERN_WHOLE_DIGITS_INLINE bool put_whole(char* out, size_t size, double value) {
    TextOut text = text_out(out, size);
    if (value < 0) put_char(text, '-');
    put_unsigned(text, (uint32_t)fabs(value));
    return text.length < size;
}

// Digits before the point of a fixed-notation text of `length` characters
// with `decimals` decimals.
size_t whole_digits(size_t length, double value, int decimals) {
    return length - (std::signbit(value) ? 1 : 0) - (decimals > 0 ? (size_t)decimals + 1 : 0);
}

// The rendering at DIGITS `digits` of a nonzero finite value whose leading
// digit stands at 10^e. When rounding to DIGITS carries into a new leading
// digit (plain notation reaching 10^DIGITS, a mantissa reaching 10 in
// SCIENTIFIC or 1000 in ENGINEERING), the number is written as it would be
// one place up, in the notation that exponent takes; the carry is looked
// for once, and DIGITS 0 and below show no fixed number of digits and are
// left as rendered. Returns whether the text before its zeros were
// stripped fitted in `size`.
bool render(double value, int e, char* out, size_t size, int8_t digits, int32_t form) {
    for (int place = e;; place++) {
        TextOut text = text_out(out, size);
        bool carried;
        if (-6 <= place && place < digits) {
            int precision = digits - 1 - place;
            if (precision < 0) precision = 0;
            write_fixed(text, value, precision);
            carried = whole_digits(text.length, value, precision) > (size_t)(digits > 0 ? digits : 0);
            strip_zeros(out, false);
        } else {
            int exponent = place;
            double mantissa;
            if (exponent < DBL_MIN_10_EXP) {
                // Ten to so low a power is not a normal double (or is zero):
                // scale the value up first so the mantissa keeps its full
                // precision.
                mantissa = (value * 1e20) / pow(10.0, exponent + 20);
            } else {
                mantissa = value / pow(10.0, exponent);
            }
            if (form == FORM_ENGINEERING) {
                int g = exponent % 3;
                if (g < 0) g += 3;
                mantissa *= pow(10.0, g);
                exponent -= g;
            }
            double m = fabs(mantissa);
            int integer_digits = m >= 100 ? 3 : m >= 10 ? 2 : 1;
            int precision = digits - integer_digits;
            if (precision < 0) precision = 0;
            write_fixed(text, mantissa, precision);
            carried = whole_digits(text.length, mantissa, precision) > (form == FORM_ENGINEERING ? 3u : 1u);
            put_char(text, 'E');
            put_signed(text, exponent, true);
            strip_zeros(out, true);
        }
        if (!carried || digits < 1 || place > e) return text.length < size;
    }
}

// Room for any rendering whole: plain notation at DIGITS 127 takes at most
// 135 characters (a sign, "0." and 132 decimals for a leading digit at
// 10^-6), exponential notation at most 137 (a sign, four mantissa digits
// after a carry, a point, 126 decimals, "E+308").
constexpr size_t WHOLE_RENDERING_SIZE = 144;

// A rendering whose text did not fit before its zeros were stripped:
// stripped, it may fit (the zeros of 1E200 at DIGITS 120). When it does
// not, the number is rendered as at the largest DIGITS setting below
// whose rendering fits, with every rule of that rendering, rather than
// cut: a cut could take the exponent, or digits before the point. When no
// setting fits (a very small room), the cut text of the first rendering
// stands.
[[gnu::noinline]] void render_to_fit(double value, int e, char* out, size_t size, int8_t digits, int32_t form) {
    char whole[WHOLE_RENDERING_SIZE];
    for (int fewer = digits; fewer >= 1; fewer--) {
        render(value, e, whole, sizeof whole, (int8_t)fewer, form);
        size_t length = strlen(whole);
        if (length < size) {
            memcpy(out, whole, length + 1);
            return;
        }
    }
}

}  // namespace

void format_number(double value, char* out, size_t size, int8_t digits, int32_t form) {
    if (size == 0) return;  // no room even for the terminator
    TextOut special = text_out(out, size);
    if (std::isnan(value)) return put_text(special, "NaN");
    if (std::isinf(value)) return put_text(special, value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) return put_text(special, "0");

    double magnitude = fabs(value);
    int e = (int)floor(log10(magnitude));
    if (-6 <= e && e < digits && magnitude < UINT32_MAGNITUDE_LIMIT && floor(magnitude) == magnitude) {
        if (put_whole(out, size, value)) return;
    }
    if (!render(value, e, out, size, digits, form)) render_to_fit(value, e, out, size, digits, form);
}

}  // namespace quern
