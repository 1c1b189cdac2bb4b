// The number rendering worked out with the C library's own printing
// ("%.*f", correctly rounding in the GNU C library): the reference the
// core's exact printer and formatter are checked against, byte for byte,
// by the unit tests, the stress tool and the fuzzers.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace quern::testing {

// "%.*f" cut to `size` bytes as snprintf cuts, and the whole text's length.
inline std::string c_library_fixed(double value, int decimals, size_t size, int* whole_length = nullptr) {
    std::string out(size + 1, '\0');
    int length = std::snprintf(size == 0 ? nullptr : &out[0], size, "%.*f", decimals, value);
    if (whole_length) *whole_length = length;
    return std::string(out.c_str());
}

namespace detail {

inline void strip_fraction_zeros(std::string& text) {
    size_t point = text.find('.');
    if (point == std::string::npos) return;
    size_t end = text.size();
    while (end > point + 1 && text[end - 1] == '0') end--;
    if (end == point + 1) end = point;
    text.resize(end);
}

inline void strip_mantissa_zeros(std::string& text) {
    size_t exponent = text.find('E');
    if (exponent == std::string::npos) return;
    size_t point = text.find('.');
    if (point == std::string::npos || point > exponent) return;
    size_t end = exponent;
    while (end > point + 1 && text[end - 1] == '0') end--;
    if (end == point + 1) end = point;
    text.erase(end, exponent - end);
}

// One rendering at exponent e; sets *carried when rounding reached a new
// leading digit.
inline std::string render(double value, int e, int digits, int32_t form, size_t size, bool* carried) {
    if (-6 <= e && e < digits) {
        int precision = digits - 1 - e;
        if (precision < 0) precision = 0;
        int length = 0;
        std::string text = c_library_fixed(value, precision, size, &length);
        strip_fraction_zeros(text);
        int whole = length - (std::signbit(value) ? 1 : 0) - (precision > 0 ? precision + 1 : 0);
        *carried = whole > (digits > 0 ? digits : 0);
        return text;
    }
    double mantissa = e < DBL_MIN_10_EXP ? (value * 1e20) / std::pow(10.0, e + 20) : value / std::pow(10.0, e);
    if (form == 1) {
        int g = e % 3;
        if (g < 0) g += 3;
        mantissa *= std::pow(10.0, g);
        e -= g;
    }
    double m = std::fabs(mantissa);
    int integer_digits = m >= 100 ? 3 : m >= 10 ? 2 : 1;
    int precision = digits - integer_digits;
    if (precision < 0) precision = 0;
    int length = std::snprintf(nullptr, 0, "%.*f", precision, mantissa);
    int whole = length - (std::signbit(mantissa) ? 1 : 0) - (precision > 0 ? precision + 1 : 0);
    *carried = whole > (form == 1 ? 3 : 1);
    std::string out(size + 1, '\0');
    std::snprintf(size == 0 ? nullptr : &out[0], size, "%.*fE%+d", precision, mantissa, e);
    std::string text(out.c_str());
    strip_mantissa_zeros(text);
    return text;
}

}  // namespace detail

namespace detail {

// The rendering at DIGITS `digits`, cut to `size` bytes. A carry into a new
// leading digit is written as the next exponent up would be (DIGITS 1 and
// up).
inline std::string rendering(double value, int8_t digits, int32_t form, size_t size) {
    int e = (int)std::floor(std::log10(std::fabs(value)));
    bool carried = false;
    std::string text = render(value, e, digits, form, size, &carried);
    if (carried && digits >= 1) text = render(value, e + 1, digits, form, size, &carried);
    return text;
}

}  // namespace detail

// What SAY writes for `value` under DIGITS (as the signed low 8 bits) and
// FORM (0 SCIENTIFIC, 1 ENGINEERING) in a room of `size` bytes: the whole
// rendering when it fits; otherwise the rendering at the largest DIGITS
// setting below that fits; the rendering cut when none does.
inline std::string reference_format(double value, int8_t digits, int32_t form, size_t size) {
    if (size == 0) return "";
    std::string special;
    if (std::isnan(value)) special = "NaN";
    else if (std::isinf(value)) special = value > 0 ? "Infinity" : "-Infinity";
    else if (value == 0) special = "0";
    if (!special.empty()) return special.substr(0, size - 1);
    constexpr size_t ROOMY = 1000;
    for (int fewer = digits; fewer >= 1 || fewer == digits; fewer--) {
        std::string text = detail::rendering(value, (int8_t)fewer, form, ROOMY);
        if (text.size() < size) return text;
    }
    return detail::rendering(value, digits, form, size);
}

}  // namespace quern::testing
