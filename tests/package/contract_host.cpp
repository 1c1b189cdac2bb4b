// A host built against the installed package that holds the embedding
// interface to its contract where a careless host would break it:
// - a run's outcome tells EXIT's value (any value) from a failure;
// - record memory that is too small, misaligned, missing or still in use
//   by a run (a host function handing its caller's memory to a nested run)
//   is refused before anything is written, and the outer run goes on;
// - a reader without its function, or outside its contract (a failure, more
//   bytes than asked), a host function table or a memory
//   script that cannot serve a run are refused before the run, naming
//   the fault;
// - a reader that gives a byte at a time serves; the stop request ends
//   the scan of a script that never ends;
// - one script in memory serves two threads' runs at once;
// - the main program takes arguments, bound by its ARG;
// - a handler's registration carries its own data, and a handler may
//   refuse in its own words; MAIN cannot be registered.
// Exits 0 when every case holds, 1 otherwise (naming the cases that failed).
#include <quern.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "host_checks.h"

using host_checks::append;
using host_checks::expect;
using host_checks::failures;

namespace {

struct Run {
    quern::Outcome outcome;
    quern::RunReport report;
    std::string output;
};

// A run of `text` from memory; `adjust` may change the config first.
template <typename Adjust>
Run run_script(const char* text, Adjust adjust) {
    Run result{};
    quern::MemoryScript script{};
    quern::Config config{};
    config.reader = quern::memory_reader(script, text, static_cast<int32_t>(std::strlen(text)));
    config.console.write = append;
    config.console.context = &result.output;
    config.report = &result.report;
    adjust(config);
    result.outcome = quern::run(config);
    return result;
}

Run run_script(const char* text) {
    return run_script(text, [](quern::Config&) {});
}

// A handler that may throw cannot be registered: the handler's type says
// noexcept, so nothing is ever thrown through a run.
static_assert(!std::is_convertible_v<quern::HostResult (*)(const double*, int, double*, quern::HostCall*),
                                     quern::HostHandler>,
              "a handler that may throw must not convert to HostHandler");

// ---- A nested run in the caller's record memory ----------------------------

struct Nesting {
    void* memory;
    size_t size;
    Run inner;
};

quern::HostResult nested_run(const double*, int, double* result, quern::HostCall* call) noexcept {
    Nesting& nesting = *static_cast<Nesting*>(call->data);
    nesting.inner = run_script("say 'inner'\n", [&](quern::Config& config) {
        config.record_memory = nesting.memory;
        config.record_memory_size = nesting.size;
    });
    *result = static_cast<double>(nesting.inner.outcome);
    return QUERN_HOST_VALUE;
}

quern::HostResult not_ready(const double*, int, double*, quern::HostCall* call) noexcept {
    std::strcpy(call->refusal, "SENSOR NOT READY");
    return QUERN_HOST_REFUSED;
}

quern::HostResult scaled(const double* args, int, double* result, quern::HostCall* call) noexcept {
    *result = args[0] * *static_cast<const double*>(call->data);
    return QUERN_HOST_VALUE;
}

}  // namespace

