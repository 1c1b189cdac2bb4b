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

foreach(args "" "a.rex;b.rex")
  run_quern(1 ${args})
  if(NOT output MATCHES "${banner_regex}")
    message(FATAL_ERROR "banner has the wrong shape:\n${output}")
  endif()
  string(REGEX REPLACE "${banner_regex}" "" rest "${output}")
  if(NOT rest STREQUAL usage)
    message(FATAL_ERROR "usage text differs:\n[${rest}]")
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
