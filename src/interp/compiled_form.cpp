#include "interp/compiled_form.h"

#include <cmath>
#include <cstring>

#include "base/names.h"
#include "interp/arithmetic.h"
#include "interp/evaluator.h"
#include "interp/tokens.h"
#include "library/builtins.h"

namespace quern {

namespace {

// A form is its head, then its steps in postfix order: operands push a
// value, operators take theirs and push the result.
enum class Step : uint8_t {
    NUMBER,    // push `number`
    VARIABLE,  // push the variable `name` (its row note kept for `slot`)
    NEGATE,    // a minus sign
    BUILTIN,   // `handler` over the `op` values on top (at most MAX_CALL_ARGS)
    // The arithmetic operators, in the order of their token kinds.
    ADD,
    SUBTRACT,
    MULTIPLY,
    DIVIDE,
    INT_DIVIDE,
    REMAINDER,
    POWER,
    // The comparisons (1 or 0), in the order of their token kinds.
    EQUAL,
    NOT_EQUAL,
    LESS,
    LESS_EQUAL,
    GREATER,
    GREATER_EQUAL,
    TRUTH,  // an expression as a comparison: 1 unless 0
    NOT,    // a comparison negated by an odd number of \ signs
    AND,
    OR,
    XOR,
    STORE,  // an assignment's last step: the value into the variable `name`
};

// Each operator's step: the kinds and the steps are in the same order.
static_assert(TOK_POWER - TOK_PLUS == (int)Step::POWER - (int)Step::ADD, "arithmetic operators in order");
static_assert(TOK_GREATER_EQUAL - TOK_EQUAL == (int)Step::GREATER_EQUAL - (int)Step::EQUAL, "comparisons in order");
inline Step arithmetic_step(TokenType op) { return (Step)((int)Step::ADD + (op - TOK_PLUS)); }
inline Step comparison_step(TokenType op) { return (Step)((int)Step::EQUAL + (op - TOK_EQUAL)); }

// An arithmetic operator or comparison whose right operand is a number or
// a variable holds it itself (`number`, or `name` and `slot`), which saves
// the step that would push it; otherwise it takes it from the values.
enum class Operand : uint8_t { VALUES, NUMBER, VARIABLE };

constexpr int SHORT_NAME_ROOM = 8;  // a name of at most 7 characters and its terminator

struct FormStep {
    union {
        double number;
        char name[SHORT_NAME_ROOM];
        BuiltinHandler handler;
    };
    uint16_t slot;
    Step step;
    uint8_t op;  // a built-in's count of arguments
    Operand right;  // where an operator's right operand comes from
};
static_assert(sizeof(FormStep) == 16, "a step is 16 bytes");

// What a form computes. The first token of a condition is also where its
// first expression begins, so the kind tells a form from another's.
enum class FormKind : uint8_t { CONDITION, EXPRESSION, ASSIGNMENT };

struct FormHead {
    uint16_t steps;
    uint16_t end;    // the slot of the token after the form's last
    uint16_t depth;  // signs, parentheses and argument lists open at most at once
    FormKind kind;
    uint8_t unused;
};
static_assert(sizeof(FormHead) == 8, "a form's head is 8 bytes");

constexpr int MAX_FORM_STEPS = 48;
constexpr int MAX_FORM_VALUES = 16;  // values waiting at once

// Walks the tokens as eval_condition, eval_expression or eval_assignment
// reads them, without evaluating, and writes the steps. Anything the forms do not take, a
// lexical error or a token the stream cannot tell apart ends the walk with
// `taken` false.
struct Compiler {
    TokenStream& stream;
    FormStep steps[MAX_FORM_STEPS];
    int count = 0;
    int depth = 0, most_depth = 0;
    int values = 0;
    bool taken = true;
    FormStep spare;  // where steps go once the walk has failed

    explicit Compiler(TokenStream& s) : stream(s) {}

    TokenType type() const { return taken ? stream.token.type : TOK_ERROR; }

    void next() {
        if (stream_advance(stream) == TOK_ERROR || stream_token_slot(stream) == 0) taken = false;
    }

    FormStep& emit(Step step, int pushed) {
        if (count == MAX_FORM_STEPS) taken = false;
        values += pushed;
        if (values > MAX_FORM_VALUES) taken = false;
        if (!taken) return spare;
        FormStep& added = steps[count++];
        memset(&added, 0, sizeof added);
        added.step = step;
        return added;
    }

