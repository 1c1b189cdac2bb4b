// The statements that connect a script with its surroundings: NUMERIC sets
// how SAY writes numbers, EXIT ends the run with a status, PULL reads
// numbers from standard input.
#include <cmath>

#include "interp/console.h"
#include "interp/emitter.h"
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"
#include "library/text_to_double.h"

namespace quern {

namespace {

// Truncates toward zero; false when the value has no 32-bit integer (NaN,
// or outside the range).
bool to_int32(double value, int32_t* out) {
    double t = trunc(value);
    if (!(t >= -2147483648.0 && t <= 2147483647.0)) return false;
    *out = (int32_t)t;
    return true;
}

bool is_pull_separator(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

void set_numeric_digits(Interpreter& interp, double value) {
    int32_t digits = 0;
    if (!to_int32(value, &digits)) digits = 0;
    interp.numeric.digits = (uint8_t)((uint32_t)digits & 0xFF);  // no range check: 300 keeps 44
}

int32_t exit_status_of(double value) {
    // A value with no 32-bit whole number (beyond the signed range, or
    // NaN) ends the run as EXIT 0 does, as the console program's status
    // has always made it.
    int32_t status = 0;
    if (!to_int32(value, &status)) status = 0;
    return status;
}

template <class S> void execute_numeric(Interpreter& interp, S& sink) {
    advance(interp);  // NUMERIC
    if (accept(interp, TOK_DIGITS)) {
        auto value = eval_expression(interp, sink);
        if constexpr (S::emits) sink.simple(OP_DIGITS, 0);
        else set_numeric_digits(interp, value);
    } else if (accept(interp, TOK_FORM)) {
        int32_t form;
        if (accept(interp, TOK_ENGINEERING)) form = FORM_ENGINEERING;
        else if (accept(interp, TOK_SCIENTIFIC)) form = FORM_SCIENTIFIC;
        else runtime_error(interp, "ENGINEERING OR SCIENTIFIC EXPECTED", nullptr);
        if constexpr (S::emits) sink.simple(OP_FORM, (uint8_t)form);
        else interp.numeric.form = form;
    } else {
        runtime_error(interp, "DIGITS OR FORM EXPECTED", nullptr);
    }
}

template <class S> void execute_exit(Interpreter& interp, S& sink) {
    advance(interp);  // EXIT
    // Only a value that begins with a number or a name is read.
    TokenType type = current_token(interp).type;
    bool has_value = type == TOK_NUMBER || type == TOK_IDENTIFIER;
    [[maybe_unused]] typename S::Value value{};
    if (has_value) value = eval_expression(interp, sink);
    // EXIT must end its line: a last line without a line end is refused.
    if (!accept(interp, TOK_END_OF_LINE)) runtime_error(interp, "ENDL EXPECTED", nullptr);
    if constexpr (S::emits) sink.simple(OP_EXIT, has_value ? 1 : 0);
    else stop_with_status(interp, has_value ? exit_status_of(value) : 0);
}

void read_pull_line(Interpreter& interp, char line[SOURCE_LINE_SIZE]) {
    // What the script wrote so far (a prompt) must be seen before the run
    // waits for input, also when the output goes to a pipe.
    console_flush(interp);
    if (!console_read_line(interp, line, SOURCE_LINE_SIZE)) {
        // A host that asked the run to stop while it waited for input (an
        // interrupted terminal read) ends the input: that is the stop.
        if (stop_flag_set(*interp.stop_request)) stopped_by_host(interp);
        runtime_error(interp, "PULL: NO INPUT", nullptr);
    }
}

double next_pull_value(Interpreter& interp, const char** at, const char* name) {
    while (is_pull_separator(**at)) (*at)++;
    if (**at == '\0') runtime_error(interp, "PULL: MISSING VALUE", name);
    const char* stop;
    double value = text_to_double(*at, &stop);
    if (stop == *at) runtime_error(interp, "PULL: NOT A NUMBER", nullptr);
    *at = stop;
    return value;
}

template <class S> void execute_pull(Interpreter& interp, S& sink) {
    advance(interp);  // PULL
    char line[SOURCE_LINE_SIZE];
    const char* at = line;
    if constexpr (S::emits) sink.simple(OP_PULL_LINE, 0);
    else read_pull_line(interp, line);
    for (;;) {
        Token& token = current_token(interp);
        if (token.type != TOK_IDENTIFIER) runtime_error(interp, "VARIABLE EXPECTED", nullptr);
        if constexpr (S::emits) {
            sink.named(OP_PULL_VALUE, token.text);
        } else {
            double value = next_pull_value(interp, &at, token.text);
            find_or_create_variable(interp, token.text, *interp.current_frame->vars)->value = value;
        }
        advance(interp);
        if (!accept(interp, TOK_COMMA)) return;
    }
}

#define QUERN_OUTWARD_RULES(S)                                \
    template void execute_numeric<S>(Interpreter&, S&);       \
    template void execute_exit<S>(Interpreter&, S&);          \
    template void execute_pull<S>(Interpreter&, S&);
QUERN_OUTWARD_RULES(Evaluate)
#if QUERN_CODE_AREA_SIZE > 0
QUERN_OUTWARD_RULES(Emit)
#endif

}  // namespace quern
