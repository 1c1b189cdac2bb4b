#include "text/loader.h"

#include <cstring>

#include "text/comment_filter.h"

namespace quern {

namespace {

// Appends the filtered reads of one text to the buffer. A line is known to
// be dropped only when it ends, so its reads stay until then, and a text
// too large is only one whose kept lines do not fit.
struct TextBuilder {
    char* text;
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
            memcpy(text + length, read.text, (size_t)read.length);
            length += (unsigned)read.length;
        }
        if (read.line_end == LineEnd::KEPT) {
            too_large = too_large || line_too_large;
            line_start = length;
        }
    }
};

// Where row `index`'s text ends: where the next label's line begins, or
// -1 at the end of the script. A label on the very first line ends MAIN's
// text at once (its line offset equals MAIN's start).
int32_t text_end(const ProcedureTable& table, int32_t index) {
    int32_t start = table.entries[index].text_offset;
    int32_t end = -1;
    for (int32_t i = 0; i < table.count; i++) {
        int32_t line_offset = table.entries[i].line_offset;
        if (i != index && line_offset >= start && (end < 0 || line_offset < end)) end = line_offset;
    }
    return end;
}

// The filter at the start of row `index`'s text. A procedure's text begins
// after its label's colon, on a line that holds code (the label): that
// line is kept, whatever follows the colon.
CommentFilter text_start_filter(const ProcedureTable& table, int32_t index) {
    CommentFilter filter = {};
    filter.line_has_code = table.entries[index].text_offset > table.entries[index].line_offset;
    return filter;
}

// The next read of a text that ends at `end`: its length, or
// LINE_END_OF_SCRIPT at the text's end, or a failure; `at` receives its
// file offset.
int32_t read_text_line(ScriptSource& source, int32_t end, char* line, int32_t* at) {
    *at = source_tell(source);
    if (end >= 0 && *at >= end) return LINE_END_OF_SCRIPT;
    return source_read_line(source, line, SOURCE_LINE_SIZE);
}

}  // namespace

bool load_procedure(ScriptSource& source, const ProcedureTable& table, int32_t index, TokenStream& stream,
                    const char** error_message) {
    stream_reset(stream, 0);
    int32_t end = text_end(table, index);
    source_seek(source, table.entries[index].text_offset);

    TextBuilder text = {stream_text_buffer(stream), 0, 0, false, false};
    CommentFilter filter = text_start_filter(table, index);
    FilteredRead filtered;
    filtered.offsets = nullptr;
    char line[SOURCE_LINE_SIZE];
    int32_t read = 0;
    while (!text.too_large) {
        int32_t at;
        read = read_text_line(source, end, line, &at);
        if (read < 0) break;
        filter_read(filter, line, read, at, filtered);
        text.append(filtered);
    }
    // The label scan read the whole script through the same reader: a
    // reader that now fails, or finds the script too large, broke its
    // contract or lost the script.
    if (read < LINE_END_OF_SCRIPT) {
        stream_reset(stream, 0);
        *error_message = read_failure_message(read);
        return false;
    }
    filter_finish(filter, filtered);
    text.append(filtered);
    if (text.too_large || text.line_too_large) {
        stream_reset(stream, 0);
        *error_message = "PROCEDURE TOO LARGE";
        return false;
    }
    stream_reset(stream, text.length);
    return true;
}

int32_t file_offset_of(ScriptSource& source, const ProcedureTable& table, int32_t index, int32_t position) {
    int32_t end = text_end(table, index);
    source_seek(source, table.entries[index].text_offset);
    CommentFilter filter = text_start_filter(table, index);
    int32_t offsets[FILTERED_READ_SIZE];
    FilteredRead filtered;
    filtered.offsets = offsets;
    char line[SOURCE_LINE_SIZE];
    // The text as the load builds it, counted rather than kept: its length,
    // and where the current line began in it. A dropped line takes back
    // what its reads gave (blanks only), and what was found in them; a kept
    // line that holds the position ends the search.
    int32_t length = 0, line_start = 0;
    int32_t found = -1;               // the offset of the character at `position`
    int32_t last = -1, line_last = -1;  // the offset of the last character kept (-1: none), at the line's start
    bool last_is_line_feed = false, line_last_is_line_feed = false;
    for (bool input_ended = false; !input_ended;) {
        int32_t at;
        int32_t read = read_text_line(source, end, line, &at);
        if (read < LINE_END_OF_SCRIPT) return -1;
        input_ended = read < 0;
        if (input_ended) filter_finish(filter, filtered);
        else filter_read(filter, line, read, at, filtered);
        if (filtered.line_end == LineEnd::DROPPED) {
            found = -1;
            length = line_start;
            last = line_last;
            last_is_line_feed = line_last_is_line_feed;
            continue;
        }
        if (position >= length && position < length + filtered.length) found = offsets[position - length];
        if (filtered.length > 0) {
            last = offsets[filtered.length - 1];
            last_is_line_feed = filtered.text[filtered.length - 1] == '\n';
        }
        length += filtered.length;
        if (filtered.line_end == LineEnd::KEPT) {
            if (found >= 0) return found;
            line_start = length;
            line_last = last;
            line_last_is_line_feed = last_is_line_feed;
        }
    }
    if (found >= 0) return found;
    // At or past the text's end: just after its last character, or on its
    // last line feed, so the place stays on the text's last line.
    if (last < 0) return table.entries[index].text_offset;
    return last_is_line_feed ? last : last + 1;
}

}  // namespace quern
