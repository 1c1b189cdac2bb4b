/*
 * Fetches one procedure's text on demand, using the offsets that scan_procedures recorded. The
 * body is read again from the source piece by piece, stripped of comments and gathered in a local
 * array. The caller's buffer is loaded only at the end, so a failed seek or an oversized body
 * leaves it untouched.
 */
#include <cstring>

#include "proc/preprocess.h"
#include "proc/procedures.h"

namespace quern {

bool load_procedure(const SourceReader& reader, const ProcedureTable& table, int32_t index, SourceBuffer& buffer,
                    const char** error_message) {
    int32_t start = table.entries[index].text_offset;

    // The text ends where the next label's line begins. A label on the very
    // first line ends MAIN's text at once (its line offset equals MAIN's start).
    int32_t end = -1;
    for (int32_t i = 0; i < table.count; i++) {
        int32_t line_offset = table.entries[i].line_offset;
        // MAIN's line and text offsets are both 0, so without the index test it would end at
        // itself. With start 40 and other labels at 30, 90 and 60, end becomes 60.
        if (i != index && line_offset >= start && (end < 0 || line_offset < end)) end = line_offset;
    }

    if (!reader.seek(reader.context, start)) {
        *error_message = "SOURCE SEEK ERROR";
        return false;
    }

    char text[SOURCE_BUFFER_SIZE];
    size_t length = 0;
    char line[SOURCE_LINE_SIZE];
    PreprocessState state = {};
    for (;;) {
        if (end >= 0 && reader.tell(reader.context) >= end) break;
        int32_t read = reader.read_line(reader.context, line, SOURCE_LINE_SIZE);
        if (read < 0) break;
        read = cut_line_at_nul(line, read);
        bool ended_line = read > 0 && line[read - 1] == '\n';
        if (!preprocess_line(line, state)) continue;
        size_t line_length = strlen(line);
        // A line end lost in preprocessing is put back, or this line would run into the next.
        if (ended_line && (line_length == 0 || line[line_length - 1] != '\n') && line_length != 255)
            line[line_length++] = '\n';
        // One byte stays free for the closing NUL.
        if (length + line_length > SOURCE_BUFFER_SIZE - 1) {
            *error_message = "PROCEDURE TOO LARGE";
            return false;
        }
        memcpy(text + length, line, line_length);
        length += line_length;
    }
    text[length] = '\0';
    buffer_load(buffer, text);
    return true;
}

}  // namespace quern
