// Measuring the stack on the board: the free part of the stack's reserve is
// filled with a pattern, and later the lowest word that no longer holds it
// gives the deepest the stack went since.
#pragma once

#include <cstdint>

// Fills the reserve from its bottom up to the caller's stack pointer.
void stack_paint();

// The deepest the stack went since stack_paint, in bytes from the top of
// the stack (the reset code's and the caller's frames included).
uint32_t stack_peak();
