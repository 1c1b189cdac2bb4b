// Rendering a number as text under NUMERIC DIGITS and NUMERIC FORM.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quern {

constexpr int32_t FORM_SCIENTIFIC = 0;
constexpr int32_t FORM_ENGINEERING = 1;
constexpr uint8_t DEFAULT_DIGITS = 9;

// The output settings of a run. Only NUMERIC writes them and only SAY reads
// them: arithmetic never depends on them.
struct NumericSettings {
    uint8_t digits;  // low 8 bits of the NUMERIC DIGITS value, read as signed
    int32_t form;
};

constexpr NumericSettings DEFAULT_NUMERIC_SETTINGS = {DEFAULT_DIGITS, FORM_SCIENTIFIC};

// Writes the rendering into out: at most size - 1 characters and a NUL. A
// rendering longer than that (at a large DIGITS setting, or in a small
// room) is made as at the largest DIGITS setting, at most the one given,
// whose rendering fits, so that no digit before the point and no part of
// the exponent is ever lost; only when no setting fits (a room of a few
// characters) is the text cut. It never overflows.
void format_number(double value, char* out, size_t size, int8_t digits, int32_t form);

}  // namespace quern
