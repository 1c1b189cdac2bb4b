// Numeric literals: the lexer's own conversion must give the very double
// that the standard decimal-to-double conversion gives for the same text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "lex/lexer.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

// Scans `text` as one token and returns its value (NaN when it is no number).
double scan_literal(const std::string& text) {
    static SourceBuffer buffer;
    load_text(buffer, text);
    Token token;
    if (scan_token(buffer, token) != TOK_NUMBER || buffer.cursor.position != text.size()) return NAN;
    return token.number;
}

void expect_same_bits(const std::string& text) {
    double expected = strtod(text.c_str(), nullptr);
    double scanned = scan_literal(text);
    EXPECT_EQ(memcmp(&expected, &scanned, sizeof expected), 0) << text << " scanned as " << scanned;
}

}  // namespace

TEST(NumberLiteral, HardCasesMatchTheStandardConversion) {
    for (const char* text : {"0", "0.0", "5.", "0.1", "0.3", "1.5", "2.675", "900719925474099", "0.9007199254741", "999999999999999",
                             "0.0000000000001", "123456789.01234", "0.1E1", "1E22", "1E23", "1e-5", "7E+0",
                             "1E999", "1E-999", "4.35", "1.005", "8.589973e9", "0.9999999999999"}) {
        expect_same_bits(text);
    }
}

TEST(NumberLiteral, RandomLiteralsMatchTheStandardConversion) {
    std::mt19937 random(20261216);
    auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; i++) text += (char)('0' + random() % 10);
        return text;
    };
    for (int i = 0; i < 200000; i++) {
        int whole = 1 + (int)(random() % 15);
        std::string text = digits(whole);
        if (whole < 15 && random() % 4 != 0) {
            text += '.';
            text += digits((int)(random() % (15 - whole)));
        }
        expect_same_bits(text);
    }
}
