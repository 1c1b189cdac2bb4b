// Number rendering under NUMERIC DIGITS and NUMERIC FORM.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "library/number_format.h"

using namespace quern;

namespace {

constexpr int32_t SCI = FORM_SCIENTIFIC;
constexpr int32_t ENG = FORM_ENGINEERING;

std::string render(double value, int digits, int32_t form, size_t size = 100) {
    char out[100];
    format_number(value, out, size, (int8_t)digits, form);
    return out;
}

struct Row {
    double value;
    int digits;
    int32_t form;
    const char* text;
};

}  // namespace

TEST(FormatNumber, RendersTheReferenceTable) {
    const Row rows[] = {
        {1.0 / 3, 9, SCI, "0.333333333"},
        {2.0 / 3, 9, SCI, "0.666666667"},
        {10.0 / 4, 9, SCI, "2.5"},
        {0.1 + 0.2, 9, SCI, "0.3"},
        {-5, 9, SCI, "-5"},
        {12345.678, 9, SCI, "12345.678"},
        {123456789, 9, SCI, "123456789"},
        {1234567890, 9, SCI, "1.23456789E+9"},
        {1E9, 9, SCI, "1E+9"},
        {0.000001, 9, SCI, "0.000001"},
        {0.0000001, 9, SCI, "1E-7"},
        {0.000123456789123, 9, ENG, "0.000123456789"},
        {12345678901, 9, ENG, "12.3456789E+9"},
        {123456789012, 9, ENG, "123.456789E+9"},
        {6.02214076E23, 9, ENG, "602.214076E+21"},
        {0.0000001, 9, ENG, "100E-9"},
        {0.000000015, 9, ENG, "15E-9"},
        {314159.265358979, 4, SCI, "3.142E+5"},
        {314159.265358979, 4, ENG, "314.2E+3"},
        {2.25, 2, SCI, "2.2"},
        {12345, 1, SCI, "1E+4"},
        {12345, 1, ENG, "12E+3"},
        {7, 0, SCI, "7E+0"},
        {1.0 / 3, 200, SCI, "3E-1"},  // 200 reads as -56
    };
    for (const Row& row : rows)
        EXPECT_EQ(render(row.value, row.digits, row.form), row.text)
            << row.value << " digits " << row.digits << " form " << row.form;
}

