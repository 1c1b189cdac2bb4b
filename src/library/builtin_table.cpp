#include <cmath>

#include "base/numbers.h"
#include "library/builtins.h"

namespace quern {

namespace {

#define QUERN_TABLE_ROW(name, handler) {#name, handler},
const BuiltinFunction builtin_table[BUILTIN_COUNT] = {QUERN_BUILTIN_FUNCTIONS(QUERN_TABLE_ROW)};
#undef QUERN_TABLE_ROW

// The powers of ten a rounding scales by, each exact as a double: no
// library power function (whose speed and last bit vary by C library) is
// called.
constexpr double POWERS_OF_TEN[17] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                      1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

}  // namespace

const BuiltinFunction& builtin_at(unsigned row) { return builtin_table[row]; }

double round_places(double x, uint8_t places) {
    double s = POWERS_OF_TEN[places > 16 ? 16 : places];
    double scaled = fabs(x) * s;
    // Past the largest doubles the scaled value overflows; such an x is
    // already whole, so it is its own rounding.
    if (!std::isfinite(scaled) && std::isfinite(x)) return x;
    // From 2^52 on every double is whole. Below it the half is compared with
    // the exact fraction rather than added: adding it could round up a
    // fraction just under one half, or an odd whole value to the next even one.
    double t = scaled;
    if (scaled < ALL_DOUBLES_WHOLE_FROM) {
        t = floor(scaled);
        if (scaled - t >= 0.5) t += 1;
    }
    return copysign(t / s, x);
}

}  // namespace quern
