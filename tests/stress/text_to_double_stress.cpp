// Differential check of text_to_double against the C library's strtod over
// random texts of every shape. Usage: text_to_double_stress SEED COUNT
// Prints each mismatch (bits or end offset) and a summary; exits 1 on any.
// Inputs where the C library's own result is provably wrong are counted apart.

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "unit/text_to_double_test_support.h"
#include "library/text_to_double.h"

namespace {

using quern::testing::bits_of;
using quern::testing::c_library_misrounds_hexadecimal;
using quern::testing::exact_decimal;

std::mt19937_64 random_engine;

uint64_t below(uint64_t limit) { return random_engine() % limit; }
int between(int low, int high) { return low + static_cast<int>(below(static_cast<uint64_t>(high - low + 1))); }
bool one_in(uint64_t n) { return below(n) == 0; }

double double_of(uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A finite double of any exponent, subnormals included.
double random_finite_double() {
    for (;;) {
        double value = double_of(random_engine());
        if (std::isfinite(value)) return value;
    }
}

// A double printed with %.*e, %.*g or %a.
std::string printed(char style, int precision, double value) {
    char text[128];
    if (style == 'a') std::snprintf(text, sizeof text, "%a", value);
    else if (style == 'e') std::snprintf(text, sizeof text, "%.*e", precision, value);
    else std::snprintf(text, sizeof text, "%.*g", precision, value);
    return text;
}

std::string random_digits(int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + below(10));
    return digits;
}

std::string random_sign() {
    switch (below(4)) {
        case 0: return "-";
        case 1: return "+";
        default: return "";
    }
}

// An exponent spread over the whole range, beyond it and far beyond it.
std::string random_exponent(int spread) {
    std::string letter = one_in(2) ? "e" : "E";
    switch (below(8)) {
        case 0: return "";
        case 1: return letter + std::to_string(between(-99999, 99999) * 1000000LL);
        case 2: return letter + random_sign();  // no digits: not part of the number
        default: return letter + (one_in(3) ? "+" : "") + std::to_string(between(-spread, spread));
    }
}

// Digits 1..300 with a point anywhere (or none) and a random exponent.
std::string random_decimal() {
    int count = one_in(2) ? between(1, 25) : between(1, 300);
    std::string digits = random_digits(count);
    if (one_in(3)) digits.insert(0, std::string(between(1, 30), '0'));
    if (!one_in(4)) digits.insert(below(digits.size() + 1), ".");
    return random_sign() + digits + random_exponent(one_in(2) ? 400 : 1200);
}

// Changes one digit, drops a tail or adds digits, as a hand-typed or
// clipped number would.
std::string mutated(std::string text) {
    switch (below(4)) {
        case 0: {  // one digit changed
            for (int tries = 0; tries < 8; ++tries) {
                size_t at = below(text.size());
                if (text[at] >= '0' && text[at] <= '9') {
                    text[at] = static_cast<char>('0' + below(10));
                    break;
                }
            }
            return text;
        }
        case 1:  // cut short
            return text.substr(0, 1 + below(text.size()));
        case 2: {  // a run of digits inserted
            size_t at = below(text.size() + 1);
            return text.insert(at, random_digits(between(1, 40)));
        }
        default: {  // the last mantissa digit moved by one
            size_t at = text.find_first_of("eEpP");
            if (at == std::string::npos) at = text.size();
            while (at > 0 && !(text[at - 1] >= '0' && text[at - 1] <= '9')) --at;
            if (at > 0) text[at - 1] = text[at - 1] == '9' ? '8' : static_cast<char>(text[at - 1] + 1);
            return text;
        }
    }
}

// A random double printed the way programs print them.
std::string printed_double() {
    double value = random_finite_double();
    switch (below(5)) {
        case 0: return printed('g', 17, value);
        case 1: return printed('a', 0, value);
        case 2: return printed('e', 40, value);
        case 3: return printed('e', between(0, 25), value);
        default: return printed('g', between(1, 20), value);
    }
}

// A subnormal or a number near the bottom of the normal range.
std::string small_number() {
    uint64_t bits = below(1ULL << 53);  // subnormals and the first normal binade
    double value = double_of(bits);
    if (one_in(2)) return printed('e', between(0, 30), value);
    return random_digits(1) + "." + random_digits(between(0, 40)) + "e-" + std::to_string(between(300, 330));
}

// Exactly on a midpoint between two doubles, or a hair off it.
std::string near_midpoint() {
    double value = std::fabs(random_finite_double());
    if (one_in(3)) value = double_of(below(1ULL << 53));  // subnormal or first binade
    uint64_t bits = bits_of(value);
    int biased = static_cast<int>(bits >> 52);
    uint64_t mantissa = bits & ((1ULL << 52) - 1);
    int exponent = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0) mantissa |= 1ULL << 52;
    std::string exact = exact_decimal(2 * mantissa + 1, exponent - 1);
    size_t digits_end = exact.find('e');
    std::string digits = exact.substr(0, digits_end);
    std::string power = digits_end == std::string::npos ? "" : exact.substr(digits_end);
    switch (below(5)) {
        case 0: return exact;
        case 1: return digits + "." + std::string(below(900), '0') + "1" + power;  // a hair above
        case 2: {  // cut short: the first digits only, at the same scale
            long kept = 1 + static_cast<long>(below(digits.size()));
            long scale = (power.empty() ? 0 : std::stol(power.substr(1))) + static_cast<long>(digits.size()) - kept;
            return digits.substr(0, static_cast<size_t>(kept)) + "e" + std::to_string(scale);
        }
        case 3: {  // a hair below: one unit less in the last digit, then nines
            size_t last = digits.find_last_not_of('0');
            digits[last] = static_cast<char>(digits[last] - 1);
            for (size_t i = last + 1; i < digits.size(); ++i) digits[i] = '9';
            return digits + "." + std::string(below(900), '9') + power;
        }
        default: return mutated(exact);
    }
}

