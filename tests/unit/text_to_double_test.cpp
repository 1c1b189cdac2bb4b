// Unit tests of text_to_double: every case must give the bits and the end
// offset that the C library's strtod gives for the same text.

#include "library/text_to_double.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "text_to_double_test_support.h"

namespace quern {
namespace {

using testing::bits_of;
using testing::exact_decimal;

// Compares with strtod: the same end offset and the same bits; a NaN only
// needs to be a NaN of the same sign (the C library may fill in a payload).
void expect_same_as_c_library(const std::string& text) {
    // Both parsers are given the same unmodified string, so the two end pointers can be compared
    // as offsets from one start.
    char* library_end = nullptr;
    const double expected = std::strtod(text.c_str(), &library_end);
    const char* end = nullptr;
    const double actual = text_to_double(text.c_str(), &end);
    SCOPED_TRACE("text: \"" + text + "\"");
    EXPECT_EQ(end - text.c_str(), library_end - text.c_str());
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual));
        EXPECT_EQ(std::signbit(actual), std::signbit(expected));
        // The mask keeps the eleven exponent bits and the top mantissa bit. All of them must be
        // set for a quiet NaN, while the sign, checked just before, and the payload are left out.
        EXPECT_EQ(bits_of(actual) & 0x7FF8000000000000ULL, 0x7FF8000000000000ULL) << "quiet NaN";
    } else {
        // Comparing bits instead of doubles tells -0 from +0, which == would treat as equal, and
        // accepts no error in the last place.
        EXPECT_EQ(bits_of(actual), bits_of(expected)) << actual << " vs " << expected;
    }
}

TEST(TextToDouble, DecimalCasesMatchTheCLibrary) {
    // Several of these sit on or beside a tie, which goes to the even mantissa. 9007199254740993
    // is 2^53 + 1, halfway between 2^53 and 2^53 + 2, and gives 2^53; 9007199254740995 gives 2^53
    // + 4. 2.4703282292062327e-324 lies just under half the smallest subnormal and gives zero,
    // while the same text ending in 8 gives the smallest subnormal. The texts with 400 zeros need
    // the digit count and the exponent to cancel: a 1 with 400 zeros and e-400 is 1, not an
    // overflow. A zero stays a zero, sign included, however large its exponent.
    const std::vector<std::string> cases = {
        "0", "-0", "+0", "0.0e-5", "-0e99999999999", "000", "1", "-1", "1.5", "0.1", "123.456e-7",
        "9007199254740992", "9007199254740993", "9007199254740995", "18014398509481986",
        "1e23", "8.533e+68", "4.1006e-184", "9.998e+307", "9.9538452227e-280", "6.47660115e-260",
        "7.4e+47", "5.92e+48", "7.35e+66", "8.32116e+55", "3.0540412e5", "1.448997445238699",
        "2.2250738585072012e-308", "2.2250738585072011e-308", "2.2250738585072014e-308",
        "2.225073858507201136057409796709131975934819546351645648e-308",
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308",
        "179769313486231580793728971405301e276", "179769313486231580793728971405302e276",
        "4.9406564584124654e-324", "2.4703282292062328e-324", "2.4703282292062327e-324",
        "7.4109846876186982e-324", "1e-324", "5e-324", "3e-324", "1e-400", "1e400",
        "1e999999999999", "1e-99999999999", "0e99999999999", "-1e999999999999",
        "1e308", "1e309", "1e-308", "1e-323", "9.99e-325", "1.0e+000000000000000000000000001",
        "123456789012345678901234567890", "0.000000000000000000000000000000000000000001234",
        "   \t\n\v\f\r1", " +1.25e+2", "-.5", "5.", "0.e5", "1.e3", "00001.00000e-0000",
        std::string(300, '9'), "0." + std::string(300, '0') + "1e300",
        "1" + std::string(400, '0') + "e-400", "0." + std::string(400, '0') + "1e400",
        "1." + std::string(1000, '0') + "1", "9." + std::string(1000, '9') + "e308",
        "4." + std::string(800, '9') + "e-324",
    };
    for (const std::string& text : cases) expect_same_as_c_library(text);
}

