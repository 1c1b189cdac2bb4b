#include "stack_peak.h"

extern "C" uint32_t _sstack[], _estack[];

namespace {

constexpr uint32_t STACK_PAINT = 0xA5A5A5A5u;

}  // namespace

// Filled through a volatile pointer, so that the loop is not turned into a
// call of memset, whose own frame would lie in the words being filled.
// Everything below this function's stack pointer is free: no interrupt is
// enabled.
__attribute__((noinline)) void stack_paint() {
    uint32_t* stack_pointer;
    __asm__ volatile("mov %0, sp" : "=r"(stack_pointer));
    for (volatile uint32_t* word = _sstack; word < stack_pointer; word++) *word = STACK_PAINT;
}

uint32_t stack_peak() {
    const uint32_t* word = _sstack;
    while (word < _estack && *word == STACK_PAINT) word++;
    return (uint32_t)((uintptr_t)_estack - (uintptr_t)word);
}
