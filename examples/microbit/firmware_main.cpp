// A firmware image for the BBC micro:bit (QEMU's microbit machine: nRF51822,
// Cortex-M0, 16 KiB of RAM) that embeds quern built with the small profile
// (small_profile.h). The script lives in flash, its output goes out through
// the UART, the run's record lies in static memory, and the script drives
// the board through two functions the firmware registers: LED(n, on)
// switches one of the 25 LEDs (here it says what it would do) and TICKS()
// gives the board's tick count. A hook feeds the watchdog while the script
// runs, and the run report's status and high-water marks are printed at the
// end.
//
// Then it keeps a second script loaded in a session and calls one of its
// procedures for each event of a table (a timer's tick, a button pressed,
// a shake the script has no procedure for), printing what each call gave
// and the count of presses the script keeps between calls.
//
// Built with FIRMWARE_STACK_PEAK it also measures what a run takes: after
// its own script it runs the small profile's deepest scripts (and two that
// print numbers with 20 and 127 digits), and after each run prints how deep
// the stack went ("STACK PEAK n NAME").
//
// The image links no heap and none of the C library's formatted printing:
// the record lies in static memory, the core prints numbers itself, and the
// firmware's own lines (text and whole numbers) are put together here.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "char_console.h"
#include "quern.hpp"
#include "record_storage.h"
#include "uart_nrf51.h"

#ifdef FIRMWARE_STACK_PEAK
#include "measured_scripts.h"
#include "stack_peak.h"
#endif

