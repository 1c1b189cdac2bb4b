#pragma once

// Test support for text_to_double: exact decimal texts of rounding
// boundaries, and the check that tells a C library fault from ours.

#include <cctype>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace quern::testing {

inline uint64_t bits_of(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A whole number in base 10^9, least significant part first.
class BigWhole {
public:
    explicit BigWhole(uint64_t value) {
        do {
            parts_.push_back(static_cast<uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void multiply(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& part : parts_) {
            uint64_t product = uint64_t{part} * factor + carry;
            part = static_cast<uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            parts_.push_back(static_cast<uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    std::string digits() const {
        std::string text = std::to_string(parts_.back());
        char part[16];
        for (size_t i = parts_.size() - 1; i-- > 0;) {
            std::snprintf(part, sizeof part, "%09u", static_cast<unsigned>(parts_[i]));
            text += part;
        }
        return text;
    }

private:
    static constexpr uint32_t kBase = 1000000000;
    std::vector<uint32_t> parts_;
};

// mantissa * 2^exponent written exactly: "<digits>" or "<digits>e-<n>".
inline std::string exact_decimal(uint64_t mantissa, int exponent) {
    BigWhole number(mantissa);
    for (int i = 0; i < exponent; i += 16) number.multiply(1U << (exponent - i < 16 ? exponent - i : 16));
    if (exponent >= 0) return number.digits();
    // m * 2^-n = m * 5^n / 10^n
    for (int n = -exponent; n > 0; n -= 13) {
        uint32_t power = 1;
        for (int i = 0; i < (n < 13 ? n : 13); ++i) power *= 5;
        number.multiply(power);
    }
    return number.digits() + "e-" + std::to_string(-exponent);
}

// glibc (2.36 at least) rounds some hexadecimal subnormals one unit too low,
// e.g. 0x2.6283514736969p-1026. A hexadecimal text of at most 16 significant
// digits is exact in a long double (64-bit mantissa); one hardware rounding of
// that to double is the correct result. True when the library's answer is not
// that result and ours is.
static_assert(LDBL_MANT_DIG >= 64, "needs the x87 long double");
inline bool c_library_misrounds_hexadecimal(const std::string& text, double library_value, double our_value) {
    size_t at = text.find_first_not_of(" \t\n\v\f\r+-");
    if (at == std::string::npos || (text.compare(at, 2, "0x") != 0 && text.compare(at, 2, "0X") != 0)) return false;
    int first = -1, last = -1, position = 0;
    for (size_t i = at + 2; i < text.size() && (std::isxdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
        if (text[i] == '.') continue;
        if (text[i] != '0') {
            if (first < 0) first = position;
            last = position;
        }
        ++position;
    }
    if (first < 0 || last - first >= 16) return false;
    const double exact = static_cast<double>(std::strtold(text.c_str(), nullptr));
    return bits_of(exact) != bits_of(library_value) && bits_of(exact) == bits_of(our_value);
}

}  // namespace quern::testing
