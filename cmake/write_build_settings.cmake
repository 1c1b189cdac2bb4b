# Writes quern_config.h, the installed header of the settings a build of the
# core was made with, from the values the compiled probe
# (cmake/build_settings_probe.cpp) holds as text:
#   cmake -DPROBE=<probe object> -DOUTPUT=<header> -P write_build_settings.cmake
file(STRINGS "${PROBE}" lines REGEX "QPROBE:[A-Z_]+=[0-9]+")
set(names RECORD_SIZE RECORD_ALIGNMENT MAX_CALL_FRAMES MAX_CALL_ARGS MAX_PROCEDURES MAX_VARIABLES MAX_EXPOSED
          MAX_NAME_LENGTH SOURCE_BUFFER_SIZE MAX_EXPRESSION_DEPTH MAX_NESTING_DEPTH REPLAY REPLAY_TOKENS
          ALLOCATE_RECORD)
foreach(name ${names})
  string(REGEX MATCH "QPROBE:${name}=([0-9]+)" found "${lines}")
  if(NOT found)
    message(FATAL_ERROR "${PROBE} holds no value for ${name}")
  endif()
  math(EXPR value "${CMAKE_MATCH_1}")  # drops the leading zeros
  set(${name} ${value})
endforeach()
if(REPLAY)
  set(REPLAY_BOOL true)
else()
  set(REPLAY_BOOL false)
endif()
if(ALLOCATE_RECORD)
  set(ALLOCATE_BOOL true)
else()
  set(ALLOCATE_BOOL false)
endif()
set(text "// The settings this build of the quern core was made with, written by the
// build (cmake/write_build_settings.cmake) and installed beside quern.h,
// which includes it. A host sizes static storage with these, no private
// header needed:
//   alignas(quern::RECORD_ALIGNMENT) unsigned char record[quern::RECORD_SIZE];
#pragma once

#include <cstddef>

// The build's replay setting, for code that must match the core's.
#define QUERN_BUILT_WITH_REPLAY ${REPLAY}

namespace quern {

// One run's record (what record_size() and record_alignment() return).
constexpr std::size_t RECORD_SIZE = ${RECORD_SIZE};
constexpr std::size_t RECORD_ALIGNMENT = ${RECORD_ALIGNMENT};

// The limits, as the build's QUERN_* settings made them.
namespace limits {
constexpr int MAX_CALL_FRAMES = ${MAX_CALL_FRAMES};  // the main program and the calls below it
constexpr int MAX_CALL_ARGS = ${MAX_CALL_ARGS};  // arguments of one call (and of the main program)
constexpr int MAX_PROCEDURES = ${MAX_PROCEDURES};  // procedures, the main program included
constexpr int MAX_VARIABLES = ${MAX_VARIABLES};  // variables in one frame's table
constexpr int MAX_EXPOSED = ${MAX_EXPOSED};  // names after PROCEDURE EXPOSE
constexpr int MAX_NAME_LENGTH = ${MAX_NAME_LENGTH};  // characters of a name
constexpr int SOURCE_BUFFER_SIZE = ${SOURCE_BUFFER_SIZE};  // one procedure's text, its terminator included
constexpr int MAX_EXPRESSION_DEPTH = ${MAX_EXPRESSION_DEPTH};  // parentheses, signs and argument lists open at once
constexpr int MAX_NESTING_DEPTH = ${MAX_NESTING_DEPTH};  // statements in progress at once
constexpr bool REPLAY = ${REPLAY_BOOL};  // token replay
constexpr int REPLAY_TOKENS = ${REPLAY_TOKENS};  // tokens of one text replay keeps
constexpr bool ALLOCATE_RECORD = ${ALLOCATE_BOOL};  // a run given no memory allocates its record
}  // namespace limits

}  // namespace quern
")
# Only a change rewrites the file, so what includes it is not rebuilt for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
