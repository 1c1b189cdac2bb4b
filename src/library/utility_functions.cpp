// ABS, SIGN, TRUNC, MAX, MIN, PI, the bit functions, RANDOM, FUZZ and
// FORMAT. Unlike the mathematical functions they do not round, except PI
// and FORMAT.
#include <cmath>
#include <cstdint>

#include "base/numbers.h"
#include "library/builtins.h"

namespace quern {

namespace {

// Whole numbers are tested, not rounded; NaN never is one.
bool is_whole(double x) { return !std::isnan(x) && (fabs(x) >= ALL_DOUBLES_WHOLE_FROM || floor(x) == x); }

bool is_bit_operand(double x) { return is_whole(x) && x >= 0 && x < UINT32_MAGNITUDE_LIMIT; }

double truncate_whole(double x) { return fabs(x) < ALL_DOUBLES_WHOLE_FROM ? trunc(x) : x; }

enum class BitOp { AND, OR, XOR };

bool combine_bits(const double* args, int count, double* result, BitOp op) {
    *result = NAN;
    if (count < 1) return false;
    // Every operand is checked before any is converted, so each conversion
    // to 32 bits is exact.
    for (int i = 0; i < count; i++)
        if (!is_bit_operand(args[i])) return false;
    uint32_t bits = (uint32_t)args[0];
    for (int i = 1; i < count; i++) {
        uint32_t next = (uint32_t)args[i];
        if (op == BitOp::AND) bits &= next;
        else if (op == BitOp::OR) bits |= next;
        else bits ^= next;
    }
    *result = bits;
    return true;
}

// The places argument of TRUNC and FORMAT: 0 to 16; NaN passes this test.
bool places_out_of_range(double n) { return n < 0 || n > 16; }

}  // namespace

bool builtin_abs(const double* args, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count != 1) return false;
    *result = fabs(args[0]);
    return true;
}

bool builtin_sign(const double* args, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count != 1) return false;
    double x = args[0];
    *result = x > 0 ? 1 : x < 0 ? -1 : 0;
    return true;
}

bool builtin_trunc(const double* args, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count != 1 && count != 2) return false;
    double x = args[0];
    if (count == 1) {
        *result = truncate_whole(x);
        return true;
    }
    double n = args[1];
    if (places_out_of_range(n)) return false;
    double s = pow(10.0, n);
    double p = x * s;
    // A finite x so large that scaling overflows is already whole.
    if (std::isinf(p) && std::isfinite(x)) {
        *result = x;
        return true;
    }
    *result = truncate_whole(p) / s;
    return true;
}

bool builtin_max(const double* args, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count < 1) return false;
    double best = args[0];
    for (int i = 1; i < count; i++)
        if (args[i] > best) best = args[i];
    *result = best;
    return true;
}

bool builtin_min(const double* args, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count < 1) return false;
    double best = args[0];
    for (int i = 1; i < count; i++)
        if (args[i] < best) best = args[i];
    *result = best;
    return true;
}

bool builtin_pi(const double*, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count != 0) return false;
    *result = round_places(3.141592653589793, MATH_PLACES);
    return true;
}

bool builtin_bitand(const double* args, int count, double* result, BuiltinState&) {
    return combine_bits(args, count, result, BitOp::AND);
}
bool builtin_bitor(const double* args, int count, double* result, BuiltinState&) {
    return combine_bits(args, count, result, BitOp::OR);
}
bool builtin_bitxor(const double* args, int count, double* result, BuiltinState&) {
    return combine_bits(args, count, result, BitOp::XOR);
}

bool builtin_random(const double* args, int count, double* result, BuiltinState& state) {
    *result = NAN;
    if (count != 1 && count != 2) return false;
    double low = count == 2 ? args[0] : 0;
    double high = count == 2 ? args[1] : args[0];
    if (!is_whole(low) || !is_whole(high) || high < low) return false;
    // A span that does not fit 32 bits (an infinite bound included) has no
    // usable divisor. What passes is a whole number from 1 to 2^32 - 1, so
    // its conversion is exact and the divisor is never zero.
    double span = high - low + 1;
    if (!(span < UINT32_MAGNITUDE_LIMIT)) return false;
    uint32_t r = next_random(state.random);
    *result = (double)(r % (uint32_t)span) + low;
    return true;
}

bool builtin_fuzz(const double*, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count != 0) return false;
    *result = 0;
    return true;
}

bool builtin_format(const double* args, int count, double* result, BuiltinState&) {
    *result = NAN;
    if (count != 1 && count != 2) return false;
    if (count == 1) {
        *result = args[0];
        return true;
    }
    double n = args[1];
    // Checked first: n is from 0 to 16 when it is converted.
    if (std::isnan(n) || places_out_of_range(n)) return false;
    *result = round_places(args[0], (uint8_t)trunc(n));
    return true;
}

}  // namespace quern
