#pragma once

namespace quern {

// Converts the number at the start of `text` to the nearest double (ties to
// even), exactly as the C library's strtod does in the C locale: leading
// white space, an optional sign, then a decimal number with optional point
// and exponent, a hexadecimal number (0x, optional point, optional binary
// exponent p), "inf", "infinity" or "nan" with an optional "(chars)" in any
// case. When `end` is not null it receives the first character after the
// number, or `text` itself when nothing converts (the result is then 0).
// A NaN comes back quiet, with the sign given and no payload. errno is
// left alone. Uses no allocation and under 600 bytes of stack (Cortex-M).
double text_to_double(const char* text, const char** end);

}  // namespace quern
