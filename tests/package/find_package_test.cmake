# Installs a build of quern into a prefix inside that build, moves the
# prefix (the package must not depend on where it was installed), then
# configures and builds tests/package as a project of its own that finds
# the package there; each of its hosts then runs as a test of its own
# (run_package_host.cmake). Any step that fails fails the test.
#
#   cmake -DSOURCE_DIR=<quern source> -DBUILD_DIR=<its build> -DHOST_SOURCE=<tests/package>
#         -DWORK_DIR=<scratch dir> -DCXX=<compiler> -DCC=<C compiler> -DGENERATOR=<generator>
#         [-DMAKE_PROGRAM=<make>] [-DCONFIG=<build type>] -P find_package_test.cmake
foreach(var SOURCE_DIR BUILD_DIR HOST_SOURCE WORK_DIR CXX CC GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "find_package_test.cmake needs -D${var}=...")
  endif()
endforeach()

function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
  set(STEP_OUTPUT "${output}" PARENT_SCOPE)
endfunction()

set(config_args)
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()

file(REMOVE_RECURSE ${WORK_DIR})
step("Installing" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/installed ${config_args})
file(RENAME ${WORK_DIR}/installed ${WORK_DIR}/prefix)

# Nothing in the installed package names the source or build tree.
file(GLOB_RECURSE package_files ${WORK_DIR}/prefix/*.cmake)
if(NOT package_files)
  message(FATAL_ERROR "No CMake package files were installed under ${WORK_DIR}/prefix")
endif()
foreach(file ${package_files})
  file(READ ${file} text)
  foreach(tree ${SOURCE_DIR} ${BUILD_DIR})
    string(FIND "${text}" "${tree}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${file} names ${tree}")
    endif()
  endforeach()
endforeach()

set(make_args)
if(MAKE_PROGRAM)
  set(make_args -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
step("Configuring the tiny host" ${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${WORK_DIR}/host -G ${GENERATOR}
     -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_C_COMPILER=${CC} -DCMAKE_BUILD_TYPE=${CONFIG} ${make_args}
     -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF)

# The package found is the one just installed, not another on the system.
file(STRINGS ${WORK_DIR}/host/CMakeCache.txt found REGEX "^quern_DIR:")
string(FIND "${found}" "quern_DIR:PATH=${WORK_DIR}/prefix/" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "The tiny host found another quern package: ${found}")
endif()

step("Building the hosts" ${CMAKE_COMMAND} --build ${WORK_DIR}/host ${config_args})
