// The console program's console: the process's standard output and input.
#pragma once

#include "quern.hpp"

namespace quern {

Console stdio_console();

}  // namespace quern
