// SIGINT and SIGTERM as the run's stop request: the run stops at its next
// statement or loop pass, what it wrote is flushed and the stop is
// reported, instead of the process dying with its output unwritten.
#pragma once

#include "quern.hpp"

namespace quern {

// Sets the handlers (once, for the process); returns the flag they set.
const StopFlag* catch_interrupts();

// The signal that set the flag (SIGINT or SIGTERM), 0 when none came.
int interrupting_signal();

// Whether the flag is set: a read or write the signal broke off gives up
// instead of trying again.
bool interrupted();

}  // namespace quern
