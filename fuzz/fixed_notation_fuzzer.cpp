// libFuzzer target: the core's exact fixed-notation printer must write what
// the C library's "%.*f" writes for the same double, at every number of
// decimals from 0 to 140, both whole and cut to a buffer of the size the
// input names (and never past it), with the whole text's length counted.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/text_out.h"
#include "library/fixed_notation.h"
#include "unit/reference_number_format.h"

namespace {

constexpr size_t WHOLE = 1100;  // holds any double with 140 decimals

void check(double value, int decimals, size_t size) {
    int whole_length = 0;
    std::string expected = quern::testing::c_library_fixed(value, decimals, size, &whole_length);
    char out[WHOLE + 16];
    std::memset(out, 0x5A, sizeof out);
    quern::TextOut text = quern::text_out(out, size);
    quern::write_fixed(text, value, decimals);
    std::string actual = size == 0 ? std::string() : std::string(out);
    if (actual == expected && text.length == (size_t)whole_length && (unsigned char)out[size] == 0x5A) return;
    std::fprintf(stderr, "value %a, %d decimals, size %zu\nC library \"%s\" (%d)\ncore      \"%s\" (%zu)\n", value,
                 decimals, size, expected.c_str(), whole_length, actual.c_str(), text.length);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value)) return 0;
    size_t cut = size > sizeof value ? data[sizeof value] % 120 : 7;
    for (int decimals = 0; decimals <= 140; decimals++) {
        check(value, decimals, WHOLE);
        check(value, decimals, cut);
    }
    return 0;
}
