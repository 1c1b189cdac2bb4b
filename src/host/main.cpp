// The quern program: banner, command line, and the exit status of the run.
#include <climits>
#include <cstring>

#include "host/banner.h"
#include "host/exit_status.h"
#include "host/stdio_console.h"
#include "quern.h"

#ifndef PATH_MAX
#define PATH_MAX 4096
#endif

// The console program's whole run, with replay's tables and compiled forms,
// stays within 400 KiB of memory.
static_assert(quern::RECORD_SIZE <= 400 * 1024, "the console program's record is at most 400 KiB");

int main(int argc, char** argv) {
    quern::Config config = {};
    config.console = quern::stdio_console();
    quern::print_banner(config.console, quern::current_year());
    if (argc != 2) {
        quern::print_usage(config.console);
        config.console.flush(config.console.context);
        return 1;
    }
    // A path longer than the host allows is a script that cannot be opened.
    const char* path = strlen(argv[1]) < PATH_MAX ? argv[1] : nullptr;
    quern::RunReport report{};
    config.report = &report;
    quern::Outcome outcome = quern::run_file(path, config);
    return quern::exit_status(outcome, report.exit_value);
}
