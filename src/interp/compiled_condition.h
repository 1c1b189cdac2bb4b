// Conditions compiled at their first evaluation, in builds with replay: a
// condition of numbers, variables, arithmetic in parentheses or not,
// comparisons, \ and the logical operators is kept as a short form with
// its text (token_stream.h), and its later evaluations run the form in one
// loop instead of reading its tokens again.
//
// A form never reports anything. Where the evaluation from the tokens would
// stop with an error (a variable that does not exist, a division by zero,
// nesting too deep), the form gives up before it has changed anything, and
// the condition is evaluated from its tokens, which reports the error as
// always. A condition the compiler does not take (a call, a sign, a long
// name, more than a form holds) is always evaluated from its tokens.
#pragma once

#include "interp/interpreter.h"

namespace quern {

// The form's part of eval_condition: true, with the condition's value in
// *value and the token after the condition current, when the condition's
// form gave it; false, with nothing moved, when the condition is to be
// evaluated from its tokens. A condition met the first time is compiled
// then, and evaluated from its tokens.
bool eval_condition_form(Interpreter& interp, uint16_t& form_slot, int* value);

inline bool eval_compiled_condition(Interpreter& interp, int* value) {
    uint16_t* form_slot = stream_form_slot(interp.current_frame->stream);
    if (!form_slot || *form_slot == NO_FORM) return false;
    return eval_condition_form(interp, *form_slot, value);
}

}  // namespace quern
