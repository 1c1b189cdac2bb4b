#include "text/loader.h"

#include <cstring>

#include "text/comment_filter.h"

namespace quern {

namespace {

// Appends the filtered reads of one text to the buffer. A line is known to
// be dropped only when it ends, so its reads stay until then, and a text
// too large is only one whose kept lines do not fit.
struct TextBuilder {
    SourceBuffer& buffer;
    unsigned length;
    unsigned line_start;  // where the current line's characters begin
    bool line_too_large;  // the current line's characters did not all fit
    bool too_large;

    void append(const FilteredRead& read) {
        if (read.line_end == LineEnd::DROPPED) {
            length = line_start;
            line_too_large = false;
            return;
        }
        if (line_too_large || length + (unsigned)read.length > (unsigned)SOURCE_BUFFER_SIZE - 1) {
            line_too_large = true;
        } else {
            memcpy(buffer.text + length, read.text, (size_t)read.length);
            length += (unsigned)read.length;
        }
        if (read.line_end == LineEnd::KEPT) {
            too_large = too_large || line_too_large;
            line_start = length;
        }
    }
};

}  // namespace

bool load_procedure(const Reader& reader, const ProcedureTable& table, int32_t index, SourceBuffer& buffer,
                    const char** error_message) {
    buffer_init(buffer);
    int32_t start = table.entries[index].text_offset;

    // The text ends where the next label's line begins. A label on the very
    // first line ends MAIN's text at once (its line offset equals MAIN's start).
    int32_t end = -1;
    for (int32_t i = 0; i < table.count; i++) {
        int32_t line_offset = table.entries[i].line_offset;
        if (i != index && line_offset >= start && (end < 0 || line_offset < end)) end = line_offset;
    }

    if (!reader.seek(reader.context, start)) {
        *error_message = "SOURCE SEEK ERROR";
        return false;
    }

    TextBuilder text = {buffer, 0, 0, false, false};
    CommentFilter filter = {};
    // A procedure's text begins after its label's colon, on a line that
    // holds code (the label): that line is kept, whatever follows the colon.
    filter.line_has_code = start > table.entries[index].line_offset;
    FilteredRead filtered;
    filtered.offsets = nullptr;
    char line[SOURCE_LINE_SIZE];
    while (!text.too_large) {
        int32_t at = reader.tell(reader.context);
        if (end >= 0 && at >= end) break;
        int32_t read = reader.read_line(reader.context, line, SOURCE_LINE_SIZE);
        if (read < 0) break;
        filter_read(filter, line, read, at, filtered);
        text.append(filtered);
    }
    filter_finish(filter, filtered);
    text.append(filtered);
    if (text.too_large || text.line_too_large) {
        buffer_init(buffer);
        *error_message = "PROCEDURE TOO LARGE";
        return false;
    }
    buffer.text[text.length] = '\0';
    buffer.length = (uint16_t)text.length;
    return true;
}

}  // namespace quern
