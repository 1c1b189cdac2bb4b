#include "interp/compiled_condition.h"

#include <cstring>

#include "base/names.h"
#include "interp/arithmetic.h"
#include "interp/evaluator.h"
#include "interp/tokens.h"

namespace quern {

namespace {

// A form is its head, then its steps in postfix order: operands push a
// value, operators take theirs and push the result.
enum class Step : uint8_t {
    NUMBER,      // push `number`
    VARIABLE,    // push the variable `name` (its row note kept for `slot`)
    ARITHMETIC,  // + - * / % // ** (`op`)
    COMPARE,     // = /= < <= > >= (`op`): 1 or 0
    TRUTH,       // an expression as a comparison: 1 unless 0
    NOT,         // a comparison negated by an odd number of \ signs
    AND,
    OR,
    XOR,
};

constexpr int SHORT_NAME_ROOM = 8;  // a name of at most 7 characters and its terminator

struct FormStep {
    union {
        double number;
        char name[SHORT_NAME_ROOM];
    };
    uint16_t slot;
    Step step;
    uint8_t op;  // a TokenType
};
static_assert(sizeof(FormStep) == 16, "a step is 16 bytes");

struct FormHead {
    uint16_t steps;
    uint16_t end;    // the slot of the token after the condition
    uint16_t depth;  // parentheses open at most at once
    uint16_t unused;
};
static_assert(sizeof(FormHead) == 8, "a form's head is 8 bytes");

constexpr int MAX_FORM_STEPS = 48;
constexpr int MAX_FORM_VALUES = 16;  // values waiting at once

// Walks the condition's tokens as eval_condition reads them, without
// evaluating, and writes the steps. Anything the forms do not take, a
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
                FormStep& variable = emit(Step::VARIABLE, 1);
                memcpy(variable.name, token.text, (size_t)token.length + 1);
                variable.slot = (uint16_t)stream_token_slot(stream);
                next();
                return;
            }
            case TOK_LPAREN:
                // Only arithmetic inside: a comparison or a logical operator
                // there follows another grammar.
                next();
                if (++depth > most_depth) most_depth = depth;
                expression();
                if (type() != TOK_RPAREN) {
                    taken = false;
                    return;
                }
                next();
                depth--;
                return;
            default:
                taken = false;
        }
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
                emit(Step::ARITHMETIC, -1).op = (uint8_t)waiting[--count_waiting];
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
            emit(Step::COMPARE, -1).op = (uint8_t)op;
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

// Compiles the condition at the current token into the text's room, or
// notes that it has no form. The stream is put back as it was.
[[gnu::noinline, gnu::cold]] void compile_condition(TokenStream& stream, uint16_t& form_slot) {
    const StreamMark here = stream_mark(stream);
    const Token first = stream.token;
    Compiler compiler(stream);
    compiler.condition();
    const unsigned end = stream_token_slot(stream);
    form_slot = NO_FORM;
    if (compiler.taken && end != 0 && compiler.count > 0) {
        const unsigned bytes = sizeof(FormHead) + (unsigned)compiler.count * sizeof(FormStep);
        const uint16_t where = stream_take_form_room(stream, bytes);
        if (where != NO_FORM) {
            auto* head = static_cast<FormHead*>(stream_form(stream, where));
            head->steps = (uint16_t)compiler.count;
            head->end = (uint16_t)end;
            head->depth = (uint16_t)compiler.most_depth;
            head->unused = 0;
            memcpy(head + 1, compiler.steps, (size_t)compiler.count * sizeof(FormStep));
            form_slot = where;
        }
    }
    stream.token = first;
    stream_rewind(stream, here);
}

// The value of a variable step, or false when the variable does not exist.
// The row found last time for the name's token is tried first, as the
// evaluation from tokens does.
inline bool variable_value(CallFrame& frame, const FormStep& step, double* value) {
    VariableTable& vars = *frame.vars;
    uint16_t& row = frame.variable_rows[step.slot];
    if (row < vars.count && same_name(vars.entries[row].name, step.name)) {
        *value = vars.entries[row].value;
        return true;
    }
    const Variable* found = find_variable(step.name, vars);
    if (!found) return false;
    row = (uint16_t)(found - vars.entries);
    *value = found->value;
    return true;
}

}  // namespace

[[gnu::noinline]] bool eval_condition_form(Interpreter& interp, uint16_t& form_slot, int* value) {
    TokenStream& stream = interp.current_frame->stream;
    if (form_slot == 0) {
        compile_condition(stream, form_slot);
        return false;  // the first evaluation reads the tokens
    }
    const auto* head = static_cast<const FormHead*>(stream_form(stream, form_slot));
    if (interp.expression_depth + head->depth > MAX_EXPRESSION_DEPTH) return false;
    const FormStep* step = reinterpret_cast<const FormStep*>(head + 1);
    const FormStep* const end = step + head->steps;
    CallFrame& frame = *interp.current_frame;
    double values[MAX_FORM_VALUES];
    int top = 0;
    for (; step != end; step++) {
        switch (step->step) {
            case Step::NUMBER:
                values[top++] = step->number;
                break;
            case Step::VARIABLE:
                if (!variable_value(frame, *step, &values[top])) return false;
                top++;
                break;
            case Step::ARITHMETIC:
                top--;
                if (!arithmetic((TokenType)step->op, values[top - 1], values[top], &values[top - 1])) return false;
                break;
            case Step::COMPARE:
                top--;
                values[top - 1] = compare((TokenType)step->op, values[top - 1], values[top]) ? 1 : 0;
                break;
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
        }
    }
    // Every parenthesis was entered, as the evaluation from tokens enters them.
    const int32_t deepest = interp.expression_depth + head->depth;
    if (deepest > interp.deepest_expression) interp.deepest_expression = deepest;
    *value = (int)values[0];
    stream_go_to_token(stream, head->end);
    return true;
}

}  // namespace quern
