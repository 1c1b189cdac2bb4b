// The nRF51's UART as the board's console: bytes out through its
// transmitter, bytes in from its receiver, one at a time and without
// interrupts. On the BBC micro:bit (and QEMU's microbit machine) it is the
// serial port of the board's USB interface.
#pragma once

// Enables the UART and starts its transmitter and receiver. The startup
// code calls it before any constructor runs.
void uart_init();

// Sends one byte and waits until the UART has taken it.
void uart_put_char(char c);

// The next received byte, or -1 when none is waiting: it never waits.
// Bytes trickle in, so -1 means "nothing yet" rather than "no more": input
// sent at boot may be missed in part or whole.
int uart_get_char();

// Sends `length` bytes; where the C library's standard output lands.
extern "C" void uart_write_bytes(const char* bytes, int length);