TEST(TextToDouble, HexadecimalCasesMatchTheCLibrary) {
    // A normal double holds 13 hexadecimal digits after the point, so a 14th digit of 8 is exactly
    // half a unit. 0x1.00000000000008p0 therefore ties down to 1, but a lone 1 much further right
    // breaks the tie upwards. In the subnormals, 0x1p-1075 ties to zero and 0x1.8p-1074, one and a
    // half units, ties to two. At the top, 0x1.fffffffffffff8p1023 ties to infinity, and slightly
    // less gives the largest finite value.
    const std::vector<std::string> cases = {
        "0x1p-1074", "0x1p-1075", "0x1.0000000000001p-1075", "0x3p-1076", "0x1.8p-1074",
        "0x0.fffffffffffff8p-1022", "0x0.fffffffffffffp-1022", "0x1.fffffffffffff8p1023",
        "0x1.fffffffffffff7ffffp1023", "0x1.fffffffffffffp1023", "0x1p1024",
        "0x1.00000000000008p0", "0x1.00000000000018p0", "0x1.000000000000080000000001p0",
        "0x1.00000000000007ffffffffffp0", "0X1P+3", "0xAbC.dEfP-2", "0x.8", "-0x.8p1",
        "0x0p99999999", "0x1p99999999999", "-0x1p-99999999999", "0x00000000000000000000001p0",
        "0x123456789abcdef0123456789p0", "0x123456789abcdef0123456789p-1100",
        "0x.000000000000000000000000000001p120", "0x1" + std::string(300, '0') + "p-1200",
        "0x" + std::string(300, 'f') + "p-2000",
    };
    for (const std::string& text : cases) expect_same_as_c_library(text);
}

// glibc (2.36 at least) rounds some hexadecimal subnormals one unit too low;
// these must come out correctly rounded. The expected bits agree with an
// exact long double (64-bit mantissa) rounded once by the hardware.
TEST(TextToDouble, HexadecimalSubnormalsRoundCorrectlyWhereGlibcDoesNot) {
    struct Case {
        const char* text;
        uint64_t bits;
    };
    // In units of 2^-1074 the first text is 0x2628351473696.9; the remaining 9/16 is more than
    // half, so the result ends in 97 and not 96.
    const Case cases[] = {
        {"0x2.6283514736969p-1026", 0x0002628351473697ULL},
        {"0XE.32a07fD63A20Cp-1026", 0x000e32a07fd63a21ULL},
        {"0x2e349767a627f5p-1077", 0x0005c692ecf4c4ffULL},
        {"0x173620f24405418p-1079", 0x000b9b10792202a1ULL},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        EXPECT_EQ(bits_of(text_to_double(c.text, &end)), c.bits) << c.text;
        EXPECT_EQ(end, c.text + std::strlen(c.text));
        // Checks the table itself. These texts have few enough digits for strtold to hold them
        // exactly, so the cast to double is the only rounding; the support header's static_assert
        // guarantees the 64-bit mantissa this needs.
        EXPECT_EQ(bits_of(static_cast<double>(std::strtold(c.text, nullptr))), c.bits) << c.text;
    }
}

TEST(TextToDouble, InfinityAndNanMatchTheCLibrary) {
    // An incomplete long form falls back to the short one: "infinit" stops after "inf", and "nan("
    // or "nan(ab c)" stops after "nan", because the bracket counts only when it closes after
    // letters, digits and underscores.
    const std::vector<std::string> cases = {
        "inf", "INF", "-Inf", "+iNf", "infinity", "InFiNiTy", "-infinity", "infinit", "infin",
        "infinityx", "nan", "NAN", "-nan", "+NaN", "nan()", "nan(ab_1)", "nan(", "nan(ab c)",
        "nan(0x1)", "nan(-)", "nanx", "nan(_)", " -nan(123)",
    };
    for (const std::string& text : cases) expect_same_as_c_library(text);
}

// Partial forms: where the number stops (independently of the C library as
// well as against it).
TEST(TextToDouble, PartialFormsEndWhereTheNumberEnds) {
    struct Case {
        const char* text;
        long end;
    };
    // An exponent mark without digits is given back, so "1e+" ends at 1. A hexadecimal prefix
    // without digits leaves only its zero, so "0x.p1" ends at 1 too. "1,5" ends at the comma
    // because a program starts in the "C" locale, whose decimal point is a dot; strtod would
    // follow another locale if one were set.
    const Case cases[] = {
        {"1e", 1}, {"1e+", 1}, {"1e-", 1}, {"1E5", 3}, {"1ex", 1}, {"1e+5x", 4},
        {"0x", 1}, {"0X", 1}, {"0x1p", 3}, {"0x1p+", 3}, {"0x1P-2", 6}, {"0x.", 1},
        {"0x.p1", 1}, {"0xg", 1}, {".", 0}, {"+.", 0}, {"-.", 0}, {"-.5", 3}, {" \t-0", 4},
        {"", 0}, {" ", 0}, {"+", 0}, {"-", 0}, {"e5", 0}, {".e5", 0}, {"0.e5", 4}, {"1.e3", 4},
        {"..5", 0}, {"1..5", 2}, {"1.2.3", 3}, {"+-1", 0}, {"--1", 0}, {"- 1", 0}, {"i", 0},
        {"in", 0}, {"na", 0}, {"x", 0}, {"nan(", 3}, {"nan(ab_1)", 9}, {"nan(ab", 3},
        {"infinit", 3}, {"infinity", 8}, {"1,5", 1}, {"12 34", 2},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        text_to_double(c.text, &end);
        // The table fixes the end by itself; the comparison after it also covers the value, which
        // is dropped here.
        EXPECT_EQ(end - c.text, c.end) << "text: \"" << c.text << "\"";
        expect_same_as_c_library(c.text);
    }
}

