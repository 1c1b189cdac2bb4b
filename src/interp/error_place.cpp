#include "interp/error_place.h"

#include "base/text_out.h"
#include "lex/token_stream.h"
#include "text/file_place.h"
#include "text/loader.h"

namespace quern {

static_assert(MAX_NAME_LENGTH + 1 <= (int)REPORT_NAME_SIZE, "a procedure's name fits the report");

namespace {

void copy_report_name(char (&to)[REPORT_NAME_SIZE], const char* name) {
    TextOut out = text_out(to, sizeof to);
    put_text(out, name);
}

}  // namespace

void fill_error_place(Interpreter& interp, Outcome outcome, RunReport& report) {
    report.procedure[0] = '\0';
    report.file_line = 0;
    report.file_column = 0;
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
    // A lexical error stands at the cursor; any other where the current
    // token begins.
    unsigned position = interp.error_at_cursor ? stream_cursor(frame->stream).position
                                               : stream_token_start(frame->stream);
    int32_t offset = file_offset_of(interp.script, interp.procedures, frame->procedure, (int32_t)position);
    find_file_place(interp.script, offset, &report.file_line, &report.file_column);
}

}  // namespace quern
