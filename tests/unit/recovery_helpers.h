// Runs a piece of core code under the run's recovery point, as the run
// driver does, so a test can see how a stop ended it and the message it left.
#pragma once

#include <functional>
#include <string>

#include "interp/interpreter.h"
#include "interp/recovery.h"

struct StopResult {
    int code;             // 0 when the code returned, else JUMP_ERROR or JUMP_EXIT
    std::string message;  // the record's message after JUMP_ERROR
};

namespace guarded_detail {
// The body being run: recovery_run takes a plain function, so the lambda
// waits here (each guarded run restores the one outside it).
inline const std::function<void()>*& current_body() {
    static const std::function<void()>* body = nullptr;
    return body;
}
}  // namespace guarded_detail

inline StopResult run_guarded(quern::Interpreter& interp, const std::function<void()>& body) {
    const std::function<void()>*& current = guarded_detail::current_body();
    const std::function<void()>* outer = current;
    current = &body;
    interp.message[0] = '\0';
    int code = quern::recovery_run(interp, [](quern::Interpreter&) { (*guarded_detail::current_body())(); });
    current = outer;
    return {code, code == quern::JUMP_ERROR ? std::string(interp.message) : std::string()};
}
