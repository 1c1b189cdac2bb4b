#include "library/number_format.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/numbers.h"

namespace quern {

namespace {

// Copies a fixed text, cut to the room there is.
void put_text(char* out, size_t size, const char* text) {
    if (size == 0) return;
    size_t length = strlen(text);
    if (length > size - 1) length = size - 1;
    memcpy(out, text, length);
    out[length] = '\0';
}

// Plain notation: trailing zeros after the point go, then a bare point.
void strip_fraction_zeros(char* text) {
    char* point = strchr(text, '.');
    if (!point) return;
    char* end = text + strlen(text);
    while (end > point + 1 && end[-1] == '0') end--;
    if (end == point + 1) end = point;
    *end = '\0';
}

// Exponential notation: the zeros before the E go, then a bare point.
void strip_mantissa_zeros(char* text) {
    char* exponent = strchr(text, 'E');
    if (!exponent) return;
    char* point = strchr(text, '.');
    if (!point || point > exponent) return;
    char* end = exponent;
    while (end > point + 1 && end[-1] == '0') end--;
    if (end == point + 1) end = point;
    memmove(end, exponent, strlen(exponent) + 1);
}

// A whole number of magnitude below 2^32 in plain notation: "%.*f" writes
// its exact digits and a fraction of zeros that the stripping then removes,
// so the digits alone are the same text, cut to the room there is in the
// same way. 32 bits keep the 64-bit division helper out of small targets.

void put_whole(char* out, size_t size, double value) {
    char reversed[12];
    int length = 0;
    uint32_t rest = (uint32_t)fabs(value);
    do {
        reversed[length++] = (char)('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0) reversed[length++] = '-';
    size_t room = size - 1;
    size_t written = 0;
    while (length > 0 && written < room) out[written++] = reversed[--length];
    out[written] = '\0';
}

}  // namespace

void format_number(double value, char* out, size_t size, int8_t digits, int32_t form) {
    if (size == 0) return;  // no room even for the terminator
    if (std::isnan(value)) return put_text(out, size, "NaN");
    if (std::isinf(value)) return put_text(out, size, value > 0 ? "Infinity" : "-Infinity");
    if (value == 0) return put_text(out, size, "0");

    double magnitude = fabs(value);
    int e = (int)floor(log10(magnitude));

    if (-6 <= e && e < digits) {
        if (magnitude < UINT32_MAGNITUDE_LIMIT && floor(magnitude) == magnitude) return put_whole(out, size, value);
        int precision = digits - 1 - e;
        if (precision < 0) precision = 0;
        snprintf(out, size, "%.*f", precision, value);
        strip_fraction_zeros(out);
        return;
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
    snprintf(out, size, "%.*fE%+d", precision, mantissa, e);
    strip_mantissa_zeros(out);
}

}  // namespace quern
