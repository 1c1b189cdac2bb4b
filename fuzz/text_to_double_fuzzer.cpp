// libFuzzer target: text_to_double must agree with the C library's strtod on
// any text, in bits (a NaN: NaN-ness and sign) and in where the number ends,
// except where the library's own hexadecimal rounding is provably wrong.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "library/text_to_double.h"
#include "unit/text_to_double_test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using quern::testing::bits_of;
    const std::string text(reinterpret_cast<const char*>(data), size);  // ends at the first NUL
    char* library_end = nullptr;
    const double expected = std::strtod(text.c_str(), &library_end);
    const char* end = nullptr;
    const double actual = quern::text_to_double(text.c_str(), &end);
    const bool same_value = std::isnan(expected) ? std::isnan(actual) && std::signbit(actual) == std::signbit(expected)
                                                 : bits_of(actual) == bits_of(expected);
    if (end != library_end) std::abort();
    if (!same_value && !quern::testing::c_library_misrounds_hexadecimal(text, expected, actual)) std::abort();
    return 0;
}
