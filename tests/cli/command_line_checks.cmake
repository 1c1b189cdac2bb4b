# The banner's exact lines, the usage text and the status of a wrong command
# line, and the report for a script that cannot be opened.
function(run_quern expected_status)
  execute_process(COMMAND ${QUERN} ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "quern ${ARGN}: status ${status}, expected ${expected_status}")
  endif()
  if(NOT errors STREQUAL "")
    message(FATAL_ERROR "quern ${ARGN} wrote to standard error: ${errors}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

string(TIMESTAMP year "%Y")
set(banner_regex "^\nQuern Version 1\\.0, build: [0-9][0-9][0-9][0-9][0-9][0-9]\n[^\n]*2024-${year}[^\n]*\n[^\n]+\n\nExecution environment: Linux 64-bit\n\n")
set(usage "Usage:   quern.exe <filepath>\nExample: quern.exe d:\\program.rex\n\n")

# A wrong command line (its words separated by commas below): the banner,
# what is wrong (nothing more when no script is given), the usage lines,
# status 1; the script is not run.
set(wrong_lines
    "|"
    "a.rex,b.rex|quern: 'b.rex' is not a number (the script's arguments are numbers)\n"
    "a.rex,1,2,3,4,5|quern: too many arguments for the script (at most 4)\n"
    "a.rex,1e999|quern: '1e999' is not a number (the script's arguments are numbers)\n"
    "a.rex,0x10|quern: '0x10' is not a number (the script's arguments are numbers)\n"
    "a.rex,1.2.3|quern: '1.2.3' is not a number (the script's arguments are numbers)\n"
    "--bogus,a.rex|quern: unknown option '--bogus'\n"
    "-x,a.rex|quern: unknown option '-x'\n"
    "-wz,a.rex|quern: unknown option '-z'\n"
    "--steps|quern: option '--steps' needs a number of steps\n"
    "--steps,-5,a.rex|quern: '-5' is not a number of steps (a whole number, 0 for no bound)\n"
    "--steps=18446744073709551616,a.rex|quern: '18446744073709551616' is not a number of steps (a whole number, 0 for no bound)\n"
    "--|")
foreach(case ${wrong_lines})
  string(FIND "${case}" "|" bar)
  string(SUBSTRING "${case}" 0 ${bar} parts)
  string(REPLACE "," ";" parts "${parts}")
  math(EXPR bar "${bar} + 1")
  string(SUBSTRING "${case}" ${bar} -1 problem)
  run_quern(1 ${parts})
  if(NOT output MATCHES "${banner_regex}")
    message(FATAL_ERROR "banner has the wrong shape:\n${output}")
  endif()
  string(REGEX REPLACE "${banner_regex}" "" rest "${output}")
  if(NOT rest STREQUAL "${problem}${usage}")
    message(FATAL_ERROR "quern ${parts}: expected [${problem}${usage}], got:\n[${rest}]")
  endif()
endforeach()
# -q leaves the banner out of a wrong command line's answer too.
run_quern(1 -q a.rex x)
if(NOT output STREQUAL "quern: 'x' is not a number (the script's arguments are numbers)\n${usage}")
  message(FATAL_ERROR "quern -q with a wrong command line printed:\n[${output}]")
endif()

# --help and --version answer alone (no banner, no script run), status 0;
# the help names every option.
foreach(option -h --help -vh)
  run_quern(0 ${option} no-such-script.rex)
  foreach(expected "Usage: quern [OPTION]... SCRIPT [NUMBER]..." "-q, --quiet" "-w, --where" "--steps N"
                   "-h, --help" "-v, --version" "--  " "SCRIPT -")
    string(FIND "${output}" "${expected}" found)
    if(found EQUAL -1)
      message(FATAL_ERROR "quern ${option}: the help does not mention [${expected}]:\n${output}")
    endif()
  endforeach()
endforeach()
foreach(option -v --version)
  run_quern(0 ${option})
  if(NOT output MATCHES "^Quern Version 1\\.0, build: [0-9][0-9][0-9][0-9][0-9][0-9]\nExecution environment: Linux 64-bit\n$")
    message(FATAL_ERROR "quern ${option} printed:\n[${output}]")
  endif()
endforeach()


# Scripts that cannot be opened: a missing file, a directory, a path longer
# than the host allows. The banner comes first, then the one creation
# message, and the status is -1.
string(REPEAT "d/" 2100 too_long_path)
foreach(path "${CMAKE_CURRENT_LIST_DIR}/no-such-script.rex" "${CMAKE_CURRENT_LIST_DIR}" "${too_long_path}x.rex")
  run_quern(255 "${path}")
  if(NOT output MATCHES "${banner_regex}")
    message(FATAL_ERROR "banner has the wrong shape before a creation error:\n${output}")
  endif()
  string(REGEX REPLACE "${banner_regex}" "" rest "${output}")
  if(NOT rest STREQUAL "REXX ERROR: INTERP_MALLOC ERROR\n")
    message(FATAL_ERROR "quern ${path}: expected the creation error, got:\n[${rest}]")
  endif()
endforeach()

# Output that cannot be written is no success: a script whose output goes
# to a full device ends with status 1, whether the loss shows at the last
# flush (a short output) or while it runs (more than a buffer holds).
if(EXISTS /dev/full)
  foreach(lines 1 2000)
    set(script "${CMAKE_CURRENT_BINARY_DIR}/cli_full_device_${lines}.rex")
    file(WRITE "${script}" "do ${lines}\n  say 'a line of output that fills the buffer in time'\nend\n")
    execute_process(COMMAND ${QUERN} "${script}" OUTPUT_FILE /dev/full RESULT_VARIABLE status)
    if(NOT status EQUAL 1)
      message(FATAL_ERROR "quern with its output on /dev/full (${lines} lines): status ${status}, expected 1")
    endif()
  endforeach()
endif()

# A script on standard input (quern -) is held in memory, at most 1 MiB: one
# byte more is refused as a script too large to start, before anything runs.
# The script is one block comment: 3 + 16383 * 64 + 58 + 3 bytes, 1 MiB.
set(large_script "${CMAKE_CURRENT_BINARY_DIR}/cli_stdin_at_limit.rex")
string(REPEAT "a line inside the comment, 64 bytes with its line end .........\n" 16383 body)
string(REPEAT "x" 57 tail)
file(WRITE "${large_script}" "/*\n${body}${tail}\n*/\n")
file(SIZE "${large_script}" size)
if(NOT size EQUAL 1048576)
  message(FATAL_ERROR "the script at the limit holds ${size} bytes, not 1048576")
endif()
execute_process(COMMAND ${QUERN} -q - INPUT_FILE "${large_script}" RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 0 OR NOT output STREQUAL "")
  message(FATAL_ERROR "quern - with a script of 1 MiB: status ${status}, output [${output}]")
endif()
file(APPEND "${large_script}" "\n")
execute_process(COMMAND ${QUERN} -q - INPUT_FILE "${large_script}" RESULT_VARIABLE status OUTPUT_VARIABLE output)
if(NOT status EQUAL 255 OR NOT output STREQUAL "REXX ERROR: SCRIPT TOO LARGE\n")
  message(FATAL_ERROR "quern - with a script over 1 MiB: status ${status}, output [${output}]")
endif()
