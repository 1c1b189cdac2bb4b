// A condition evaluated again and again at the same place: the first time
// from its tokens, later (in builds with replay) from its compiled form.
// Every pass must give the same value, leave the same token current and
// the same marks, and stop with the same error at the same place; a form
// that gives up (an unknown variable, a zero divisor, nesting too deep)
// leaves the error to the evaluation from tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interp/evaluator.h"
#include "recovery_helpers.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

struct Pass {
    int code;
    std::string message;
    int value;
    TokenType after;  // the token left current
    unsigned position;
    int32_t deepest_expression;
};

// Evaluates the condition at the start of `text` `passes` times, with the
// variables A=3, B=0, C=-2.5, LONGNAME=7, N=10 and D=2.
std::vector<Pass> passes_of(const std::string& text, int passes = 4, int32_t depth_before = 0) {
    static TextInterpreter host;
    Interpreter& interp = host.place(text);
    VariableTable& vars = *interp.current_frame->vars;
    const struct {
        const char* name;
        double value;
    } variables[] = {{"A", 3}, {"B", 0}, {"C", -2.5}, {"LONGNAME", 7}, {"N", 10}, {"D", 2}};
    for (const auto& v : variables) create_variable(interp, v.name, vars)->value = v.value;
    std::vector<Pass> out;
    for (int i = 0; i < passes; i++) {
        TokenStream& stream = interp.current_frame->stream;
        stream_rewind(stream, StreamMark{});
        interp.expression_depth = depth_before;
        interp.deepest_expression = 0;
        int value = -1;
        StopResult stop = run_guarded(interp, [&] {
            advance(interp);
            value = eval_condition(interp);
        });
        out.push_back({stop.code, stop.message, value, stream.token.type, stream_cursor(stream).position,
                       interp.deepest_expression});
    }
    return out;
}

void expect_all_alike(const std::vector<Pass>& passes, const std::string& text) {
    for (size_t i = 1; i < passes.size(); i++) {
        EXPECT_EQ(passes[i].code, passes[0].code) << text << " pass " << i;
        EXPECT_EQ(passes[i].message, passes[0].message) << text << " pass " << i;
        EXPECT_EQ(passes[i].value, passes[0].value) << text << " pass " << i;
        EXPECT_EQ(passes[i].after, passes[0].after) << text << " pass " << i;
        EXPECT_EQ(passes[i].position, passes[0].position) << text << " pass " << i;
        EXPECT_EQ(passes[i].deepest_expression, passes[0].deepest_expression) << text << " pass " << i;
    }
}

}  // namespace

TEST(CompiledCondition, EveryPassGivesTheValueAndStopsOnTheSameToken) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"a = 3 then", 1},
        {"a /= 3 then", 0},
        {"n // d = 0 then", 1},
        {"d * d <= n\n", 1},
        {"a + n * 2 ** 2 - 1 > 41 then", 1},
        {"(a + n) // 3 = 1 then", 1},
        {"((a + 1) * (n - d)) / 4 = 8 then", 1},
        {"c < 0 & a > 2 then", 1},
        {"c > 0 | b = 0 then", 1},
        {"a = 3 && n = 10 then", 0},
        {"a = 1 | a = 2 & n = 10 then", 0},
        {"a = 3 | a = 2 & n = 11 then", 1},
        {"\\a = 3 then", 0},
        {"\\\\a = 3 then", 1},
        {"a then", 1},
        {"b then", 0},
        {"b | \\b then", 1},
        {"a b", 1},  // the evaluation stops on B; IF then refuses it
        {"longname = 7 then", 1},
        {"n % d = 5 & n / 4 = 2.5 then", 1},
        {"a - 3 = 0 then", 1},
        {"c // 2 = -0.5 then", 1},
        {"1E300 * 1E300 > 0 then", 0},  // refused as DIVISION BY ZERO: value not used
    };
    for (const auto& c : cases) {
        std::vector<Pass> passes = passes_of(c.text);
        expect_all_alike(passes, c.text);
        if (passes[0].code == 0) {
            EXPECT_EQ(passes[0].value, c.value) << c.text;
        }
    }
}

// Where the evaluation from tokens stops with an error, every pass stops
// there with the same message.
TEST(CompiledCondition, ErrorsComeFromTheTokensEveryTime) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"nosuch = 1 then", "UNKNOWN VARIABLE NOSUCH"},
        {"a = 3 & nosuch = 1 then", "UNKNOWN VARIABLE NOSUCH"},
        {"a / b = 1 then", "DIVISION BY ZERO"},
        {"(a + 1) // b = 1 then", "DIVISION BY ZERO"},
        {"n // (d - 2) = 0 | a = 3 then", "DIVISION BY ZERO"},
        {"1E300 * 1E300 > 0 then", "DIVISION BY ZERO"},
        {"(a + 1 then", "R-PAREN EXPECTED"},
        {"a = then", "OPERAND EXPECTED"},
        {"a = 3 ! then", "Unknown character"},
    };
    for (const auto& c : cases) {
        std::vector<Pass> passes = passes_of(c.text);
        expect_all_alike(passes, c.text);
        EXPECT_NE(passes[0].code, 0) << c.text;
        EXPECT_NE(passes[0].message.find(c.message), std::string::npos) << c.text << ": " << passes[0].message;
    }
}

// The nesting bound and the high-water mark: one level below the limit the
// form runs and marks the parentheses; at the limit it gives up, and the
// evaluation from tokens reports EXPRESSION TOO DEEP.
TEST(CompiledCondition, NestingIsBoundedAndMarkedAsFromTheTokens) {
    const std::string text = "((a + 1)) = 4 then";
    std::vector<Pass> fits = passes_of(text, 4, MAX_EXPRESSION_DEPTH - 2);
    expect_all_alike(fits, text);
    EXPECT_EQ(fits[0].code, 0);
    EXPECT_EQ(fits[0].deepest_expression, MAX_EXPRESSION_DEPTH);
    std::vector<Pass> too_deep = passes_of(text, 4, MAX_EXPRESSION_DEPTH - 1);
    expect_all_alike(too_deep, text);
    EXPECT_NE(too_deep[0].message.find("EXPRESSION TOO DEEP"), std::string::npos) << too_deep[0].message;
}

// A variable created between passes is found by the form; one that another
// frame's table lacks makes the form give up.
TEST(CompiledCondition, VariablesAreLookedUpAtEveryPass) {
    static TextInterpreter host;
    Interpreter& interp = host.place("fresh > 1 then");
    TokenStream& stream = interp.current_frame->stream;
    std::vector<std::string> messages;
    for (int i = 0; i < 4; i++) {
        if (i == 2) create_variable(interp, "FRESH", *interp.current_frame->vars)->value = 5;
        stream_rewind(stream, StreamMark{});
        int value = -1;
        StopResult stop = run_guarded(interp, [&] {
            advance(interp);
            value = eval_condition(interp);
        });
        messages.push_back(stop.code ? stop.message : "value " + std::to_string(value));
    }
    EXPECT_NE(messages[0].find("UNKNOWN VARIABLE FRESH"), std::string::npos) << messages[0];
    EXPECT_EQ(messages[1], messages[0]);
    EXPECT_EQ(messages[2], "value 1");
    EXPECT_EQ(messages[3], "value 1");
}
