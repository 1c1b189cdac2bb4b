#include "interp/code_runner.h"

#include <cmath>
#include <cstring>

#include "interp/arithmetic.h"
#include "interp/call.h"
#include "interp/console.h"
#include "interp/evaluate.h"
#include "interp/statements.h"

namespace quern {

#if QUERN_CODE_AREA_SIZE > 0

namespace {

// An error the code finds itself, at the instruction's place.
[[noreturn, gnu::noinline, gnu::cold]] void code_error(Interpreter& interp, CallFrame& frame, const Instruction& ins,
                                                        const char* message, const char* detail) {
    frame.at = ins.place;
    runtime_error(interp, message, detail);
}

// The variable an instruction names in the frame's table, or null: the row
// its slot remembers, else found by name (and remembered).
inline Variable* find_named(CallFrame& frame, uint16_t* rows, const Instruction& ins, const char* name) {
    VariableTable& vars = *frame.vars;
    if (ins.a < CODE_NAME_SLOTS) {
        if (uint16_t row = rows[ins.a]) return &vars.entries[row - 1];
    }
    Variable* found = find_variable(name, vars);
    if (found && ins.a < CODE_NAME_SLOTS) rows[ins.a] = (uint16_t)(found - vars.entries + 1);
    return found;
}

inline Variable* find_or_create_named(Interpreter& interp, CallFrame& frame, uint16_t* rows, const Instruction& ins,
                                      const char* name) {
    if (Variable* found = find_named(frame, rows, ins, name)) return found;
    frame.at = ins.place;
    Variable* created = create_variable(interp, name, *frame.vars);
    if (ins.a < CODE_NAME_SLOTS) rows[ins.a] = (uint16_t)(created - frame.vars->entries + 1);
    return created;
}

// A folded chain's state as a stack value: its values at false and at true.
inline double fold_value(RelationFold fold) { return (fold.if_false ? 1.0 : 0.0) + (fold.if_true ? 2.0 : 0.0); }
inline RelationFold fold_of(double value) {
    int bits = (int)value;
    return {(bits & 1) != 0, (bits & 2) != 0};
}

}  // namespace

void run_code(Interpreter& interp, CallFrame& frame, const ProcedureCode& code) {
    CodeArea& area = interp.code;
    const CodeWord* const words = area.words;
    const CodeWord* pc = words + code.first_word;
    FrameRoom& room = interp.code.rooms[&frame - interp.frames];
    double* sp = room.values;  // the next free value
    CodeLoop* const loops = room.loops;
    uint8_t* const matched = room.matched;
    uint16_t* const rows = room.rows;
    Variable* target = nullptr;
    const int32_t statement_base = interp.statement_depth;
    const int32_t expression_base = interp.expression_depth;

    frame.code = &code;
    frame.at = 0;
    memset(rows, 0, sizeof room.rows);

    for (;;) {
        const Instruction& ins = pc->ins;
        switch ((CodeOp)ins.op) {
            case OP_NUMBER:
                *sp++ = pc[1].number;
                pc += 2;
                continue;
            case OP_VARIABLE: {
                const Variable* variable = find_named(frame, rows, ins, side_text(area, code, ins.b));
                if (!variable) code_error(interp, frame, ins, "UNKNOWN VARIABLE", side_text(area, code, ins.b));
                *sp++ = variable->value;
                break;
            }
            case OP_ARITH: {
                sp--;
                if (!arithmetic((TokenType)ins.a, sp[-1], sp[0], &sp[-1]))
                    code_error(interp, frame, ins, "DIVISION BY ZERO", nullptr);
                break;
            }
            case OP_ARITH_NUMBER:
                if (!arithmetic((TokenType)ins.a, sp[-1], pc[1].number, &sp[-1]))
                    code_error(interp, frame, ins, "DIVISION BY ZERO", nullptr);
                pc += 2;
                continue;
            case OP_NEGATE:
                sp[-1] = -sp[-1];
                break;
            case OP_NEST: {
                int32_t depth = expression_base + (int32_t)ins.b;
                if (depth > MAX_EXPRESSION_DEPTH) code_error(interp, frame, ins, "EXPRESSION TOO DEEP", nullptr);
                if (depth > interp.deepest_expression) interp.deepest_expression = depth;
                break;
            }
            case OP_COMPARE:
                sp--;
                sp[-1] = truth_value(compare((TokenType)ins.a, sp[-1], sp[0]));
                break;
            case OP_COMPARE_NUMBER:
                sp[-1] = truth_value(compare((TokenType)ins.a, sp[-1], pc[1].number));
                pc += 2;
                continue;
            case OP_TRUTH:
                sp[-1] = truth_value(is_true(sp[-1]));
                break;
            case OP_NOT:
                sp[-1] = 1.0 - sp[-1];
                break;
            case OP_LOGIC:
                sp--;
                sp[-1] = logic_of((TokenType)ins.a, sp[-1], sp[0]);
                break;
            case OP_FOLD_START:
                sp[-1] = fold_value(fold_in(IDENTITY_FOLD, (TokenType)ins.a, sp[-1]));
                break;
            case OP_FOLD_STEP:
                sp--;
                sp[-1] = fold_value(fold_in(fold_of(sp[-1]), (TokenType)ins.a, sp[0]));
                break;
            case OP_FOLD_END:
                sp--;
                sp[-1] = fold_out(fold_of(sp[-1]), sp[0]);
                break;
            case OP_BUILTIN: {
                sp -= ins.a;
                frame.at = ins.place;
                *sp = builtin_result(interp, builtin_at(ins.b), sp, ins.a);
                sp++;
                break;
            }
            case OP_CALL: {
                const CallOperands& operands = pc[1].call;
                const char* name = side_text(area, code, ins.b);
                sp -= ins.a;
                frame.at = ins.place;
                interp.statement_depth = statement_base + operands.statement_depth;
                interp.expression_depth = expression_base + operands.expression_depth;
                double value;
                bool has_value = call_procedure(interp, CallName(name), sp, ins.a, &value);
                if (operands.wants_value) {
                    if (!has_value) no_return_value(interp, CallName(name));
                    *sp++ = value;
                }
                pc += 2;
                continue;
            }
            case OP_STATEMENT: {
                frame.at = ins.place;
                count_step(interp);
                int32_t depth = statement_base + ins.a;
                interp.statement_depth = depth;
                if (depth > MAX_NESTING_DEPTH) runtime_error(interp, "NESTING TOO DEEP", nullptr);
                if (depth > interp.deepest_nesting) interp.deepest_nesting = depth;
                break;
            }
            case OP_STEP:
                frame.at = ins.place;
                count_step(interp);
                break;
            case OP_TARGET:
                target = find_or_create_named(interp, frame, rows, ins, side_text(area, code, ins.b));
                break;
            case OP_STORE:
                target->value = *--sp;
                break;
            case OP_SAY_NUMBER:
                console_print_number(interp, *--sp);
                break;
            case OP_SAY_TEXT:
                console_write(interp, side_text(area, code, ins.b), ins.a);
                break;
            case OP_SAY_CHAR:
                console_putc(interp, (char)ins.a);
                break;
            case OP_ARG: {
                const char* name = side_text(area, code, ins.b);
                if (ins.a >= interp.call_arg_count) code_error(interp, frame, ins, "ARGUMENT MISSING", name);
                frame.at = ins.place;
                find_or_create_variable(interp, name, *frame.vars)->value = interp.call_args[ins.a];
                break;
            }
            case OP_EXPOSE:
                frame.at = ins.place;
                expose_variable(interp, frame, *(&frame - 1)->vars, side_text(area, code, ins.b));
                break;
            case OP_RETURN:
                interp.has_return_value = 0;
                if (ins.a) {
                    interp.return_value = *--sp;
                    interp.has_return_value = 1;
                }
                interp.signal = SIGNAL_RETURN;
                break;
            case OP_SIGNAL:
                interp.signal = (ControlSignal)ins.a;
                interp.loop_name[0] = '\0';
                if (ins.b != NO_NAME) strcpy(interp.loop_name, side_text(area, code, ins.b));
                break;
            case OP_DIGITS:
                set_numeric_digits(interp, *--sp);
                break;
            case OP_FORM:
                interp.numeric.form = ins.a;
                break;
            case OP_EXIT:
                frame.at = ins.place;
                stop_with_status(interp, ins.a ? exit_status_of(*--sp) : 0);
            case OP_PULL_LINE:
                frame.at = ins.place;
                read_pull_line(interp, area.pull_line);
                area.pull_at = area.pull_line;
                break;
            case OP_PULL_VALUE: {
                const char* name = side_text(area, code, ins.b);
                frame.at = ins.place;
                double value = next_pull_value(interp, &area.pull_at, name);
                find_or_create_named(interp, frame, rows, ins, name)->value = value;
                break;
            }
            case OP_JUMP:
                pc = words + ins.b;
                continue;
            case OP_JUMP_IF_FALSE:
                if (!is_true(*--sp)) {
                    pc = words + ins.b;
                    continue;
                }
                break;
            case OP_JUMP_IF_TRUE:
                if (is_true(*--sp)) {
                    pc = words + ins.b;
                    continue;
                }
                break;
            case OP_COMPARE_NUMBER_JUMP:
                sp--;
                if (!compare((TokenType)ins.a, sp[0], pc[1].number)) {
                    pc = words + ins.b;
                    continue;
                }
                pc += 2;
                continue;
            case OP_JUMP_IF_SIGNAL:
                if (interp.signal != SIGNAL_NONE) {
                    pc = words + ins.b;
                    continue;
                }
                break;
            case OP_TOP_SIGNAL:
                if (interp.signal == SIGNAL_NONE) break;
                if (interp.signal == SIGNAL_RETURN || ins.a) {
                    pc = words + ins.b;
                    continue;
                }
                code_error(interp, frame, ins, "UNEXPECTED END OF FILE WHILE SKIPPING BLOCK", nullptr);
            case OP_MAIN_SIGNAL:
                if (interp.signal == SIGNAL_NONE) break;
                frame.at = ins.place;
                if (interp.signal != SIGNAL_RETURN) main_signal_error(interp);
                interp.statement_depth = statement_base;
                interp.expression_depth = expression_base;
                return;
            case OP_SELECT:
                matched[ins.a] = 0;
                break;
            case OP_WHEN: {
                double condition = *--sp;
                if (matched[ins.a] || condition == 0) {
                    pc = words + ins.b;
                    continue;
                }
                matched[ins.a] = 1;
                break;
            }
            case OP_OTHERWISE:
                if (matched[ins.a]) {
                    pc = words + ins.b;
                    continue;
                }
                break;
            case OP_LOOP_BEGIN: {
                CodeLoop& loop = loops[ins.a];
                loop.flags = pc[1].loop_flags;
                loop.control = (loop.flags & LOOP_HAS_CONTROL) ? target : nullptr;
                if (!counted_loop_begins(loop)) {
                    pc = words + ins.b;
                    continue;
                }
                pc += 2;
                continue;
            }
            case OP_LOOP_LIMIT:
                loops[ins.a].limit = *--sp;
                break;
            case OP_LOOP_STEP_BY:
                loops[ins.a].step = *--sp;
                break;
            case OP_LOOP_COUNT:
                loops[ins.a].count = *--sp;
                break;
            case OP_LOOP_NEXT:
                if (!counted_loop_steps(loops[ins.a])) {
                    pc = words + ins.b;
                    continue;
                }
                break;
            case OP_LOOP_SIGNAL:
                if (interp.signal == SIGNAL_NONE) break;
                if (loop_goes_on_after_signal(interp, ins.a == NO_LOOP_SLOT ? nullptr : loops[ins.a].control)) break;
                pc = words + ins.b;
                continue;
            case OP_END:
                frame.at = ins.place;
                interp.statement_depth = statement_base;
                interp.expression_depth = expression_base;
                return;
        }
        pc++;
    }
}

#else

void run_code(Interpreter&, CallFrame&, const ProcedureCode&) {}

#endif

}  // namespace quern
