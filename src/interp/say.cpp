// SAY: string literals as they are, every other item an arithmetic
// expression written under the NUMERIC settings; one blank between items.
#include "interp/console.h"
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

void execute_say(Interpreter& interp) {
    advance(interp);  // SAY
    for (Token* token = &current_token(interp); !ends_line(token->type); token = &current_token(interp)) {
        switch (token->type) {
            case TOK_NUMBER:
            case TOK_PLUS:
            case TOK_MINUS:
            case TOK_LPAREN:
            case TOK_IDENTIFIER:
            case TOK_BUILTIN:
                console_print_number(interp, eval_expression(interp));
                break;
            case TOK_STRING:
                console_write(interp, token->text, token->length);  // NUL bytes included
                advance(interp);
                break;
            default:
                console_token_type_line(interp, "DBG SAY token type ", (int)token->type);
                runtime_error(interp, "BAD TOKEN IN SAY", nullptr);
        }
        if (!ends_line(current_token(interp).type)) console_putc(interp, ' ');
    }
    console_putc(interp, '\n');
}

}  // namespace quern
