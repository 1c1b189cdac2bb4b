// Functions the host registers for its scripts (declared in quern.h):
// checked as they are registered, found by name when a script calls one.
#pragma once

#include "quern.hpp"

namespace quern {

// Why the host's table cannot serve a run (null when it can): a count
// below 0 or above the capacity, rows missing, or a row that
// register_function would have refused (a faulty, reserved or repeated
// name, no handler, faulty argument counts). Checked before a run starts,
// since a table may be filled without register_function.
const char* refuse_host_functions(const HostFunctions* functions);

// The host function with this upper-case name, or null (also when the host
// registered none).
const HostFunction* find_host_function(const HostFunctions* functions, const char* upper_name);

}  // namespace quern
