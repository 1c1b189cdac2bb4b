#include <cstring>

#include "proc/preprocess.h"
#include "source/names.h"
#include "proc/procedures.h"
#include "source/keywords.h"
#include "source/token.h"

namespace quern {

namespace {

// Label names take letters, digits and # $ . @ _.
bool is_label_char(unsigned char c) {
    return ((unsigned)((c | 32) - 'a') < 26) || (unsigned)(c - '0') < 10 || c == '#' || c == '$' || c == '.' ||
           c == '@' || c == '_';
}

bool is_reserved(const char* name) {
    Token token;
    token.type = TOK_IDENTIFIER;
    strcpy(token.text, name);
    if (match_keyword(token)) return true;
    token.type = TOK_IDENTIFIER;
    return match_builtin_name(token);
}

// The start of a line read so far while looking for a label: its first
// name and where the line began.
struct LabelHead {
    char name[MAX_NAME_LENGTH + 1];  // upper case, at most 249 characters kept
    size_t name_length;
    bool name_ended;      // a character other than a name character followed it
    bool in_comment;      // the scan's comment flag at the start of the line
    int32_t line_offset;  // where the line's first piece began
    int32_t line_number;
};

// Brings the scan's own comment flag up to date over a pre-processed line,
// which may begin inside a quoted text (`open_quote`) from the piece before.
void track_comment(const char* line, bool& in_comment, char open_quote) {
    const char* at = open_quote ? strchr(line, open_quote) : line;
    if (!at) return;
    for (at += open_quote != 0; *at;) {
        if (!in_comment && (*at == '\'' || *at == '"')) {
            const char* close = strchr(at + 1, *at);
            if (!close) return;
            at = close + 1;
        } else if (!in_comment && at[0] == '/' && at[1] == '*') {
            in_comment = true;
            at += 2;
        } else if (in_comment && at[0] == '*' && at[1] == '/') {
            in_comment = false;
            at += 2;
        } else {
            at++;
        }
    }
}

}  // namespace

bool scan_procedures(const SourceReader& reader, ProcedureTable& table, const char** error_message) {
    memset(&table, 0, sizeof table);
    strcpy(table.entries[0].name, "MAIN");
    table.entries[0].line = 1;
    table.count = 1;

    if (!reader.seek(reader.context, 0)) {
        *error_message = "SOURCE SEEK ERROR";
        return false;
    }

    PreprocessState state = {};
    bool scan_in_comment = false;
    int32_t line_number = 0;
    char line[SOURCE_LINE_SIZE];
    uint16_t origin[SOURCE_LINE_SIZE];
    LabelHead head = {};
    bool head_continues = false;    // the last piece ended inside a label head
    bool next_starts_line = true;  // the last piece ended with a line end
    for (;;) {
        int32_t line_offset = reader.tell(reader.context);
        int32_t read = reader.read_line(reader.context, line, SOURCE_LINE_SIZE);
        if (read == SOURCE_TOO_LARGE) {
            *error_message = "SCRIPT TOO LARGE";
            return false;
        }
        if (read < 0) return true;
        read = cut_line_at_nul(line, read);
        bool starts_line = next_starts_line;
        next_starts_line = read > 0 && line[read - 1] == '\n';
        char open_quote = state.open_quote;
        if (!preprocess_line(line, state, origin)) {
            head_continues = false;
            continue;
        }

        // The first name on the line, then blanks: a colon makes it a label.
        // A later piece of a long line is no line start and holds no label,
        // unless it carries on the label head of the piece before.
        const char* at = line;
        if (!head_continues) {
            line_number++;
            if (!starts_line) {
                if (line[0]) track_comment(line, scan_in_comment, open_quote);
                continue;
            }
            head = {};
            head.line_offset = line_offset;
            head.line_number = line_number;
            head.in_comment = scan_in_comment;
            while (*at == ' ' || *at == '\t') at++;
        }
        if (!head.name_ended) {
            for (; is_label_char((unsigned char)*at); at++) {
                if (head.name_length < MAX_NAME_LENGTH) {
                    char c = *at;
                    head.name[head.name_length++] = (c >= 'a' && c <= 'z') ? (char)(c - 32) : c;
                }
            }
            head.name[head.name_length] = '\0';
            head.name_ended = *at != '\0';  // else the name may go on in the next piece
        }
        const char* blanks = at;
        while (*at == ' ' || *at == '\t') at++;
        if (at != blanks) head.name_ended = true;

        // A long name (or the blanks after it) can run to the end of one
        // read; the head then goes on in the next piece of the same line.
        // Only when the piece's last character survived comment removal.
        size_t kept = strlen(line);
        head_continues = *at == '\0' && head.name_length > 0 && kept > 0 && line[kept - 1] != '\n' &&
                         origin[kept - 1] == read - 1;
        bool is_label = !head.in_comment && head.name_length > 0 && *at == ':';

        if (line[0]) track_comment(line, scan_in_comment, open_quote);
        if (!is_label) continue;
        const char* name = head.name;

        if (is_reserved(name)) {
            *error_message = "PROCEDURE NAME IS RESERVED";
            return false;
        }
        if (table.count == MAX_PROCEDURES) {
            *error_message = "TOO MANY PROCEDURES";
            return false;
        }
        if (find_procedure(table, name)) {
            *error_message = "DUPLICATE PROCEDURE";
            return false;
        }
        ProcedureEntry& entry = table.entries[table.count++];
        strcpy(entry.name, name);
        entry.line_offset = head.line_offset;
        // The colon's index on the piece as read, so a comment before the
        // label does not move the start of the body.
        entry.text_offset = line_offset + origin[at - line] + 1;
        entry.line = head.line_number;
    }
}

const ProcedureEntry* find_procedure(const ProcedureTable& table, const char* name) {
    for (int32_t i = 0; i < table.count; i++)
        if (same_name(table.entries[i].name, name)) return &table.entries[i];
    return nullptr;
}

}  // namespace quern