int main() {
    // EXIT's value stands apart from the outcome, whatever it is.
    for (const char* text : {"exit 0 - 1000\n", "exit 0 - 1\n", "exit 0\n"}) {
        Run exited = run_script(text);
        expect(exited.outcome == quern::Outcome::EXITED, "EXIT ends the run as EXITED", text);
    }
    expect(run_script("exit 0 - 1000\n").report.exit_value == -1000, "EXIT -1000 is reported as its value");
    // Beyond the signed 32-bit range, or NaN, EXIT's value is 0, as the
    // console program's status has it; the range's ends are themselves.
    for (const char* beyond : {"exit 2147483648\n", "exit 1E10\n", "exit 0 - 2147483649\n"}) {
        Run exited = run_script(beyond);
        expect(exited.outcome == quern::Outcome::EXITED && exited.report.exit_value == 0,
               "EXIT beyond the signed 32-bit range reports 0", beyond);
    }
    expect(run_script("exit 2147483647\n").report.exit_value == INT32_MAX &&
               run_script("exit 0 - 2147483648\n").report.exit_value == INT32_MIN,
           "EXIT at the ends of the signed 32-bit range reports them");
    expect(run_script("say 1 / 0\n").outcome == quern::Outcome::ERROR, "an error is ERROR");
    expect(run_script("say 'done'\n").outcome == quern::Outcome::FINISHED, "a normal end is FINISHED");

    // Record memory: refusals name the fault, and write nothing.
    std::vector<uint64_t> memory(quern::record_size() / sizeof(uint64_t) + 2, 0);
    struct {
        void* at;
        size_t size;
        const char* message;
    } refusals[] = {
        {memory.data(), quern::record_size() - 1, "REXX ERROR: RECORD MEMORY TOO SMALL\n"},
        {memory.data(), 0, "REXX ERROR: RECORD MEMORY TOO SMALL\n"},
        {reinterpret_cast<char*>(memory.data()) + 1, quern::record_size(), "REXX ERROR: RECORD MEMORY MISALIGNED\n"},
    };
    for (const auto& refusal : refusals) {
        Run refused = run_script("say 'never'\n", [&](quern::Config& config) {
            config.record_memory = refusal.at;
            config.record_memory_size = refusal.size;
        });
        expect(refused.outcome == quern::Outcome::NOT_STARTED && refused.output == refusal.message,
               "record memory refused with its own message", refused.output);
    }

    // A host function starts a run in the memory its own run is using: the
    // inner run is refused, the outer one goes on unharmed.
    Nesting nesting{memory.data(), memory.size() * sizeof(uint64_t), {}};
    quern::HostFunction rows[4];
    quern::HostFunctions functions = {rows, 4, 0};
    expect(quern::register_function(functions, "nested_run", 0, 0, nested_run, &nesting) ==
               quern::Registration::DONE,
           "nested_run registers");
    const double factor = 2.5;
    expect(quern::register_function(functions, "scaled", 1, 1, scaled, const_cast<double*>(&factor)) ==
               quern::Registration::DONE,
           "scaled registers with its data");
    expect(quern::register_function(functions, "not_ready", 0, 0, not_ready) == quern::Registration::DONE,
           "not_ready registers");
    expect(quern::register_function(functions, "main", 0, 0, not_ready) == quern::Registration::RESERVED_NAME,
           "MAIN is reserved");
    Run outer = run_script("x = 6\nsay 'inner run:' nested_run()\nsay x * 7 scaled(4)\n", [&](quern::Config& config) {
        config.record_memory = nesting.memory;
        config.record_memory_size = nesting.size;
        config.functions = &functions;
    });
    char expected_outer[64];
    std::snprintf(expected_outer, sizeof expected_outer, "inner run: %d\n42 10\n",
                  static_cast<int>(quern::Outcome::NOT_STARTED));
    expect(outer.outcome == quern::Outcome::FINISHED && outer.output == expected_outer,
           "the outer run goes on after a nested run in its memory", outer.output);
    expect(nesting.inner.output == "REXX ERROR: RECORD MEMORY IN USE\n", "the nested run is refused as IN USE",
           nesting.inner.output);
    Run again = run_script("say 'again'\n", [&](quern::Config& config) {
        config.record_memory = nesting.memory;
        config.record_memory_size = nesting.size;
    });
    expect(again.output == "again\n", "the memory serves the next run once the first has ended", again.output);

    Run refused_by_host = run_script("say 'reading'\nsay not_ready()\n",
                                     [&](quern::Config& config) { config.functions = &functions; });
    expect(refused_by_host.outcome == quern::Outcome::ERROR &&
               std::strstr(refused_by_host.report.message, "> SENSOR NOT READY") != nullptr,
           "a handler's own refusal is the run's error", refused_by_host.output);

    // Static storage sized by the installed header alone takes a run.
    alignas(quern::RECORD_ALIGNMENT) static unsigned char storage[quern::RECORD_SIZE];
    expect(quern::RECORD_SIZE == quern::record_size() && quern::RECORD_ALIGNMENT == quern::record_alignment(),
           "quern_config.h gives the record's size and alignment of the library");
    expect(PACKAGE_RECORD_SIZE == quern::record_size() && PACKAGE_CODE_AREA_SIZE == QUERN_BUILT_CODE_AREA_SIZE &&
               PACKAGE_CODE_AREA_SIZE == quern::limits::CODE_AREA_SIZE,
           "the CMake package tells the library's record size and code area");
    Run in_storage = run_script("say 6 * 7\n", [&](quern::Config& config) {
        config.record_memory = storage;
        config.record_memory_size = sizeof storage;
    });
    expect(in_storage.output == "42\n", "a run in storage sized by quern_config.h", in_storage.output);

    // A reader with a missing function is refused before the run.
    Run no_reader = run_script("say 'never'\n", [](quern::Config& config) { config.reader.read = nullptr; });
    expect(no_reader.outcome == quern::Outcome::NOT_STARTED &&
               no_reader.output == "REXX ERROR: SCRIPT READER INCOMPLETE\n",
           "a reader without its function is refused", no_reader.output);

    // The main program's arguments.
    const double arguments[2] = {3, 4};
    Run with_arguments = run_script("arg a, b\nsay a * a + b * b\n", [&](quern::Config& config) {
        config.main_args = arguments;
        config.main_arg_count = 2;
    });
    expect(with_arguments.output == "25\n", "ARG binds the main program's arguments", with_arguments.output);
    const double many[quern::limits::MAX_CALL_ARGS + 1] = {};
    Run too_many = run_script("say 1\n", [&](quern::Config& config) {
        config.main_args = many;
        config.main_arg_count = quern::limits::MAX_CALL_ARGS + 1;
    });
    expect(too_many.outcome == quern::Outcome::NOT_STARTED &&
               too_many.output == "REXX ERROR: TOO MANY MAIN ARGUMENTS\n",
           "more main arguments than a call takes are refused", too_many.output);

    // Tables and scripts handed in are checked before anything runs, also a
    // table filled by hand: a refusal names the fault, on the console and
    // in the report, and no handler is ever reached.
    {
        quern::HostFunction table_rows[3] = {};
        auto table_run = [&](int capacity, int count) {
            quern::HostFunctions table{table_rows, capacity, count};
            return run_script("say 'never'\n", [&](quern::Config& config) { config.functions = &table; });
        };
        auto fill = [&](int row, const char* name, int min_args, int max_args, quern::HostHandler handler) {
            quern::HostFunction& filled = table_rows[row];
            std::memset(filled.name, 0, sizeof filled.name);
            if (name) std::memcpy(filled.name, name, std::min(std::strlen(name), sizeof filled.name));
            filled.min_args = static_cast<uint8_t>(min_args);
            filled.max_args = static_cast<uint8_t>(max_args);
            filled.handler = handler;
            filled.data = nullptr;
        };
        fill(0, "sensor", 0, 0, not_ready);
        fill(1, "scaled", 1, 1, scaled);
        const std::string full_name(sizeof table_rows[0].name, 'N');
        struct TableCase {
            const char* what;
            int row;
            const char* name;
            int min_args, max_args;
            quern::HostHandler handler;
            int capacity, count;
            const char* message;
        } cases[] = {
            {"a count above the capacity", 1, "scaled", 1, 1, scaled, 2, 3, "REXX ERROR: HOST FUNCTION COUNT OUT OF RANGE"},
            {"a negative count", 1, "scaled", 1, 1, scaled, 2, -1, "REXX ERROR: HOST FUNCTION COUNT OUT OF RANGE"},
            {"a row without a name", 1, nullptr, 1, 1, scaled, 2, 2, "REXX ERROR: HOST FUNCTION NAME FAULTY"},
            {"a row whose name fills its room, unterminated", 1, full_name.c_str(), 1,
             1, scaled, 2, 2, "REXX ERROR: HOST FUNCTION NAME FAULTY"},
            {"a row with a name no script can call", 1, "9lives", 1, 1, scaled, 2, 2, "REXX ERROR: HOST FUNCTION NAME FAULTY"},
            {"a row with a keyword's name", 1, "say", 1, 1, scaled, 2, 2, "REXX ERROR: HOST FUNCTION NAME FAULTY"},
            {"two rows of one name", 1, "SENSOR", 1, 1, scaled, 2, 2, "REXX ERROR: HOST FUNCTION NAME FAULTY"},
            {"a row without a handler", 1, "scaled", 1, 1, nullptr, 2, 2, "REXX ERROR: HOST FUNCTION HANDLER MISSING"},
            {"a row whose least count is above its most", 1, "scaled", 2, 1, scaled, 2, 2,
             "REXX ERROR: HOST FUNCTION ARGUMENT COUNTS FAULTY"},
            {"a row taking more than MAX_CALL_ARGS", 1, "scaled", 0, quern::limits::MAX_CALL_ARGS + 1, scaled, 2, 2,
             "REXX ERROR: HOST FUNCTION ARGUMENT COUNTS FAULTY"},
        };
        for (const TableCase& c : cases) {
            fill(c.row, c.name, c.min_args, c.max_args, c.handler);
            Run refused = table_run(c.capacity, c.count);
            expect(refused.outcome == quern::Outcome::NOT_STARTED && refused.output == std::string(c.message) + "\n" &&
                       std::strcmp(refused.report.message, c.message) == 0,
                   c.what, refused.output);
            fill(1, "scaled", 1, 1, scaled);
        }
        Run sound = table_run(2, 2);
        expect(sound.outcome == quern::Outcome::FINISHED && sound.output == "never\n", "a sound table runs",
               sound.output);
        quern::HostFunctions no_rows{nullptr, 2, 1};
        Run rows_missing = run_script("say 'never'\n", [&](quern::Config& config) { config.functions = &no_rows; });
        expect(rows_missing.output == "REXX ERROR: HOST FUNCTION ROWS MISSING\n", "a count without rows is refused",
               rows_missing.output);

        quern::MemoryScript faulty{};
        for (int32_t size : {10, -1}) {
            const char* message = size < 0 ? "REXX ERROR: SCRIPT SIZE NEGATIVE" : "REXX ERROR: SCRIPT BYTES MISSING";
            Run bad_script = run_script("", [&](quern::Config& config) {
                config.reader = quern::memory_reader(faulty, size < 0 ? "say 1\n" : nullptr, size);
            });
            expect(bad_script.outcome == quern::Outcome::NOT_STARTED && bad_script.output == std::string(message) + "\n",
                   "a memory script with no bytes or a negative size is refused", bad_script.output);
            quern::Session session;
            quern::Config config{};
            config.reader = quern::memory_reader(faulty, size < 0 ? "say 1\n" : nullptr, size);
            expect(quern::open_session(session, config).outcome == quern::Outcome::NOT_STARTED && !session.is_open(),
                   "a session over such a script does not open");
        }
        Run empty = run_script("", [&](quern::Config& config) { config.reader = quern::memory_reader(faulty, nullptr, 0); });
        expect(empty.outcome == quern::Outcome::FINISHED && empty.output.empty(), "no bytes of size 0 is an empty script",
               empty.output);
    }

    // The reader is held to its contract: a read of more than the core asked
    // for, a failure, or nothing where bytes were found before, is a read
    // error; a reader that gives a few bytes at a time serves as well as
    // one that gives all it is asked.
    {
        struct Pieces {
            const char* text;
            int32_t piece;
            int32_t lie_from;  // reads from this one on return `lie`; 0: never
            int32_t lie;
            int32_t reads;
        };
        auto read = [](void* context, int32_t offset, char* buffer, int32_t size) -> int32_t {
            Pieces& self = *static_cast<Pieces*>(context);
            if (self.lie_from && ++self.reads >= self.lie_from) return self.lie;
            int32_t length = static_cast<int32_t>(std::strlen(self.text));
            if (offset >= length) return 0;
            int32_t given = std::min(std::min(size, self.piece), length - offset);
            std::memcpy(buffer, self.text + offset, static_cast<size_t>(given));
            return given;
        };
        const char* script = "say 'one'\nsay two()\nexit\ntwo:\nreturn 2\n";
        Pieces bytewise{script, 1, 0, 0, 0};
        Run by_bytes = run_script("", [&](quern::Config& config) { config.reader = {read, &bytewise}; });
        expect(by_bytes.outcome == quern::Outcome::EXITED && by_bytes.output == "one\n2\n",
               "a reader that gives one byte at a time", by_bytes.output);
        for (int32_t lie : {quern::READ_ERROR, -9, 100000}) {
            Pieces liar{script, 1 << 20, 1, lie, 0};
            Run lied = run_script("", [&](quern::Config& config) { config.reader = {read, &liar}; });
            expect(lied.outcome == quern::Outcome::NOT_STARTED && lied.output == "REXX ERROR: SCRIPT READ ERROR\n",
                   "a failing reader, or one that gives more than asked, is a read error", lied.output);
        }
        // A reader that says "the end" at offset 0 serves an empty script.
        Pieces none{"", 1, 0, 0, 0};
        Run empty_reads = run_script("", [&](quern::Config& config) { config.reader = {read, &none}; });
        expect(empty_reads.outcome == quern::Outcome::FINISHED && empty_reads.output.empty(),
               "a reader with no bytes is an empty script", empty_reads.output);
    }

    // A reader that never finds the end of its script is stopped by the
    // stop request while the labels are scanned.
    {
        auto endless = [](void*, int32_t, char* buffer, int32_t size) -> int32_t {
            for (int32_t i = 0; i < size; i++) buffer[i] = i % 32 == 31 ? '\n' : ' ';
            return size;
        };
        quern::StopFlag stop = {0};
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            quern::request_stop(stop, true);
        });
        Run endless_run = run_script("", [&](quern::Config& config) {
            config.reader = {endless, nullptr};
            config.stop_request = &stop;
        });
        stopper.join();
        expect(endless_run.outcome == quern::Outcome::NOT_STARTED &&
                   endless_run.output == "REXX ERROR: STOPPED BY HOST\n",
               "the stop request ends the scan of a script without end", endless_run.output);
    }

    // One script in memory, two threads running it at once.
    static const char SHARED[] =
        "total = 0\n"
        "do i = 1 to 50\n"
        "  total = total + square(i)\n"
        "end\n"
        "say total\n"
        "exit\n"
        "square: procedure\n"
        "  arg n\n"
        "  return n * n\n";
    quern::MemoryScript shared{};
    const quern::Reader shared_reader = quern::memory_reader(shared, SHARED, static_cast<int32_t>(sizeof SHARED - 1));
    int wrong[2] = {0, 0};
    std::thread threads[2];
    for (int t = 0; t < 2; t++) {
        threads[t] = std::thread([t, &shared_reader, &wrong] {
            for (int i = 0; i < 100; i++) {
                std::string output;
                quern::Config config{};
                config.reader = shared_reader;
                config.console.write = append;
                config.console.context = &output;
                if (quern::run(config) != quern::Outcome::EXITED || output != "42925\n") wrong[t]++;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    expect(wrong[0] == 0 && wrong[1] == 0, "one script in memory serves two threads' runs at once");

    // A registered name is the table's own: the caller's text may change or
    // go away after the registration.
    {
        quern::HostFunction copy_rows[1];
        quern::HostFunctions table{copy_rows, 1, 0};
        char name[16];
        std::snprintf(name, sizeof name, "%s", "scaled");
        const double three = 3;
        expect(quern::register_function(table, name, 1, 1, scaled, const_cast<double*>(&three)) ==
                   quern::Registration::DONE,
               "a name in a buffer of the host's registers");
        std::snprintf(name, sizeof name, "%s", "clobbered");
        Run copied = run_script("say scaled(14)\n", [&](quern::Config& config) { config.functions = &table; });
        expect(copied.outcome == quern::Outcome::FINISHED && copied.output == "42\n",
               "a registered name is copied into the table", copied.output);
    }

    // The report names each call in progress, innermost first, with the
    // line where each stands.
    {
        Run chain = run_script("say 'start'\nx = outer(2)\nexit\nouter: procedure\n  arg n\n  return inner(n) + 1\n"
                               "inner: procedure\n  arg n\n  return n / 0\n");
        const quern::RunReport& report = chain.report;
        expect(chain.outcome == quern::Outcome::ERROR && report.call_count == 3 &&
                   std::strcmp(report.calls[0].procedure, "INNER") == 0 && report.calls[0].file_line == 9 &&
                   std::strcmp(report.calls[1].procedure, "OUTER") == 0 && report.calls[1].file_line == 6 &&
                   std::strcmp(report.calls[2].procedure, "MAIN") == 0 && report.calls[2].file_line == 2 &&
                   report.file_line == 9 && std::strcmp(report.procedure, "INNER") == 0,
               "the report gives the chain of calls", chain.output);
        Run in_main = run_script("say 1 / 0\n");
        expect(in_main.report.call_count == 1 && std::strcmp(in_main.report.calls[0].procedure, "MAIN") == 0 &&
                   in_main.report.calls[0].file_line == 1,
               "an error in the main program has a chain of one");
        Run finished = run_script("say 1\n");
        expect(finished.report.call_count == 0, "a run that finishes has no chain");
    }

    if (failures == 0) std::printf("contract host: every case holds\n");
    return failures == 0 ? 0 : 1;
}
