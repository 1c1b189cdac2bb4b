/* A firmware image that embeds quern, written in C: the script lives in
 * flash as a byte array, its output goes out through a UART's data
 * register, and PULL reads from the UART's receiver. The interpreter's
 * record lies in static memory: nothing is allocated. */
#include <stdint.h>

#include "quern.h"
#include "record_storage.h"

static const char SCRIPT[] =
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

/* USART1 of an STM32F4-class Cortex-M4: status and data registers. A board
 * support package replaces these two functions. */
#define UART_STATUS (*(volatile uint32_t*)0x40011000u)
#define UART_DATA (*(volatile uint32_t*)0x40011004u)
#define UART_TX_EMPTY (1u << 7)
#define UART_RX_READY (1u << 5)

static void uart_put_char(char c) {
    while ((UART_STATUS & UART_TX_EMPTY) == 0) {
    }
    UART_DATA = (unsigned char)c;
}

/* Where the C library's standard output lands (see syscalls.c). */
void uart_write_bytes(const char* bytes, int length);
void uart_write_bytes(const char* bytes, int length) {
    int i;
    for (i = 0; i < length; i++) uart_put_char(bytes[i]);
}

/* The run's console: every byte out through the UART; PULL reads what the
 * receiver holds, and no byte waiting means no input (the end of input). */
static bool uart_write(void* context, const char* text, size_t length) {
    (void)context;
    uart_write_bytes(text, (int)length);
    return true;
}

static int uart_read_char(void* context) {
    (void)context;
    return (UART_STATUS & UART_RX_READY) ? (int)(UART_DATA & 0xFFu) : -1;
}

/* Called by Reset_Handler once the C runtime is set up. */
int firmware_main(void);
int firmware_main(void) {
    quern_memory_script script;
    quern_run_report report;
    quern_config config = {0};
    quern_outcome outcome;
    config.reader = quern_memory_reader(&script, SCRIPT, (int32_t)(sizeof SCRIPT - 1));
    config.console.write = uart_write;
    config.console.read_char = uart_read_char;
    /* A runaway script must not hang the device: bound the statements. */
    config.step_budget = 1000000;
    config.record_memory = quern_record;
    config.record_memory_size = quern_record_bytes;
    config.report = &report;
    outcome = quern_run(&config);
    return outcome == QUERN_FINISHED || outcome == QUERN_EXITED ? (int)report.exit_value : 1;
}
