// The names of a run's outcomes and of a session's refusals, for hosts'
// messages.
#include "quern.h"

extern "C" const char* quern_outcome_name(quern_outcome outcome) {
    switch (outcome) {
        case QUERN_FINISHED: return "FINISHED";
        case QUERN_EXITED: return "EXITED";
        case QUERN_ERROR: return "ERROR";
        case QUERN_STOPPED: return "STOPPED";
        case QUERN_BUDGET_EXHAUSTED: return "BUDGET_EXHAUSTED";
        case QUERN_NOT_STARTED: return "NOT_STARTED";
    }
    return "UNKNOWN";
}

extern "C" const char* quern_refusal_name(quern_refusal refusal) {
    switch (refusal) {
        case QUERN_ACCEPTED: return "ACCEPTED";
        case QUERN_NO_SESSION: return "NO_SESSION";
        case QUERN_SESSION_OPEN: return "SESSION_OPEN";
        case QUERN_SESSION_ENDED: return "SESSION_ENDED";
        case QUERN_SESSION_BUSY: return "SESSION_BUSY";
        case QUERN_NOT_A_PROCEDURE: return "NOT_A_PROCEDURE";
        case QUERN_BAD_ARGUMENTS: return "BAD_ARGUMENTS";
    }
    return "UNKNOWN";
}
