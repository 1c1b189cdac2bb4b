// Runs a piece of core code under a recovery point, as the run driver does,
// so a test can see the message a stop leaves.
#pragma once

#include <functional>
#include <string>

#include "host/recovery.h"

struct StopResult {
    int code;             // 0 when the code returned, else JUMP_ERROR or JUMP_EXIT
    std::string message;  // the stored message after JUMP_ERROR
};

inline StopResult run_guarded(const std::function<void()>& body) {
    auto trampoline = [](void* context) { (*static_cast<const std::function<void()>*>(context))(); };
    quern::recovery.message[0] = '\0';
    int code = quern::recovery_run(trampoline, const_cast<std::function<void()>*>(&body));
    return {code, code == quern::JUMP_ERROR ? std::string(quern::recovery.message) : std::string()};
}
