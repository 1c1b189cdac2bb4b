// The banner every start prints, and the build stamp in it.
#pragma once

#include "quern.hpp"

namespace quern {

// YYMMDD from a date written "Mmm dd yyyy"; "000000" when it cannot be read.
void make_build_stamp(const char* build_date, char stamp[7]);

// The environment this build runs on, e.g. "Linux 64-bit".
const char* environment_name();

void print_banner(const Console& console, int current_year);
// The local calendar year, 2024 when the clock cannot be read.
int current_year();

void print_usage(const Console& console);

// The answers to --version (the version and environment lines) and --help.
void print_version(const Console& console);
void print_help(const Console& console);

}  // namespace quern
