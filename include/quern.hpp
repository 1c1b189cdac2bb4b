// quern for C++ hosts (C++17 or later): the C interface of quern.h with
// scoped enumerations, references instead of pointers, and a Session that
// closes itself. Every type that reaches the core (the config, the report,
// the reader, the console, host functions and their handlers) is the C
// type itself, so a C++ host and a C host hand the core the same things;
// see quern.h for what each one means.
#pragma once

#include <cstddef>
#include <cstdint>

#include "quern.h"

namespace quern {

#ifndef QUERN_BUILD_SETTINGS_PROBE
// The record's size and alignment, and the limits, of the installed build.
constexpr std::size_t RECORD_SIZE = QUERN_RECORD_SIZE;
constexpr std::size_t RECORD_ALIGNMENT = QUERN_RECORD_ALIGNMENT;

namespace limits {
constexpr int MAX_CALL_FRAMES = QUERN_LIMIT_MAX_CALL_FRAMES;
constexpr int MAX_CALL_ARGS = QUERN_LIMIT_MAX_CALL_ARGS;
constexpr int MAX_PROCEDURES = QUERN_LIMIT_MAX_PROCEDURES;
constexpr int MAX_VARIABLES = QUERN_LIMIT_MAX_VARIABLES;
constexpr int MAX_EXPOSED = QUERN_LIMIT_MAX_EXPOSED;
constexpr int MAX_NAME_LENGTH = QUERN_LIMIT_MAX_NAME_LENGTH;
constexpr int SOURCE_BUFFER_SIZE = QUERN_LIMIT_SOURCE_BUFFER_SIZE;
constexpr int MAX_EXPRESSION_DEPTH = QUERN_LIMIT_MAX_EXPRESSION_DEPTH;
constexpr int MAX_NESTING_DEPTH = QUERN_LIMIT_MAX_NESTING_DEPTH;
constexpr int CODE_AREA_SIZE = QUERN_LIMIT_CODE_AREA_SIZE;
constexpr bool ALLOCATE_RECORD = QUERN_LIMIT_ALLOCATE_RECORD != 0;
}  // namespace limits
#endif

// ---- The script and the console ----------------------------------------------
using Reader = quern_reader;
constexpr int32_t READ_ERROR = QUERN_READ_ERROR;
using MemoryScript = quern_memory_script;
inline Reader memory_reader(MemoryScript& script, const char* bytes, int32_t size) {
    return quern_memory_reader(&script, bytes, size);
}
using Console = quern_console;

// ---- Host functions ---------------------------------------------------------
// A handler has the C type: it returns one of QUERN_HOST_VALUE,
// QUERN_HOST_NO_VALUE, QUERN_HOST_BAD_ARGUMENTS, QUERN_HOST_BAD_ARGUMENT or
// QUERN_HOST_REFUSED, and is handed the call by pointer. Declare it noexcept:
// a run cannot be unwound through.
using HostResult = quern_host_result;
using HostCall = quern_host_call;
using HostHandler = quern_host_handler;
using HostFunction = quern_host_function;
using HostFunctions = quern_host_functions;
constexpr std::size_t HOST_REFUSAL_SIZE = QUERN_HOST_REFUSAL_SIZE;

enum class Registration : uint8_t {
    DONE = QUERN_REGISTERED,
    BAD_NAME = QUERN_BAD_NAME,
    RESERVED_NAME = QUERN_RESERVED_NAME,
    DUPLICATE_NAME = QUERN_DUPLICATE_NAME,
    TABLE_FULL = QUERN_TABLE_FULL,
    NO_HANDLER = QUERN_NO_HANDLER,
    BAD_COUNTS = QUERN_BAD_COUNTS,
};

inline Registration register_function(HostFunctions& table, const char* name, int min_args, int max_args,
                                      HostHandler handler, void* data = nullptr) {
    return static_cast<Registration>(quern_register_function(&table, name, min_args, max_args, handler, data));
}

// ---- Hook, stop request, outcome and report -----------------------------------
using Hook = quern_hook;
using StopFlag = quern_stop_flag;
inline void request_stop(StopFlag& flag, bool stop = true) { quern_request_stop(&flag, stop); }

enum class Outcome : uint8_t {
    FINISHED = QUERN_FINISHED,
    EXITED = QUERN_EXITED,
    ERROR = QUERN_ERROR,
    STOPPED = QUERN_STOPPED,
    BUDGET_EXHAUSTED = QUERN_BUDGET_EXHAUSTED,
    NOT_STARTED = QUERN_NOT_STARTED,
};

inline const char* outcome_name(Outcome outcome) {
    return quern_outcome_name(static_cast<quern_outcome>(outcome));
}

constexpr std::size_t REPORT_NAME_SIZE = QUERN_REPORT_NAME_SIZE;
using RunReport = quern_run_report;
using ReportCall = quern_report_call;
// The report's outcome, as the C++ layer names it.
inline Outcome outcome_of(const RunReport& report) { return static_cast<Outcome>(report.outcome); }

// ---- Running ---------------------------------------------------------------
using Config = quern_config;
inline std::size_t record_size() { return quern_record_size(); }
inline std::size_t record_alignment() { return quern_record_alignment(); }
inline Outcome run(const Config& config) { return static_cast<Outcome>(quern_run(&config)); }
#ifndef QUERN_NO_STDIO
inline Outcome run_file(const char* path, const Config& config) {
    return static_cast<Outcome>(quern_run_file(path, &config));
}
#endif

// ---- Sessions ----------------------------------------------------------------
enum class Refusal : uint8_t {
    ACCEPTED = QUERN_ACCEPTED,
    NO_SESSION = QUERN_NO_SESSION,
    SESSION_OPEN = QUERN_SESSION_OPEN,
    SESSION_ENDED = QUERN_SESSION_ENDED,
    SESSION_BUSY = QUERN_SESSION_BUSY,
    NOT_A_PROCEDURE = QUERN_NOT_A_PROCEDURE,
    BAD_ARGUMENTS = QUERN_BAD_ARGUMENTS,
};

inline const char* refusal_name(Refusal refusal) {
    return quern_refusal_name(static_cast<quern_refusal>(refusal));
}

// What a session did with a request to open it or to call a procedure:
// refused (nothing ran), or accepted with the outcome.
struct CallResult {
    Refusal refusal;
    Outcome outcome;  // NOT_STARTED when refused
    bool has_value;
    double value;
    bool accepted() const { return refusal == Refusal::ACCEPTED; }
};

enum class VariableAccess : uint8_t {
    DONE = QUERN_VARIABLE_DONE,
    NO_SESSION = QUERN_VARIABLE_NO_SESSION,
    SESSION_BUSY = QUERN_VARIABLE_SESSION_BUSY,
    BAD_NAME = QUERN_VARIABLE_BAD_NAME,
    NO_VARIABLE = QUERN_VARIABLE_MISSING,
    TABLE_FULL = QUERN_VARIABLE_TABLE_FULL,
};

using ProcedureHandle = quern_procedure;

// The host's handle of one session. It cannot be copied (a copy would
// outlive the session's closing); it can be moved, which leaves the handle
// moved from closed, and it closes its session when it goes away still
// open (a handle destroyed from a host function or hook of its own
// session's cannot close it: close's SESSION_BUSY).
class Session {
public:
    Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    Session(Session&& other) noexcept : handle(other.handle) { other.handle.record = nullptr; }
    Session& operator=(Session&& other) noexcept {
        if (this != &other) {
            if (is_open()) quern_close_session(&handle);
            handle = other.handle;
            other.handle.record = nullptr;
        }
        return *this;
    }
    ~Session() {
        if (is_open()) quern_close_session(&handle);
    }

