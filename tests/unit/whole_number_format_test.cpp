// Whole numbers in plain notation are written from their digits, without
// the general formatted print; the text must be the general path's, also
// when the output room is too small for it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "library/number_format.h"

using namespace quern;

namespace {

// The general plain-notation rendering: "%.*f", then the zeros of the
// fraction and a bare point stripped.
std::string plain_reference(double value, size_t size, int digits) {
    int e = (int)floor(log10(fabs(value)));
    int precision = digits - 1 - e;
    if (precision < 0) precision = 0;
    std::string text(size, '\0');
    snprintf(text.data(), size, "%.*f", precision, value);
    text.resize(strlen(text.c_str()));
    size_t point = text.find('.');
    if (point != std::string::npos) {
        while (text.size() > point + 1 && text.back() == '0') text.pop_back();
        if (text.size() == point + 1) text.pop_back();
    }
    return text;
}

// What DIGITS d renders with room to spare.
std::string roomy(double value, int digits) {
    char text[200];
    format_number(value, text, sizeof text, (int8_t)digits, FORM_SCIENTIFIC);
    return text;
}

// What a room of `size` holds: the plain rendering when it fits; else the
// rendering at the largest DIGITS that fits; else, when none does, the
// plain rendering cut.
std::string expected_in_room(double value, size_t size, int digits) {
    std::string whole = plain_reference(value, 200, digits);
    if (whole.size() < size) return whole;
    for (int fewer = digits; fewer >= 1; fewer--) {
        std::string text = roomy(value, fewer);
        if (text.size() < size) return text;
    }
    return plain_reference(value, size, digits);
}

}  // namespace

TEST(WholeNumberFormat, MatchesTheGeneralPathAtEveryRoom) {
    std::mt19937_64 random(53);
    for (int i = 0; i < 20000; i++) {
        int magnitude_digits = 1 + (int)(random() % 16);
        double value = (double)(random() % (uint64_t)pow(10.0, magnitude_digits));
        if (value == 0) continue;
        if (random() % 2) value = -value;
        for (int digits : {1, 5, 9, 12, 16, 20}) {
            int e = (int)floor(log10(fabs(value)));
            if (e >= digits) continue;  // exponential notation: not this path
            for (size_t size : {1, 2, 4, 9, 18, 100}) {
                char text[100];
                format_number(value, text, size, (int8_t)digits, FORM_SCIENTIFIC);
                ASSERT_EQ(std::string(text), expected_in_room(value, size, digits))
                    << value << " digits " << digits << " size " << size;
            }
        }
    }
}

TEST(WholeNumberFormat, EdgesOfTheWholeRange) {
    char text[100];
    format_number(9007199254740991.0, text, sizeof text, 20, FORM_SCIENTIFIC);
    EXPECT_STREQ(text, "9007199254740991");
    format_number(-9007199254740992.0, text, sizeof text, 20, FORM_SCIENTIFIC);  // 2^53: the general path
    EXPECT_STREQ(text, "-9007199254740992");
    format_number(123456789, text, sizeof text, 9, FORM_ENGINEERING);
    EXPECT_STREQ(text, "123456789");
    format_number(-1, text, sizeof text, 9, FORM_SCIENTIFIC);
    EXPECT_STREQ(text, "-1");
}
