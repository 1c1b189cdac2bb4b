// The emitting sink of the grammar: each step the grammar hands it becomes
// an instruction (code.h), with the place the token path would report it
// at, instead of being done. What the token path would do differently on
// some pass (an error the grammar meets, output it writes while reading,
// paths that end in different places of the text), the sink refuses:
// give_up ends the compile, and the procedure runs from its tokens.
#pragma once

#include <cstdint>

#include "interp/code.h"
#include "interp/interpreter.h"
#include "interp/tokens.h"
#include "library/builtins.h"

namespace quern {

// Forward jumps to one place, chained through their targets until the
// place is known: the last jump of the chain, or NO_JUMP.
using JumpChain = uint32_t;
constexpr JumpChain NO_JUMP = 0xFFFFFFFF;

struct Emit {
    static constexpr bool emits = true;
    struct Unit {};
    using Value = Unit;
    using Target = Unit;
    using Name = uint32_t;  // the name's side reference
    using Fold = Unit;

    Interpreter& interp;
    CodeArea& area;
    uint32_t next;             // the next word to write
    uint32_t side_units = 0;   // side units taken, counted down from the area's end
    uint32_t names[CODE_NAME_SLOTS] = {};  // the side references of the names with slots
    int name_count = 0;
    int stack_depth = 0;
    int statement_depth = 0;   // statements in progress in this procedure
    int expression_depth = 0;  // parentheses, signs and argument lists open
    int loop_depth = 0;
    int select_depth = 0;
    bool signal_possible = false;  // what was made since the last watch may leave a signal
    Cursor last_place = {};
    uint32_t last_place_unit = 0;
    // Where the last instruction begins, and the first word a jump may land
    // on: an instruction is joined with the one before it only when no jump
    // lands between them.
    uint32_t last_op = NO_JUMP;
    uint32_t landing = 0;

    // ---- Expressions ---------------------------------------------------------
    Value number(double value);
    Value variable();
    Value apply(TokenType op, Value, Value);
    Value negate(Value) { return op(OP_NEGATE), Unit{}; }
    void nest();
    void unnest() { expression_depth--; }
    Value compare_values(TokenType op, Value, Value);
    Value truth(Value) { return op(OP_TRUTH), Unit{}; }
    Value invert(Value) { return op(OP_NOT), Unit{}; }
    Value logic(TokenType op, Value, Value);
    Fold fold_first(TokenType op, Value);
    void fold_next(Fold&, TokenType op, Value);
    Value fold_last(Fold&, Value);
    Value builtin(const BuiltinFunction& function, const Value* args, int count);
    Name callee_name() { return side_text_of(current_token(interp).text, current_token(interp).length); }
    Value call_function(Name name, const Value* args, int count);
    void call_statement(Name name, const Value* args, int count);

    // ---- Statements ----------------------------------------------------------
    void statement();
    void statement_done() { statement_depth--; }
    void loop_pass();
    Target target();
    void store(Target, Value);
    void say_number();
    void say_text(const char* text, unsigned length);
    void say_char(char c);
    void bind_argument(int index, const char* name);
    void return_signal(bool has_value);
    void loop_signal(ControlSignal signal, const char* loop_name);
    // An instruction of NUMERIC, EXIT or PULL, with its place.
    void simple(CodeOp code_op, uint8_t a);
    // An instruction that names a variable (its slot in a).
    void named(CodeOp code_op, const char* name);
    [[noreturn]] void give_up();

    // ---- Control -------------------------------------------------------------
    uint32_t here() {
        landing = next;
        return next;
    }
    JumpChain jump_chain(CodeOp jump_op, JumpChain chain);
    void land(JumpChain chain);
    void jump_back(uint32_t target);
    // The paths through a construct must end where the token path ends them.
    void require_same_place(const TokenPlace& place);
    // Runs `make` and tells whether what it made may leave a signal.
    template <class F> bool watch_signals(F make) {
        bool outer = signal_possible;
        signal_possible = false;
        make();
        bool made = signal_possible;
        signal_possible = outer || made;
        return made;
    }
    // A construct's two paths, both made from the current place of the
    // text: `taken`, then `passed`, where the jumps of `to_passed` lead.
    // Both must end where the token path ends them.
    template <class Taken, class Passed> void two_paths(JumpChain to_passed, Taken taken, Passed passed) {
        TokenPlace start = token_place(interp);
        taken();
        JumpChain to_end = jump_chain(OP_JUMP, NO_JUMP);
        TokenPlace taken_end = token_place(interp);
        go_back_to(interp, start);
        land(to_passed);
        passed();
        require_same_place(taken_end);
        land(to_end);
    }
    JumpChain top_signal(JumpChain chain, bool at_end, const Cursor& block_end);
    void main_signal();
    int open_select();
    void close_select() { select_depth--; }
    JumpChain when(int slot);
    JumpChain otherwise(int slot);
    int open_loop();
    void close_loop() { loop_depth--; }
    void loop_value(CodeOp code_op, int slot);
    JumpChain loop_begin(int slot, uint8_t flags, JumpChain chain);
    JumpChain loop_signal_test(int slot, JumpChain chain);
    JumpChain loop_next(int slot, JumpChain chain);

    // ---- Writing -------------------------------------------------------------
    // The last instruction, when it is `code_op` and may be joined with the next.
    Instruction* joinable(CodeOp code_op);
    Instruction& op(CodeOp code_op, uint8_t a = 0, uint32_t b = 0, bool with_place = false);
    CodeWord& word();
    uint16_t place_here();
    uint16_t place_of(const Cursor& cursor);
    uint32_t side_text_of(const char* text, unsigned length);
    // A name's characters in the side data, and its slot (NO_NAME_SLOT: none).
    struct NameRef {
        uint32_t text;
        uint8_t slot;
    };
    NameRef name_of(const char* text);
    void push(int values = 1);
    void pop(int values = 1) { stack_depth -= values; }
};

}  // namespace quern
