// A condition, an expression or an assignment evaluated again and again
// at the same place: the first time from its tokens, later (in builds with
// replay) from its compiled form. Every pass must give the same value,
// leave the same token current and the same marks, and stop with the same
// error at the same place; a form that gives up (an unknown variable, a
// zero divisor, a built-in refusing its arguments, nesting too deep)
// leaves the error to the evaluation from tokens.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "interp/evaluator.h"
#include "interp/statements.h"
#include "recovery_helpers.h"
#include "text_interpreter.h"

using namespace quern;

namespace {

enum class Read { CONDITION, EXPRESSION, ASSIGNMENT };

struct Pass {
    int code;
    std::string message;
    double value;     // the condition's or expression's, or the target's after an assignment
    TokenType after;  // the token left current
    unsigned position;
    int32_t deepest_expression;
};

// Evaluates what stands at the start of `text` `passes` times, with the
// variables A=3, B=0, C=-2.5, LONGNAME=7, N=10 and D=2 set before each.
// An assignment runs as a statement, and its value is its target's.
std::vector<Pass> passes_of(const std::string& text, Read read, int passes = 4, int32_t depth_before = 0) {
    static TextInterpreter host;
    static const quern::StopFlag no_stop = {0};
    Interpreter& interp = host.place(text);
    interp.stop_request = &no_stop;
    VariableTable& vars = *interp.current_frame->vars;
    const struct {
        const char* name;
        double value;
    } variables[] = {{"A", 3}, {"B", 0}, {"C", -2.5}, {"LONGNAME", 7}, {"N", 10}, {"D", 2}};
    std::vector<Pass> out;
    for (int i = 0; i < passes; i++) {
        for (const auto& v : variables) find_or_create_variable(interp, v.name, vars)->value = v.value;
        TokenStream& stream = interp.current_frame->stream;
        stream_rewind(stream, StreamMark{});
        interp.expression_depth = depth_before;
        interp.statement_depth = 0;
        interp.deepest_expression = 0;
        double value = -1;
        char target[MAX_NAME_LENGTH + 1] = "";
        StopResult stop = run_guarded(interp, [&] {
            advance(interp);
            switch (read) {
                case Read::CONDITION: value = eval_condition(interp); break;
                case Read::EXPRESSION: value = eval_expression(interp); break;
                case Read::ASSIGNMENT:
                    strcpy(target, stream.token.text);
                    execute_statement(interp);
                    break;
            }
        });
        if (read == Read::ASSIGNMENT) {
            const Variable* assigned = find_variable(target, vars);
            value = assigned ? assigned->value : -999;
        }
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
        double value;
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
        std::vector<Pass> passes = passes_of(c.text, Read::CONDITION);
        expect_all_alike(passes, c.text);
        if (passes[0].code == 0) {
            EXPECT_EQ(passes[0].value, c.value) << c.text;
        }
    }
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

// Where the evaluation from tokens stops with an error, every pass stops
// there with the same message.
TEST(CompiledForm, ErrorsComeFromTheTokensEveryTime) {
    const struct {
        Read read;
        const char* text;
        const char* message;
    } cases[] = {
        {Read::CONDITION, "nosuch = 1 then", "UNKNOWN VARIABLE NOSUCH"},
        {Read::CONDITION, "a = 3 & nosuch = 1 then", "UNKNOWN VARIABLE NOSUCH"},
        {Read::CONDITION, "a / b = 1 then", "DIVISION BY ZERO"},
        {Read::CONDITION, "(a + 1) // b = 1 then", "DIVISION BY ZERO"},
        {Read::CONDITION, "n // (d - 2) = 0 | a = 3 then", "DIVISION BY ZERO"},
        {Read::CONDITION, "1E300 * 1E300 > 0 then", "DIVISION BY ZERO"},
        {Read::CONDITION, "(a + 1 then", "R-PAREN EXPECTED"},
        {Read::CONDITION, "a = then", "OPERAND EXPECTED"},
        {Read::CONDITION, "a = 3 ! then", "Unknown character"},
        {Read::EXPRESSION, "a / b ,", "DIVISION BY ZERO"},
        {Read::EXPRESSION, "a + n // (d - 2) ,", "DIVISION BY ZERO"},
        {Read::EXPRESSION, "a + nosuch * 2 ,", "UNKNOWN VARIABLE NOSUCH"},
        {Read::EXPRESSION, "-nosuch ,", "UNKNOWN VARIABLE NOSUCH"},
        {Read::EXPRESSION, "1E300 * 1E300 + a ,", "DIVISION BY ZERO"},
        {Read::EXPRESSION, "a + sqrt(c) ,", "BAD FUNCTION ARGUMENT SQRT"},
        {Read::EXPRESSION, "max() + 1 ,", "BAD FUNCTION ARGUMENTS MAX"},
        {Read::EXPRESSION, "abs(a, b, c, d, n) ,", "TOO MANY ARGUMENTS ABS"},
        {Read::EXPRESSION, "abs a ,", "L-PAREN EXPECTED ABS"},
        {Read::EXPRESSION, "abs(a b) ,", "R-PAREN EXPECTED"},
        {Read::EXPRESSION, "a + (n ,", "R-PAREN EXPECTED"},
        {Read::EXPRESSION, "a * ,", "OPERAND EXPECTED"},
    };
    for (const auto& c : cases) {
        std::vector<Pass> passes = passes_of(c.text, c.read);
        expect_all_alike(passes, c.text);
        EXPECT_NE(passes[0].code, 0) << c.text;
        EXPECT_NE(passes[0].message.find(c.message), std::string::npos) << c.text << ": " << passes[0].message;
    }
}

// Signs, parentheses and argument lists each take a level, as they do when
// read from tokens: one level below the limit the form runs and marks
// them; at the limit it gives up, and the tokens report EXPRESSION TOO
// DEEP.
TEST(CompiledForm, NestingIsBoundedAndMarkedAsFromTheTokens) {
    const struct {
        Read read;
        const char* text;
    } cases[] = {
        {Read::CONDITION, "((a + 1)) = 4 then"},
        {Read::EXPRESSION, "((a + 1)) * 2 ,"},
        {Read::EXPRESSION, "abs(-a) + 1 ,"},
        {Read::EXPRESSION, "-(a) + 1 ,"},
    };
    for (const auto& c : cases) {
        std::vector<Pass> fits = passes_of(c.text, c.read, 4, MAX_EXPRESSION_DEPTH - 2);
        expect_all_alike(fits, c.text);
        EXPECT_EQ(fits[0].code, 0) << c.text << ": " << fits[0].message;
        EXPECT_EQ(fits[0].deepest_expression, MAX_EXPRESSION_DEPTH) << c.text;
        std::vector<Pass> too_deep = passes_of(c.text, c.read, 4, MAX_EXPRESSION_DEPTH - 1);
        expect_all_alike(too_deep, c.text);
        EXPECT_NE(too_deep[0].message.find("EXPRESSION TOO DEEP"), std::string::npos) << too_deep[0].message;
    }
}

TEST(CompiledExpression, EveryPassGivesTheValueAndStopsOnTheSameToken) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"a + n * 2 ** 2 - 1 ,", 42},
        {"(a + 1) * (n - d) ,", 32},
        {"-a + n ,", 7},
        {"- - a + 0 ,", 3},
        {"+a * -d ,", -6},
        {"-(a + n) // 3 ,", -1},
        {"n % 3 + n / 4 ,", 5.5},
        {"abs(c) * 2 ,", 5},
        {"max(a, n, d) + min(a, b) ,", 10},
        {"sqrt(n - 1) + trunc(c) ,", 1},
        {"sign(c) - abs(-a) ,", -4},
        {"abs(max(c, -d) * 2) + 1 ,", 5},
        {"longname + 1 ,", 8},       // a long name: read from its tokens
        {"random(1, 1) + a ,", 4},   // RANDOM: read from its tokens
        {"c ,", -2.5},               // one operand: read from its token
        {"a b", 3},                  // the expression stops on B
        {"a = 3", 3},                // and on a comparison
    };
    for (const auto& c : cases) {
        std::vector<Pass> passes = passes_of(c.text, Read::EXPRESSION);
        expect_all_alike(passes, c.text);
        EXPECT_EQ(passes[0].code, 0) << c.text << ": " << passes[0].message;
        EXPECT_EQ(passes[0].value, c.value) << c.text;
    }
}

