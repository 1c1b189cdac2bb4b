# Runs one host that package/find_package built against the installed
# package, and fails when it fails.
#   cmake -DWORK_DIR=<that test's scratch dir> -DHOST=<name> [-DCONFIG=<build type>] -P run_package_host.cmake
foreach(var WORK_DIR HOST)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_package_host.cmake needs -D${var}=...")
  endif()
endforeach()
set(program ${WORK_DIR}/host/${HOST})
if(CONFIG AND EXISTS ${WORK_DIR}/host/${CONFIG}/${HOST})
  set(program ${WORK_DIR}/host/${CONFIG}/${HOST})
endif()

set(environment)
if(HOST STREQUAL "numbers_host")
  # A decimal-comma locale of the test's own, made from the locales' sources
  # into the work folder and found through LOCPATH: nothing is written into
  # the system's locales.
  set(locales ${WORK_DIR}/locales)
  file(MAKE_DIRECTORY ${locales})
  execute_process(COMMAND localedef -i de_DE -f UTF-8 ${locales}/de_DE.UTF-8 OUTPUT_QUIET ERROR_QUIET)
  set(environment LOCPATH=${locales})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${program} RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
message(STATUS "${output}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${HOST} failed (${result})")
endif()
# In CI every case must run (tools/provision.sh installs the locales' sources).
if(DEFINED ENV{CI} AND output MATCHES "SKIPPED")
  message(FATAL_ERROR "${HOST} skipped a case in CI")
endif()
