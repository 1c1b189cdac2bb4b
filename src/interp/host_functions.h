// Functions the host registers for its scripts (declared in quern.h):
// checked as they are registered, found by name when a script calls one.
#pragma once

#include "quern.h"

namespace quern {

// The host function with this upper-case name, or null (also when the host
// registered none).
const HostFunction* find_host_function(const HostFunctions* functions, const char* upper_name);

}  // namespace quern
