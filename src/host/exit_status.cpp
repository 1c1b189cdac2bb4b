/*
 * Turns the way a run ended into a process status; an outcome without its own case counts as a
 * failure.
 */
#include "host/exit_status.h"

namespace quern {

int exit_status(Outcome outcome, int32_t exit_value) {
    switch (outcome) {
        case Outcome::FINISHED:
            return 0;
        case Outcome::EXITED:
            return exit_value == -1000 ? 1 : exit_value;
        case Outcome::NOT_STARTED:
            return -1;
        default:
            return 1;
    }
}

}  // namespace quern
