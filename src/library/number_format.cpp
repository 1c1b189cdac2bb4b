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

// The rendering of a nonzero finite value whose leading digit stands at
// 10^e. Returns whether rounding to DIGITS carried into a new leading
// digit: plain notation reaching 10^DIGITS, a mantissa reaching 10 in
// SCIENTIFIC or 1000 in ENGINEERING. *whole_length is the length of the
// text before its zeros were stripped, the part cut off included.
bool render(double value, int e, char* out, size_t size, int8_t digits, int32_t form, size_t* whole_length) {
    TextOut text = text_out(out, size);
    if (-6 <= e && e < digits) {
        int precision = digits - 1 - e;
        if (precision < 0) precision = 0;
        write_fixed(text, value, precision);
        *whole_length = text.length;
        strip_zeros(out, false);
        return whole_digits(text.length, value, precision) > (size_t)(digits > 0 ? digits : 0);
    }

    double mantissa;
    if (e < DBL_MIN_10_EXP) {
        // Ten to so low a power is not a normal double (or is zero): scale
        // the value up first so the mantissa keeps its full precision.
        mantissa = (value * 1e20) / pow(10.0, e + 20);
    } else {
        mantissa = value / pow(10.0, e);
    }
    if (form == FORM_ENGINEERING) {
        int g = e % 3;
        if (g < 0) g += 3;
        mantissa *= pow(10.0, g);
        e -= g;
    }
    double m = fabs(mantissa);
    int integer_digits = m >= 100 ? 3 : m >= 10 ? 2 : 1;
    int precision = digits - integer_digits;
    if (precision < 0) precision = 0;
    write_fixed(text, mantissa, precision);
    size_t mantissa_digits = whole_digits(text.length, mantissa, precision);
    put_char(text, 'E');
    put_signed(text, e, true);
    *whole_length = text.length;
    strip_zeros(out, true);
    return mantissa_digits > (form == FORM_ENGINEERING ? 3u : 1u);
}

// The rendering at DIGITS `digits`. A carry is written as the number one
// place up would be, in the notation that exponent takes; it is looked for
// once. DIGITS 0 and below show no fixed number of digits and are left as
// rendered. Returns whether the text before stripping fitted in `size`.
bool render_carried(double value, int e, char* out, size_t size, int8_t digits, int32_t form) {
    size_t whole_length;
    if (render(value, e, out, size, digits, form, &whole_length) && digits >= 1)
        render(value, e + 1, out, size, digits, form, &whole_length);
    return whole_length < size;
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
        render_carried(value, e, whole, sizeof whole, (int8_t)fewer, form);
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
    if (!render_carried(value, e, out, size, digits, form)) render_to_fit(value, e, out, size, digits, form);
}

}  // namespace quern
