// Renders one arbitrary double under every DIGITS setting (-128..127) and
// both FORMs and checks the rendering against the formatter's rules:
// - nothing is written past the buffer, whatever its size (guard bytes), and
//   the text is terminated within it; a 100-byte buffer holds at most 99;
// - a rendering that fits its room is the whole one; one that does not is
//   made at the largest DIGITS that fits, and in the 100-byte room follows
//   the rules below as a whole rendering does;
// - the whole rendering is NaN, Infinity, -Infinity, 0, or a sign, digits,
//   at most one point and at most one exponent E+n or E-n, ENGINEERING
//   exponents being multiples of three;
// - it carries no more significant digits than DIGITS allows (at least one,
//   and up to three for an ENGINEERING mantissa), has the value's sign, and
//   for DIGITS 1 and up reads back within the rounding DIGITS allows;
// - it is byte for byte what the same rules worked out with the C library's
//   "%.*f" give, in every room.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "base/config.h"
#include "library/number_format.h"
#include "unit/reference_number_format.h"

namespace {

constexpr size_t GUARD = 32;
constexpr unsigned char GUARD_BYTE = 0xA5;
constexpr size_t WHOLE_SIZE = 1024;  // holds any rendering uncut

// What is being checked, for the report of a failed rule.
struct Case {
    double value;
    int digits;
    int32_t form;
    size_t size;
} current;

#define check(condition) require((condition), #condition, __LINE__)

void require(bool condition, const char* rule, int line) {
    if (condition) return;
    fprintf(stderr, "rule broken (line %d): %s\nvalue %.17g (%a), DIGITS %d, FORM %d, buffer %zu\n", line, rule,
            current.value, current.value, current.digits, (int)current.form, current.size);
    abort();
}

// Renders into `size` bytes followed by guard bytes and checks both.
void render_guarded(double value, int8_t digits, int32_t form, size_t size, char* text) {
    current = {value, digits, form, size};
    unsigned char area[WHOLE_SIZE + GUARD];
    memset(area, GUARD_BYTE, sizeof area);
    quern::format_number(value, reinterpret_cast<char*>(area), size, digits, form);
    for (size_t i = size; i < size + GUARD; i++) check(area[i] == GUARD_BYTE);
    if (size == 0) {
        text[0] = '\0';
        return;
    }
    size_t length = strnlen(reinterpret_cast<char*>(area), size);
    check(length < size);
    memcpy(text, area, length + 1);
}

void check_whole(double value, int digits, int32_t form, const char* text) {
    current = {value, digits, form, WHOLE_SIZE};
    if (std::isnan(value)) return check(strcmp(text, "NaN") == 0);
    if (std::isinf(value)) return check(strcmp(text, value > 0 ? "Infinity" : "-Infinity") == 0);
    if (value == 0) return check(strcmp(text, "0") == 0);

    const char* at = text;
    check((*at == '-') == (value < 0));
    if (*at == '-') at++;

    int significant = 0, pending_zeros = 0, integer_digits = 0;
    bool seen_point = false, seen_nonzero = false;
    for (; *at && *at != 'E'; at++) {
        if (*at == '.') {
            check(!seen_point);
            seen_point = true;
            continue;
        }
        check(*at >= '0' && *at <= '9');
        if (!seen_point) integer_digits++;
        if (*at != '0') {
            significant += pending_zeros + 1;
            pending_zeros = 0;
            seen_nonzero = true;
        } else if (seen_nonzero) {
            pending_zeros++;
        }
    }
    check(integer_digits >= 1);
    // Stripping leaves no bare point and no zero closing a fraction.
    check(at[-1] != '.');
    if (seen_point) check(at[-1] != '0');

    bool exponential = *at == 'E';
    // In plain notation a carry never shows more whole digits than DIGITS.
    if (!exponential && digits >= 1) check(integer_digits <= digits);
    if (exponential) {
        at++;
        check(*at == '+' || *at == '-');
        const char* exponent_digits = at + 1;
        check(*exponent_digits != '\0');
        for (const char* d = exponent_digits; *d; d++) check(*d >= '0' && *d <= '9');
        check(exponent_digits[0] != '0' || exponent_digits[1] == '\0');  // no leading zeros
        if (form == quern::FORM_ENGINEERING) check(strtol(at, nullptr, 10) % 3 == 0);
        // A carry moves the exponent up, except at DIGITS 0 and below.
        check(integer_digits <= (digits >= 1 ? (form == quern::FORM_ENGINEERING ? 3 : 1) : 4));
    }
    int allowed = digits;
    int floor_digits = exponential && form == quern::FORM_ENGINEERING ? 3 : 1;
    if (allowed < floor_digits) allowed = floor_digits;
    check(significant <= allowed);

    if (digits >= 1) {
        long double back = strtold(text, nullptr);
        long double error = fabsl(back - (long double)value) / fabsl((long double)value);
        long double tolerance = powl(10.0L, 1 - digits);
        if (tolerance < 1e-14L) tolerance = 1e-14L;
        check(error <= tolerance);
    }
}

void check_setting(double value, int8_t digits, int32_t form, size_t cut_size) {
    char whole[WHOLE_SIZE], part[WHOLE_SIZE];
    render_guarded(value, digits, form, WHOLE_SIZE, whole);
    check_whole(value, digits, form, whole);
    check(quern::testing::reference_format(value, digits, form, WHOLE_SIZE) == whole);

    size_t sizes[2] = {(size_t)quern::NUMBER_TEXT_SIZE, cut_size};
    for (size_t size : sizes) {
        render_guarded(value, digits, form, size, part);
        check(quern::testing::reference_format(value, digits, form, size) == part);
        // A rendering that fits the room is the whole one; one that does
        // not is made at fewer digits (the reference above), and in the
        // number room a setting that fits is always found: nothing is cut.
        if (strlen(whole) < size) check(strcmp(part, whole) == 0);
        if (size == (size_t)quern::NUMBER_TEXT_SIZE && digits >= 1) check_whole(value, digits, form, part);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    memcpy(&value, data, sizeof value);
    size_t cut_size = size > sizeof value ? data[sizeof value] % (size_t)(quern::NUMBER_TEXT_SIZE + 1) : 7;
    for (int digits = -128; digits <= 127; digits++)
        for (int32_t form : {quern::FORM_SCIENTIFIC, quern::FORM_ENGINEERING})
            check_setting(value, (int8_t)digits, form, cut_size);
    return 0;
}
