// SAY: string literals as they are, every other item an arithmetic
// expression written under the NUMERIC settings; one blank between items.
#include "interp/console.h"
#include "interp/emitter.h"
#include "interp/evaluator.h"
#include "interp/statements.h"
#include "interp/tokens.h"

namespace quern {

template <class S> void execute_say(Interpreter& interp, S& sink) {
    advance(interp);  // SAY
    for (Token* token = &current_token(interp); !ends_line(token->type); token = &current_token(interp)) {
        switch (token->type) {
            case TOK_NUMBER:
            case TOK_PLUS:
            case TOK_MINUS:
            case TOK_LPAREN:
            case TOK_IDENTIFIER:
            case TOK_BUILTIN: {
                auto value = eval_expression(interp, sink);
                if constexpr (S::emits) sink.say_number();
                else console_print_number(interp, value);
                break;
            }
            case TOK_STRING:
                if constexpr (S::emits) sink.say_text(token->text, token->length);
                else console_write(interp, token->text, token->length);  // NUL bytes included
                advance(interp);
                break;
            default:
                // The line it writes is output: code is never made for it.
                if constexpr (S::emits) sink.give_up();
                console_token_type_line(interp, "DBG SAY token type ", (int)token->type);
                runtime_error(interp, "BAD TOKEN IN SAY", nullptr);
        }
        if (!ends_line(current_token(interp).type)) {
            if constexpr (S::emits) sink.say_char(' ');
            else console_putc(interp, ' ');
        }
    }
    if constexpr (S::emits) sink.say_char('\n');
    else console_putc(interp, '\n');
}

template void execute_say<Evaluate>(Interpreter&, Evaluate&);
#if QUERN_CODE_AREA_SIZE > 0
template void execute_say<Emit>(Interpreter&, Emit&);
#endif

}  // namespace quern
