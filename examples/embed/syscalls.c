/* The system calls newlib-nano expects, for a board with no file system and
 * no heap, shared by the firmware examples: standard output and error go to
 * the board's UART (`uart_write_bytes`); everything else fails cleanly, and
 * a stop says why before the board halts. There is no `_sbrk`: nothing in
 * the images allocates, so no allocator is linked (the ARM checks fail when
 * one is). */
#include <errno.h>
#include <sys/stat.h>
#include <sys/time.h>

#undef errno
extern int errno;

void uart_write_bytes(const char* bytes, int length);

static void stop(const char* message, int length) __attribute__((noreturn));
static void stop(const char* message, int length) {
    uart_write_bytes(message, length);
    for (;;) {
    }
}

int _write(int file, const char* bytes, int length);
int _read(int file, char* bytes, int length);
int _open(const char* path, int flags, int mode);
int _close(int file);
int _lseek(int file, int offset, int whence);
int _isatty(int file);
int _fstat(int file, struct stat* status);
int _getpid(void);
int _kill(int process, int signal_number);
int _gettimeofday(struct timeval* now, void* zone);
void _exit(int status) __attribute__((noreturn));
void __assert_func(const char* file, int line, const char* function, const char* expression)
    __attribute__((noreturn));
void abort(void) __attribute__((noreturn));

int _write(int file, const char* bytes, int length) {
    if (file != 1 && file != 2) {
        errno = EBADF;
        return -1;
    }
    uart_write_bytes(bytes, length);
    return length;
}

int _read(int file, char* bytes, int length) {
    (void)file, (void)bytes, (void)length;
    return 0;
}
int _open(const char* path, int flags, int mode) {
    (void)path, (void)flags, (void)mode;
    errno = ENOENT;
    return -1;
}
int _close(int file) {
    (void)file;
    return -1;
}
int _lseek(int file, int offset, int whence) {
    (void)file, (void)offset, (void)whence;
    return -1;
}
int _isatty(int file) { return file >= 0 && file <= 2; }
int _fstat(int file, struct stat* status) {
    (void)file;
    status->st_mode = S_IFCHR;
    return 0;
}
int _getpid(void) { return 1; }
int _kill(int process, int signal_number) {
    (void)process, (void)signal_number;
    errno = EINVAL;
    return -1;
}
int _gettimeofday(struct timeval* now, void* zone) {
    (void)zone;
    if (now) {
        now->tv_sec = 0;
        now->tv_usec = 0;
    }
    return 0;
}
void _exit(int status) {
    (void)status;
    stop("\nEXIT\n", 6);
}

/* The C library's own checks and abort would print through stdio and raise
 * a signal; on a board both say so and stop. */
void __assert_func(const char* file, int line, const char* function, const char* expression) {
    static const char MESSAGE[] = "\nC LIBRARY STOPPED\n";
    (void)file, (void)line, (void)function, (void)expression;
    stop(MESSAGE, (int)(sizeof MESSAGE - 1));
}
void abort(void) {
    static const char MESSAGE[] = "\nC LIBRARY STOPPED\n";
    stop(MESSAGE, (int)(sizeof MESSAGE - 1));
}