namespace {

const char SCRIPT[] =
    "/* Runs on the micro:bit: lights a diagonal of LEDs, reads the tick count. */\n"
    "say 'quern on a Cortex-M0'\n"
    "start = ticks()\n"
    "do i = 1 to 5\n"
    "  led(6 * i - 5, 1)\n"
    "end\n"
    "say 'lit in' ticks() - start 'ticks'\n"
    "led(13, 0)\n"
    "say 'squares to 4 add up to' squares(4)\n"
    "say 'ticks now' ticks()\n"
    "exit 0\n"
    "squares: procedure\n"
    "  arg n\n"
    "  total = 0\n"
    "  do k = 1 to n\n"
    "    total = total + k * k\n"
    "  end\n"
    "  return total\n";

// The script of the session: its main program sets up the counters, and
// the firmware calls BUTTON and TICK as events come.
const char EVENT_SCRIPT[] =
    "/* Kept loaded: the firmware calls a procedure for each event. */\n"
    "presses = 0\n"
    "uptime = 0\n"
    "say 'event script ready'\n"
    "button: procedure expose presses\n"
    "  arg which\n"
    "  presses = presses + 1\n"
    "  led(presses, 1)\n"
    "  return presses\n"
    "tick:\n"
    "  arg ms\n"
    "  uptime = uptime + ms\n"
    "  if uptime // 1000 = 0 then say 'up' uptime % 1000 's,' presses 'presses'\n"
    "  return uptime\n";

// The events, as a board's interrupt handlers would queue them: the
// procedure each calls, and the number handed to it.
struct Event {
    const char* procedure;
    double argument;
};

const Event EVENTS[] = {
    {"TICK", 500}, {"BUTTON", 1}, {"TICK", 500}, {"BUTTON", 2}, {"SHAKE", 3}, {"BUTTON", 1}, {"TICK", 500},
};

void print(const char* text, int length) { uart_write_bytes(text, length); }
void print(const char* text) { print(text, (int)strlen(text)); }

// A line of text and whole numbers, put together piece by piece and cut to
// 95 characters.
struct Line {
    char text[96];
    int length;
};

void put(Line& line, const char* text) {
    while (*text && line.length < (int)sizeof line.text - 1) line.text[line.length++] = *text++;
}

void put_unsigned(Line& line, uint32_t value) {
    char reversed[10];
    int count = 0;
    do {
        reversed[count++] = (char)('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0 && line.length < (int)sizeof line.text - 1) line.text[line.length++] = reversed[--count];
}

void put_signed(Line& line, int32_t value) {
    if (value < 0) put(line, "-");
    put_unsigned(line, value < 0 ? 0u - (uint32_t)value : (uint32_t)value);
}

void print(const Line& line) { print(line.text, line.length); }

const quern_embed::CharDevice UART = {uart_put_char, uart_get_char};

// ---- The board, as the script sees it ---------------------------------------

struct Board {
    uint32_t leds;            // bit n - 1 set: LED n is on
    uint32_t ticks;           // the board's tick count
    uint32_t watchdog_feeds;  // how often the hook fed the watchdog
};

Board board;

// A whole number from `low` to `high`, or -1.
int whole_in(double value, int low, int high) {
    if (!(value >= low && value <= high) || value != (double)(int)value) return -1;
    return (int)value;
}

// LED(n, on): n from 1 to 25 (the 5 by 5 matrix, row by row), on 1 or 0.
// Says what it does, a digit at a time (no formatting on the script's
// deepest stack); gives no value.
quern::HostResult led(const double* args, int, double*, quern::HostCall* call) noexcept {
    Board& state = *static_cast<Board*>(call->user);
    int n = whole_in(args[0], 1, 25);
    int on = whole_in(args[1], 0, 1);
    if (n < 0 || on < 0) return QUERN_HOST_BAD_ARGUMENT;
    if (on) state.leds |= 1u << (n - 1);
    else state.leds &= ~(1u << (n - 1));
    char line[12] = "LED ";
    int length = 4;
    if (n >= 10) line[length++] = (char)('0' + n / 10);
    line[length++] = (char)('0' + n % 10);
    for (const char* word = on ? " ON\n" : " OFF\n"; *word; word++) line[length++] = *word;
    print(line, length);
    return QUERN_HOST_NO_VALUE;
}

// TICKS(): the board's tick count. On QEMU it advances with the hook, so
// that every boot prints the same; a real board reads a timer here.
quern::HostResult ticks(const double*, int, double* result, quern::HostCall* call) noexcept {
    *result = static_cast<Board*>(call->user)->ticks;
    return QUERN_HOST_VALUE;
}

// Called every HOOK_INTERVAL statements and loop passes: feeds the watchdog
// (a real board writes the nRF51 watchdog's reload register) and counts a
// tick. Returning false would stop the script.
constexpr uint32_t HOOK_INTERVAL = 8;

bool feed_watchdog(void* user) {
    Board& state = *static_cast<Board*>(user);
    state.watchdog_feeds++;
    state.ticks++;
    return true;
}

quern::HostFunction function_rows[2];
quern::HostFunctions functions = {function_rows, 2, 0};

// A button's interrupt handler would set this to stop a script.
quern::StopFlag stop_button = {0};

bool register_functions() {
    return quern::register_function(functions, "LED", 2, 2, led) == quern::Registration::DONE &&
           quern::register_function(functions, "TICKS", 0, 0, ticks) == quern::Registration::DONE;
}

// The board's config for a script in flash: the UART console, the board's
// functions, the watchdog hook, the stop button and the static record. A
// runaway script must not hang the board: its statements are bounded.
quern::Config board_config(quern::MemoryScript& script, const char* bytes, int32_t size, uint64_t step_budget,
                           quern::RunReport& report) {
    quern::Config config = {};
    config.reader = quern::memory_reader(script, bytes, size);
    config.console = quern_embed::char_console(UART);
    config.step_budget = step_budget;
    config.user = &board;
    config.functions = &functions;
    config.hook = feed_watchdog;
    config.hook_interval = HOOK_INTERVAL;
    config.stop_request = &stop_button;
    config.report = &report;
    config.record_memory = quern_record;
    config.record_memory_size = quern_record_bytes;
    return config;
}

quern::Outcome run_script(const char* bytes, int32_t size, quern::RunReport& report) {
    quern::MemoryScript script;
    return quern::run(board_config(script, bytes, size, 100000, report));
}

// The functions that print a line are kept out of line: a line's buffer then
// lies below firmware_main's frame only while it is printed, and not under
// every run the stack measurement watches.
__attribute__((noinline)) void print_report(const quern::RunReport& report) {
    static const char* const OUTCOMES[] = {"FINISHED", "EXITED", "ERROR", "STOPPED", "BUDGET EXHAUSTED", "NOT STARTED"};
    Line line = {};
    put(line, "run ");
    put(line, OUTCOMES[(int)report.outcome]);
    if (quern::outcome_of(report) == quern::Outcome::EXITED) {
        put(line, " ");
        put_signed(line, report.exit_value);
    }
    put(line, ": deepest nesting ");
    put_signed(line, report.deepest_nesting);
    put(line, ", expression ");
    put_signed(line, report.deepest_expression);
    put(line, ", call ");
    put_signed(line, report.deepest_call);
    put(line, "; most variables ");
    put_signed(line, report.most_variables);
    put(line, "\n");
    print(line);
}

__attribute__((noinline)) void print_board(const Board& state) {
    Line line = {};
    put_signed(line, __builtin_popcount(state.leds));
    put(line, " LEDs lit, watchdog fed ");
    put_unsigned(line, state.watchdog_feeds);
    put(line, " times\n");
    print(line);
}

// How one event's call ended: its outcome or why it was refused, its value
// or none, and the count the script keeps.
__attribute__((noinline)) void print_event(const Event& event, const quern::CallResult& result, double presses) {
    static const char* const OUTCOMES[] = {"FINISHED", "EXITED", "ERROR", "STOPPED", "BUDGET EXHAUSTED", "NOT STARTED"};
    static const char* const REFUSALS[] = {"ACCEPTED",      "NO SESSION",   "SESSION OPEN",   "SESSION ENDED",
                                           "SESSION BUSY", "NOT A PROCEDURE", "BAD ARGUMENTS"};
    Line line = {};
    put(line, "event ");
    put(line, event.procedure);
    put(line, "(");
    put_signed(line, (int32_t)event.argument);
    put(line, "): ");
    put(line, result.accepted() ? OUTCOMES[(int)result.outcome] : REFUSALS[(int)result.refusal]);
    if (result.has_value) {
        put(line, ", value ");
        put_signed(line, (int32_t)result.value);
    }
    put(line, "; presses ");
    put_signed(line, (int32_t)presses);
    put(line, "\n");
    print(line);
}

__attribute__((noinline)) void print_session_end(quern::Refusal closed, double presses, double uptime) {
    Line line = {};
    put(line, closed == quern::Refusal::ACCEPTED ? "session closed: " : "session not closed: ");
    put_signed(line, (int32_t)presses);
    put(line, " presses in ");
    put_signed(line, (int32_t)uptime);
    put(line, " ms\n");
    print(line);
}

// The event script kept loaded in a session, in the same static record as
// the runs (one at a time), and a call for each event of the table.
__attribute__((noinline)) bool run_events(quern::RunReport& report) {
    quern::MemoryScript script;
    // Each event's call has a budget of its own, and the hook.
    quern::Config config = board_config(script, EVENT_SCRIPT, (int32_t)(sizeof EVENT_SCRIPT - 1), 1000, report);
    quern::Session session;
    if (quern::open_session(session, config).outcome != quern::Outcome::FINISHED) {
        quern::close_session(session);
        return false;
    }
    double presses = 0;
    for (const Event& event : EVENTS) {
        quern::CallResult result = quern::session_call(session, event.procedure, &event.argument, 1);
        quern::get_variable(session, "presses", &presses);
        print_event(event, result, presses);
    }
    double uptime = 0;
    quern::get_variable(session, "uptime", &uptime);
    print_session_end(quern::close_session(session), presses, uptime);
    return true;
}

#ifdef FIRMWARE_STACK_PEAK
__attribute__((noinline)) void print_title(const char* name) {
    Line line = {};
    put(line, "== ");
    put(line, name);
    put(line, "\n");
    print(line);
}

__attribute__((noinline)) void print_stack_peak(const char* name) {
    Line line = {};
    put(line, "STACK PEAK ");
    put_unsigned(line, stack_peak());
    put(line, " ");
    put(line, name);
    put(line, "\n");
    print(line);
}
#endif

}  // namespace

// Called by Reset_Handler once the C runtime is set up.
extern "C" int firmware_main() {
    if (!register_functions()) {
        print("cannot register the board's functions\n");
        return 1;
    }
#ifdef FIRMWARE_STACK_PEAK
    stack_paint();
#endif
    // Static, not on the stack: the report holds a procedure's name (250
    // bytes), which would otherwise lie under every run the stack reserve
    // must cover.
    static quern::RunReport report;
    quern::Outcome outcome = run_script(SCRIPT, (int32_t)(sizeof SCRIPT - 1), report);
    print_report(report);
    print_board(board);
#ifdef FIRMWARE_STACK_PEAK
    print_stack_peak("firmware_script");
    stack_paint();
#endif
    if (!run_events(report)) {
        print("the event script did not start\n");
        return 1;
    }
#ifdef FIRMWARE_STACK_PEAK
    print_stack_peak("session_events");
    for (int i = 0; i < MEASURED_SCRIPT_COUNT; i++) {
        const MeasuredScript& measured = MEASURED_SCRIPTS[i];
        print_title(measured.name);
        stack_paint();
        run_script(measured.bytes, measured.size, report);
        print_report(report);
        print_stack_peak(measured.name);
    }
#endif
    return outcome == quern::Outcome::FINISHED || outcome == quern::Outcome::EXITED ? (int)report.exit_value : 1;
}
