// The start and the system calls of a Cortex-M0 program that runs under
// qemu-arm (user-mode emulation) instead of on the board: the embed runner
// built exactly as the micro:bit image builds the core (ARMv6-M code,
// newlib-nano's ARMv6-M libraries), so that the small profile's suite runs
// on that code. The emulator loads the program as a Linux process and
// serves Linux system calls (svc 0, the call's number in r7); the
// semihosting calls newlib's own start files would make are not served
// there for M-profile code. Files are opened for reading only, which is all
// the runner does.
#include <sys/stat.h>
#include <sys/time.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#undef errno
extern "C" int errno;

namespace {

// Linux system call numbers on ARM (EABI).
constexpr long SYS_READ = 3;
constexpr long SYS_WRITE = 4;
constexpr long SYS_OPEN = 5;
constexpr long SYS_CLOSE = 6;
constexpr long SYS_LSEEK = 19;
constexpr long SYS_EXIT_GROUP = 248;
constexpr long SYS_CLOCK_GETTIME = 263;
constexpr long CLOCK_REALTIME_ID = 0;

long system_call(long number, long a = 0, long b = 0, long c = 0) {
    register long r7 __asm__("r7") = number;
    register long r0 __asm__("r0") = a;
    register long r1 __asm__("r1") = b;
    register long r2 __asm__("r2") = c;
    __asm__ volatile("svc #0" : "+r"(r0) : "r"(r7), "r"(r1), "r"(r2) : "memory");
    return r0;
}

// A result from -4095 to -1 is an error number.
int result(long value) {
    if (value < 0 && value > -4096) {
        errno = (int)-value;
        return -1;
    }
    return (int)value;
}

// The heap: a fixed area, enough for the runner's copy of a script (the
// run's record is static, as on the board).
alignas(8) char heap[1 << 20];

}  // namespace

extern "C" {
void _init() {}
void _fini() {}

// The process starts with the argument count at the stack pointer and the
// argument pointers above it: static constructors run, then main, whose
// result goes to exit.
__attribute__((naked, noreturn)) void _start() {
    __asm__ volatile(
        "ldr r4, [sp]\n"
        "add r5, sp, #4\n"
        "bl __libc_init_array\n"
        "mov r0, r4\n"
        "mov r1, r5\n"
        "bl main\n"
        "bl exit\n");
}

void* _sbrk(ptrdiff_t increment) {
    static char* top = heap;
    if (increment < 0 || (size_t)increment > (size_t)(heap + sizeof heap - top)) {
        errno = ENOMEM;
        return reinterpret_cast<void*>(-1);
    }
    char* previous = top;
    top += increment;
    return previous;
}

int _read(int file, char* bytes, int length) { return result(system_call(SYS_READ, file, (long)bytes, length)); }
int _write(int file, const char* bytes, int length) {
    return result(system_call(SYS_WRITE, file, (long)bytes, length));
}
int _open(const char* path, int flags, int) {
    if ((flags & 3) != 0) {
        errno = EACCES;
        return -1;
    }
    return result(system_call(SYS_OPEN, (long)path, 0, 0));
}
int _close(int file) { return result(system_call(SYS_CLOSE, file)); }
int _lseek(int file, int offset, int whence) { return result(system_call(SYS_LSEEK, file, offset, whence)); }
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
// The banner shows the current year.
int _gettimeofday(struct timeval* now, void*) {
    struct {
        int32_t seconds, nanoseconds;
    } clock;
    if (result(system_call(SYS_CLOCK_GETTIME, CLOCK_REALTIME_ID, (long)&clock)) < 0) return -1;
    if (now) {
        now->tv_sec = clock.seconds;
        now->tv_usec = clock.nanoseconds / 1000;
    }
    return 0;
}
[[noreturn]] void _exit(int status) {
    for (;;) system_call(SYS_EXIT_GROUP, status);
}
}
