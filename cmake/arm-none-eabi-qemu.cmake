# The same C library (newlib-nano) and compiler as the firmware build, for
# a program that runs under qemu-arm: ARMv7-A Thumb code whose system calls
# go to the host through semihosting (rdimon). It runs the script suite
# against the core exactly as firmware builds it.
#   cmake -S examples/embed -B build-arm-nano -DCMAKE_TOOLCHAIN_FILE=cmake/arm-none-eabi-qemu.cmake
set(QUERN_MCU_CPU_FLAGS "-march=armv7-a -mthumb -mfloat-abi=soft")
set(QUERN_MCU_LIBRARY_SETS rdimon)
set(QUERN_EMBED_RUNNER ON CACHE BOOL "Build the script runner over the embedding interface instead of the firmware image")
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
