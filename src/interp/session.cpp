// Sessions: a run whose record is kept after its main program, so that the
// host can call the script's procedures one at a time. Each call runs under
// a recovery point of its own, as a call from the main program at its end;
// whatever way it ends, the record is put back as the main program left
// it, ready for the next call. Kept in a file of its own, so images that
// never open a session link none of it.
#include "base/names.h"
#include "interp/call.h"
#include "interp/interpreter.h"
#include "interp/recovery.h"
#include "interp/run.h"
#include "lex/reserved_names.h"
#include "quern.hpp"

namespace quern {

namespace {

// The record a handle holds: null for a closed handle, or no handle.
Interpreter* record_of(const quern_session* session) {
    return session ? static_cast<Interpreter*>(session->record) : nullptr;
}

// The main program's place, nothing pending and `statements` statements in
// progress: before a call (one, as for a call statement of the main
// program) and after it, however it ended (none).
void return_to_main_program(Interpreter& interp, int32_t statements) {
    interp.current_frame = &interp.frames[0];
    interp.signal = SIGNAL_NONE;
    interp.loop_name[0] = '\0';
    interp.has_return_value = 0;
    interp.expression_depth = 0;
    interp.statement_depth = statements;
}

// Before a call: the main program's place, and a fresh budget, hook count,
// report and console, as a run starts with.
void prepare_call(Interpreter& interp) {
    return_to_main_program(interp, 1);
    interp.steps_left = interp.session_step_budget != 0 ? interp.session_step_budget : UINT64_MAX;
    interp.steps_to_hook = interp.hook_interval;
    interp.error_outcome = Outcome::ERROR;
    interp.error_line = 0;
    interp.error_column = 0;
    interp.error_at_cursor = 0;
    interp.message[0] = '\0';
    interp.console_failed = 0;
    interp.deepest_nesting = 0;
    interp.deepest_expression = 0;
    interp.deepest_call = 0;
    interp.most_variables = interp.frames[0].own_vars.count;
    interp.session_has_value = 0;
    interp.session_value = 0;
}

// The host's call, a body for recovery_run: the procedure's row and its
// values wait in the record (the values where the call binds them).
void run_session_call(Interpreter& interp) {
    // A build with a single frame has no room for any call.
    if (MAX_CALL_FRAMES < 2)
        runtime_error(interp, "CALL STACK OVERFLOW", interp.procedures.entries[interp.session_procedure].name);
    double value = 0;
    interp.session_has_value = call_procedure_row(interp, interp.session_procedure, interp.call_args,
                                                  interp.call_arg_count, &value);
    interp.session_value = interp.session_has_value ? value : 0;
    // A LEAVE or ITERATE that found no loop in the procedure reaches the
    // main program, as after a call statement of its own.
    if (interp.signal == SIGNAL_LEAVE || interp.signal == SIGNAL_ITERATE)
        runtime_error(interp, interp.loop_name[0] ? "LEAVE/ITERATE: LOOP NOT FOUND" : "LEAVE/ITERATE OUTSIDE OF LOOP",
                      nullptr);
}

// The name in upper case, when it can be one of a script's names at all
// (at most MAX_NAME_LENGTH characters); false for null or a longer text.
bool upper_name(const char* name, char upper[MAX_NAME_LENGTH + 1]) {
    if (!name) return false;
    int length = 0;
    for (; name[length]; length++) {
        if (length == MAX_NAME_LENGTH) return false;
        upper[length] = ascii_upper(name[length]);
    }
    upper[length] = '\0';
    return true;
}

// A variable's name as a script writes it and the lexer stores it: a
// letter or underscore, then letters, digits, underscores and single dots,
// no dot at its end, and no keyword or built-in function's name.
bool variable_name(const char* name, char upper[MAX_NAME_LENGTH + 1]) {
    if (!upper_name(name, upper)) return false;
    if (!(is_ascii_letter((unsigned char)upper[0]) || upper[0] == '_')) return false;
    char previous = 0;
    for (const char* c = upper; *c; c++) {
        const unsigned char u = (unsigned char)*c;
        if (!(is_ascii_letter(u) || is_ascii_digit(u) || u == '_' || u == '.')) return false;
        if (u == '.' && previous == '.') return false;
        previous = *c;
    }
    return previous != '.' && !is_reserved_name(upper);
}

// The session's record for a request, or null with the refusal.
Interpreter* usable(const quern_session* session, quern_refusal* refusal) {
    Interpreter* interp = record_of(session);
    if (!interp) {
        *refusal = QUERN_NO_SESSION;
        return nullptr;
    }
    if (interp->session_busy) {
        *refusal = QUERN_SESSION_BUSY;
        return nullptr;
    }
    return interp;
}

// The same for the variable requests, with their own codes.
Interpreter* usable_for_variables(const quern_session* session, quern_variable_access* refusal) {
    quern_refusal why = QUERN_ACCEPTED;
    Interpreter* interp = usable(session, &why);
    if (!interp) *refusal = why == QUERN_NO_SESSION ? QUERN_VARIABLE_NO_SESSION : QUERN_VARIABLE_SESSION_BUSY;
    return interp;
}

quern_call_result refused(quern_refusal refusal) { return quern_call_result{refusal, QUERN_NOT_STARTED, false, 0}; }

quern_call_result accepted(Outcome outcome, bool has_value, double value) {
    return quern_call_result{QUERN_ACCEPTED, c_outcome(outcome), has_value, value};
}

}  // namespace

}  // namespace quern

