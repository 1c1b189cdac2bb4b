// Compiled code: what a procedure's text becomes when the compiler takes it
// (compiler.cpp), and what the code runner executes (code_runner.cpp).
//
// The code of one procedure is a sequence of 8-byte words in the record's
// code area: instructions of a small stack machine over doubles, some with
// a word of operands after them. Beside the instructions stand the places
// (the text cursor the token path would report at each instruction that
// can stop the run) and the names and strings the instructions use. A
// procedure's code is made once, at its first call, and kept for the rest
// of the run; a frame that runs it holds only its variables and where it
// stands.
#pragma once

#include <cstdint>

#include "base/config.h"
#include "lex/cursor.h"

namespace quern {

enum CodeOp : uint8_t {
    // Values.
    OP_NUMBER,    // push the double in the next word
    OP_VARIABLE,  // push the variable's value; UNKNOWN VARIABLE when there is none
    OP_ARITH,     // a: the operator (TokenType); pops two, pushes one; DIVISION BY ZERO
    OP_ARITH_NUMBER,  // the same with the right operand the number in the next word
    OP_NEGATE,    // the sign bit of the top flips
    OP_NEST,      // a: static depth of parentheses, signs and argument lists; EXPRESSION TOO DEEP
    OP_COMPARE,   // a: the comparison; pops two, pushes 1 or 0
    OP_COMPARE_NUMBER,  // the same with the right operand the number in the next word
    OP_TRUTH,     // the top becomes 1 or 0 (NaN is true)
    OP_NOT,       // the top (1 or 0) is negated
    OP_LOGIC,     // a: & | && on two truth values
    OP_FOLD_START,  // pushes the identity fold of a parenthesised & | && chain
    OP_FOLD_STEP,   // a: the operator; pops the left truth value, folds it into the fold below
    OP_FOLD_END,    // pops the last value and the fold, pushes the chain's truth
    OP_BUILTIN,   // a: argument count, b: the built-in's row; BAD FUNCTION ARGUMENT(S)
    OP_CALL,      // a: argument count, b: the callee's name; next word: CallOperands
    // Statements.
    OP_STATEMENT,   // a: static statement depth; a step, then NESTING TOO DEEP
    OP_STEP,        // a loop pass: a step
    OP_TARGET,      // the assignment's variable, created when missing, becomes the target
    OP_STORE,       // pops into the target
    OP_SAY_NUMBER,  // pops and writes under the NUMERIC settings
    OP_SAY_TEXT,    // a: length, b: the string
    OP_SAY_CHAR,    // a: the character
    OP_ARG,         // a: argument index, b: name
    OP_RETURN,      // a: 1 with a value (popped); the RETURN signal
    OP_SIGNAL,      // a: SIGNAL_LEAVE or SIGNAL_ITERATE, b: the loop's name or none
    OP_DIGITS,      // pops NUMERIC DIGITS' value
    OP_FORM,        // a: the NUMERIC form
    OP_EXIT,        // a: 1 with a value (popped)
    OP_PULL_LINE,   // reads PULL's line; PULL: NO INPUT
    OP_PULL_VALUE,  // b: name; the next value of the line; PULL: MISSING VALUE, PULL: NOT A NUMBER
    OP_EXPOSE,      // b: name; PROCEDURE EXPOSE copies the caller's variable in
    // Control.
    OP_JUMP,            // b: target
    OP_JUMP_IF_FALSE,   // pops; b: target
    OP_JUMP_IF_TRUE,    // pops; b: target
    OP_COMPARE_NUMBER_JUMP,  // a: the comparison, with the number in the next word on its right;
                             // pops one; b: target when it does not hold
    OP_JUMP_IF_SIGNAL,  // b: target, while a LEAVE, ITERATE or RETURN is on its way out
    OP_TOP_SIGNAL,      // a: 1 when the top block's pass over the rest ends at an END, else raises at the place
    OP_MAIN_SIGNAL,     // the main program's top level after a statement left a signal
    OP_SELECT,          // a: select slot; no WHEN has matched yet
    OP_WHEN,            // a: select slot; pops; b: where to go unless this WHEN is the first to hold
    OP_OTHERWISE,       // a: select slot; b: where to go when a WHEN held
    OP_LOOP_BEGIN,      // a: loop slot, b: flags and the place to go when the loop does not start
    OP_LOOP_LIMIT,      // a: loop slot; pops TO's value
    OP_LOOP_STEP_BY,    // a: loop slot; pops BY's value
    OP_LOOP_COUNT,      // a: loop slot; pops FOR's (or the bare count's) value
    OP_LOOP_NEXT,       // a: loop slot; b: where to go when the loop ends
    OP_LOOP_SIGNAL,     // a: loop slot (NO_LOOP_SLOT: no control variable); b: where to go when the loop is left
    OP_END,             // the end of the code
};

constexpr uint8_t NO_LOOP_SLOT = 0xFF;
// A name an instruction does not have.
constexpr uint32_t NO_NAME = 0xFFFFFFFF;

// Flags of a counted loop, in the word after OP_LOOP_BEGIN.
enum LoopFlags : uint8_t {
    LOOP_HAS_CONTROL = 1,
    LOOP_HAS_LIMIT = 2,
    LOOP_HAS_STEP = 4,
    LOOP_HAS_COUNT = 8,
};

// One word of code: an instruction, or the operands or number after one.
struct Instruction {
    uint8_t op;      // a CodeOp
    uint8_t a;       // a small operand
    uint16_t place;  // the place the instruction reports at
    uint32_t b;      // a name or string (side reference), a row, a jump target (word index)
};
static_assert(sizeof(Instruction) == 8, "an instruction is one 8-byte word");

// What a call adds to its instruction.
struct CallOperands {
    uint8_t wants_value;       // a call in an expression: NO RETURN VALUE without one
    uint8_t statement_depth;   // the caller's statements in progress (static)
    uint16_t expression_depth;  // the caller's open parentheses, signs and argument lists (static)
    uint32_t unused;
};
static_assert(sizeof(CallOperands) == 8, "a call's operands are one word");

union CodeWord {
    Instruction ins;
    CallOperands call;
    double number;
    uint8_t loop_flags;  // OP_LOOP_BEGIN's word
};
static_assert(sizeof(CodeWord) == 8, "a code word is 8 bytes");

// Names an instruction looks up have a slot in the frame (frame.code_rows),
// where the row found is kept: names past the slots are searched each time.
constexpr int CODE_NAME_SLOTS = 32;
constexpr uint8_t NO_NAME_SLOT = 0xFF;
// What one procedure's code may hold at once, in its frame: values, loops,
// and statements, SELECTs and parentheses nested. Code that needs more
// runs from its tokens.
constexpr int CODE_STACK_SIZE = 32;
constexpr int CODE_MAX_LOOPS = 8;
constexpr int CODE_MAX_NESTING = 16;

struct Variable;

// A counted loop's values while its code runs.
struct CodeLoop {
    Variable* control;
    double limit;
    double step;
    double count;
    int64_t iterations;
    uint8_t flags;  // LoopFlags
};

// Where a procedure's code stands, and whether it has any.
enum CodeState : uint8_t {
    CODE_NOT_TRIED = 0,  // not called yet
    CODE_READY = 1,      // compiled: calls run it
    CODE_REFUSED = 2,    // the compiler did not take it (or it did not fit): it runs from tokens
};

struct ProcedureCode {
    uint32_t first_word;  // index of its first word in the area's words
    uint32_t side_end;    // index one past its last side unit (8-byte units counted down from here)
    uint8_t state;          // a CodeState
    uint8_t private_scope;  // the body begins with PROCEDURE: its own variables
};

// Bytes of the record kept for compiled code. 0: every procedure runs from
// its tokens, and neither the compiler nor the code runner is built.
constexpr int CODE_AREA_WORDS = QUERN_CODE_AREA_SIZE / 8;
constexpr bool HAS_CODE_AREA = CODE_AREA_WORDS > 0;

// What the code running in one frame works with.
struct FrameRoom {
    // For each name of the code with a slot, the row of the frame's
    // variables where it was found (plus one), 0 while not yet found: rows
    // never move while the frame runs.
    uint16_t rows[CODE_NAME_SLOTS];
    double values[CODE_STACK_SIZE];
    CodeLoop loops[CODE_MAX_LOOPS];
    uint8_t matched[CODE_MAX_NESTING];  // whether a WHEN of each SELECT in progress has held
};

#if QUERN_CODE_AREA_SIZE > 0
struct CodeArea {
    CodeWord words[CODE_AREA_WORDS];
    uint32_t used;  // words taken by finished procedures
    ProcedureCode main_program;  // the main program as the run's top level
    ProcedureCode procedures[MAX_PROCEDURES];  // each procedure as a callee
    FrameRoom rooms[MAX_CALL_FRAMES];           // one per frame
    char pull_line[SOURCE_LINE_SIZE];           // the line PULL reads
    const char* pull_at;
    void* compiling;  // the compiler's sink while it makes code
};

// Row `row`'s code as a callee, or the main program's as the top level.
inline ProcedureCode* callee_code(CodeArea& area, int32_t row) { return &area.procedures[row]; }
inline ProcedureCode* main_code(CodeArea& area) { return &area.main_program; }
inline bool compiling(const CodeArea& area) { return area.compiling != nullptr; }

// The side data of a procedure: unit `k` counted down from its end.
inline const CodeWord* side_unit(const CodeArea& area, const ProcedureCode& code, uint32_t k) {
    return area.words + code.side_end - 1 - k;
}
inline const char* side_text(const CodeArea& area, const ProcedureCode& code, uint32_t k) {
    return reinterpret_cast<const char*>(side_unit(area, code, k));
}
inline const Cursor& code_place(const CodeArea& area, const ProcedureCode& code, uint16_t place) {
    return *reinterpret_cast<const Cursor*>(side_unit(area, code, place));
}
#else
struct CodeArea {};
inline ProcedureCode* callee_code(CodeArea&, int32_t) { return nullptr; }
inline ProcedureCode* main_code(CodeArea&) { return nullptr; }
inline bool compiling(const CodeArea&) { return false; }
inline const Cursor& code_place(const CodeArea&, const ProcedureCode&, uint16_t) { __builtin_unreachable(); }
#endif


}  // namespace quern