// A hexadecimal number with any number of digits, a point and a p exponent.
std::string random_hexadecimal() {
    static const char hex[] = "0123456789abcdefABCDEF";
    std::string digits;
    int count = one_in(2) ? between(1, 16) : between(1, 60);
    for (int i = 0; i < count; ++i) digits += hex[below(22)];
    if (one_in(2)) digits.insert(0, std::string(between(1, 20), '0'));
    if (one_in(2)) digits.insert(below(digits.size() + 1), ".");
    std::string text = random_sign() + (one_in(2) ? "0x" : "0X") + digits;
    if (!one_in(5)) {
        text += one_in(2) ? 'p' : 'P';
        text += std::to_string(between(-1300, 1300));
    }
    return text;
}

// Short texts from the characters numbers are made of: partial forms, words.
std::string random_junk() {
    static const char alphabet[] = " \t\n+-.0123456789eEpPxXaAbfFnNiItTyY()_";
    std::string text;
    int length = between(0, 12);
    for (int i = 0; i < length; ++i) text += alphabet[below(sizeof alphabet - 1)];
    return text;
}

std::string random_text() {
    std::string text;
    switch (below(10)) {
        case 0: case 1: text = random_decimal(); break;
        case 2: text = printed_double(); break;
        case 3: text = mutated(printed_double()); break;
        case 4: case 5: text = near_midpoint(); break;
        case 6: text = small_number(); break;
        case 7: text = one_in(2) ? random_hexadecimal() : mutated(printed('a', 0, random_finite_double())); break;
        case 8: text = random_junk(); break;
        default: {  // large numbers around the top of the range
            text = random_digits(1) + "." + random_digits(between(0, 30)) + "e" + std::to_string(between(290, 330));
            break;
        }
    }
    if (one_in(20)) text.insert(0, std::string(between(1, 3), " \t\n\v\f\r"[below(6)]));
    if (one_in(10)) text += random_junk();
    return text;
}

void print_escaped(const std::string& text) {
    for (char c : text) {
        if (c >= ' ' && c <= '~') std::putchar(c);
        else std::printf("\\x%02x", static_cast<unsigned char>(c));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SEED COUNT\n", argv[0]);
        return 2;
    }
    const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const uint64_t count = std::strtoull(argv[2], nullptr, 10);
    random_engine.seed(seed);
    uint64_t mismatches = 0;
    uint64_t library_faults = 0;
    for (uint64_t i = 0; i < count; ++i) {
        const std::string text = random_text();
        char* library_end = nullptr;
        const double expected = std::strtod(text.c_str(), &library_end);
        const char* end = nullptr;
        const double actual = quern::text_to_double(text.c_str(), &end);
        bool same_value = std::isnan(expected)
                              ? std::isnan(actual) && std::signbit(actual) == std::signbit(expected)
                              : bits_of(actual) == bits_of(expected);
        if (same_value && end == library_end) continue;
        if (end == library_end && c_library_misrounds_hexadecimal(text, expected, actual)) {
            if (++library_faults <= 5) {
                std::printf("C LIBRARY MISROUNDS #%" PRIu64 " text \"", i);
                print_escaped(text);
                std::printf("\": got %016" PRIx64 " (correct), strtod %016" PRIx64 "\n", bits_of(actual), bits_of(expected));
            }
            continue;
        }
        if (++mismatches <= 20) {
            std::printf("MISMATCH #%" PRIu64 " text \"", i);
            print_escaped(text);
            std::printf("\": got %016" PRIx64 " end %td, strtod %016" PRIx64 " end %td\n", bits_of(actual),
                        end - text.c_str(), bits_of(expected), library_end - text.c_str());
        }
    }
    std::printf("seed %" PRIu64 ": %" PRIu64 " inputs checked, %" PRIu64 " mismatches, %" PRIu64
                " hexadecimal inputs the C library misrounds\n",
                seed, count, mismatches, library_faults);
    return mismatches == 0 ? 0 : 1;
}
