// The statements that connect a script with its surroundings: NUMERIC sets
// how SAY writes numbers, EXIT ends the run with a status, PULL reads
// numbers from standard input.
#include <cmath>

#include "interp/console.h"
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

bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }

}  // namespace

void execute_numeric(Interpreter& interp) {
    advance(interp);  // NUMERIC
    if (accept(interp, TOK_DIGITS)) {
        int32_t digits = 0;
        if (!to_int32(eval_expression(interp), &digits)) digits = 0;
        interp.numeric.digits = (uint8_t)((uint32_t)digits & 0xFF);  // no range check: 300 keeps 44
    } else if (accept(interp, TOK_FORM)) {
        if (accept(interp, TOK_ENGINEERING)) interp.numeric.form = FORM_ENGINEERING;
        else if (accept(interp, TOK_SCIENTIFIC)) interp.numeric.form = FORM_SCIENTIFIC;
        else runtime_error(interp, "ENGINEERING OR SCIENTIFIC EXPECTED", nullptr);
    } else {
        runtime_error(interp, "DIGITS OR FORM EXPECTED", nullptr);
    }
}

void execute_exit(Interpreter& interp) {
    advance(interp);  // EXIT
    int32_t status = 0;
    // Only a value that begins with a number or a name is read.
    TokenType type = current_token(interp).type;
    if (type == TOK_NUMBER || type == TOK_IDENTIFIER) {
        // A value with no 32-bit whole number (beyond the signed range, or
        // NaN) ends the run as EXIT 0 does, as the console program's status
        // has always made it.
        if (!to_int32(eval_expression(interp), &status)) status = 0;
    }
    // EXIT must end its line: a last line without a line end is refused.
    if (!accept(interp, TOK_END_OF_LINE)) runtime_error(interp, "ENDL EXPECTED", nullptr);
    stop_with_status(interp, status);
}

void execute_pull(Interpreter& interp) {
    advance(interp);  // PULL
    // What the script wrote so far (a prompt) must be seen before the run
    // waits for input, also when the output goes to a pipe.
    console_flush(interp);
    char line[SOURCE_LINE_SIZE];
    if (!console_read_line(interp, line, SOURCE_LINE_SIZE)) {
        // A host that asked the run to stop while it waited for input (an
        // interrupted terminal read) ends the input: that is the stop.
        if (stop_flag_set(*interp.stop_request)) stopped_by_host(interp);
        runtime_error(interp, "PULL: NO INPUT", nullptr);
    }
    const char* at = line;
    for (;;) {
        Token& token = current_token(interp);
        if (token.type != TOK_IDENTIFIER) runtime_error(interp, "VARIABLE EXPECTED", nullptr);
        while (is_separator(*at)) at++;
        if (*at == '\0') runtime_error(interp, "PULL: MISSING VALUE", token.text);
        const char* stop;
        double value = text_to_double(at, &stop);
        if (stop == at) runtime_error(interp, "PULL: NOT A NUMBER", nullptr);
        find_or_create_variable(interp, token.text, *interp.current_frame->vars)->value = value;
        advance(interp);
        if (!accept(interp, TOK_COMMA)) return;
        at = stop;
    }
}

}  // namespace quern
