// The console program's behaviour rebuilt on the embedding interface, for
// checking the core as firmware builds it (QUERN_NO_STDIO) on a host: the
// script file is read whole into memory and run through the memory reader,
// and the console goes through the character device adapter. Built natively
// it runs under the sanitizers; built with newlib-nano it runs under
// qemu-arm, with semihosting standing in for the C library's system calls.
// A core that allocates nothing (QUERN_ALLOCATE_RECORD 0, as firmware builds
// it) gets the record's memory from the runner, as the firmware gives it.
// With --stack-peak before the path it also reports the deepest the run
// took the stack (not under AddressSanitizer, which watches that memory).
//
// It also serves as the test host of the embedding interface. It registers
// a few functions of its own (HOST_ADD, HOST_NOTE, HOST_ROOT, HOST_WHOLE,
// HOST_STOP, HOST_HOOKS), which scripts that do not call them never see,
// and takes these options before the path:
//   --hook N            a hook every N steps (it counts its calls)
//   --stop-at-hook K    the hook asks the run to stop at its K-th call
//   --budget N          a step budget of N
//   --report            prints the run report after the run
//   --registrations     prints what registering a few faulty functions gives
//   --no-record-memory  gives the run no memory for its record, which a core
//                       that allocates nothing refuses to start without
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/config.h"
#include "char_console.h"
#include "host/banner.h"
#include "host/exit_status.h"
#include "library/number_format.h"
#include "quern.hpp"
#if !QUERN_ALLOCATE_RECORD
#include "record_storage.h"
#endif

