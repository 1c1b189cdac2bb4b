// The one-probe name lookup against plain string comparison: every
// reserved name is found with its kind, the built-in names are exactly the
// built-in table's rows, and near misses stay ordinary names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "lex/reserved_names.h"
#include "library/builtins.h"

using namespace quern;

namespace {

struct Named {
    const char* text;
    TokenType type;
};

const Named keywords[] = {
    {"DO", TOK_DO},         {"END", TOK_END},
    {"WHILE", TOK_WHILE},   {"UNTIL", TOK_UNTIL},
    {"FOREVER", TOK_FOREVER}, {"TO", TOK_TO},
    {"BY", TOK_BY},         {"FOR", TOK_FOR},
    {"IF", TOK_IF},         {"ELSE", TOK_ELSE},
    {"EXIT", TOK_EXIT},     {"THEN", TOK_THEN},
    {"LEAVE", TOK_LEAVE},   {"ITERATE", TOK_ITERATE},
    {"NOP", TOK_NOP},       {"NUMERIC", TOK_NUMERIC},
    {"DIGITS", TOK_DIGITS}, {"FORM", TOK_FORM},
    {"ENGINEERING", TOK_ENGINEERING}, {"SCIENTIFIC", TOK_SCIENTIFIC},
    {"SAY", TOK_SAY},       {"SELECT", TOK_SELECT},
    {"WHEN", TOK_WHEN},     {"OTHERWISE", TOK_OTHERWISE},
    {"RETURN", TOK_RETURN}, {"ARG", TOK_ARG},
    {"PROCEDURE", TOK_PROCEDURE}, {"EXPOSE", TOK_EXPOSE},
    {"PULL", TOK_PULL},
};

const char* builtin_names[] = {"BITAND", "BITOR", "BITXOR", "FORMAT", "FUZZ",   "RANDOM", "SQRT",
                               "EXP",    "LOG",   "LOG10",  "SINH",   "COSH",   "TANH",   "POWER",
                               "SIN",    "COS",   "TAN",    "COTAN",  "PI",     "ARCSIN", "ARCCOS",
                               "ARCTAN", "TRUNC", "ABS",    "SIGN",   "MAX",    "MIN"};

// The kind a name token gets, and the built-in row it carries.
TokenType classify(const std::string& name, uint8_t* row = nullptr) {
    static Token token;
    token.type = TOK_UNSET;
    token.builtin = 0xFF;
    memcpy(token.text, name.c_str(), name.size() + 1);
    token.length = (uint8_t)name.size();
    TokenType type = classify_name(token);
    EXPECT_EQ(token.type, type) << name;
    if (row) *row = token.builtin;
    return type;
}

}  // namespace

TEST(ReservedNames, EveryKeywordHasItsKind) {
    for (const Named& keyword : keywords) {
        EXPECT_EQ(classify(keyword.text), keyword.type) << keyword.text;
        EXPECT_TRUE(is_reserved_name(keyword.text)) << keyword.text;
    }
}

// A built-in name comes with its row, and the row holds that function:
// calls go by the row alone.
TEST(ReservedNames, BuiltinNamesComeWithTheirTableRows) {
    ASSERT_EQ(sizeof builtin_names / sizeof builtin_names[0], (size_t)BUILTIN_COUNT);
    for (int i = 0; i < BUILTIN_COUNT; i++) {
        const char* name = builtin_names[i];
        uint8_t row = 0xFF;
        EXPECT_EQ(classify(name, &row), TOK_BUILTIN) << name;
        EXPECT_EQ(row, i) << name;
        EXPECT_STREQ(builtin_at(row).name, name);
        EXPECT_NE(builtin_at(row).handler, nullptr) << name;
        EXPECT_TRUE(is_reserved_name(name)) << name;
    }
}

// Every name one edit away from a reserved one (a character changed, added
// or dropped, or the case changed) is an ordinary name unless it is itself
// reserved; the lookup must never mistake a neighbour sharing a hash slot.
TEST(ReservedNames, NeighboursOfReservedNamesAreOrdinary) {
    auto reserved = [](const std::string& name) {
        for (const Named& keyword : keywords)
            if (name == keyword.text) return true;
        for (const char* builtin : builtin_names)
            if (name == builtin) return true;
        return false;
    };
    auto check = [&](const std::string& name) {
        if (reserved(name)) return;
        EXPECT_EQ(classify(name), TOK_IDENTIFIER) << name;
        EXPECT_FALSE(is_reserved_name(name.c_str())) << name;
    };
    auto neighbours_of = [&](const std::string& name) {
        const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.a";
        for (size_t i = 0; i <= name.size(); i++) {
            for (const char* c = alphabet; *c; c++) {
                check(name.substr(0, i) + *c + name.substr(i));
                if (i < name.size()) check(name.substr(0, i) + *c + name.substr(i + 1));
            }
            if (i < name.size()) check(name.substr(0, i) + name.substr(i + 1));
        }
    };
    for (const Named& keyword : keywords) neighbours_of(keyword.text);
    for (const char* builtin : builtin_names) neighbours_of(builtin);
    for (const char* name : {"", "D", "X", "ENGINEERINGS", "A23456789012"}) check(name);
}

// The lookup takes the name as the lexer leaves it, upper case, and compares
// it exactly: the same word in another case is an ordinary name.
TEST(ReservedNames, LookupIsExact) {
    for (const Named& keyword : keywords) {
        std::string lower = keyword.text;
        for (char& c : lower) c = (char)(c - 'A' + 'a');
        EXPECT_EQ(classify(lower), TOK_IDENTIFIER) << lower;
        EXPECT_FALSE(is_reserved_name(lower.c_str())) << lower;
    }
    for (const char* name : {"sqrt", "Log10", "pI"}) {
        EXPECT_EQ(classify(name), TOK_IDENTIFIER) << name;
        EXPECT_FALSE(is_reserved_name(name)) << name;
    }
}
