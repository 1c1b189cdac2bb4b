// The system calls newlib-nano expects, for a board with no file system,
// shared by the firmware examples: the heap grows from the end of .bss up
// to `_heap_limit`, which each board's linker script places; standard
// output and error go to the board's UART (`uart_write_bytes`); everything
// else fails cleanly, and a stop says why before the board halts.
#include <sys/stat.h>
#include <sys/time.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#undef errno
extern "C" int errno;

extern "C" void uart_write_bytes(const char* bytes, int length);

namespace {

[[noreturn]] void stop(const char* message, int length) {
    uart_write_bytes(message, length);
    for (;;) {
    }
}

}  // namespace

extern "C" {
extern char _end[];         // first byte after .bss: the heap starts here
extern char _heap_limit[];  // where the board's linker script ends the heap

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

// The C library's own checks (an allocation failing in its number printing
// or in rand when the heap has no room left) and abort would print through
// stdio and raise a signal; on a board both say so and stop.
extern "C" [[noreturn]] void __assert_func(const char*, int, const char*, const char*) {
    static const char MESSAGE[] = "\nC LIBRARY STOPPED\n";
    stop(MESSAGE, (int)(sizeof MESSAGE - 1));
}
extern "C" [[noreturn]] void abort() {
    static const char MESSAGE[] = "\nC LIBRARY STOPPED\n";
    stop(MESSAGE, (int)(sizeof MESSAGE - 1));
}