    void operand() {
        const Token& token = stream.token;
        switch (type()) {
            case TOK_NUMBER:
                emit(Step::NUMBER, 1).number = token.number;
                next();
                return;
            case TOK_IDENTIFIER: {
                if (stream_next_char(stream) == '(' || token.length >= SHORT_NAME_ROOM) {
                    taken = false;
                    return;
                }
                take_name(emit(Step::VARIABLE, 1));
                next();
                return;
            }
            case TOK_PLUS:
            case TOK_MINUS: {
                const bool negate = type() == TOK_MINUS;
                next();
                enter_nested();
                operand();
                depth--;
                if (negate) emit(Step::NEGATE, 0);
                return;
            }
            case TOK_LPAREN:
                // Only arithmetic inside: a comparison or a logical operator
                // there follows another grammar.
                next();
                enter_nested();
                expression();
                expect(TOK_RPAREN);
                depth--;
                return;
            case TOK_BUILTIN:
                builtin_call();
                return;
            default:
                taken = false;
        }
    }

    // An arithmetic operator or comparison. The steps of its right operand
    // end with the step that gives its value; when that step is a number or
    // a variable, it is all of the operand, and the operator takes it over.
    void binary(Step op) {
        if (taken && count > 0 && (steps[count - 1].step == Step::NUMBER || steps[count - 1].step == Step::VARIABLE)) {
            FormStep& folded = steps[count - 1];
            folded.right = folded.step == Step::NUMBER ? Operand::NUMBER : Operand::VARIABLE;
            folded.step = op;
            values--;  // as for the operator: two values taken, one given
            return;
        }
        emit(op, -1);
    }

    // Names the current token's variable in a step: its name, zero-filled
    // as steps are (see same_short_name), and its row note.
    void take_name(FormStep& named) {
        memcpy(named.name, stream.token.text, (size_t)stream.token.length + 1);
        named.slot = (uint16_t)stream_token_slot(stream);
    }

    // Deeper than an evaluation may go is for the tokens to report; the
    // walk stops there, so its own recursion is bounded too.
    void enter_nested() {
        if (++depth > most_depth) most_depth = depth;
        if (depth > MAX_EXPRESSION_DEPTH) taken = false;
    }

    void expect(TokenType kind) {
        if (type() != kind) taken = false;
        else next();
    }

    // A built-in that keeps no state: its arguments' steps, then the call.
    // RANDOM draws from the run's generator, which a form that gives up
    // after the call would draw from twice.
    void builtin_call() {
        const BuiltinHandler handler = builtin_at(stream.token.builtin).handler;
        if (handler == builtin_random) {
            taken = false;
            return;
        }
        next();
        expect(TOK_LPAREN);
        enter_nested();
        int arguments = 0;
        if (type() != TOK_RPAREN) {
            for (;;) {
                expression();
                arguments++;
                if (type() != TOK_COMMA) break;
                next();
                if (arguments == MAX_CALL_ARGS) taken = false;
            }
        }
        expect(TOK_RPAREN);
        depth--;
        FormStep& call = emit(Step::BUILTIN, 1 - arguments);
        call.handler = handler;
        call.op = (uint8_t)arguments;
    }

    // As eval_expression: every operator waits until the next one binds no
    // more tightly, so the steps come in the order its operations are done.
    void expression() {
        TokenType waiting[RANK_POWER];
        int count_waiting = 0;
        operand();
        while (taken) {
            const TokenType op = type();
            const int rank = operator_ranks.of[op];
            while (count_waiting > 0 && operator_ranks.of[waiting[count_waiting - 1]] >= rank)
                binary(arithmetic_step(waiting[--count_waiting]));
            if (rank == 0) return;
            waiting[count_waiting++] = op;
            next();
            operand();
        }
    }

    void comparison() {
        bool negate = false;
        while (type() == TOK_NOT) {
            next();
            negate = !negate;
        }
        expression();
        if (is_comparison(type())) {
            const TokenType op = type();
            next();
            expression();
            binary(comparison_step(op));
        } else {
            emit(Step::TRUTH, 0);
        }
        if (negate) emit(Step::NOT, 0);
    }

    void and_chain() {
        comparison();
        while (type() == TOK_AND) {
            next();
            comparison();
            emit(Step::AND, -1);
        }
    }

    // name = expression, as eval_assignment reads it; the name is current
    // and is no call.
    void assignment() {
        if (stream.token.length >= SHORT_NAME_ROOM) {
            taken = false;
            return;
        }
        FormStep store;  // written once the value's steps are
        memset(&store, 0, sizeof store);
        store.step = Step::STORE;
        take_name(store);
        next();
        expect(TOK_EQUAL);
        expression();
        if (taken) emit(Step::STORE, 0) = store;
    }

