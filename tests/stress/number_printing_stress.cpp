// Differential check of the core's number printing against the C library's
// "%.*f" over random doubles of every kind: write_fixed at every number of
// decimals from 0 to 140 and every cut, and format_number under every DIGITS
// setting and both FORMs against the same rules worked out with snprintf.
// Usage: number_printing_stress SEED COUNT. Prints each mismatch and a
// summary; exits 1 on any.

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "base/text_out.h"
#include "library/fixed_notation.h"
#include "library/number_format.h"
#include "unit/reference_number_format.h"

namespace {

std::mt19937_64 random_engine;

uint64_t below(uint64_t limit) { return random_engine() % limit; }
int between(int low, int high) { return low + static_cast<int>(below(static_cast<uint64_t>(high - low + 1))); }

double double_of(uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double with_random_sign(double value) { return below(2) ? -value : value; }

// A double of one of the kinds printing gets wrong first: any binade with
// the same weight, subnormals, exact ties at some number of decimals, runs
// of nines just under a power of ten, and values at a rounding border.
double random_double(int* tie_decimals) {
    *tie_decimals = -1;
    switch (below(6)) {
        case 0: {  // every binade alike
            uint64_t exponent = below(2047);
            return with_random_sign(double_of((exponent << 52) | (random_engine() & ((1ull << 52) - 1))));
        }
        case 1:  // subnormal
            return with_random_sign(double_of(random_engine() & ((1ull << 52) - 1)));
        case 2: {  // an odd multiple of 2^-n: a tie at n - 1 decimals
            int n = between(1, 60);
            double value = std::ldexp((double)(random_engine() >> between(11, 63) | 1), -n);
            *tie_decimals = n - 1;
            return with_random_sign(value);
        }
        case 3: {  // nines under a power of ten
            double power = std::pow(10.0, between(-30, 40));
            double value = power - power * std::pow(10.0, -between(1, 18));
            for (int steps = between(0, 3); steps > 0; steps--) value = std::nextafter(value, 0.0);
            return with_random_sign(value);
        }
        case 4: {  // d nines and a half at some scale: a rounding border
            double nines = std::pow(10.0, between(1, 17)) - 0.5;
            return with_random_sign(nines * std::pow(10.0, between(-25, 25)));
        }
        default:  // any bits that make a finite double
            for (;;) {
                double value = double_of(random_engine());
                if (std::isfinite(value)) return value;
            }
    }
}

int mismatches = 0;

void report(const char* what, double value, int setting, int form, size_t size, const std::string& expected,
            const std::string& actual) {
    if (++mismatches > 20) return;
    std::printf("MISMATCH %s: value %.17g (%a), %d, form %d, size %zu\n  expected \"%s\"\n  actual   \"%s\"\n", what,
                value, value, setting, form, size, expected.c_str(), actual.c_str());
}

void check_fixed(double value, int decimals, size_t size) {
    int whole_length = 0;
    std::string expected = quern::testing::c_library_fixed(value, decimals, size, &whole_length);
    char out[1200];
    std::memset(out, 0x5A, sizeof out);
    quern::TextOut text = quern::text_out(out, size);
    quern::write_fixed(text, value, decimals);
    bool guard_intact = size >= sizeof out || (unsigned char)out[size] == 0x5A;
    std::string actual = size == 0 ? std::string() : std::string(out);
    if (actual != expected || text.length != (size_t)whole_length || !guard_intact)
        report("write_fixed", value, decimals, 0, size, expected, actual);
}

void check_format(double value, int digits, int32_t form, size_t size) {
    std::string expected = quern::testing::reference_format(value, (int8_t)digits, form, size);
    char out[128];
    std::memset(out, 0x5A, sizeof out);
    quern::format_number(value, out, size, (int8_t)digits, form);
    std::string actual = size == 0 ? std::string() : std::string(out);
    if (actual != expected || (size < sizeof out && (unsigned char)out[size] != 0x5A))
        report("format_number", value, digits, form, size, expected, actual);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: number_printing_stress SEED COUNT\n");
        return 2;
    }
    random_engine.seed(std::strtoull(argv[1], nullptr, 10));
    long count = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < count; i++) {
        int tie_decimals;
        double value = random_double(&tie_decimals);
        int decimals = tie_decimals >= 0 && below(2) ? tie_decimals : between(0, 140);
        check_fixed(value, decimals, 1200 - 1);
        check_fixed(value, decimals, below(2) ? 100 : below(40));
        // Most settings that matter lie from 1 to 20; every one is reached.
        int digits = below(2) ? between(1, 20) : between(-128, 127);
        int32_t form = (int32_t)below(2);
        check_format(value, digits, form, 100);
        check_format(value, digits, form, below(30));
    }
    std::printf("number printing: %ld values, %d mismatches\n", count, mismatches);
    return mismatches == 0 ? 0 : 1;
}
