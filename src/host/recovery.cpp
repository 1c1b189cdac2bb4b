#include "host/recovery.h"

#include <cstdlib>
#include <cstring>

namespace quern {

RecoveryState recovery;

int recovery_run(void (*body)(void* context), void* context) {
    jmp_buf here;
    jmp_buf* outer = recovery.target;
    bool outer_armed = recovery.armed;
    int code = 0;
    if (setjmp(here) == 0) {
        recovery.target = &here;
        recovery.armed = true;
        body(context);
    } else {
        code = recovery.jump_code;
    }
    recovery.target = outer;
    recovery.armed = outer_armed;
    return code;
}

[[noreturn]] static void jump(int code) {
    // A stop outside any recovery point is a fault of the host, not of a
    // script: there is nowhere to report it.
    if (!recovery.armed || !recovery.target) abort();
    recovery.jump_code = code;
    longjmp(*recovery.target, code);
}

void stop_with_error(const char* message) {
    size_t length = strnlen(message, ERROR_MESSAGE_SIZE - 1);
    memcpy(recovery.message, message, length);
    recovery.message[length] = '\0';
    jump(JUMP_ERROR);
}

void stop_with_status(int32_t status) {
    recovery.exit_status = status;
    jump(JUMP_EXIT);
}

}  // namespace quern