    void condition() {
        and_chain();
        for (;;) {
            const TokenType op = type();
            if (op != TOK_OR && op != TOK_XOR) return;
            next();
            and_chain();
            emit(op == TOK_OR ? Step::OR : Step::XOR, -1);
        }
    }
};

// Compiles the condition, expression or assignment at the current token
// into the text's room, or notes that it has none. The stream is put back as it
// was. An expression of one operand gets none: read from its token, it
// costs no more than its form would.
[[gnu::noinline, gnu::cold]] void compile_form(TokenStream& stream, uint16_t& form_slot, FormKind kind) {
    const StreamMark here = stream_mark(stream);
    const Token first = stream.token;
    Compiler compiler(stream);
    if (kind == FormKind::CONDITION) compiler.condition();
    else if (kind == FormKind::EXPRESSION) compiler.expression();
    else compiler.assignment();
    const unsigned end = stream_token_slot(stream);
    const int fewest_steps = kind == FormKind::CONDITION ? 1 : 2;
    form_slot = NO_FORM;
    if (compiler.taken && end != 0 && compiler.count >= fewest_steps) {
        const unsigned bytes = sizeof(FormHead) + (unsigned)compiler.count * sizeof(FormStep);
        const uint16_t where = stream_take_form_room(stream, bytes);
        if (where != NO_FORM) {
            auto* head = static_cast<FormHead*>(stream_form(stream, where));
            head->steps = (uint16_t)compiler.count;
            head->end = (uint16_t)end;
            head->depth = (uint16_t)compiler.most_depth;
            head->kind = kind;
            head->unused = 0;
            memcpy(head + 1, compiler.steps, (size_t)compiler.count * sizeof(FormStep));
            form_slot = where;
        }
    }
    stream.token = first;
    stream_rewind(stream, here);
}

// Whether a variable's name is a step's short name. Steps and variables
// (in builds with replay: variables.h) keep a name's first eight bytes
// zero-filled after its end, so those eight bytes decide at once.
static_assert(ZERO_FILLED_NAME_BYTES == SHORT_NAME_ROOM && sizeof(Variable::name) >= SHORT_NAME_ROOM,
              "a variable's name is compared as a step's");
inline bool same_short_name(const char* variable_name, const char* step_name) {
    uint64_t left, right;
    memcpy(&left, variable_name, sizeof left);
    memcpy(&right, step_name, sizeof right);
    return left == right;
}

// The variable a step names, or null when it does not exist. The row found
// last time for the name's token is tried first, as the evaluation from
// tokens does.
inline Variable* step_variable(CallFrame& frame, const FormStep& step) {
    VariableTable& vars = *frame.vars;
    uint16_t& row = frame.variable_rows[step.slot];
    if (row < vars.count && same_short_name(vars.entries[row].name, step.name)) return &vars.entries[row];
    return find_variable_noting_row(vars, row, step.name);
}

// An operator's right operand: from the values, its own number, or its
// own variable (false when that does not exist).
inline bool right_operand(CallFrame& frame, const FormStep& step, const double* values, int& top, double* right) {
    switch (step.right) {
        case Operand::VALUES: *right = values[--top]; return true;
        case Operand::NUMBER: *right = step.number; return true;
        default:
            const Variable* variable = step_variable(frame, step);
            if (!variable) return false;
            *right = variable->value;
            return true;
    }
}

// An operator on the value on top and its right operand, and the same
// for one that may refuse its operands.
#define QUERN_OPERATOR(result)                                           \
    if (!right_operand(frame, *step, values, top, &right)) return false; \
    values[top - 1] = (result);                                          \
    break
#define QUERN_REFUSABLE(op)                                                      \
    if (!right_operand(frame, *step, values, top, &right)) return false;         \
    if (!arithmetic(op, values[top - 1], right, &values[top - 1])) return false; \
    break
#define QUERN_COMPARISON(op) QUERN_OPERATOR(compare(op, values[top - 1], right) ? 1 : 0)

// Runs a form of `kind` whose slot is known to be tried, or gives up before
// anything has changed. The steps are switched on one by one; every
// operator's kind is a step of its own, so an operation is one dispatch.
inline bool run_form(Interpreter& interp, uint16_t form_slot, FormKind kind, double* result) {
    TokenStream& stream = interp.current_frame->stream;
    const auto* head = static_cast<const FormHead*>(stream_form(stream, form_slot));
    if (head->kind != kind) return false;
    if (interp.expression_depth + head->depth > MAX_EXPRESSION_DEPTH) return false;
    const FormStep* step = reinterpret_cast<const FormStep*>(head + 1);
    const FormStep* const end = step + head->steps;
    CallFrame& frame = *interp.current_frame;
    double values[MAX_FORM_VALUES];
    int top = 0;
    double right;
    for (; step != end; step++) {
        switch (step->step) {
            case Step::NUMBER:
                values[top++] = step->number;
                break;
            case Step::VARIABLE: {
                const Variable* variable = step_variable(frame, *step);
                if (!variable) return false;
                values[top++] = variable->value;
                break;
            }
            case Step::NEGATE:
                values[top - 1] = -values[top - 1];
                break;
            case Step::BUILTIN: {
                top -= step->op;
                double value;
                if (!step->handler(&values[top], step->op, &value, interp.builtin_state) || std::isnan(value))
                    return false;
                values[top++] = value;
                break;
            }
            case Step::ADD: QUERN_OPERATOR(values[top - 1] + right);
            case Step::SUBTRACT: QUERN_OPERATOR(values[top - 1] - right);
            case Step::MULTIPLY: QUERN_REFUSABLE(TOK_MULTIPLY);
            case Step::DIVIDE: QUERN_REFUSABLE(TOK_DIVIDE);
            case Step::INT_DIVIDE: QUERN_REFUSABLE(TOK_INT_DIVIDE);
            case Step::REMAINDER: QUERN_REFUSABLE(TOK_REMAINDER);
            case Step::POWER: QUERN_REFUSABLE(TOK_POWER);
            case Step::EQUAL: QUERN_COMPARISON(TOK_EQUAL);
            case Step::NOT_EQUAL: QUERN_COMPARISON(TOK_NOT_EQUAL);
            case Step::LESS: QUERN_COMPARISON(TOK_LESS);
            case Step::LESS_EQUAL: QUERN_COMPARISON(TOK_LESS_EQUAL);
            case Step::GREATER: QUERN_COMPARISON(TOK_GREATER);
            case Step::GREATER_EQUAL: QUERN_COMPARISON(TOK_GREATER_EQUAL);
            case Step::TRUTH:
                values[top - 1] = is_true(values[top - 1]) ? 1 : 0;
                break;
            case Step::NOT:
                values[top - 1] = values[top - 1] != 0 ? 0 : 1;
                break;
            case Step::AND:
                top--;
                values[top - 1] = (double)((int)values[top - 1] & (int)values[top]);
                break;
            case Step::OR:
                top--;
                values[top - 1] = (double)((int)values[top - 1] | (int)values[top]);
                break;
            case Step::XOR:
                top--;
                values[top - 1] = (double)((int)values[top - 1] ^ (int)values[top]);
                break;
            case Step::STORE: {
                // The last step: a target that does not exist yet is made
                // by the evaluation from tokens, before its value is read.
                Variable* target = step_variable(frame, *step);
                if (!target) return false;
                target->value = values[0];
                break;
            }
        }
    }
    // Every sign, parenthesis and argument list was entered, as the
    // evaluation from tokens enters them.
    const int32_t deepest = interp.expression_depth + head->depth;
    if (deepest > interp.deepest_expression) interp.deepest_expression = deepest;
    *result = values[0];
    stream_go_to_token(stream, head->end);
    return true;
}

#undef QUERN_OPERATOR
#undef QUERN_REFUSABLE
#undef QUERN_COMPARISON

}  // namespace

[[gnu::noinline]] bool eval_condition_form(Interpreter& interp, uint16_t& form_slot, int* value) {
    if (form_slot == 0) {
        compile_form(interp.current_frame->stream, form_slot, FormKind::CONDITION);
        return false;  // the first evaluation reads the tokens
    }
    double result;
    if (!run_form(interp, form_slot, FormKind::CONDITION, &result)) return false;
    *value = (int)result;
    return true;
}

[[gnu::noinline]] bool eval_expression_form(Interpreter& interp, uint16_t& form_slot, double* value) {
    if (form_slot == 0) {
        compile_form(interp.current_frame->stream, form_slot, FormKind::EXPRESSION);
        return false;
    }
    return run_form(interp, form_slot, FormKind::EXPRESSION, value);
}

[[gnu::noinline]] bool run_assignment_form(Interpreter& interp, uint16_t& form_slot) {
    if (form_slot == 0) {
        compile_form(interp.current_frame->stream, form_slot, FormKind::ASSIGNMENT);
        return false;
    }
    double value;
    return run_form(interp, form_slot, FormKind::ASSIGNMENT, &value);
}

}  // namespace quern
