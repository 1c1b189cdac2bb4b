#include "host/interrupts.h"

#include <signal.h>

namespace quern {

namespace {

StopFlag stop_flag = {0};
volatile sig_atomic_t stop_signal = 0;

extern "C" void on_interrupt(int signal_number) {
    if (stop_signal == 0) stop_signal = signal_number;
    request_stop(stop_flag);
}

}  // namespace

const StopFlag* catch_interrupts() {
    struct sigaction action = {};
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a PULL waiting for a line at the terminal returns to
    // the run, which then stops.
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return &stop_flag;
}

int interrupting_signal() { return stop_signal; }

bool interrupted() { return stop_signal != 0; }

}  // namespace quern
