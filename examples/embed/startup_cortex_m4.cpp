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
    for (uint32_t *from = _sidata, *to = _sdata; to < _edata;) *to++ = *from++;
    for (uint32_t* to = _sbss; to < _ebss;) *to++ = 0;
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
