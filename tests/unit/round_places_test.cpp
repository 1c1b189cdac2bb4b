// The rounding the built-in handlers share.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "library/builtins.h"

using namespace quern;

TEST(RoundPlaces, HalfAwayFromZero) {
    const struct {
        double x;
        uint8_t places;
        double expected;
    } cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.5, 0, 1},
        {1.49, 0, 1},
        {1.23456789, 6, 1.234568},
        {-1.23456789, 6, -1.234568},
        {1.0000005, 6, 1.000001},
        {123.456, 2, 123.46},
        {1E20, 6, 1E20},  // the scaled value is past 2^52: already whole
        // Whole values past 2^52 stay as they are (adding the half would
        // round an odd one up to the next even one).
        {4503599627370497.0, 0, 4503599627370497.0},
        {-9007199254740991.0, 0, -9007199254740991.0},
        {4503599627.370497, 6, 4503599627.370497},
        // A fraction just under one half rounds down.
        {0.49999999999999994, 0, 0},
        {2.4999999999999996, 0, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(round_places(c.x, c.places), c.expected) << c.x << " to " << +c.places;
}

TEST(RoundPlaces, ZerosKeepTheSignOfX) {
    double positive = round_places(0.0000004, 6);
    EXPECT_EQ(positive, 0);
    EXPECT_FALSE(std::signbit(positive));
    double negative = round_places(-0.0000004, 6);
    EXPECT_EQ(negative, 0);
    EXPECT_TRUE(std::signbit(negative));
    EXPECT_TRUE(std::signbit(round_places(-0.0, 3)));
}

TEST(RoundPlaces, AtMostSixteenPlaces) {
    for (double x : {M_PI, -M_E, 1.0 / 3, 0.1 + 0.2, 12345.678901234567}) {
        EXPECT_EQ(round_places(x, 20), round_places(x, 16)) << x;
        EXPECT_EQ(round_places(x, 255), round_places(x, 16)) << x;
    }
}

TEST(RoundPlaces, SpecialValuesPass) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(round_places(std::numeric_limits<double>::quiet_NaN(), 6)));
    EXPECT_EQ(round_places(inf, 6), inf);
    EXPECT_EQ(round_places(-inf, 0), -inf);
    EXPECT_EQ(round_places(-inf, 16), -inf);
}

// Where scaling by the power of ten overflows, x is already whole and is
// returned unchanged instead of infinity.
TEST(RoundPlaces, HugeFiniteValuesAreReturnedUnchanged) {
    for (double x : {1E303, -1E303, 1.9E302, DBL_MAX, -DBL_MAX, 1.0144E304}) {
        EXPECT_EQ(round_places(x, 6), x) << x;
        EXPECT_EQ(round_places(x, 16), x) << x;
    }
    EXPECT_EQ(round_places(1E300, 16), 1E300);  // 1E316 would overflow
    EXPECT_TRUE(std::isfinite(round_places(1.7E302, 6)));
}
