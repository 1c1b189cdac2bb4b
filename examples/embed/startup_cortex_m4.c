/* Reset and the vector table of a Cortex-M4: the least a C program needs to
 * start on bare metal. Symbols come from cortex_m4.ld. */
#include <stdint.h>

extern uint32_t _sidata[], _sdata[], _edata[], _sbss[], _ebss[], _estack[];
void __libc_init_array(void);
void _init(void);
int firmware_main(void);
void Reset_Handler(void);
void Default_Handler(void);

/* Every fault and interrupt this example does not use stops here. */
void Default_Handler(void) {
    for (;;) {
    }
}

/* Without the C runtime's start files, __libc_init_array still calls _init. */
void _init(void) {}

/* Copies initialised data from flash, clears .bss, runs the C library's
 * initialisers and then the firmware. */
void Reset_Handler(void) {
    /* The bounds are distinct linker symbols: count words through integers. */
    uintptr_t data_words = ((uintptr_t)_edata - (uintptr_t)_sdata) / 4;
    uintptr_t bss_words = ((uintptr_t)_ebss - (uintptr_t)_sbss) / 4;
    uintptr_t i;
    for (i = 0; i < data_words; i++) _sdata[i] = _sidata[i];
    for (i = 0; i < bss_words; i++) _sbss[i] = 0;
    __libc_init_array();
    firmware_main();
    for (;;) {
    }
}

/* The core vectors: initial stack, reset, NMI, hard fault, memory manage,
 * bus fault, usage fault, four reserved, SVCall, debug monitor, reserved,
 * PendSV and SysTick. Device interrupts would follow. The first is the
 * stack's top, an address the hardware loads, not a function. */
typedef void (*Vector)(void);
__attribute__((section(".isr_vector"), used)) const uintptr_t vector_table[16] = {
    (uintptr_t)_estack,
    (uintptr_t)Reset_Handler,
    (uintptr_t)Default_Handler,
    (uintptr_t)Default_Handler,
    (uintptr_t)Default_Handler,
    (uintptr_t)Default_Handler,
    (uintptr_t)Default_Handler,
    0,
    0,
    0,
    0,
    (uintptr_t)Default_Handler,
    (uintptr_t)Default_Handler,
    0,
    (uintptr_t)Default_Handler,
    (uintptr_t)Default_Handler,
};