namespace {

void host_put_char(char c) { putchar((unsigned char)c); }
int host_get_char() { return getchar(); }

const quern_embed::CharDevice HOST = {host_put_char, host_get_char};

// ---- The test host's functions and hook ------------------------------------

struct TestHost {
    unsigned hook_calls;
    unsigned stop_at_hook;       // 0: never
    unsigned flag_stop_at_hook;  // 0: never; else the hook sets the stop request there
    quern::StopFlag stop_request;
};

quern::HostResult host_add(const double* args, int, double* result, quern::HostCall*) noexcept {
    *result = args[0] + args[1];
    return QUERN_HOST_VALUE;
}

// Writes its argument as SAY does with the first settings (9 digits), so
// that the C library's printing of doubles is not needed.
quern::HostResult host_note(const double* args, int, double*, quern::HostCall*) noexcept {
    char text[quern::NUMBER_TEXT_SIZE];
    quern::format_number(args[0], text, sizeof text, quern::DEFAULT_DIGITS, quern::FORM_SCIENTIFIC);
    printf("note: %s\n", text);
    return QUERN_HOST_NO_VALUE;
}

quern::HostResult host_root(const double* args, int, double* result, quern::HostCall*) noexcept {
    if (args[0] < 0) return QUERN_HOST_BAD_ARGUMENT;
    *result = sqrt(args[0]);
    return QUERN_HOST_VALUE;
}

quern::HostResult host_whole(const double* args, int, double* result, quern::HostCall*) noexcept {
    if (floor(args[0]) != args[0]) return QUERN_HOST_BAD_ARGUMENTS;
    *result = args[0];
    return QUERN_HOST_VALUE;
}

quern::HostResult host_stop(const double*, int, double*, quern::HostCall* call) noexcept {
    quern::request_stop(static_cast<TestHost*>(call->user)->stop_request);
    return QUERN_HOST_NO_VALUE;
}

quern::HostResult host_hooks(const double*, int, double* result, quern::HostCall* call) noexcept {
    *result = static_cast<TestHost*>(call->user)->hook_calls;
    return QUERN_HOST_VALUE;
}

// Refuses in its own words, as a board's driver might.
quern::HostResult host_refuse(const double*, int, double*, quern::HostCall* call) noexcept {
    strcpy(call->refusal, "SENSOR NOT READY");
    return QUERN_HOST_REFUSED;
}

// The value its registration points at: each row carries data of its own.
quern::HostResult host_channel(const double*, int, double* result, quern::HostCall* call) noexcept {
    *result = *static_cast<const double*>(call->data);
    return QUERN_HOST_VALUE;
}

const double CHANNEL_SEVEN = 7, CHANNEL_NINE = 9;

bool count_hook(void* user) {
    TestHost& host = *static_cast<TestHost*>(user);
    host.hook_calls++;
    if (host.hook_calls == host.flag_stop_at_hook) quern::request_stop(host.stop_request);
    return host.hook_calls != host.stop_at_hook;
}

quern::HostFunction function_rows[10];
quern::HostFunctions functions = {function_rows, 10, 0};

void register_test_functions() {
    quern::register_function(functions, "host_add", 2, 2, host_add);
    quern::register_function(functions, "Host_Note", 1, 1, host_note);
    quern::register_function(functions, "HOST_ROOT", 1, 1, host_root);
    quern::register_function(functions, "host_whole", 1, 1, host_whole);
    quern::register_function(functions, "host_stop", 0, 0, host_stop);
    quern::register_function(functions, "host_hooks", 0, 0, host_hooks);
    quern::register_function(functions, "host_refuse", 0, 0, host_refuse);
    quern::register_function(functions, "channel_seven", 0, 0, host_channel, const_cast<double*>(&CHANNEL_SEVEN));
    quern::register_function(functions, "channel_nine", 0, 0, host_channel, const_cast<double*>(&CHANNEL_NINE));
}

// What registering faulty functions gives, one line each.
void print_registrations() {
    static const char* const names[] = {"DONE",           "BAD_NAME",   "RESERVED_NAME", "DUPLICATE_NAME",
                                        "TABLE_FULL",     "NO_HANDLER", "BAD_COUNTS"};
    quern::HostFunction rows[1];
    quern::HostFunctions small = {rows, 1, 0};
    char long_name[300];
    memset(long_name, 'n', sizeof long_name - 1);
    long_name[sizeof long_name - 1] = '\0';
    // The longest name a script can write in this build, and one more.
    char longest_name[quern::MAX_NAME_LENGTH + 1], one_too_long[quern::MAX_NAME_LENGTH + 2];
    memset(longest_name, 'm', sizeof longest_name - 1);
    longest_name[sizeof longest_name - 1] = '\0';
    memset(one_too_long, 'm', sizeof one_too_long - 1);
    one_too_long[sizeof one_too_long - 1] = '\0';
    struct Attempt {
        const char* what;
        const char* name;
        int min_args, max_args;
        quern::HostHandler handler;
    } attempts[] = {
        {"first", "first", 1, 1, host_root},        {"again in another case", "FIRST", 1, 1, host_root},
        {"table full", "second", 1, 1, host_root},  {"empty name", "", 1, 1, host_root},
        {"digit first", "9lives", 1, 1, host_root}, {"a dot", "a.b", 1, 1, host_root},
        {"too long", long_name, 1, 1, host_root},   {"longest name", longest_name, 1, 1, host_root},
        {"one character more", one_too_long, 1, 1, host_root},   {"a keyword", "Say", 1, 1, host_root},
        {"a built-in", "sqrt", 1, 1, host_root},    {"the main program", "Main", 1, 1, host_root},
        {"no handler", "none", 1, 1, nullptr},
        {"min above max", "counts", 2, 1, host_root}, {"five arguments", "many", 0, 5, host_root},
    };
    for (const Attempt& attempt : attempts) {
        quern::Registration result =
            quern::register_function(small, attempt.name, attempt.min_args, attempt.max_args, attempt.handler);
        printf("%s: %s (%d registered)\n", attempt.what, names[(int)result], small.count);
    }
}

void print_report(const quern::RunReport& report) {
    printf("REPORT outcome=%s exit=%d line=%d column=%d procedure=[%s] file_line=%d file_column=%d nesting=%d "
           "expression=%d call=%d variables=%d message=[%s]\n",
           quern_outcome_name(report.outcome), (int)report.exit_value, (int)report.line, (int)report.column,
           report.procedure, (int)report.file_line, (int)report.file_column, (int)report.deepest_nesting,
           (int)report.deepest_expression, (int)report.deepest_call, (int)report.most_variables, report.message);
}

// The whole file, or null when it cannot be read or does not fit 32 bits.
char* read_whole_file(const char* path, int32_t* size) {
    FILE* file = fopen(path, "rb");
    if (!file) return nullptr;
    size_t capacity = 4096, length = 0;
    char* bytes = static_cast<char*>(malloc(capacity));
    while (bytes) {
        length += fread(bytes + length, 1, capacity - length, file);
        if (length < capacity) break;
        if (capacity > 0x3FFFFFFF) {
            free(bytes);
            bytes = nullptr;
            break;
        }
        char* larger = static_cast<char*>(realloc(bytes, capacity * 2));
        if (!larger) free(bytes);
        bytes = larger;
        capacity *= 2;
    }
    if (bytes && ferror(file)) {
        free(bytes);
        bytes = nullptr;
    }
    fclose(file);
    *size = (int32_t)length;
    return bytes;
}

// Stack measurement (--stack-peak): the stack below main is painted with a
// pattern before the run; the deepest byte the run changed gives its peak.
// Single-threaded and with no signal handlers, nothing else writes there.
constexpr size_t STACK_PAINT_BYTES = 256 * 1024;
constexpr size_t STACK_PAINT_GAP = 256;  // left alone below the painter's own frame
constexpr unsigned char STACK_PAINT = 0xA5;

__attribute__((noinline)) void paint_stack(volatile unsigned char* top) {
    for (size_t i = STACK_PAINT_GAP; i < STACK_PAINT_BYTES; i++) top[-(ptrdiff_t)i] = STACK_PAINT;
}

size_t stack_peak(volatile unsigned char* top) {
    size_t depth = STACK_PAINT_BYTES - 1;
    while (depth > STACK_PAINT_GAP && top[-(ptrdiff_t)depth] == STACK_PAINT) depth--;
    return depth;
}

}  // namespace

