# Writes quern_config.h, the installed header of the settings a build of the
# core was made with, from the values the compiled probe
# (cmake/build_settings_probe.cpp) holds as text:
#   cmake -DPROBE=<probe object> -DOUTPUT=<header> -P write_build_settings.cmake
file(STRINGS "${PROBE}" lines REGEX "QPROBE:[A-Z_]+=[0-9]+")
set(names RECORD_SIZE RECORD_ALIGNMENT MAX_CALL_FRAMES MAX_CALL_ARGS MAX_PROCEDURES MAX_VARIABLES MAX_EXPOSED
          MAX_NAME_LENGTH SOURCE_BUFFER_SIZE MAX_EXPRESSION_DEPTH MAX_NESTING_DEPTH CODE_AREA_SIZE
          ALLOCATE_RECORD)
foreach(name ${names})
  string(REGEX MATCH "QPROBE:${name}=([0-9]+)" found "${lines}")
  if(NOT found)
    message(FATAL_ERROR "${PROBE} holds no value for ${name}")
  endif()
  math(EXPR value "${CMAKE_MATCH_1}")  # drops the leading zeros
  set(${name} ${value})
endforeach()
math(EXPR RECORD_WORDS "(${RECORD_SIZE} + 7) / 8")
set(text "/* The settings this build of the quern core was made with, written by the
 * build (cmake/write_build_settings.cmake) and installed beside quern.h,
 * which includes it (C and C++ alike). A host sizes static storage with
 * these, no private header needed:
 *   static uint64_t record[QUERN_RECORD_WORDS];   (C: 8-byte aligned words)
 *   alignas(quern::RECORD_ALIGNMENT) unsigned char record[quern::RECORD_SIZE];   (C++) */
#ifndef QUERN_CONFIG_H
#define QUERN_CONFIG_H

/* The build's code area, for code that must match the core's. */
#define QUERN_BUILT_CODE_AREA_SIZE ${CODE_AREA_SIZE}

/* One run's record (what quern_record_size() and quern_record_alignment()
 * return), and the same size in 8-byte words. */
#define QUERN_RECORD_SIZE ${RECORD_SIZE}
#define QUERN_RECORD_ALIGNMENT ${RECORD_ALIGNMENT}
#define QUERN_RECORD_WORDS ${RECORD_WORDS}

/* The limits, as the build's QUERN_* settings made them. */
#define QUERN_LIMIT_MAX_CALL_FRAMES ${MAX_CALL_FRAMES} /* the main program and the calls below it */
#define QUERN_LIMIT_MAX_CALL_ARGS ${MAX_CALL_ARGS} /* arguments of one call (and of the main program) */
#define QUERN_LIMIT_MAX_PROCEDURES ${MAX_PROCEDURES} /* procedures, the main program included */
#define QUERN_LIMIT_MAX_VARIABLES ${MAX_VARIABLES} /* variables in one frame's table */
#define QUERN_LIMIT_MAX_EXPOSED ${MAX_EXPOSED} /* names after PROCEDURE EXPOSE */
#define QUERN_LIMIT_MAX_NAME_LENGTH ${MAX_NAME_LENGTH} /* characters of a name */
#define QUERN_LIMIT_SOURCE_BUFFER_SIZE ${SOURCE_BUFFER_SIZE} /* one procedure's text, its terminator included */
#define QUERN_LIMIT_MAX_EXPRESSION_DEPTH ${MAX_EXPRESSION_DEPTH} /* parentheses, signs and argument lists open at once */
#define QUERN_LIMIT_MAX_NESTING_DEPTH ${MAX_NESTING_DEPTH} /* statements in progress at once */
#define QUERN_LIMIT_CODE_AREA_SIZE ${CODE_AREA_SIZE} /* bytes of compiled code a run keeps (0: none) */
#define QUERN_LIMIT_ALLOCATE_RECORD ${ALLOCATE_RECORD} /* a run given no memory allocates its record */

#endif /* QUERN_CONFIG_H */
")
# Only a change rewrites the file, so what includes it is not rebuilt for nothing.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
  if(old STREQUAL text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
