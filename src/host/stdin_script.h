// A script given as `-`: standard input read whole into memory, since the
// core reads a script more than once (its labels first, then each
// procedure's text at its calls).
#pragma once

#include <cstddef>

namespace quern {

// The most bytes of script standard input may hold.
constexpr size_t STDIN_SCRIPT_LIMIT = 1024 * 1024;

enum class StdinRead { DONE, TOO_LARGE, FAILED };

struct StdinScript {
    char* bytes;  // allocated; release_stdin_script frees it
    size_t size;
};

// Reads standard input to its end, at most STDIN_SCRIPT_LIMIT bytes.
StdinRead read_stdin_script(StdinScript& script);
void release_stdin_script(StdinScript& script);

}  // namespace quern
