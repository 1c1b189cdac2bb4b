// The recovery point. An error or EXIT anywhere in a run ends it at once by
// jumping back to the driver; nothing is returned up the call chain. Every
// object a jump can pass over is trivially destructible.
#pragma once

#include <csetjmp>
#include <cstdint>

#include "host/limits.h"

namespace quern {

constexpr int JUMP_ERROR = 1;
constexpr int JUMP_EXIT = 2;

struct RecoveryState {
    jmp_buf* target;  // where a stop resumes; null when nothing is armed
    bool armed;
    char message[ERROR_MESSAGE_SIZE];
    int32_t exit_status;
    int jump_code;  // code of the stop in progress
};

extern RecoveryState recovery;

// Runs body(context) with a recovery point armed. Returns 0 when the body
// returned, JUMP_ERROR after stop_with_error (the text is in
// recovery.message) or JUMP_EXIT after stop_with_status.
int recovery_run(void (*body)(void* context), void* context);

// Stores the message (cut to 159 characters) and jumps to the recovery point.
[[noreturn]] void stop_with_error(const char* message);
// Stores the status and jumps to the recovery point.
[[noreturn]] void stop_with_status(int32_t status);

}  // namespace quern
