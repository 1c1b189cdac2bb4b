// Fixed capacities of one run. Every table in the interpreter is sized by
// these, so the memory a script can use is known before it starts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quern {

constexpr int MAX_CALL_FRAMES = 5;        // the main program and 4 nested calls
constexpr int MAX_CALL_ARGS = 4;          // arguments of one call
constexpr int MAX_PROCEDURES = 32;        // procedures, MAIN included
constexpr int MAX_VARIABLES = 64;         // variables in one table
constexpr int MAX_EXPOSED = 8;            // names after PROCEDURE EXPOSE
constexpr int MAX_NAME_LENGTH = 249;      // name, string, label or loop name
constexpr int SOURCE_BUFFER_SIZE = 4096;  // one procedure's text with terminator
constexpr int SOURCE_LINE_SIZE = 256;     // one read: 255 characters
constexpr int NUMBER_TEXT_MAX = 15;       // characters of a numeric literal
constexpr int ERROR_MESSAGE_SIZE = 160;   // error message with terminator
constexpr int NUMBER_TEXT_SIZE = 100;     // one rendered number with terminator

// Nesting of parentheses, prefix signs and argument lists inside one
// expression (counted across calls). Bounds the native stack an expression
// can take.
constexpr int MAX_EXPRESSION_DEPTH = 100;

// Statements in progress at once: the DO, IF and SELECT blocks around the
// current statement and the statements whose procedure calls are running,
// counted across all frames. Bounds the native stack statements can take.
constexpr int MAX_NESTING_DEPTH = 100;

constexpr int32_t RUN_FAILED = -1000;  // run_script's result after a reported error

}  // namespace quern