using namespace quern;

extern "C" quern_call_result quern_open_session(quern_session* session, const quern_config* config) {
    if (!session) return refused(QUERN_NO_SESSION);
    if (record_of(session)) return refused(QUERN_SESSION_OPEN);
    if (!config) return accepted(Outcome::NOT_STARTED, false, 0);
    if (const char* refusal = refuse_config(*config, true)) return accepted(not_started(*config, refusal), false, 0);
    const char* refusal = nullptr;
    Interpreter* interp = allocate_record(*config, &refusal);
    if (!interp) return accepted(not_started(*config, refusal), false, 0);
    interp->session_state = SESSION_READY;
    interp->session_step_budget = config->step_budget;
    interp->session_report = config->report;
    // The handle holds the record from here: a host function or hook that
    // uses the session while its main program runs finds it busy.
    session->record = interp;

    interp->session_busy = SESSION_MAIN_RUNNING;
    Outcome outcome = run_prepared_main_program(*interp, config->report);
    interp->signal = SIGNAL_NONE;
    interp->session_busy = SESSION_IDLE;
    if (outcome == Outcome::NOT_STARTED) {
        session->record = nullptr;
        release_record(interp);
    }
    return accepted(outcome, false, 0);
}

namespace quern {

namespace {

// The procedure `name` names in the session's script, or null.
const ProcedureEntry* named_procedure(Interpreter& interp, const char* name) {
    char upper[MAX_NAME_LENGTH + 1];
    return upper_name(name, upper) ? find_procedure(interp.procedures, upper) : nullptr;
}

// Runs the procedure at `index` of the script as the host's call.
quern_call_result call_procedure_at(Interpreter* interp, int32_t index, const double* args, int32_t arg_count) {
    if (arg_count < 0 || arg_count > MAX_CALL_ARGS || (arg_count > 0 && !args)) return refused(QUERN_BAD_ARGUMENTS);
    interp->session_busy = SESSION_CALL_RUNNING;
    interp->session_procedure = (uint8_t)index;
    for (int32_t i = 0; i < arg_count; i++) interp->call_args[i] = args[i];
    interp->call_arg_count = arg_count;
    prepare_call(*interp);
    bool reported = false;
    Outcome outcome = outcome_of_jump(*interp, recovery_run(*interp, run_session_call), &reported);
    // The report's place is found in the frame the call stopped in.
    outcome = finish_run(*interp, outcome, reported, interp->session_report);
    return_to_main_program(*interp, 0);
    interp->session_busy = SESSION_IDLE;
    const bool has_value = outcome == Outcome::FINISHED && interp->session_has_value;
    return accepted(outcome, has_value, has_value ? interp->session_value : 0);
}

}  // namespace

}  // namespace quern

