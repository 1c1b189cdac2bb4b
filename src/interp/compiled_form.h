// Conditions, arithmetic expressions and assignments compiled at their
// first evaluation, in builds with replay: one made of numbers, variables,
// signs, arithmetic in parentheses or not, calls of built-ins that keep no
// state and, in a condition, comparisons, \ and the logical operators, is
// kept as a short form with its text (token_stream.h), and its later
// evaluations run the form in one loop instead of reading its tokens again.
//
// A form never reports anything and has no effect the script could see.
// Where the evaluation from the tokens would stop with an error (a
// variable that does not exist, a division by zero, a built-in refusing
// its arguments, nesting too deep), the form gives up, and what it stands
// for is evaluated from its tokens, which reports the error as always.
// What the compiler does not take (a procedure call, RANDOM, a long name,
// more than a form holds) is always evaluated from its tokens.
#pragma once

#include "interp/interpreter.h"

namespace quern {

// The forms' part of eval_condition, eval_expression and an assignment
// statement: true, with the value in *value (the assignment done) and the
// token after the form's last current, when the form gave it; false, with
// nothing moved or changed, when it is to be evaluated from its tokens. One
// met the first time is compiled then, and evaluated from its tokens.
bool eval_condition_form(Interpreter& interp, uint16_t& form_slot, int* value);
bool eval_expression_form(Interpreter& interp, uint16_t& form_slot, double* value);
bool run_assignment_form(Interpreter& interp, uint16_t& form_slot);

// The current token's form slot while a form may be there: null without
// replay, for a token the stream cannot tell apart, or where the compiler
// found that none could be made.
inline uint16_t* form_slot_to_try(Interpreter& interp) {
    uint16_t* form_slot = stream_form_slot(interp.current_frame->stream);
    return form_slot && *form_slot != NO_FORM ? form_slot : nullptr;
}

inline bool eval_compiled_condition(Interpreter& interp, int* value) {
    uint16_t* form_slot = form_slot_to_try(interp);
    return form_slot && eval_condition_form(interp, *form_slot, value);
}

inline bool eval_compiled_expression(Interpreter& interp, double* value) {
    uint16_t* form_slot = form_slot_to_try(interp);
    return form_slot && eval_expression_form(interp, *form_slot, value);
}

// An assignment statement, its target current.
inline bool run_compiled_assignment(Interpreter& interp) {
    uint16_t* form_slot = form_slot_to_try(interp);
    return form_slot && run_assignment_form(interp, *form_slot);
}

// The same for a statement that begins with a name, before what follows
// the name is looked at: true when an assignment's form was made there and
// ran. Only an assignment has a form at a statement's first name, and what
// follows that name in the text never changes.
inline bool run_known_assignment(Interpreter& interp) {
    uint16_t* form_slot = form_slot_to_try(interp);
    return form_slot && *form_slot != 0 && run_assignment_form(interp, *form_slot);
}

}  // namespace quern
