// Reset and the vector table of a Cortex-M0 (the micro:bit's nRF51822): the
// least a C++ program needs to start on bare metal. Symbols come from
// nrf51_microbit.ld.
#include <cstdint>

#include "uart_nrf51.h"

extern "C" {
extern uint32_t _sidata[], _sdata[], _edata[], _sbss[], _ebss[], _estack[];
void __libc_init_array();
void _init();
int firmware_main();
void Reset_Handler();
void Default_Handler();
void HardFault_Handler();
}

// Every interrupt this example does not use stops here.
extern "C" void Default_Handler() {
    for (;;) {
    }
}

// A fault (on a Cortex-M0 every fault is a hard fault, an unaligned access
// among them) says so and stops. A stack overrun gives no message: the
// processor cannot save its state below RAM and locks up.
extern "C" void HardFault_Handler() {
    static const char MESSAGE[] = "\nHARD FAULT\n";
    uart_write_bytes(MESSAGE, (int)(sizeof MESSAGE - 1));
    for (;;) {
    }
}

// Without the C runtime's start files, __libc_init_array still calls _init.
extern "C" void _init() {}

// Copies initialised data from flash, clears .bss, starts the UART, runs
// static constructors and then the firmware; then sleeps.
extern "C" void Reset_Handler() {
    // The bounds are distinct linker symbols: count words through integers.
    uintptr_t data_words = ((uintptr_t)_edata - (uintptr_t)_sdata) / 4;
    for (uintptr_t i = 0; i < data_words; i++) _sdata[i] = _sidata[i];
    uintptr_t bss_words = ((uintptr_t)_ebss - (uintptr_t)_sbss) / 4;
    for (uintptr_t i = 0; i < bss_words; i++) _sbss[i] = 0;
    uart_init();
    __libc_init_array();
    firmware_main();
    // No interrupt is enabled, so this sleeps for good (and an emulator
    // stops spending time on the board).
    for (;;) {
        __asm__ volatile("wfi");
    }
}

// The core vectors of ARMv6-M: initial stack, reset, NMI, hard fault, seven
// reserved, SVCall, two reserved, PendSV and SysTick. The nRF51's 32 device
// interrupts would follow; none is enabled.
using Vector = void (*)();
extern "C" __attribute__((section(".isr_vector"), used)) const Vector vector_table[16] = {
    reinterpret_cast<Vector>(_estack),
    Reset_Handler,
    Default_Handler,
    HardFault_Handler,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    Default_Handler,
    nullptr,
    nullptr,
    Default_Handler,
    Default_Handler,
};
