// A double written with a given number of decimals, exactly: the binary
// value's full decimal expansion rounded to nearest at the last decimal, an
// exact tie going to the even digit. The text is the one a correctly
// rounding C library's "%.*f" gives, made with no heap, no locale and no
// state kept between calls.
#pragma once

#include "base/text_out.h"

namespace quern {

// The most decimals write_fixed takes; more are written as this many.
constexpr int FIXED_MAX_DECIMALS = 160;

// Puts `value` (finite; a negative value, negative zero included, starts
// with '-') with `decimals` digits after the point, and no point when
// decimals is 0. The text is cut at the buffer's end like any other put;
// text.length counts the whole of it. Its stack is the same whatever the
// value: one 144-byte big number and a few small frames, some 330 bytes on
// a Cortex-M0.
void write_fixed(TextOut& text, double value, int decimals);

}  // namespace quern
