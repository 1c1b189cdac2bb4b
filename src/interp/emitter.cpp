#include "interp/emitter.h"

#include <cstring>

#include "base/names.h"
#include "interp/recovery.h"

namespace quern {

#if QUERN_CODE_AREA_SIZE > 0

// ---- Writing -------------------------------------------------------------------

void Emit::give_up() { stop_with_error(interp, ""); }

CodeWord& Emit::word() {
    // Instructions grow up from the area's used part, side units down from its end.
    if (next + side_units >= (uint32_t)CODE_AREA_WORDS) give_up();
    CodeWord& w = area.words[next++];
    memset(&w, 0, sizeof w);
    return w;
}

Instruction& Emit::op(CodeOp code_op, uint8_t a, uint32_t b, bool with_place) {
    uint16_t place = with_place ? place_here() : 0;
    last_op = next;
    Instruction& ins = word().ins;
    ins.op = code_op;
    ins.a = a;
    ins.b = b;
    ins.place = place;
    return ins;
}

// Side units are taken from the area's end; reference k names the unit k
// places below the end, which stays true when the side data is moved to
// follow the instructions.
Instruction* Emit::joinable(CodeOp code_op) {
    if (last_op == NO_JUMP || last_op < landing) return nullptr;
    Instruction& last = area.words[last_op].ins;
    return last.op == code_op ? &last : nullptr;
}

uint16_t Emit::place_of(const Cursor& cursor) {
    if (side_units > 0 && memcmp(&cursor, &last_place, sizeof cursor) == 0) return (uint16_t)last_place_unit;
    if (side_units > 0xFFFF || next + side_units + 1 >= (uint32_t)CODE_AREA_WORDS) give_up();
    uint32_t k = side_units++;
    memcpy(&area.words[CODE_AREA_WORDS - 1 - k], &cursor, sizeof cursor);
    last_place = cursor;
    last_place_unit = k;
    return (uint16_t)k;
}

uint16_t Emit::place_here() { return place_of(stream_cursor(interp.current_frame->stream)); }

uint32_t Emit::side_text_of(const char* text, unsigned length) {
    uint32_t units = (length + 1 + 7) / 8;
    if (next + side_units + units >= (uint32_t)CODE_AREA_WORDS) give_up();
    side_units += units;
    uint32_t k = side_units - 1;  // the lowest unit: the text runs up from it
    char* to = reinterpret_cast<char*>(&area.words[CODE_AREA_WORDS - 1 - k]);
    memcpy(to, text, length);
    to[length] = '\0';
    return k;
}

// A name past the slots is written again at each use and has none.
Emit::NameRef Emit::name_of(const char* text) {
    for (int i = 0; i < name_count; i++) {
        if (same_name(reinterpret_cast<const char*>(&area.words[CODE_AREA_WORDS - 1 - names[i]]), text))
            return {names[i], (uint8_t)i};
    }
    uint32_t k = side_text_of(text, (unsigned)strlen(text));
    if (name_count == CODE_NAME_SLOTS) return {k, NO_NAME_SLOT};
    names[name_count] = k;
    return {k, (uint8_t)name_count++};
}

void Emit::push(int values) {
    stack_depth += values;
    if (stack_depth > CODE_STACK_SIZE) give_up();
}

// ---- Expressions -----------------------------------------------------------------

Emit::Value Emit::number(double value) {
    op(OP_NUMBER);
    word().number = value;
    push();
    return {};
}

// The place is the token path's: the name passed, where UNKNOWN VARIABLE stands.
Emit::Value Emit::variable() {
    NameRef name = name_of(current_token(interp).text);
    advance(interp);
    op(OP_VARIABLE, name.slot, name.text, true);
    push();
    return {};
}

// An operation whose right operand is a number takes the number in: the
// number's instruction becomes the operation's.
Emit::Value Emit::apply(TokenType arith, Value, Value) {
    if (Instruction* number = joinable(OP_NUMBER)) {
        number->op = OP_ARITH_NUMBER;
        number->a = (uint8_t)arith;
        number->place = place_here();
    } else {
        op(OP_ARITH, (uint8_t)arith, 0, true);
    }
    pop();
    return {};
}

void Emit::nest() {
    if (++expression_depth > CODE_MAX_NESTING) give_up();
    op(OP_NEST, 0, (uint32_t)expression_depth, true);
}

Emit::Value Emit::compare_values(TokenType comparison, Value, Value) {
    if (Instruction* number = joinable(OP_NUMBER)) {
        number->op = OP_COMPARE_NUMBER;
        number->a = (uint8_t)comparison;
    } else {
        op(OP_COMPARE, (uint8_t)comparison);
    }
    pop();
    return {};
}

Emit::Value Emit::logic(TokenType logical, Value, Value) {
    op(OP_LOGIC, (uint8_t)logical);
    pop();
    return {};
}

Emit::Fold Emit::fold_first(TokenType logical, Value) { return op(OP_FOLD_START, (uint8_t)logical), Unit{}; }

void Emit::fold_next(Fold&, TokenType logical, Value) {
    op(OP_FOLD_STEP, (uint8_t)logical);
    pop();
}

Emit::Value Emit::fold_last(Fold&, Value) {
    op(OP_FOLD_END);
    pop();
    return {};
}

Emit::Value Emit::builtin(const BuiltinFunction& function, const Value*, int count) {
    uint32_t row = (uint32_t)(&function - &builtin_at(0));
    op(OP_BUILTIN, (uint8_t)count, row, true);
    pop(count);
    push();
    return {};
}

namespace {

CallOperands call_operands(const Emit& sink, bool wants_value) {
    CallOperands operands{};
    operands.wants_value = wants_value ? 1 : 0;
    operands.statement_depth = (uint8_t)sink.statement_depth;
    operands.expression_depth = (uint16_t)sink.expression_depth;
    return operands;
}

}  // namespace

Emit::Value Emit::call_function(Name name, const Value*, int count) {
    op(OP_CALL, (uint8_t)count, name, true);
    word().call = call_operands(*this, true);
    pop(count);
    push();
    signal_possible = true;
    return {};
}

void Emit::call_statement(Name name, const Value*, int count) {
    op(OP_CALL, (uint8_t)count, name, true);
    word().call = call_operands(*this, false);
    pop(count);
    signal_possible = true;
}

// ---- Statements ------------------------------------------------------------------

void Emit::statement() {
    if (++statement_depth > CODE_MAX_NESTING) give_up();
    op(OP_STATEMENT, (uint8_t)statement_depth, 0, true);
}

void Emit::loop_pass() { op(OP_STEP, 0, 0, true); }

// The place is where the name is current, as when the token path creates it.
Emit::Target Emit::target() {
    NameRef name = name_of(current_token(interp).text);
    op(OP_TARGET, name.slot, name.text, true);
    return {};
}

void Emit::store(Target, Value) {
    op(OP_STORE);
    pop();
}

void Emit::say_number() {
    op(OP_SAY_NUMBER);
    pop();
}

void Emit::say_text(const char* text, unsigned length) { op(OP_SAY_TEXT, (uint8_t)length, side_text_of(text, length)); }

void Emit::say_char(char c) { op(OP_SAY_CHAR, (uint8_t)c); }

void Emit::bind_argument(int index, const char* name) {
    if (index > 255) give_up();
    op(OP_ARG, (uint8_t)index, name_of(name).text, true);
}

void Emit::return_signal(bool has_value) {
    op(OP_RETURN, has_value ? 1 : 0);
    if (has_value) pop();
    signal_possible = true;
}

void Emit::loop_signal(ControlSignal signal, const char* loop_name) {
    op(OP_SIGNAL, (uint8_t)signal, loop_name ? side_text_of(loop_name, (unsigned)strlen(loop_name)) : NO_NAME);
    signal_possible = true;
}

void Emit::simple(CodeOp code_op, uint8_t a) {
    op(code_op, a, 0, true);
    if (code_op == OP_DIGITS || (code_op == OP_EXIT && a)) pop();
}

void Emit::named(CodeOp code_op, const char* name) {
    NameRef reference = name_of(name);
    op(code_op, reference.slot, reference.text, true);
}

// ---- Control ---------------------------------------------------------------------

// A comparison with a number, tested at once, becomes the jump itself.
JumpChain Emit::jump_chain(CodeOp jump_op, JumpChain chain) {
    if (jump_op == OP_JUMP_IF_FALSE) {
        if (Instruction* comparison = joinable(OP_COMPARE_NUMBER)) {
            comparison->op = OP_COMPARE_NUMBER_JUMP;
            comparison->b = chain;
            JumpChain at = last_op;
            last_op = NO_JUMP;  // a jump is joined with nothing after it
            pop();
            return at;
        }
    }
    JumpChain at = next;
    op(jump_op, 0, chain);
    if (jump_op == OP_JUMP_IF_FALSE || jump_op == OP_JUMP_IF_TRUE) pop();
    return at;
}

void Emit::land(JumpChain chain) {
    landing = next;
    while (chain != NO_JUMP) {
        Instruction& jump = area.words[chain].ins;
        chain = jump.b;
        jump.b = next;
    }
}

void Emit::jump_back(uint32_t target) { op(OP_JUMP, 0, target); }

void Emit::require_same_place(const TokenPlace& place) {
    const TokenStream& stream = interp.current_frame->stream;
    if (stream_cursor(stream).position != place.cursor.position ||
        stream_token_scan(stream).position != place.scan.position)
        give_up();
}

JumpChain Emit::top_signal(JumpChain chain, bool at_end, const Cursor& block_end) {
    JumpChain at = next;
    uint16_t place = place_of(block_end);
    Instruction& ins = op(OP_TOP_SIGNAL, at_end ? 1 : 0, chain);
    ins.place = place;
    return at;
}

void Emit::main_signal() { op(OP_MAIN_SIGNAL, 0, 0, true); }

int Emit::open_select() {
    if (select_depth == CODE_MAX_NESTING) give_up();
    int slot = select_depth++;
    op(OP_SELECT, (uint8_t)slot);
    return slot;
}

JumpChain Emit::when(int slot) {
    JumpChain at = next;
    op(OP_WHEN, (uint8_t)slot, NO_JUMP);
    pop();
    return at;
}

JumpChain Emit::otherwise(int slot) {
    JumpChain at = next;
    op(OP_OTHERWISE, (uint8_t)slot, NO_JUMP);
    return at;
}

int Emit::open_loop() {
    if (loop_depth == CODE_MAX_LOOPS) give_up();
    return loop_depth++;
}

void Emit::loop_value(CodeOp code_op, int slot) {
    op(code_op, (uint8_t)slot);
    pop();
}

JumpChain Emit::loop_begin(int slot, uint8_t flags, JumpChain chain) {
    JumpChain at = next;
    op(OP_LOOP_BEGIN, (uint8_t)slot, chain);
    word().loop_flags = flags;
    return at;
}

JumpChain Emit::loop_signal_test(int slot, JumpChain chain) {
    JumpChain at = next;
    op(OP_LOOP_SIGNAL, (uint8_t)slot, chain);
    return at;
}

JumpChain Emit::loop_next(int slot, JumpChain chain) {
    JumpChain at = next;
    op(OP_LOOP_NEXT, (uint8_t)slot, chain);
    return at;
}

#endif

}  // namespace quern