TEST(FormatNumber, EdgeCases) {
    const Row rows[] = {
        // Rounding up to 10 within the digits allowed is no carry; at
        // DIGITS 0 and below nothing is renormalised.
        {9.96, 2, SCI, "10"},
        {9.6, 0, SCI, "10E+0"},
        // Plain notation ignores FORM; ENGINEERING exponents for negative e.
        {12345.678, 9, ENG, "12345.678"},
        {0.00000005, 9, ENG, "50E-9"},
        {0.000000001, 9, ENG, "1E-9"},
        {-0.0000000123, 9, ENG, "-12.3E-9"},
        {1.5E-10, 9, ENG, "150E-12"},
        {-1234567890, 9, SCI, "-1.23456789E+9"},
        // The edges of plain notation with the initial DIGITS.
        {999999999, 9, SCI, "999999999"},
        {0.00000123, 9, SCI, "0.00000123"},
        {-0.000001, 9, SCI, "-0.000001"},
        // Negative DIGITS: the exponential form with no decimals.
        {12345, -1, SCI, "1E+4"},
        {12345, -128, ENG, "12E+3"},
        {0.5, 255, SCI, "5E-1"},  // 255 reads as -1
        {7, 0, ENG, "7E+0"},
        {1E-7, 0, ENG, "100E-9"},
        // Subnormals keep the double's full precision.
        {5E-324, 9, SCI, "4.94065646E-324"},
        {1E-320, 9, SCI, "9.99988867E-321"},
        {-5E-324, 9, SCI, "-4.94065646E-324"},
        {5E-324, 9, ENG, "4.94065646E-324"},
        {2E-322, 9, SCI, "1.97626258E-322"},
        {2E-322, 9, ENG, "197.626258E-324"},
        {DBL_MIN, 9, SCI, "2.22507386E-308"},
        // Normal values whose power of ten is not normal: no digit is lost.
        {DBL_MIN, 17, SCI, "2.2250738585072014E-308"},
        {5.5E-308, 16, SCI, "5.5E-308"},
        {7.7E-308, 16, ENG, "77E-309"},
        {DBL_MAX, 9, SCI, "1.79769313E+308"},
        {DBL_MAX, 9, ENG, "179.769313E+306"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(render(row.value, row.digits, row.form), row.text)
            << row.value << " digits " << row.digits << " form " << row.form;
}

// When rounding to DIGITS carries into a new leading digit (plain notation
// reaching 10^DIGITS, a mantissa reaching 10, or 1000 in ENGINEERING), the
// number is written as the next exponent up would write it, in the
// notation that exponent takes.
TEST(FormatNumber, CarryIntoANewLeadingDigitMovesTheExponentUp) {
    const Row rows[] = {
        {9999999999, 9, SCI, "1E+10"},
        {-9999999999, 9, SCI, "-1E+10"},
        {999999999.5, 9, SCI, "1E+9"},
        {999999999.9, 9, SCI, "1E+9"},
        {99999999999.6, 9, SCI, "1E+11"},
        {0.000001 - 1E-16, 9, SCI, "0.000001"},  // exponential at 10^-7, plain at 10^-6
        {-(0.000001 - 1E-16), 9, ENG, "-0.000001"},
        {1E12 - 1, 9, ENG, "1E+12"},
        {999999999999999.9, 9, ENG, "1E+15"},
        {9999.9999999, 9, ENG, "10000"},  // 10^4 is below 10^DIGITS: no carry
        {999.9, 2, ENG, "1E+3"},
        {999, 2, ENG, "999E+0"},  // a mantissa wider than DIGITS is no carry
        {99999, 2, ENG, "100E+3"},  // the mantissa reaches 100, not 1000
        {999, 2, SCI, "1E+3"},
        {99, 2, SCI, "99"},
        {9.6, 1, SCI, "1E+1"},
        {-9.6, 1, ENG, "-10E+0"},  // 10^1 is exponential at DIGITS 1; ENGINEERING writes it at 10^0
        {0.96, 1, SCI, "1"},       // plain 10^-1 reaching 10^0: still plain
        {9.9999999995E-7, 9, SCI, "0.000001"},
        {9.99999999E-7, 9, SCI, "9.99999999E-7"},  // DIGITS digits exactly: no rounding at all
        {9.999999999999999E22, 9, SCI, "1E+23"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(render(row.value, row.digits, row.form), row.text)
            << row.value << " digits " << row.digits << " form " << row.form;
}

TEST(FormatNumber, SpecialValuesIgnoreTheSettings) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (int digits : {-128, -1, 0, 1, 9, 127}) {
        for (int32_t form : {SCI, ENG}) {
            EXPECT_EQ(render(nan, digits, form), "NaN");
            EXPECT_EQ(render(-nan, digits, form), "NaN");
            EXPECT_EQ(render(std::nan("123"), digits, form), "NaN");
            EXPECT_EQ(render(inf, digits, form), "Infinity");
            EXPECT_EQ(render(-inf, digits, form), "-Infinity");
            EXPECT_EQ(render(0.0, digits, form), "0");
            EXPECT_EQ(render(-0.0, digits, form), "0");
        }
    }
}

// What DIGITS d renders, where nothing is cut.
static std::string whole_rendering(double value, int digits, int32_t form) {
    char out[400];
    format_number(value, out, sizeof out, (int8_t)digits, form);
    return out;
}

// A rendering longer than the 99 characters of the room is made as at the
// largest DIGITS setting whose rendering fits, never cut: the cut used to
// take the exponent (1E-50/3 at DIGITS 95 ended in "E-5"), or digits before
// the point (1E110 at DIGITS 120 came out 1,000 times too small).
TEST(FormatNumber, ARenderingTooLongIsMadeAtTheLargestDigitsThatFits) {
    const Row rows[] = {
        // Exponential notation whose text before stripping is one over.
        {1E-50 / 3, 94, SCI, "3.33333333333333303727386009995825588703155517578125E-51"},
        {1E-50 / 3, 95, SCI, "3.33333333333333303727386009995825588703155517578125E-51"},
        {1E-50 / 3, 96, ENG, "3.33333333333333303727386009995825588703155517578125E-51"},
        {-1E-50 / 3, 127, SCI, "-3.33333333333333303727386009995825588703155517578125E-51"},
        // Plain notation wider than the room: exponential at DIGITS e.
        {1E110, 120, SCI, "1E+110"},
        {1E110, 120, ENG, "100E+108"},
        {1E120, 127, SCI, "1E+120"},
        // Zeros alone over the room: stripped, the rendering fits as it is.
        {1E200, 120, SCI, "1E+200"},
        {1E200, 120, ENG, "100E+198"},
        {0.5, 127, SCI, "0.5"},
        {0.1, 30, SCI, "0.100000000000000005551115123126"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.value << " digits " << row.digits << " form " << row.form);
        EXPECT_EQ(render(row.value, row.digits, row.form), row.text);
    }
}

// Both sides of the border, in both notations and both forms: a whole
// number of 99 characters stands as it is; one character more and the
// number is rendered at the largest DIGITS whose text fits, every rule of
// that setting applied (exponential once DIGITS is at most the exponent).
TEST(FormatNumber, TheBorderOfTheRoomOnBothSides) {
    const double two_326 = std::ldexp(1.0, 326);  // 99 digits
    const double two_329 = std::ldexp(1.0, 329);  // 100 digits, 1.09...E+99
    const double two_333 = std::ldexp(1.0, 333);  // 101 digits, 17.49...E+99 in ENGINEERING
    for (int32_t form : {SCI, ENG}) {
        SCOPED_TRACE(::testing::Message() << "form " << form);
        std::string fits = render(two_326, 127, form);
        EXPECT_EQ(fits.size(), 99u);
        EXPECT_EQ(fits, whole_rendering(two_326, 127, form));
        // 2^326 exactly.
        EXPECT_EQ(fits,
                  "136703170298938245273281389194851335334573089430825777276610662900622062449960995201469573563940864");

        for (double value : {two_329, -two_326, -two_329, two_333}) {
            SCOPED_TRACE(::testing::Message() << value);
            ASSERT_GT(whole_rendering(value, 127, form).size(), 99u);
            int largest = 127;
            while (whole_rendering(value, largest, form).size() > 99) largest--;
            std::string text = render(value, 127, form);
            EXPECT_EQ(text, whole_rendering(value, largest, form));
            EXPECT_LE(text.size(), 99u);
            // Plain notation is too wide at every setting above the
            // exponent, and exponential fits at once.
            EXPECT_EQ(largest, (int)floor(log10(fabs(value))));
            EXPECT_NE(text.find('E'), std::string::npos);
            // The text reads back as the value, to the digits it shows.
            EXPECT_NEAR((double)strtold(text.c_str(), nullptr) / value, 1.0, 1E-15);
        }
    }
    // The exponent is what the value's is, in each form.
    EXPECT_EQ(render(two_329, 127, SCI).substr(render(two_329, 127, SCI).size() - 4), "E+99");
    EXPECT_EQ(render(two_333, 127, SCI).substr(render(two_333, 127, SCI).size() - 5), "E+100");
    EXPECT_EQ(render(two_333, 127, ENG).substr(0, 3), "17.");
    EXPECT_EQ(render(two_333, 127, ENG).substr(render(two_333, 127, ENG).size() - 4), "E+99");
}

TEST(FormatNumber, CutsToTheBufferGivenAndNeverWritesPastIt) {
    char out[16];
    memset(out, '#', sizeof out);
    format_number(1.0 / 3, out, 5, 9, SCI);
    EXPECT_STREQ(out, "0.33");
    EXPECT_EQ(out[5], '#');

    memset(out, '#', sizeof out);
    format_number(-INFINITY, out, 4, 9, SCI);
    EXPECT_STREQ(out, "-In");
    EXPECT_EQ(out[4], '#');

    memset(out, '#', sizeof out);
    format_number(42, out, 1, 9, SCI);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(out[1], '#');

    memset(out, '#', sizeof out);
    format_number(42, out, 0, 9, SCI);
    EXPECT_EQ(out[0], '#');  // no room: nothing is written
}

// Significant digits of a rendering: the digits before any E, without the
// leading zeros.
static int significant_digits(const std::string& text) {
    int count = 0;
    bool leading = true;
    for (char c : text) {
        if (c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        count++;
    }
    return count;
}

// Every DIGITS setting, both forms, over values of every kind: the structural
// rules hold whatever the setting.
TEST(FormatNumber, SweepOverEverySetting) {
    const double values[] = {1,      -1,        7,         0.5,        1.0 / 3,     -2.0 / 3,   9.999999,
                             10,     99.95,     123.456,   -1234.5678, 999999999.9, 1E9,        1E-6,
                             1E-7,   0.000123,  6.02E23,   1.6E-19,    -1E100,      1E300,      DBL_MAX,
                             -DBL_MAX, DBL_MIN, 1E-310,    5E-324,     -1E-320,     2.5E-315,   4503599627370497.0,
                             M_PI,   -M_E,      1E15,      1E16,       0.1 + 0.2,   12345678901234567890.0};
    const int32_t canary_size = 12;
    for (int digits = -128; digits <= 127; digits++) {
        for (int32_t form : {SCI, ENG}) {
            for (double value : values) {
                SCOPED_TRACE(::testing::Message() << value << " digits " << digits << " form " << form);
                char out[100 + canary_size];
                memset(out, '#', sizeof out);
                format_number(value, out, 100, (int8_t)digits, form);
                ASSERT_EQ(std::string(out + 100, canary_size), std::string(canary_size, '#'));
                std::string text = out;
                ASSERT_LE(text.size(), 99u);
                ASSERT_FALSE(text.empty());

                // A small buffer is never overrun either.
                char small[8 + canary_size];
                memset(small, '#', sizeof small);
                format_number(value, small, 8, (int8_t)digits, form);
                ASSERT_EQ(std::string(small + 8, canary_size), std::string(canary_size, '#'));
                ASSERT_LE(strlen(small), 7u);

                // The rules below need the whole text: render it again where
                // nothing is cut (the plain form of DBL_MAX with 127 decimals
                // fits in 1000 characters).
                char whole[1000];
                format_number(value, whole, sizeof whole, (int8_t)digits, form);
                text = whole;
                ASSERT_LT(text.size(), sizeof whole - 1);

                // At most DIGITS significant digits (a carry is written one
                // place up); at least one digit even at DIGITS 0 or below,
                // where a carry may add one; ENGINEERING keeps up to three
                // integer digits.
                int allowed = digits < 1 ? 1 : digits;
                if (form == ENG && allowed < 3) allowed = 3;
                EXPECT_LE(significant_digits(text), allowed + (digits < 1 ? 1 : 0));

                // The text reads back as the value, as exactly as DIGITS allows.
                char* end = nullptr;
                long double back = strtold(text.c_str(), &end);  // long: DBL_MAX may read back above it
                EXPECT_EQ(*end, '\0');
                EXPECT_EQ(std::signbit(back), std::signbit(value));
                if (digits >= 1 && digits <= 17) {
                    long double tolerance = powl(10.0L, 1 - digits) * fabsl(value);
                    EXPECT_LE(fabsl(back - value), tolerance);
                }

                // No trailing zeros after a point, no bare point.
                size_t exponent = text.find('E');
                std::string mantissa = text.substr(0, exponent);
                if (mantissa.find('.') != std::string::npos) {
                    EXPECT_NE(mantissa.back(), '0');
                    EXPECT_NE(mantissa.back(), '.');
                }
                // Exponential notation has a signed exponent, a multiple of
                // three in ENGINEERING form.
                if (exponent != std::string::npos) {
                    ASSERT_LT(exponent + 2, text.size());
                    EXPECT_TRUE(text[exponent + 1] == '+' || text[exponent + 1] == '-');
                    if (form == ENG) {
                        EXPECT_EQ(atoi(text.c_str() + exponent + 1) % 3, 0);
                    }
                }
            }
        }
    }
}
