// The quern program: banner, command line, and the exit status of the run.
#include <climits>
#include <cstring>

#include "host/banner.h"
#include "host/console.h"
#include "quern.h"

#ifndef PATH_MAX
#define PATH_MAX 4096
#endif

int main(int argc, char** argv) {
    quern::print_banner(quern::current_year());
    if (argc != 2) {
        quern::print_usage();
        quern::console_flush();
        return 1;
    }
    // A path longer than the host allows is a script that cannot be opened.
    const char* path = strlen(argv[1]) < PATH_MAX ? argv[1] : nullptr;
    const char* creation_error = nullptr;
    int status = quern::run_script(path, &creation_error);
    if (creation_error) {
        quern::console_puts(creation_error);
        quern::console_putc('\n');
        quern::console_flush();
        return -1;
    }
    quern::console_flush();
    return status == quern::RUN_FAILED_STATUS ? 1 : status;
}
