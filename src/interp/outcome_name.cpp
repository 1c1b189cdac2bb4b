// The names of a run's and a session's outcomes, for hosts' messages.
#include "quern.h"

namespace quern {

const char* outcome_name(Outcome outcome) {
    switch (outcome) {
        case Outcome::FINISHED: return "FINISHED";
        case Outcome::EXITED: return "EXITED";
        case Outcome::ERROR: return "ERROR";
        case Outcome::STOPPED: return "STOPPED";
        case Outcome::BUDGET_EXHAUSTED: return "BUDGET_EXHAUSTED";
        case Outcome::NOT_STARTED: return "NOT_STARTED";
        case Outcome::NO_SESSION: return "NO_SESSION";
        case Outcome::SESSION_OPEN: return "SESSION_OPEN";
        case Outcome::SESSION_ENDED: return "SESSION_ENDED";
        case Outcome::SESSION_BUSY: return "SESSION_BUSY";
        case Outcome::NOT_A_PROCEDURE: return "NOT_A_PROCEDURE";
        case Outcome::BAD_ARGUMENTS: return "BAD_ARGUMENTS";
    }
    return "UNKNOWN";
}

}  // namespace quern
