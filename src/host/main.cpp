// The quern program: banner, command line, and the exit status of the run.
#include <climits>
#include <cstdio>
#include <cstring>

#include "host/banner.h"
#include "host/command_line.h"
#include "host/exit_status.h"
#include "host/interrupts.h"
#include "host/stdin_script.h"
#include "host/stdio_console.h"
#include "quern.hpp"

#ifndef PATH_MAX
#define PATH_MAX 4096
#endif

// The console program's whole run, its code area included, stays within
// 192 KiB of memory.
static_assert(quern::RECORD_SIZE <= 192 * 1024, "the console program's record is at most 192 KiB");

namespace {

void write_line(const quern::Console& console, const char* text) {
    console.write(console.context, text, strlen(text));
    console.write(console.context, "\n", 1);
}

// The run report's place, after the message the run wrote: the file, its
// line and column, and the procedure. Nothing when no place is known.
void print_place(const quern::Console& console, const char* script, const quern::RunReport& report) {
    if (report.file_line <= 0) return;
    const char* file = strcmp(script, "-") == 0 ? "(standard input)" : script;
    char text[PATH_MAX + quern::REPORT_NAME_SIZE + 64];
    snprintf(text, sizeof text, "at %s:%d:%d in %s", file, (int)report.file_line, (int)report.file_column,
             report.procedure);
    write_line(console, text);
}

int run_script(const quern::CommandLine& line, quern::Config& config) {
    quern::RunReport report{};
    config.report = &report;
    config.step_budget = line.step_budget;
    config.main_args = line.args;
    config.main_arg_count = line.arg_count;
    config.stop_request = quern::catch_interrupts();

    quern::Outcome outcome;
    if (strcmp(line.script, "-") == 0) {
        quern::StdinScript script;
        quern::StdinRead read = quern::read_stdin_script(script);
        if (read != quern::StdinRead::DONE) {
            if (quern::interrupting_signal() != 0) return 128 + quern::interrupting_signal();
            write_line(config.console, read == quern::StdinRead::TOO_LARGE ? "REXX ERROR: SCRIPT TOO LARGE"
                                                                           : "REXX ERROR: SCRIPT READ ERROR");
            config.console.flush(config.console.context);
            return -1;
        }
        quern::MemoryScript memory;
        config.reader = quern::memory_reader(memory, script.bytes, (int32_t)script.size);
        outcome = quern::run(config);
        quern::release_stdin_script(script);
    } else {
        // A path longer than the host allows is a script that cannot be opened.
        outcome = quern::run_file(strlen(line.script) < PATH_MAX ? line.script : nullptr, config);
    }

    int signal_number = quern::interrupting_signal();
    bool stopped_by_signal = outcome == quern::Outcome::STOPPED && signal_number != 0;
    if (line.where || stopped_by_signal) {
        print_place(config.console, line.script, report);
        config.console.flush(config.console.context);
    }
    if (stopped_by_signal) return 128 + signal_number;
    return quern::exit_status(outcome, report.exit_value);
}

}  // namespace

int main(int argc, char** argv) {
    quern::CommandLine line = quern::parse_command_line(argc, argv);
    quern::Config config = {};
    config.console = quern::stdio_console();
    const quern::Console& console = config.console;
    switch (line.request) {
        case quern::Request::HELP:
            quern::print_help(console);
            return console.flush(console.context) ? 0 : 1;
        case quern::Request::VERSION:
            quern::print_version(console);
            return console.flush(console.context) ? 0 : 1;
        default:
            break;
    }
    if (!line.quiet) quern::print_banner(console, quern::current_year());
    if (line.request != quern::Request::RUN) {
        if (line.request == quern::Request::WRONG) {
            char text[sizeof line.problem + 16];
            snprintf(text, sizeof text, "quern: %s", line.problem);
            write_line(console, text);
        }
        quern::print_usage(console);
        console.flush(console.context);
        return 1;
    }
    return run_script(line, config);
}
