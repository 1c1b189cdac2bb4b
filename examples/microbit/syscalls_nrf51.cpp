// The system calls newlib-nano expects, for the micro:bit: the heap grows
// from the end of the static data up to the end of RAM (only the C
// library's number printing takes from it), standard output and error go
// to the UART, and everything else fails cleanly.
#include <sys/stat.h>
#include <sys/time.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "uart_nrf51.h"

#undef errno
extern "C" int errno;

namespace {

[[noreturn]] void stop(const char* message, int length) {
    uart_write_bytes(message, length);
    for (;;) {
    }
}

}  // namespace

extern "C" {
extern char _end[];         // first byte after .bss: the heap starts here
extern char _heap_limit[];  // the end of RAM

void* _sbrk(ptrdiff_t increment) {
    static char* heap_top = _end;
    uintptr_t room = (uintptr_t)_heap_limit - (uintptr_t)heap_top;
    if (increment < 0 || (uintptr_t)increment > room) {
        errno = ENOMEM;
        return reinterpret_cast<void*>(-1);
    }
    char* previous = heap_top;
    heap_top += increment;
    return previous;
}

int _write(int file, const char* bytes, int length) {
    if (file != 1 && file != 2) {
        errno = EBADF;
        return -1;
    }
    uart_write_bytes(bytes, length);
    return length;
}

int _read(int, char*, int) { return 0; }
int _open(const char*, int, int) {
    errno = ENOENT;
    return -1;
}
int _close(int) { return -1; }
int _lseek(int, int, int) { return -1; }
int _isatty(int file) { return file >= 0 && file <= 2; }
int _fstat(int, struct stat* status) {
    status->st_mode = S_IFCHR;
    return 0;
}
int _getpid() { return 1; }
int _kill(int, int) {
    errno = EINVAL;
    return -1;
}
int _gettimeofday(struct timeval* now, void*) {
    if (now) {
        now->tv_sec = 0;
        now->tv_usec = 0;
    }
    return 0;
}
[[noreturn]] void _exit(int) { stop("\nEXIT\n", 6); }
}

// The C library's own checks fail when its number printing finds no heap
// left (numbers printed with many more digits than a double holds): the
// board says so and stops, as after abort.
extern "C" [[noreturn]] void __assert_func(const char*, int, const char*, const char*) {
    static const char MESSAGE[] = "\nC LIBRARY STOPPED\n";
    stop(MESSAGE, (int)(sizeof MESSAGE - 1));
}
extern "C" [[noreturn]] void abort() {
    static const char MESSAGE[] = "\nC LIBRARY STOPPED\n";
    stop(MESSAGE, (int)(sizeof MESSAGE - 1));
}
