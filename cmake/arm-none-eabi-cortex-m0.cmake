# Cross build for a Cortex-M0 microcontroller (ARMv6-M: Thumb only, no
# hardware divide, no FPU), such as the BBC micro:bit's nRF51822, with
# newlib-nano: the same compiler, C library and code flags as the Cortex-M4
# build, for the smaller processor. gcc picks newlib-nano's thumb/v6-m/nofp
# library set for these flags.
#   cmake -S examples/microbit -B build-microbit -DCMAKE_TOOLCHAIN_FILE=cmake/arm-none-eabi-cortex-m0.cmake
set(QUERN_MCU_CPU_FLAGS "-mcpu=cortex-m0 -mthumb -mfloat-abi=soft")
include(${CMAKE_CURRENT_LIST_DIR}/arm-none-eabi.cmake)
