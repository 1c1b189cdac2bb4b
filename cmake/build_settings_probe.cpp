// Compiled (never linked) with the core's own settings before the core
// itself: each value below stands in the object file as text, "QPROBE:NAME=
// digits", which cmake/write_build_settings.cmake reads back to write the
// installed header quern_config.h. Compiling, not running, works for every
// target a cross compiler builds for.
#include "interp/interpreter.h"

namespace {

#define QUERN_PROBE_DIGIT(value, power) (char)('0' + ((unsigned long long)(value) / (power)) % 10)
#define QUERN_PROBE_DIGITS(value)                                                                              \
    QUERN_PROBE_DIGIT(value, 1000000000ull), QUERN_PROBE_DIGIT(value, 100000000ull),                           \
        QUERN_PROBE_DIGIT(value, 10000000ull), QUERN_PROBE_DIGIT(value, 1000000ull),                           \
        QUERN_PROBE_DIGIT(value, 100000ull), QUERN_PROBE_DIGIT(value, 10000ull), QUERN_PROBE_DIGIT(value, 1000ull), \
        QUERN_PROBE_DIGIT(value, 100ull), QUERN_PROBE_DIGIT(value, 10ull), QUERN_PROBE_DIGIT(value, 1ull)
#define QUERN_PROBE(name, value)                                                                                     \
    [[gnu::used]] const char probe_##name[] = {'Q', 'P', 'R', 'O', 'B', 'E', ':', QUERN_PROBE_NAME_##name, '=', \
                                               QUERN_PROBE_DIGITS(value), '\0'};

// The names as characters (a string would end the array at its NUL).
#define QUERN_PROBE_NAME_RECORD_SIZE 'R', 'E', 'C', 'O', 'R', 'D', '_', 'S', 'I', 'Z', 'E'
#define QUERN_PROBE_NAME_RECORD_ALIGNMENT 'R', 'E', 'C', 'O', 'R', 'D', '_', 'A', 'L', 'I', 'G', 'N', 'M', 'E', 'N', 'T'
#define QUERN_PROBE_NAME_MAX_CALL_FRAMES 'M', 'A', 'X', '_', 'C', 'A', 'L', 'L', '_', 'F', 'R', 'A', 'M', 'E', 'S'
#define QUERN_PROBE_NAME_MAX_CALL_ARGS 'M', 'A', 'X', '_', 'C', 'A', 'L', 'L', '_', 'A', 'R', 'G', 'S'
#define QUERN_PROBE_NAME_MAX_PROCEDURES 'M', 'A', 'X', '_', 'P', 'R', 'O', 'C', 'E', 'D', 'U', 'R', 'E', 'S'
#define QUERN_PROBE_NAME_MAX_VARIABLES 'M', 'A', 'X', '_', 'V', 'A', 'R', 'I', 'A', 'B', 'L', 'E', 'S'
#define QUERN_PROBE_NAME_MAX_EXPOSED 'M', 'A', 'X', '_', 'E', 'X', 'P', 'O', 'S', 'E', 'D'
#define QUERN_PROBE_NAME_MAX_NAME_LENGTH 'M', 'A', 'X', '_', 'N', 'A', 'M', 'E', '_', 'L', 'E', 'N', 'G', 'T', 'H'
#define QUERN_PROBE_NAME_SOURCE_BUFFER_SIZE \
    'S', 'O', 'U', 'R', 'C', 'E', '_', 'B', 'U', 'F', 'F', 'E', 'R', '_', 'S', 'I', 'Z', 'E'
#define QUERN_PROBE_NAME_MAX_EXPRESSION_DEPTH \
    'M', 'A', 'X', '_', 'E', 'X', 'P', 'R', 'E', 'S', 'S', 'I', 'O', 'N', '_', 'D', 'E', 'P', 'T', 'H'
#define QUERN_PROBE_NAME_MAX_NESTING_DEPTH \
    'M', 'A', 'X', '_', 'N', 'E', 'S', 'T', 'I', 'N', 'G', '_', 'D', 'E', 'P', 'T', 'H'
#define QUERN_PROBE_NAME_CODE_AREA_SIZE 'C', 'O', 'D', 'E', '_', 'A', 'R', 'E', 'A', '_', 'S', 'I', 'Z', 'E'
#define QUERN_PROBE_NAME_ALLOCATE_RECORD 'A', 'L', 'L', 'O', 'C', 'A', 'T', 'E', '_', 'R', 'E', 'C', 'O', 'R', 'D'

QUERN_PROBE(RECORD_SIZE, sizeof(quern::Interpreter))
QUERN_PROBE(RECORD_ALIGNMENT, alignof(quern::Interpreter))
QUERN_PROBE(MAX_CALL_FRAMES, QUERN_MAX_CALL_FRAMES)
QUERN_PROBE(MAX_CALL_ARGS, QUERN_MAX_CALL_ARGS)
QUERN_PROBE(MAX_PROCEDURES, QUERN_MAX_PROCEDURES)
QUERN_PROBE(MAX_VARIABLES, QUERN_MAX_VARIABLES)
QUERN_PROBE(MAX_EXPOSED, QUERN_MAX_EXPOSED)
QUERN_PROBE(MAX_NAME_LENGTH, QUERN_MAX_NAME_LENGTH)
QUERN_PROBE(SOURCE_BUFFER_SIZE, QUERN_SOURCE_BUFFER_SIZE)
QUERN_PROBE(MAX_EXPRESSION_DEPTH, QUERN_MAX_EXPRESSION_DEPTH)
QUERN_PROBE(MAX_NESTING_DEPTH, QUERN_MAX_NESTING_DEPTH)
QUERN_PROBE(CODE_AREA_SIZE, QUERN_CODE_AREA_SIZE)
QUERN_PROBE(ALLOCATE_RECORD, QUERN_ALLOCATE_RECORD)

}  // namespace
