#include "interp/call.h"

#include <cstring>

#include "base/names.h"
#include "interp/code_runner.h"
#include "interp/compiler.h"
#include "interp/host_functions.h"
#include "interp/statements.h"
#include "interp/tokens.h"
#include "text/loader.h"

namespace quern {

namespace {

// A caller's pending LEAVE, ITERATE or RETURN (left by an earlier branch of
// a SELECT whose later WHEN condition makes this call) is kept aside while
// the callee runs, so that the callee starts clean and the signal still
// reaches the caller's loop or procedure afterwards.
struct PendingSignal {
    ControlSignal signal;
    char loop_name[MAX_NAME_LENGTH + 1];
    double return_value;
    uint8_t has_return_value;
};

}  // namespace

bool hold_procedure_text(Interpreter& interp, CallFrame& frame, int32_t row, const char** error_message) {
    if (frame.text_row == row + 1) return true;
    frame.text_row = 0;
    if (!load_procedure(interp.script, interp.procedures, row, frame.stream, error_message)) return false;
    frame.text_row = row + 1;
    return true;
}

void expose_variable(Interpreter& interp, CallFrame& frame, VariableTable& caller_vars, const char* name) {
    strcpy(frame.exposed[frame.exposed_count++], name);
    Variable* outer = find_variable(name, caller_vars);
    Variable* inner = find_or_create_variable(interp, name, *frame.vars);
    if (outer) inner->value = outer->value;
}

namespace {

void copy_back_exposed(Interpreter& interp, CallFrame& frame, VariableTable& caller_vars) {
    for (int32_t i = 0; i < frame.exposed_count; i++) {
        Variable* inner = find_variable(frame.exposed[i], *frame.vars);
        if (inner) find_or_create_variable(interp, frame.exposed[i], caller_vars)->value = inner->value;
    }
}

// What a name calls: a procedure of the script, else one of the host's
// functions.
struct Callee {
    const ProcedureEntry* procedure;
    const HostFunction* host;
};

// The callee's name in upper case: from code, its own characters; from the
// tokens, scanned again where it stands in the caller's text.
const char* upper_name_of(Interpreter& interp, CallName name, char (&room)[MAX_NAME_LENGTH + 1]) {
    return name.text ? name.text : stream_name_at(interp.current_frame->stream, name.place, room);
}

// Finds the callee by its name in upper case and, for a procedure, checks
// that a frame is free for it; neither ends the run. Kept apart so the
// upper-case copy of the name is not on the stack while the callee runs.
[[gnu::noinline]] Callee find_callee(Interpreter& interp, CallName name) {
    char room[MAX_NAME_LENGTH + 1];
    const char* upper = upper_name_of(interp, name, room);
    if (const ProcedureEntry* entry = find_procedure(interp.procedures, upper)) {
        if (call_depth(interp) >= MAX_CALL_FRAMES - 1) runtime_error(interp, "CALL STACK OVERFLOW", upper);
        return {entry, nullptr};
    }
    if (const HostFunction* host = find_host_function(interp.functions, upper)) return {nullptr, host};
    runtime_error(interp, "UNKNOWN PROCEDURE", upper);
}

// A host function's refusal, naming the function as the script wrote it.
[[gnu::noinline, noreturn]] void host_refusal(Interpreter& interp, const char* message, CallName name) {
    char room[MAX_NAME_LENGTH + 1];
    const char* upper = upper_name_of(interp, name, room);
    runtime_error(interp, message, upper);
}

// A handler's own reason for refusing, as the message of a runtime error:
// cut to its room and at its first control character, so the report stays
// one line; an empty one names the function instead.
[[gnu::noinline, noreturn]] void host_own_refusal(Interpreter& interp, char* text, CallName name) {
    text[HOST_REFUSAL_SIZE - 1] = '\0';
    for (char* c = text; *c; c++) {
        if ((unsigned char)*c < 0x20 || *c == 0x7F) {
            *c = '\0';
            break;
        }
    }
    if (text[0] == '\0') host_refusal(interp, "REFUSED BY HOST", name);
    runtime_error(interp, text, nullptr);
}

// A host function takes no frame: its handler runs with the argument values
// and gives back a value, none, one of the two refusals built-ins give, or
// a refusal in its own words.
[[gnu::noinline]] bool call_host_function(Interpreter& interp, const HostFunction& function, CallName name,
                                          const double* args, int arg_count, double* value) {
    if (arg_count < function.min_args || arg_count > function.max_args)
        host_refusal(interp, "BAD FUNCTION ARGUMENTS", name);
    double result = 0;
    char refusal[HOST_REFUSAL_SIZE] = "";
    HostCall call{interp.user, function.data, refusal};
    switch (function.handler(args, arg_count, &result, &call)) {
        case QUERN_HOST_VALUE:
            if (value) *value = result;
            return true;
        case QUERN_HOST_NO_VALUE:
            return false;
        case QUERN_HOST_BAD_ARGUMENTS:
            host_refusal(interp, "BAD FUNCTION ARGUMENTS", name);
        case QUERN_HOST_REFUSED:
            host_own_refusal(interp, refusal, name);
        default:
            host_refusal(interp, "BAD FUNCTION ARGUMENT", name);
    }
}

// Enters the loaded callee, runs its body and comes back to the caller.
// Returns whether the body gave a value.
bool run_callee(Interpreter& interp, CallFrame& frame, const double* args, int arg_count, double* value) {
    CallFrame* caller = interp.current_frame;
    for (int i = 0; i < arg_count; i++) interp.call_args[i] = args[i];
    interp.call_arg_count = arg_count;

    interp.has_return_value = 0;
    interp.current_frame = &frame;
    if (call_depth(interp) > interp.deepest_call) interp.deepest_call = call_depth(interp);

    const ProcedureCode* code = callee_code(interp.code, frame.procedure);
    if (code && code->state == CODE_READY) {
        if (!code->private_scope) frame.vars = caller->vars;
        run_code(interp, frame, *code);
    } else {
        // The first token is what follows the label's colon on its own line.
        advance(interp);
        if (current_token(interp).type == TOK_PROCEDURE) {
            read_private_scope(interp, [&](const char* name) { expose_variable(interp, frame, *caller->vars, name); });
        } else {
            frame.vars = caller->vars;
        }
        Evaluate sink{interp};
        run_block(interp, sink, true);
    }
    if (interp.signal == SIGNAL_RETURN) interp.signal = SIGNAL_NONE;

    copy_back_exposed(interp, frame, *caller->vars);

    interp.current_frame = caller;

    bool has_value = interp.has_return_value != 0;
    if (has_value && value) *value = interp.return_value;
    interp.has_return_value = 0;
    return has_value;
}

// The same with a signal of the caller pending: it is kept aside while the
// callee runs from no signal, and put back afterwards.
[[gnu::noinline]] bool run_callee_keeping_signal(Interpreter& interp, CallFrame& frame, const double* args,
                                                 int arg_count, double* value) {
    PendingSignal pending;
    pending.signal = interp.signal;
    strcpy(pending.loop_name, interp.loop_name);
    pending.return_value = interp.return_value;
    pending.has_return_value = interp.has_return_value;
    interp.signal = SIGNAL_NONE;
    interp.loop_name[0] = '\0';

    bool has_value = run_callee(interp, frame, args, arg_count, value);

    interp.signal = pending.signal;
    strcpy(interp.loop_name, pending.loop_name);
    interp.return_value = pending.return_value;
    interp.has_return_value = pending.has_return_value;
    return has_value;
}

// Makes the callee ready to run: its code when it has some (made at its
// first call, when the compiler takes it), else its text in the frame's
// stream, the cursor at its start. A frame that holds the text from its
// last call keeps it: the script does not change while it runs.
void load_callee(Interpreter& interp, CallFrame& frame, int32_t index) {
    frame.procedure = (uint8_t)index;
    ProcedureCode* code = callee_code(interp.code, index);
    if (code && code->state == CODE_READY) return;
    const char* load_error = nullptr;
    if (!hold_procedure_text(interp, frame, index, &load_error)) runtime_error(interp, load_error, nullptr);
    stream_rewind(frame.stream, Cursor{});
    // The main program called as a procedure runs from its tokens: its code
    // is the top level's.
    if (code && code->state == CODE_NOT_TRIED) {
        if (index != 0) compile_procedure(interp, frame, *code, false);
        else code->state = CODE_REFUSED;
    }
}

// A call of the procedure in row `row`: a fresh frame in the next slot, the
// callee's text loaded, its body run. Inlined into both ways of calling, so
// a call from a script takes no frame more for it.
[[gnu::always_inline]] inline bool enter_procedure(Interpreter& interp, int32_t row, const double* args, int arg_count,
                                                   double* value) {
    CallFrame& frame = interp.current_frame[1];
    frame.vars = &frame.own_vars;
    frame.code = nullptr;
    clear_variables(frame.own_vars);
    frame.exposed_count = 0;

    // Errors up to here are reported at the caller's position.
    load_callee(interp, frame, row);

    if (interp.signal != SIGNAL_NONE) return run_callee_keeping_signal(interp, frame, args, arg_count, value);
    return run_callee(interp, frame, args, arg_count, value);
}

}  // namespace

void no_return_value(Interpreter& interp, CallName name) {
    char room[MAX_NAME_LENGTH + 1];
    const char* upper = upper_name_of(interp, name, room);
    runtime_error(interp, "NO RETURN VALUE", upper);
}

bool call_procedure_row(Interpreter& interp, int32_t row, const double* args, int arg_count, double* value) {
    return enter_procedure(interp, row, args, arg_count, value);
}

bool call_procedure(Interpreter& interp, CallName name, const double* args, int arg_count, double* value) {
    Callee callee = find_callee(interp, name);
    if (callee.host) return call_host_function(interp, *callee.host, name, args, arg_count, value);
    return enter_procedure(interp, (int32_t)(callee.procedure - interp.procedures.entries), args, arg_count, value);
}

}  // namespace quern
