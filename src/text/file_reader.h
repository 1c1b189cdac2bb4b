// The reader over a script file, for hosts with the standard streams.
#pragma once

#ifndef QUERN_NO_STDIO

#include <cstdio>

#include "quern.hpp"

namespace quern {

// Points a reader at an open file (byte mode). Where the system reads a
// file at an offset without moving its position, the reader keeps no
// state; elsewhere it moves the stream's position, and serves one run.
Reader file_reader(FILE* file);

}  // namespace quern

#endif
