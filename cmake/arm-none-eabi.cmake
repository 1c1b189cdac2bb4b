# Cross build for a Cortex-M4 microcontroller (Thumb-2) with newlib-nano.
# Every value is a double, which the M4's single-precision FPU cannot
# compute, so the soft-float ABI is used: it runs on parts with and without
# the FPU and makes the smallest image.
#   cmake -S examples/embed -B build-mcu -DCMAKE_TOOLCHAIN_FILE=cmake/arm-none-eabi.cmake
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_ASM_COMPILER arm-none-eabi-gcc)
set(CMAKE_SIZE arm-none-eabi-size)
set(CMAKE_NM arm-none-eabi-nm)

# There is no operating system to run a test program on: compiler checks
# build a static library instead of linking an executable.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

if(NOT DEFINED QUERN_MCU_CPU_FLAGS)
  set(QUERN_MCU_CPU_FLAGS "-mcpu=cortex-m4 -mthumb -mfloat-abi=soft")
endif()

# newlib declares the POSIX functions the core uses (strnlen) only on
# request. Every function and object in a section of its own, so the linker
# can drop what the firmware never reaches. No exceptions, no RTTI, no
# guard calls for local statics, no destructor registration at exit.
set(QUERN_MCU_CODE_FLAGS "-D_POSIX_C_SOURCE=200809L -ffunction-sections -fdata-sections -fno-exceptions -fno-rtti -fno-threadsafe-statics -fno-use-cxa-atexit -fno-asynchronous-unwind-tables")

set(CMAKE_C_FLAGS_INIT "${QUERN_MCU_CPU_FLAGS} -ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "${QUERN_MCU_CPU_FLAGS} ${QUERN_MCU_CODE_FLAGS}")

# The C library: newlib-nano always, plus the library sets a caller names
# before including this file, each chosen by gcc's driver option below (the
# qemu runner adds rdimon, semihosted system calls). The firmware itself
# links no system-call library: it brings its own stubs.
set(QUERN_MCU_LINK_FLAGS "--specs=nano.specs ")
foreach(library_set ${QUERN_MCU_LIBRARY_SETS})
  string(APPEND QUERN_MCU_LINK_FLAGS "--specs=${library_set}.specs ")
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT "${QUERN_MCU_LINK_FLAGS}-Wl,--gc-sections")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
