// A firmware image that embeds quern: the script lives in flash as a byte
// array, its output goes out through a UART's data register, and PULL reads
// from the UART's receiver. The interpreter's record lies in static memory:
// nothing is allocated.
#include <cstdint>

#include "char_console.h"
#include "quern.hpp"
#include "record_storage.h"

namespace {

const char SCRIPT[] =
    "/* Runs on the board: numbers, loops, a procedure and built-ins. */\n"
    "say 'quern on a Cortex-M4'\n"
    "do i = 1 to 5\n"
    "  say i square(i) sqrt(i)\n"
    "end\n"
    "numeric digits 12\n"
    "say 'pi is about' 4 * arctan(1)\n"
    "exit 0\n"
    "square: procedure\n"
    "  arg n\n"
    "  return n * n\n";

// USART1 of an STM32F4-class Cortex-M4: status and data registers.
// A board support package replaces these two functions.
volatile uint32_t* const UART_STATUS = reinterpret_cast<volatile uint32_t*>(0x40011000u);
volatile uint32_t* const UART_DATA = reinterpret_cast<volatile uint32_t*>(0x40011004u);
constexpr uint32_t UART_TX_EMPTY = 1u << 7;
constexpr uint32_t UART_RX_READY = 1u << 5;

void uart_put_char(char c) {
    while ((*UART_STATUS & UART_TX_EMPTY) == 0) {
    }
    *UART_DATA = (unsigned char)c;
}

// No byte waiting means no input: PULL then finds the end of input.
int uart_get_char() { return (*UART_STATUS & UART_RX_READY) ? (int)(*UART_DATA & 0xFFu) : -1; }

const quern_embed::CharDevice UART = {uart_put_char, uart_get_char};

}  // namespace

// Where the C library's standard output lands (see syscalls.cpp).
extern "C" void uart_write_bytes(const char* bytes, int length) {
    for (int i = 0; i < length; i++) uart_put_char(bytes[i]);
}

// Called by Reset_Handler once the C runtime is set up.
extern "C" int firmware_main() {
    quern::MemoryScript script;
    quern::Config config = {};
    config.reader = quern::memory_reader(script, SCRIPT, (int32_t)(sizeof SCRIPT - 1));
    config.console = quern_embed::char_console(UART);
    // A runaway script must not hang the device: bound the statements.
    config.step_budget = 1000000;
    config.record_memory = quern_record;
    config.record_memory_size = quern_record_bytes;
    quern::RunReport report;
    config.report = &report;
    quern::Outcome outcome = quern::run(config);
    return outcome == quern::Outcome::FINISHED || outcome == quern::Outcome::EXITED ? (int)report.exit_value : 1;
}