extern "C" quern_call_result quern_session_call(quern_session* session, const char* name, const double* args,
                                                int32_t arg_count) {
    quern_refusal refusal = QUERN_ACCEPTED;
    Interpreter* interp = usable(session, &refusal);
    if (!interp) return refused(refusal);
    if (interp->session_state != SESSION_READY) return refused(QUERN_SESSION_ENDED);
    const ProcedureEntry* entry = named_procedure(*interp, name);
    if (!entry) return refused(QUERN_NOT_A_PROCEDURE);
    return call_procedure_at(interp, (int32_t)(entry - interp->procedures.entries), args, arg_count);
}

extern "C" quern_refusal quern_find_procedure(const quern_session* session, const char* name,
                                              quern_procedure* procedure) {
    if (procedure) *procedure = quern_procedure{nullptr, -1};
    quern_refusal refusal = QUERN_ACCEPTED;
    Interpreter* interp = usable(session, &refusal);
    if (!interp) return refusal;
    const ProcedureEntry* entry = named_procedure(*interp, name);
    if (!entry) return QUERN_NOT_A_PROCEDURE;
    if (procedure) *procedure = quern_procedure{interp, (int32_t)(entry - interp->procedures.entries)};
    return QUERN_ACCEPTED;
}

extern "C" quern_call_result quern_session_call_procedure(quern_session* session, quern_procedure procedure,
                                                          const double* args, int32_t arg_count) {
    quern_refusal refusal = QUERN_ACCEPTED;
    Interpreter* interp = usable(session, &refusal);
    if (!interp) return refused(refusal);
    if (interp->session_state != SESSION_READY) return refused(QUERN_SESSION_ENDED);
    // Only a handle of this session's record, to a procedure its script has.
    if (procedure.session != interp || procedure.index < 0 || procedure.index >= interp->procedures.count)
        return refused(QUERN_NOT_A_PROCEDURE);
    return call_procedure_at(interp, procedure.index, args, arg_count);
}

extern "C" quern_variable_access quern_get_variable(const quern_session* session, const char* name, double* value) {
    quern_variable_access refusal = QUERN_VARIABLE_DONE;
    Interpreter* interp = usable_for_variables(session, &refusal);
    if (!interp) return refusal;
    char upper[MAX_NAME_LENGTH + 1];
    if (!variable_name(name, upper)) return QUERN_VARIABLE_BAD_NAME;
    const Variable* variable = find_variable(upper, interp->frames[0].own_vars);
    if (!variable) return QUERN_VARIABLE_MISSING;
    if (value) *value = variable->value;
    return QUERN_VARIABLE_DONE;
}

extern "C" quern_variable_access quern_set_variable(quern_session* session, const char* name, double value) {
    quern_variable_access refusal = QUERN_VARIABLE_DONE;
    Interpreter* interp = usable_for_variables(session, &refusal);
    if (!interp) return refusal;
    char upper[MAX_NAME_LENGTH + 1];
    if (!variable_name(name, upper)) return QUERN_VARIABLE_BAD_NAME;
    VariableTable& table = interp->frames[0].own_vars;
    Variable* variable = find_variable(upper, table);
    if (!variable) {
        // Checked here: a full table would otherwise end a run that is not going on.
        if (table.count == MAX_VARIABLES) return QUERN_VARIABLE_TABLE_FULL;
        variable = create_variable(*interp, upper, table);
    }
    variable->value = value;
    return QUERN_VARIABLE_DONE;
}

extern "C" quern_refusal quern_close_session(quern_session* session) {
    quern_refusal refusal = QUERN_ACCEPTED;
    Interpreter* interp = usable(session, &refusal);
    if (!interp) return refusal;
    release_record(interp);
    session->record = nullptr;
    return QUERN_ACCEPTED;
}
