// SAY: string literals as they are, every other item an arithmetic
// expression rendered under the NUMERIC settings; one blank between items.
#include <cstring>

#include "eval/evaluator.h"
#include "exec/runtime_error.h"
#include "exec/statements.h"
#include "format/number_format.h"
#include "host/console.h"

namespace quern {

namespace {

bool ends_line(TokenType type) { return type == TOK_END_OF_LINE || type == TOK_END_OF_TEXT; }

}  // namespace

// Each item is written as soon as it is evaluated, so output from earlier items stands if a later
// one fails. The line end is left current for the caller to accept.
void execute_say(Interpreter& interp) {
    advance(interp);  // SAY
    for (Token* token = &current_token(interp); !ends_line(token->type); token = &current_token(interp)) {
        switch (token->type) {
            case TOK_NUMBER:
            case TOK_PLUS:
            case TOK_MINUS:
            case TOK_LPAREN:
            case TOK_IDENTIFIER:
            case TOK_BUILTIN: {
                // The cases above are the tokens that can start an expression; evaluating it moves
                // the cursor past the whole item.
                double value = eval_expression(interp);
                print_number(value, (int8_t)numeric_settings.digits, numeric_settings.form);
                break;
            }
            case TOK_STRING:
                // Written before advance, which replaces the current token and its text.
                console_write(token->text, strlen(token->text));
                advance(interp);
                break;
            default:
                console_printf("DBG SAY token type %d\n", (int)token->type);
                runtime_error(interp, "BAD TOKEN IN SAY", nullptr);
        }
        // Tested after the item is consumed, so SAY "A" "B" prints A B with no trailing blank.
        if (!ends_line(current_token(interp).type)) console_putc(' ');
    }
    console_putc('\n');
}

}  // namespace quern