TEST(TextToDouble, NothingConvertsGivesPositiveZeroAndTheTextItself) {
    for (const char* text : {"", "  -", "+x", " .e1", "-nax"}) {
        const char* end = nullptr;
        const double value = text_to_double(text, &end);
        // Compares pointers, not characters: after a failed conversion the end must be the very
        // start, before any blanks or sign that were passed.
        EXPECT_EQ(end, text);
        // The bits must be zero even for "-nax" and "  -", where a sign was read before the
        // failure; == would let -0 through.
        EXPECT_EQ(bits_of(value), 0U) << text;
    }
    EXPECT_EQ(text_to_double("2.5e1", nullptr), 25.0);  // the end may be left out
}

// Rounding boundaries written out exactly (up to 767 significant digits),
// then nudged a hair up or down far beyond the digits a double can hold.
TEST(TextToDouble, ExactBoundariesAndTheirNeighbours) {
    // Stands for mantissa * 2^exponent. The mantissa may take 54 bits, one more than a double has,
    // which is what lets an entry name the midpoint between two neighbours.
    struct Boundary {
        uint64_t mantissa;
        int exponent;
        const char* what;
    };
    // Midpoints go to the even neighbour: {3, -1075} is 1.5 subnormal units and gives 2, and
    // {(1ULL << 54) - 1, 970} is halfway from the largest finite value to 2^1024 and gives
    // infinity. Some entries, such as the smallest normal, are themselves doubles, and their
    // nudged forms must round back to them.
    const Boundary boundaries[] = {
        {1, -1075, "half the smallest subnormal"},
        {3, -1075, "between the first two subnormals"},
        {(1ULL << 52) - 1, -1074, "largest subnormal"},
        {(1ULL << 53) - 1, -1075, "largest subnormal to smallest normal"},
        {1, -1022, "smallest normal"},
        {(1ULL << 53) + 1, -1075, "just above the smallest normal"},
        {(1ULL << 53) - 1, 971, "largest finite"},
        {(1ULL << 54) - 1, 970, "largest finite to infinity"},
        {(1ULL << 54) - 3, 970, "below the largest finite"},
        {(1ULL << 53) + 1, -53, "half an ulp above one"},
        {(1ULL << 54) - 1, -54, "just below one"},
        {(1ULL << 53) + 1, 0, "2^53 + 1"},
        {0x1999999999999aULL * 2 + 1, -57, "midpoint above 0.1"},
        {(0x10000000000000ULL | 0x23456789abcdeULL) * 2 + 1, -600, "a midpoint far down"},
        {(0x10000000000000ULL | 0x23456789abcdeULL) * 2 + 1, 600, "a midpoint far up"},
    };
    for (const Boundary& b : boundaries) {
        SCOPED_TRACE(b.what);
        const std::string exact = exact_decimal(b.mantissa, b.exponent);
        // exact_decimal adds an "e-<n>" part only for negative exponents; otherwise the digits are
        // the whole text and the power stays empty.
        const size_t digits_end = exact.find('e') == std::string::npos ? exact.size() : exact.find('e');
        const std::string digits = exact.substr(0, digits_end);
        const std::string power = exact.substr(digits_end);
        expect_same_as_c_library(exact);
        // The same value with a point after the first digit.
        const long shifted = (power.empty() ? 0 : std::stol(power.substr(1))) + static_cast<long>(digits.size()) - 1;
        // Putting the point after the first digit raises the power by the number of digits behind
        // it: 9007199254740993 has 16 digits and becomes 9.007199254740993e15.
        expect_same_as_c_library(digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(shifted));
        // The deciding digit moves ever further out. A conversion that cuts the digits short must
        // still notice that something non-zero followed, or the text would be taken for an exact
        // tie.
        for (size_t gap : {1U, 20U, 800U, 1200U}) {
            // A non-zero digit far after the boundary.
            expect_same_as_c_library(digits + "." + std::string(gap, '0') + "1" + power);
            // Just below: one unit less in the last digit, then nines.
            std::string below = digits;
            // Trailing zeros cannot be lowered, so the borrow comes from the last non-zero digit.
            // One exists because no boundary is zero.
            size_t last = below.find_last_not_of('0');
            below[last] = static_cast<char>(below[last] - 1);
            // Completes the borrow: 120 becomes 119, and with a gap of 1 the text reads 119.9, a
            // tenth of a unit below the boundary.
            for (size_t i = last + 1; i < below.size(); ++i) below[i] = '9';
            expect_same_as_c_library(below + "." + std::string(gap, '9') + power);
        }
    }
}

}  // namespace
}  // namespace quern
