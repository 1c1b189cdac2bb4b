// The console program's command line: quern [OPTION]... SCRIPT [NUMBER]...
#pragma once

#include <cstddef>
#include <cstdint>

#include "quern.hpp"

namespace quern {

// What the program was asked to do.
enum class Request : uint8_t {
    RUN,      // run the script
    HELP,     // -h, --help
    VERSION,  // -v, --version
    USAGE,    // no script given: the usage lines, status 1
    WRONG,    // a faulty command line: `problem` says what, status 1
};

struct CommandLine {
    Request request;
    const char* script;      // the script's path; "-" for standard input
    bool quiet;              // -q: no banner
    bool where;              // -w: the error's place after its message
    uint64_t step_budget;    // --steps N; 0 when not given
    double args[limits::MAX_CALL_ARGS];  // the main program's arguments
    int32_t arg_count;
    char problem[160];       // for WRONG: what is wrong, as one line
};

// Reads argv (argv[0] is the program). Options come before the script;
// `--` ends them, and a lone `-` is the script read from standard input.
// Every word after the script is a number for the main program's ARG.
CommandLine parse_command_line(int argc, const char* const* argv);

// Whether `word` is a number as the command line takes one: an optional
// sign, digits with at most one point (at least one digit), and an
// optional exponent (E or e, an optional sign, digits), and finite.
bool parse_number(const char* word, double* value);

}  // namespace quern
