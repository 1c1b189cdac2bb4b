// Reset and the vector table of a Cortex-M4: the least a C++ program needs
// to start on bare metal. Symbols come from cortex_m4.ld.
#include <cstdint>

extern "C" {
extern uint32_t _sidata[], _sdata[], _edata[], _sbss[], _ebss[], _estack[];
void __libc_init_array();
void _init();
int firmware_main();
void Reset_Handler();
void Default_Handler();
}

// Every fault and interrupt this example does not use stops here.
extern "C" void Default_Handler() {
    for (;;) {
    }
}

// Without the C runtime's start files, __libc_init_array still calls _init.
extern "C" void _init() {}

// Copies initialised data from flash, clears .bss, runs static
// constructors and then the firmware.
extern "C" void Reset_Handler() {
    // The bounds are distinct linker symbols: count words through integers.
    uintptr_t data_words = ((uintptr_t)_edata - (uintptr_t)_sdata) / 4;
    for (uintptr_t i = 0; i < data_words; i++) _sdata[i] = _sidata[i];
    uintptr_t bss_words = ((uintptr_t)_ebss - (uintptr_t)_sbss) / 4;
    for (uintptr_t i = 0; i < bss_words; i++) _sbss[i] = 0;
    __libc_init_array();
    firmware_main();
    for (;;) {
    }
}

// The core vectors: initial stack, reset, NMI, hard fault, memory manage,
// bus fault, usage fault, four reserved, SVCall, debug monitor, reserved,
// PendSV and SysTick. Device interrupts would follow.
using Vector = void (*)();
extern "C" __attribute__((section(".isr_vector"), used)) const Vector vector_table[16] = {
    reinterpret_cast<Vector>(_estack),
    Reset_Handler,
    Default_Handler,
    Default_Handler,
    Default_Handler,
    Default_Handler,
    Default_Handler,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    Default_Handler,
    Default_Handler,
    nullptr,
    Default_Handler,
    Default_Handler,
};
