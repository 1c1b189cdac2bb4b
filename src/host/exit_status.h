// The status a program running one script ends with, from how the run
// ended: the console program's, which the embed runner shares.
#pragma once

#include <cstdint>

#include "quern.hpp"

namespace quern {

// 0 after a normal end; EXIT's value, of which the system keeps the low 8
// bits, except that -1000 gives 1 as it always has; 1 after an error or a
// stop; -1 (255) when the run could not start.
int exit_status(Outcome outcome, int32_t exit_value);

}  // namespace quern
