// The small profile: the capacities of a run sized for a board with 16 KiB
// of RAM, such as the BBC micro:bit. The core, and everything that includes
// its headers, is built with this header named by QUERN_CONFIG_HEADER.
//
//   frames                3   the main program and two nested calls
//   arguments             4   as in the default build (a host function
//                             takes up to four)
//   procedures            8   the main program and seven labels
//   variables            16   in one frame's table
//   exposed names         4   after PROCEDURE EXPOSE
//   name length          31   characters of a name, string or label
//   text size          1024   one procedure's text, its terminator included
//                             (1023 characters)
//   expression depth     16   parentheses, signs and argument lists open
//   nesting depth        16   statements in progress, across all frames
//   script block         64   bytes of the script read from flash at once
//
// With these a run's record takes 6528 bytes on a 32-bit ARM, and the
// deepest run the profile allows about 8.2 KiB of stack on a Cortex-M0
// (nrf51_microbit.ld sets the reserve from it).
#pragma once

#define QUERN_MAX_CALL_FRAMES 3
#define QUERN_MAX_CALL_ARGS 4
#define QUERN_MAX_PROCEDURES 8
#define QUERN_MAX_VARIABLES 16
#define QUERN_MAX_EXPOSED 4
#define QUERN_MAX_NAME_LENGTH 31
#define QUERN_SOURCE_BUFFER_SIZE 1024
#define QUERN_MAX_EXPRESSION_DEPTH 16
#define QUERN_MAX_NESTING_DEPTH 16
#define QUERN_SCRIPT_BLOCK_SIZE 64
