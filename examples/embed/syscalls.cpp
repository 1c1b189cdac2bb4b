// The system calls newlib-nano expects, for a board with no file system
// and no heap, shared by the firmware examples: standard output and error
// go to the board's UART (`uart_write_bytes`); everything else fails
// cleanly, and a stop says why before the board halts. There is no `_sbrk`:
// nothing in the images allocates, so no allocator is linked (the ARM checks
// fail when one is).
#include <sys/stat.h>
#include <sys/time.h>

#include <cerrno>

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

// The C library's own checks and abort would print through stdio and raise
// a signal; on a board both say so and stop.
extern "C" [[noreturn]] void __assert_func(const char*, int, const char*, const char*) {
    static const char MESSAGE[] = "\nC LIBRARY STOPPED\n";
    stop(MESSAGE, (int)(sizeof MESSAGE - 1));
}
extern "C" [[noreturn]] void abort() {
    static const char MESSAGE[] = "\nC LIBRARY STOPPED\n";
    stop(MESSAGE, (int)(sizeof MESSAGE - 1));
}
