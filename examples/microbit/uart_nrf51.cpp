#include "uart_nrf51.h"

#include <cstdint>

namespace {

// The UART's registers, as offsets from its base. A task starts or stops a
// function when 1 is written to it; an event reads 1 once something
// happened and is cleared by writing 0.
constexpr uintptr_t UART_BASE = 0x40002000u;
constexpr uintptr_t TASK_STARTRX = 0x000;
constexpr uintptr_t TASK_STARTTX = 0x008;
constexpr uintptr_t EVENT_RXDRDY = 0x108;  // a byte waits in RXD
constexpr uintptr_t EVENT_TXDRDY = 0x11C;  // the byte written to TXD is sent
constexpr uintptr_t REG_ENABLE = 0x500;
constexpr uintptr_t REG_PSELTXD = 0x50C;
constexpr uintptr_t REG_PSELRXD = 0x514;
constexpr uintptr_t REG_RXD = 0x518;
constexpr uintptr_t REG_TXD = 0x51C;
constexpr uintptr_t REG_BAUDRATE = 0x524;

constexpr uint32_t ENABLE_UART = 4;
constexpr uint32_t BAUD_115200 = 0x01D7E000u;
// The micro:bit wires the UART to its USB interface chip on these pins.
constexpr uint32_t MICROBIT_TX_PIN = 24;
constexpr uint32_t MICROBIT_RX_PIN = 25;

volatile uint32_t& reg(uintptr_t offset) { return *reinterpret_cast<volatile uint32_t*>(UART_BASE + offset); }

}  // namespace

void uart_init() {
    reg(REG_PSELTXD) = MICROBIT_TX_PIN;
    reg(REG_PSELRXD) = MICROBIT_RX_PIN;
    reg(REG_BAUDRATE) = BAUD_115200;
    // Nothing written to the other registers takes effect until the UART is
    // enabled, and TXD drops its byte until the transmitter is started.
    reg(REG_ENABLE) = ENABLE_UART;
    reg(EVENT_TXDRDY) = 0;
    reg(TASK_STARTTX) = 1;
    reg(TASK_STARTRX) = 1;
}

// A byte written while the previous one is still going out is lost: wait
// for each to be sent, and clear the event for the next.
void uart_put_char(char c) {
    reg(REG_TXD) = (unsigned char)c;
    while (reg(EVENT_TXDRDY) == 0) {
    }
    reg(EVENT_TXDRDY) = 0;
}

// The event is cleared before RXD is read: reading it hands over the next
// waiting byte, if any, and raises the event again for that one.
int uart_get_char() {
    if (reg(EVENT_RXDRDY) == 0) return -1;
    reg(EVENT_RXDRDY) = 0;
    return (int)(reg(REG_RXD) & 0xFFu);
}

extern "C" void uart_write_bytes(const char* bytes, int length) {
    for (int i = 0; i < length; i++) uart_put_char(bytes[i]);
}