int main(int argc, char** argv) {
    volatile unsigned char* stack_top = static_cast<volatile unsigned char*>(__builtin_frame_address(0));
    bool measure_stack = false, report_wanted = false, registrations_wanted = false, record_memory_wanted = true;
    static TestHost host;
    quern::Config config = {};
    config.console = quern_embed::char_console(HOST);
    config.user = &host;
    config.functions = &functions;
    config.stop_request = &host.stop_request;
    register_test_functions();
    while (argc > 2 && strncmp(argv[1], "--", 2) == 0) {
        if (strcmp(argv[1], "--stack-peak") == 0) {
            measure_stack = true;
        } else if (strcmp(argv[1], "--report") == 0) {
            report_wanted = true;
        } else if (strcmp(argv[1], "--registrations") == 0) {
            registrations_wanted = true;
        } else if (strcmp(argv[1], "--no-record-memory") == 0) {
            record_memory_wanted = false;
        } else if (strcmp(argv[1], "--hook") == 0 && argc > 3) {
            config.hook = count_hook;
            config.hook_interval = (uint32_t)strtoul(argv[2], nullptr, 10);
            argc--, argv++;
        } else if (strcmp(argv[1], "--budget") == 0 && argc > 3) {
            config.step_budget = strtoull(argv[2], nullptr, 10);
            argc--, argv++;
        } else if (strcmp(argv[1], "--stop-at-hook") == 0 && argc > 3) {
            host.stop_at_hook = (unsigned)strtoul(argv[2], nullptr, 10);
            argc--, argv++;
        } else if (strcmp(argv[1], "--flag-stop-at-hook") == 0 && argc > 3) {
            host.flag_stop_at_hook = (unsigned)strtoul(argv[2], nullptr, 10);
            argc--, argv++;
        } else {
            break;
        }
        argc--, argv++;
    }

    quern::print_banner(config.console, quern::current_year());
    if (registrations_wanted) print_registrations();
    if (argc != 2) {
        quern::print_usage(config.console);
        fflush(stdout);
        return 1;
    }
    int32_t size = 0;
    char* bytes = read_whole_file(argv[1], &size);
    if (!bytes) {
        printf("cannot read %s\n", argv[1]);
        fflush(stdout);
        return -1;
    }
    quern::MemoryScript script;
    quern::RunReport report{};
    config.reader = quern::memory_reader(script, bytes, size);
    config.report = &report;
#if !QUERN_ALLOCATE_RECORD
    if (record_memory_wanted) {
        config.record_memory = quern_record;
        config.record_memory_size = quern_record_bytes;
    }
#else
    (void)record_memory_wanted;  // the core allocates the record: the runner never gives memory
#endif
    if (measure_stack) paint_stack(stack_top);
    quern::Outcome outcome = quern::run(config);
    if (measure_stack) printf("\nSTACK PEAK %lu\n", (unsigned long)stack_peak(stack_top));
    if (report_wanted) print_report(report);
    fflush(stdout);
    free(bytes);
    return quern::exit_status(outcome, report.exit_value);
}
