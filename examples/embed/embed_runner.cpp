// The console program's behaviour rebuilt on the embedding interface, for
// checking the core as firmware builds it (QUERN_NO_STDIO) on a host: the
// script file is read whole into memory and run through the memory reader,
// and the console goes through the character device adapter. Built natively
// it runs under the sanitizers; built with newlib-nano it runs under
// qemu-arm, with semihosting standing in for the C library's system calls.
// With --stack-peak before the path it also reports the deepest the run
// took the stack (not under AddressSanitizer, which watches that memory).
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "char_console.h"
#include "host/banner.h"
#include "quern.h"

namespace {

void host_put_char(char c) { putchar((unsigned char)c); }
int host_get_char() { return getchar(); }

const quern_embed::CharDevice HOST = {host_put_char, host_get_char};

// The whole file, or null when it cannot be read or does not fit 32 bits.
char* read_whole_file(const char* path, int32_t* size) {
    FILE* file = fopen(path, "rb");
    if (!file) return nullptr;
    size_t capacity = 4096, length = 0;
    char* bytes = static_cast<char*>(malloc(capacity));
    while (bytes) {
        length += fread(bytes + length, 1, capacity - length, file);
        if (length < capacity) break;
        if (capacity > 0x3FFFFFFF) {
            free(bytes);
            bytes = nullptr;
            break;
        }
        char* larger = static_cast<char*>(realloc(bytes, capacity * 2));
        if (!larger) free(bytes);
        bytes = larger;
        capacity *= 2;
    }
    if (bytes && ferror(file)) {
        free(bytes);
        bytes = nullptr;
    }
    fclose(file);
    *size = (int32_t)length;
    return bytes;
}

// Stack measurement (--stack-peak): the stack below main is painted with a
// pattern before the run; the deepest byte the run changed gives its peak.
// Single-threaded and with no signal handlers, nothing else writes there.
constexpr size_t STACK_PAINT_BYTES = 256 * 1024;
constexpr size_t STACK_PAINT_GAP = 256;  // left alone below the painter's own frame
constexpr unsigned char STACK_PAINT = 0xA5;

__attribute__((noinline)) void paint_stack(volatile unsigned char* top) {
    for (size_t i = STACK_PAINT_GAP; i < STACK_PAINT_BYTES; i++) top[-(ptrdiff_t)i] = STACK_PAINT;
}

size_t stack_peak(volatile unsigned char* top) {
    size_t depth = STACK_PAINT_BYTES - 1;
    while (depth > STACK_PAINT_GAP && top[-(ptrdiff_t)depth] == STACK_PAINT) depth--;
    return depth;
}

}  // namespace

int main(int argc, char** argv) {
    volatile unsigned char* stack_top = static_cast<volatile unsigned char*>(__builtin_frame_address(0));
    bool measure_stack = argc == 3 && strcmp(argv[1], "--stack-peak") == 0;
    if (measure_stack) {
        argc--;
        argv++;
    }

    quern::Config config = {};
    config.console = quern_embed::char_console(HOST);

    quern::print_banner(config.console, quern::current_year());
    if (argc != 2) {
        quern::print_usage(config.console);
        fflush(stdout);
        return 1;
    }
    int32_t size = 0;
    char* bytes = read_whole_file(argv[1], &size);
    if (!bytes) {
        printf("cannot read %s\n", argv[1]);
        fflush(stdout);
        return -1;
    }
    quern::MemoryScript script;
    config.reader = quern::memory_reader(script, bytes, size);
    if (measure_stack) paint_stack(stack_top);
    int32_t status = quern::run(config);
    if (measure_stack) printf("\nSTACK PEAK %lu\n", (unsigned long)stack_peak(stack_top));
    fflush(stdout);
    free(bytes);
    return status == quern::RUN_FAILED ? 1 : status;
}
