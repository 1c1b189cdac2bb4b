# A host the README shows (examples/host/NAME.cpp) is there word for word,
# after a marker line naming its file (or the line MARKER gives, in another
# document), and it runs as its .out file says.
#   cmake -DHOST=<built program> -DSOURCE=<NAME.cpp> -DEXPECTED=<NAME.out> -DREADME=<README.md>
#         [-DMARKER=<marker line>] -P small_host_check.cmake
execute_process(COMMAND ${HOST} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${HOST}: status ${status}\n${output}${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "${HOST} printed:\n${output}\nexpected:\n${expected}")
endif()

file(READ ${SOURCE} source)
file(READ ${README} readme)
get_filename_component(name ${SOURCE} NAME)
if(NOT DEFINED MARKER)
  set(MARKER "<!-- examples/host/${name} -->")
endif()
set(marker "${MARKER}\n```cpp\n")
string(FIND "${readme}" "${marker}" start)
if(start LESS 0)
  message(FATAL_ERROR "README.md does not show ${name} (the marker line is missing)")
endif()
string(LENGTH "${marker}" marker_length)
math(EXPR start "${start} + ${marker_length}")
string(SUBSTRING "${readme}" ${start} -1 rest)
string(FIND "${rest}" "```\n" end)
string(SUBSTRING "${rest}" 0 ${end} shown)
if(NOT shown STREQUAL source)
  message(FATAL_ERROR "README.md's copy differs from examples/host/${name}")
endif()