// An assignment's target exists before its value is read: one that fails
// leaves it made (value 0) on every pass, a new one is made and set.
TEST(CompiledAssignment, EveryPassAssignsAndFailsAlike) {
    const struct {
        const char* text;
        double target;  // after the pass
        const char* message;
    } cases[] = {
        {"x = a * 2 + 1\n", 7, nullptr},
        {"a = a + n\n", 13, nullptr},
        {"fresh = -d ** 2\n", 4, nullptr},
        {"x = abs(c) + min(a, n)\n", 5.5, nullptr},
        {"longtarget = a + 1\n", 4, nullptr},
        {"x = a\n", 3, nullptr},
        {"failed = a / b\n", 0, "DIVISION BY ZERO"},
        {"failed = a + nosuch\n", 0, "UNKNOWN VARIABLE NOSUCH"},
        {"failed = sqrt(c) + 1\n", 0, "BAD FUNCTION ARGUMENT SQRT"},
        {"x a + 1\n", 0, "ASSIGNMENT EXPECTED"},
    };
    for (const auto& c : cases) {
        std::vector<Pass> passes = passes_of(c.text, Read::ASSIGNMENT);
        expect_all_alike(passes, c.text);
        EXPECT_EQ(passes[0].value, c.target) << c.text;
        if (c.message) EXPECT_NE(passes[0].message.find(c.message), std::string::npos) << c.text << ": " << passes[0].message;
        else EXPECT_EQ(passes[0].code, 0) << c.text << ": " << passes[0].message;
    }
}
