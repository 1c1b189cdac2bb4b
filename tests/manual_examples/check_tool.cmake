# The extraction tool itself: the examples of good.md pass; a wrong output,
# a wrong status, a manual without examples, a rexx block without marker and
# an example without output each make the check fail, and the failure names
# the example or the fault.
#   cmake -DPYTHON=... -DTOOL=... -DQUERN=... -DRUNNER=... -P check_tool.cmake
function(check_manual manual expected_status expected_text)
  execute_process(COMMAND ${PYTHON} ${TOOL} check ${CMAKE_CURRENT_LIST_DIR}/${manual} ${QUERN} ${RUNNER}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "${manual}: status ${status}, expected ${expected_status}:\n${output}")
  endif()
  string(FIND "${output}" "${expected_text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${manual}: the output does not say \"${expected_text}\":\n${output}")
  endif()
endfunction()

check_manual(good.md 0 "manual examples: 4 passed, 0 failed")
check_manual(wrong_output.md 1 "FAIL wrong-sum")
check_manual(wrong_output.md 1 "manual examples: 1 passed, 1 failed")
check_manual(wrong_status.md 1 "FAIL wrong-status")
check_manual(no_examples.md 1 "no example found")
check_manual(unmarked.md 1 "a rexx block without an example marker")
check_manual(missing_output.md 1 "example 'no-output' has no output block")

# Extraction writes the files the script runner reads.
set(folder ${CMAKE_CURRENT_BINARY_DIR}/manual_examples_extracted)
file(REMOVE_RECURSE ${folder})
execute_process(COMMAND ${PYTHON} ${TOOL} extract ${CMAKE_CURRENT_LIST_DIR}/good.md ${folder}
                RESULT_VARIABLE status OUTPUT_QUIET)
file(READ ${folder}/input-and-status.in input)
file(READ ${folder}/input-and-status.status expected_status)
file(READ ${folder}/last-line-without-end.rex last)
file(READ ${folder}/with-arguments.args words)
if(NOT status EQUAL 0 OR NOT input STREQUAL "6 7\n" OR NOT expected_status STREQUAL "3\n" OR NOT last STREQUAL "exit"
   OR NOT words STREQUAL "-q SCRIPT 6 7\n")
  message(FATAL_ERROR "extract wrote the wrong files: [${input}] [${expected_status}] [${last}] [${words}]")
endif()
