#include "interp/error_place.h"

#include "base/text_out.h"
#include "interp/call.h"
#include "interp/code_runner.h"
#include "lex/token_stream.h"
#include "text/file_place.h"
#include "text/loader.h"

namespace quern {

static_assert(MAX_NAME_LENGTH + 1 <= (int)REPORT_NAME_SIZE, "a procedure's name fits the report");
static_assert(MAX_CALL_FRAMES <= QUERN_LIMIT_MAX_CALL_FRAMES, "every frame has room in the report's call chain");

namespace {

void copy_report_name(char (&to)[REPORT_NAME_SIZE], const char* name) {
    TextOut out = text_out(to, sizeof to);
    put_text(out, name);
}

// A frame that runs code stands at its code's place: its stream is made to
// stand there too, its text read again when the stream holds another, so
// the place is found in the text as for a frame that runs from its tokens.
// False when the text cannot be read.
bool stand_stream_at_code_place(Interpreter& interp, CallFrame& frame) {
    if (!frame.code) return true;
    const char* error = nullptr;
    if (!hold_procedure_text(interp, frame, frame.procedure, &error)) return false;
    stream_rewind(frame.stream, code_place(interp.code, *frame.code, frame.at));
    return true;
}

// The file line where `frame` stands: at `position` in its text. 0 when
// the script cannot be read again.
int32_t frame_file_line(Interpreter& interp, const CallFrame& frame, unsigned position, int32_t* column) {
    int32_t offset = file_offset_of(interp.script, interp.procedures, frame.procedure, (int32_t)position);
    int32_t line = 0;
    find_file_place(interp.script, offset, &line, column);
    return line;
}

// The calls in progress, innermost first: the frame that failed, at the
// place already found, then each caller where it stands in its call. A
// session's main program stands nowhere while the host calls a procedure.
void fill_call_chain(Interpreter& interp, RunReport& report) {
    CallFrame* innermost = interp.current_frame;
    for (CallFrame* frame = innermost; frame >= interp.frames; frame--) {
        ReportCall& call = report.calls[report.call_count++];
        copy_report_name(call.procedure, interp.procedures.entries[frame->procedure].name);
        if (frame == innermost) {
            call.file_line = report.file_line;
        } else if (frame == interp.frames && interp.session_busy == SESSION_CALL_RUNNING) {
            call.file_line = 0;
        } else if (stand_stream_at_code_place(interp, *frame)) {
            int32_t column = 0;
            call.file_line = frame_file_line(interp, *frame, stream_token_start(frame->stream), &column);
        } else {
            call.file_line = 0;
        }
    }
}

}  // namespace

void fill_error_place(Interpreter& interp, Outcome outcome, RunReport& report) {
    report.procedure[0] = '\0';
    report.file_line = 0;
    report.file_column = 0;
    report.call_count = 0;
    if (outcome == Outcome::FINISHED || outcome == Outcome::EXITED) return;
    const LabelFault& fault = interp.procedures.fault;
    if (fault.line > 0) {
        copy_report_name(report.procedure, fault.name);
        report.file_line = fault.line;
        report.file_column = fault.column;
        return;
    }
    CallFrame* frame = interp.current_frame;
    if (!frame) return;  // the labels could not be read
    copy_report_name(report.procedure, interp.procedures.entries[frame->procedure].name);
    // Before the run, only the first token's lexical error has a place.
    if (outcome == Outcome::NOT_STARTED && !interp.error_at_cursor) return;
    if (!stand_stream_at_code_place(interp, *frame)) {
        fill_call_chain(interp, report);
        return;
    }
    // A lexical error stands at the cursor; any other where the current
    // token begins.
    unsigned position = interp.error_at_cursor ? stream_cursor(frame->stream).position
                                               : stream_token_start(frame->stream);
    report.file_line = frame_file_line(interp, *frame, position, &report.file_column);
    fill_call_chain(interp, report);
}

}  // namespace quern
