#include "text/procedure_index.h"

#include <cstring>

#include "base/names.h"
#include "lex/reserved_names.h"
#include "text/comment_filter.h"

namespace quern {

namespace {

// Label names take letters, digits and # $ . @ _.
bool is_label_char(unsigned char c) {
    return is_ascii_letter(c) || is_ascii_digit(c) || c == '#' || c == '$' || c == '.' || c == '@' || c == '_';
}

// The start of a kept line, read a character at a time: blanks, the first
// name (upper-cased, at most MAX_NAME_LENGTH characters kept), blanks, and
// a colon make a label. Only a line's first name can be one.
struct LabelHead {
    enum Stage : uint8_t { LEADING_BLANKS, NAME, BLANKS_AFTER_NAME, LABEL, NOT_A_LABEL } stage;
    char name[MAX_NAME_LENGTH + 1];
    int name_length;
    int32_t name_offset;  // the file offset of the name's first character
    int32_t colon_offset;

    void start() {
        stage = LEADING_BLANKS;
        name_length = 0;
    }

    // Takes one kept character; true when it is the colon of a label.
    bool take(char c, int32_t offset) {
        bool blank = c == ' ' || c == '\t';
        switch (stage) {
            case LEADING_BLANKS:
                if (blank) return false;
                if (!is_label_char((unsigned char)c)) break;
                stage = NAME;
                name_offset = offset;
                [[fallthrough]];
            case NAME:
                if (is_label_char((unsigned char)c)) {
                    if (name_length < MAX_NAME_LENGTH) name[name_length++] = ascii_upper(c);
                    return false;
                }
                if (blank) {
                    stage = BLANKS_AFTER_NAME;
                    return false;
                }
                [[fallthrough]];
            case BLANKS_AFTER_NAME:
                if (blank) return false;
                if (c != ':') break;
                name[name_length] = '\0';
                colon_offset = offset;
                stage = LABEL;
                return true;
            default:
                return false;
        }
        stage = NOT_A_LABEL;
        return false;
    }
};

// The label scan's own comment flag, kept over the text as comment removal
// leaves it. Removal can join a slash and an asterisk into a new opener
// (`x = 8 //* c */* 2` leaves `x = 8 /* 2`); such an opener, and the lines
// after it up to a "*/", hold no label. Quoted text hides openers, as in
// removal, but only up to the end of its line.
struct JoinedOpenerWatch {
    bool in_comment;  // carried from line to line
    char quote;
    char held;  // a "/" outside the comment or a "*" inside it, waiting for its pair

    void take(char c) {
        if (quote) {
            if (c == quote) quote = 0;
            return;
        }
        char previous = held;
        held = 0;
        if (!in_comment && previous == '/' && c == '*') {
            in_comment = true;
            return;
        }
        if (in_comment && previous == '*' && c == '/') {
            in_comment = false;
            return;
        }
        if (!in_comment && (c == '\'' || c == '"')) quote = c;
        else if ((!in_comment && c == '/') || (in_comment && c == '*')) held = c;
    }

    void end_line() {
        quote = 0;
        held = 0;
    }
};

// Notes where a label that cannot be added stands: `line` is its physical
// line, `line_start` that line's offset in the file.
void note_fault(ProcedureTable& table, const LabelHead& head, int32_t line, int32_t line_start) {
    memcpy(table.fault.name, head.name, (size_t)head.name_length + 1);
    table.fault.line = line;
    table.fault.column = head.name_offset - line_start + 1;
}

// Checks a label's name and adds its row, or says why it cannot be added.
const char* add_label(ProcedureTable& table, const LabelHead& head, int32_t line_offset, int32_t line) {
    if (is_reserved_name(head.name)) return "PROCEDURE NAME IS RESERVED";
    if (table.count == MAX_PROCEDURES) return "TOO MANY PROCEDURES";
    if (find_procedure(table, head.name)) return "DUPLICATE PROCEDURE";
    ProcedureEntry& entry = table.entries[table.count++];
    memcpy(entry.name, head.name, (size_t)head.name_length + 1);
    entry.line_offset = line_offset;
    // The colon's offset in the file, so a comment before the label does
    // not move the start of the body.
    entry.text_offset = head.colon_offset + 1;
    entry.line = line;
    return nullptr;
}

}  // namespace

bool scan_procedures(ScriptSource& source, ProcedureTable& table, const char** error_message) {
    memset(&table, 0, sizeof table);
    strcpy(table.entries[0].name, MAIN_PROCEDURE_NAME);
    table.entries[0].line = 1;
    table.count = 1;

    source_seek(source, 0);
    CommentFilter filter = {};
    JoinedOpenerWatch openers = {};
    LabelHead head;
    head.start();
    bool head_in_comment = false;  // the watch's flag where the line began
    int32_t kept_lines = 0;
    int32_t ended_lines = 0;  // physical lines, kept or dropped
    int32_t line_offset = 0;
    int32_t first_column_offset = 0;  // where the current line's first column is: past a byte-order mark
    bool line_starts = true;
    char line[SOURCE_LINE_SIZE];
    int32_t offsets[FILTERED_READ_SIZE];
    FilteredRead filtered;
    filtered.offsets = offsets;
    for (bool input_ended = false; !input_ended;) {
        int32_t at = source_tell(source);
        int32_t read = source_read_line(source, line, SOURCE_LINE_SIZE);
        if (read < LINE_END_OF_SCRIPT) {
            *error_message = read_failure_message(read);
            return false;
        }
        if (read < 0) {
            input_ended = true;
            filter_finish(filter, filtered);
        } else {
            if (line_starts) {
                line_offset = at;
                first_column_offset = at == 0 && starts_with_byte_order_mark(line, read) ? 3 : at;
                head.start();
                head_in_comment = openers.in_comment;
            }
            filter_read(filter, line, read, at, filtered);
        }
        for (int i = 0; i < filtered.length; i++) {
            if (head.take(filtered.text[i], filtered.offsets[i]) && !head_in_comment) {
                *error_message = add_label(table, head, line_offset, kept_lines + 1);
                if (*error_message) {
                    note_fault(table, head, ended_lines + 1, first_column_offset);
                    return false;
                }
            }
            openers.take(filtered.text[i]);
        }
        line_starts = filtered.line_end != LineEnd::NOT_YET;
        if (line_starts) openers.end_line();
        if (filtered.line_end == LineEnd::KEPT) kept_lines++;
        if (line_starts) ended_lines++;
    }
    return true;
}

const ProcedureEntry* find_procedure(const ProcedureTable& table, const char* name) {
    for (int32_t i = 0; i < table.count; i++)
        if (same_name(table.entries[i].name, name)) return &table.entries[i];
    return nullptr;
}

}  // namespace quern