    // Whether the session holds its record: opened, and not closed yet.
    bool is_open() const { return handle.record != nullptr; }

    CallResult open(const Config& config) { return from_c(quern_open_session(&handle, &config)); }
    CallResult call(const char* name, const double* args = nullptr, int32_t arg_count = 0) {
        return from_c(quern_session_call(&handle, name, args, arg_count));
    }
    CallResult call(ProcedureHandle procedure, const double* args = nullptr, int32_t arg_count = 0) {
        return from_c(quern_session_call_procedure(&handle, procedure, args, arg_count));
    }
    Refusal find(const char* name, ProcedureHandle* procedure) const {
        return static_cast<Refusal>(quern_find_procedure(&handle, name, procedure));
    }
    VariableAccess get(const char* name, double* value) const {
        return static_cast<VariableAccess>(quern_get_variable(&handle, name, value));
    }
    VariableAccess set(const char* name, double value) {
        return static_cast<VariableAccess>(quern_set_variable(&handle, name, value));
    }
    Refusal close() { return static_cast<Refusal>(quern_close_session(&handle)); }

    // The C handle, for code that calls the C interface.
    quern_session* c_session() { return &handle; }

private:
    static CallResult from_c(const quern_call_result& result) {
        return {static_cast<Refusal>(result.refusal), static_cast<Outcome>(result.outcome), result.has_value,
                result.value};
    }
    quern_session handle{};
};

// The same requests as free functions.
inline CallResult open_session(Session& session, const Config& config) { return session.open(config); }
inline CallResult session_call(Session& session, const char* name, const double* args = nullptr,
                               int32_t arg_count = 0) {
    return session.call(name, args, arg_count);
}
inline CallResult session_call(Session& session, ProcedureHandle procedure, const double* args = nullptr,
                               int32_t arg_count = 0) {
    return session.call(procedure, args, arg_count);
}
inline Refusal find_procedure(const Session& session, const char* name, ProcedureHandle* procedure) {
    return session.find(name, procedure);
}
inline VariableAccess get_variable(const Session& session, const char* name, double* value) {
    return session.get(name, value);
}
inline VariableAccess set_variable(Session& session, const char* name, double value) {
    return session.set(name, value);
}
inline Refusal close_session(Session& session) { return session.close(); }

}  // namespace quern
