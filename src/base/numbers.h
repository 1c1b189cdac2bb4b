// Powers of two that the arithmetic, the built-ins and number printing test
// against, each named for the one thing it means.
#pragma once

namespace quern {

// From 2^52 on every double is a whole number (its spacing is 1 or more).
constexpr double ALL_DOUBLES_WHOLE_FROM = 4503599627370496.0;  // 2^52

// Whole magnitudes below these fit a 32-bit integer, signed and unsigned.
constexpr double INT32_MAGNITUDE_LIMIT = 2147483648.0;   // 2^31
constexpr double UINT32_MAGNITUDE_LIMIT = 4294967296.0;  // 2^32

}  // namespace quern
