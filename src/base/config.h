// Every capacity of a run, in one place. Each table in the interpreter is
// sized by these, so the memory a script can use is known before it starts,
// and each limit has a message of its own when a script reaches it.
//
// An embedder sizes a build by defining any of the QUERN_* settings below
// on the compiler's command line, or in a header of its own named by
// QUERN_CONFIG_HEADER (e.g. -DQUERN_CONFIG_HEADER='"board_config.h"').
// Settings left undefined keep the defaults, which the console program
// always uses. Every setting is checked here against the range the core
// can work with.
#pragma once

#include <cstddef>
#include <cstdint>

#ifdef QUERN_CONFIG_HEADER
#include QUERN_CONFIG_HEADER
#endif

// Frames: the main program and the nested calls below it.
#ifndef QUERN_MAX_CALL_FRAMES
#define QUERN_MAX_CALL_FRAMES 5
#endif
// Arguments of one procedure or built-in function call.
#ifndef QUERN_MAX_CALL_ARGS
#define QUERN_MAX_CALL_ARGS 4
#endif
// Procedures, the main program included.
#ifndef QUERN_MAX_PROCEDURES
#define QUERN_MAX_PROCEDURES 32
#endif
// Variables in one frame's table.
#ifndef QUERN_MAX_VARIABLES
#define QUERN_MAX_VARIABLES 64
#endif
// Names after PROCEDURE EXPOSE.
#ifndef QUERN_MAX_EXPOSED
#define QUERN_MAX_EXPOSED 8
#endif
// Characters of a name, string, label or loop name.
#ifndef QUERN_MAX_NAME_LENGTH
#define QUERN_MAX_NAME_LENGTH 249
#endif
// One procedure's text, its terminator included.
#ifndef QUERN_SOURCE_BUFFER_SIZE
#define QUERN_SOURCE_BUFFER_SIZE 4096
#endif
// Bytes of the script asked of the host's reader at once and kept in the
// record: a script no larger is read once for the whole run.
#ifndef QUERN_SCRIPT_BLOCK_SIZE
#define QUERN_SCRIPT_BLOCK_SIZE 256
#endif
// Parentheses, prefix signs and argument lists open at once inside
// expressions (counted across calls): bounds an expression's native stack.
#ifndef QUERN_MAX_EXPRESSION_DEPTH
#define QUERN_MAX_EXPRESSION_DEPTH 100
#endif
// Statements in progress at once, across all frames (the DO, IF and SELECT
// around the current statement, and each statement whose procedure call is
// running): bounds the native stack statements can take.
#ifndef QUERN_MAX_NESTING_DEPTH
#define QUERN_MAX_NESTING_DEPTH 100
#endif

// Bytes of the record kept for compiled code: each procedure is compiled
// at its first call and its code kept for the rest of the run, so later
// calls neither read its text again nor scan it. A procedure whose code
// does not fit, or that the compiler does not take, runs from its tokens.
// 0 keeps no code: everything runs from the tokens. The console program
// and a core installed on a PC have the default; each firmware example
// names its own size in its settings.
#ifndef QUERN_CODE_AREA_SIZE
#define QUERN_CODE_AREA_SIZE 49152
#endif

// Where a run's record comes from when the host hands it no memory
// (Config.record_memory): 1 allocates it with calloc and frees it at the
// end of the run; 0 calls no allocator at all, and a run given no memory
// does not start, as when the allocation fails. Firmware with no heap
// builds with 0 and always hands the record its memory.
#ifndef QUERN_ALLOCATE_RECORD
#define QUERN_ALLOCATE_RECORD 1
#endif

namespace quern {

constexpr int MAX_CALL_FRAMES = QUERN_MAX_CALL_FRAMES;
constexpr int MAX_CALL_ARGS = QUERN_MAX_CALL_ARGS;
constexpr int MAX_PROCEDURES = QUERN_MAX_PROCEDURES;
constexpr int MAX_VARIABLES = QUERN_MAX_VARIABLES;
constexpr int MAX_EXPOSED = QUERN_MAX_EXPOSED;
constexpr int MAX_NAME_LENGTH = QUERN_MAX_NAME_LENGTH;
constexpr int SOURCE_BUFFER_SIZE = QUERN_SOURCE_BUFFER_SIZE;
constexpr int SCRIPT_BLOCK_SIZE = QUERN_SCRIPT_BLOCK_SIZE;
constexpr int MAX_EXPRESSION_DEPTH = QUERN_MAX_EXPRESSION_DEPTH;
constexpr int MAX_NESTING_DEPTH = QUERN_MAX_NESTING_DEPTH;

// Fixed by the language and the reader contract, not by the build.
constexpr int SOURCE_LINE_SIZE = 256;    // one read of the script or of PULL's input: 255 characters
constexpr int NUMBER_TEXT_MAX = 15;      // characters of a numeric literal
constexpr int ERROR_MESSAGE_SIZE = 160;  // an error message with its terminator
constexpr int NUMBER_TEXT_SIZE = 100;    // one rendered number with its terminator

static_assert(MAX_CALL_FRAMES >= 1 && MAX_CALL_FRAMES <= 64, "QUERN_MAX_CALL_FRAMES: 1 to 64");
static_assert(MAX_CALL_ARGS >= 2 && MAX_CALL_ARGS <= 16, "QUERN_MAX_CALL_ARGS: 2 to 16 (POWER takes two)");
static_assert(MAX_PROCEDURES >= 1 && MAX_PROCEDURES <= 255, "QUERN_MAX_PROCEDURES: 1 to 255");
static_assert(MAX_VARIABLES >= 1 && MAX_VARIABLES <= 4096, "QUERN_MAX_VARIABLES: 1 to 4096");
static_assert(MAX_EXPOSED >= 0 && MAX_EXPOSED <= 64, "QUERN_MAX_EXPOSED: 0 to 64");
// The longest keyword (ENGINEERING) must be scanned as a name.
static_assert(MAX_NAME_LENGTH >= 11 && MAX_NAME_LENGTH <= 249, "QUERN_MAX_NAME_LENGTH: 11 to 249");
// Positions, lines and columns in a text are 16-bit.
static_assert(SOURCE_BUFFER_SIZE >= SOURCE_LINE_SIZE && SOURCE_BUFFER_SIZE <= 65535,
              "QUERN_SOURCE_BUFFER_SIZE: 256 to 65535");
static_assert(SCRIPT_BLOCK_SIZE >= 16 && SCRIPT_BLOCK_SIZE <= 65536, "QUERN_SCRIPT_BLOCK_SIZE: 16 to 65536");
static_assert(MAX_EXPRESSION_DEPTH >= 4 && MAX_EXPRESSION_DEPTH <= 1000, "QUERN_MAX_EXPRESSION_DEPTH: 4 to 1000");
// Code words are indexed in 32 bits and places in 16 bits of a procedure's side data.
static_assert(QUERN_CODE_AREA_SIZE >= 0 && QUERN_CODE_AREA_SIZE <= 16777216 && QUERN_CODE_AREA_SIZE % 8 == 0,
              "QUERN_CODE_AREA_SIZE: 0 to 16 MiB, a multiple of 8");
static_assert(MAX_NESTING_DEPTH >= 4 && MAX_NESTING_DEPTH <= 1000, "QUERN_MAX_NESTING_DEPTH: 4 to 1000");
static_assert(QUERN_ALLOCATE_RECORD == 0 || QUERN_ALLOCATE_RECORD == 1, "QUERN_ALLOCATE_RECORD: 0 or 1");

}  // namespace quern
