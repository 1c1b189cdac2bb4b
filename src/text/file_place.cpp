/*
 * Walks the script from its start, counting line feeds until a read covers the offset, and leaves
 * the reader where the walk stopped.
 */
#include "text/file_place.h"

#include "base/config.h"
#include "text/comment_filter.h"
#include "text/line_reads.h"

namespace quern {

bool find_file_place(const Reader& reader, int32_t offset, int32_t* line, int32_t* column) {
    *line = 0;
    *column = 0;
    if (offset < 0 || !reader.seek(reader.context, 0)) return false;
    char buffer[SOURCE_LINE_SIZE];
    int32_t lines_before = 0;
    int32_t line_start = 0;  // the offset of the current line's first column
    for (;;) {
        int32_t at = reader.tell(reader.context);
        if (at < 0) return false;
        int32_t read = read_script_line(reader, buffer, SOURCE_LINE_SIZE);
        if (read == READ_ERROR || read == READ_TOO_LARGE) return false;
        if (read < 0) break;
        // Offsets 0 to 2, inside the mark, fall before line_start and get column 1.
        if (at == 0 && starts_with_byte_order_mark(buffer, read)) line_start = 3;
        // Not `at + read`: a CR LF takes two bytes of the file but one of the length.
        int32_t next = reader.tell(reader.context);
        if (next < 0) return false;
        if (offset < next) break;  // the byte is in this read
        // A line longer than the buffer takes several reads, and line_start must hold until its
        // line feed.
        if (read > 0 && buffer[read - 1] == '\n') {
            lines_before++;
            line_start = next;
        }
    }
    *line = lines_before + 1;
    *column = offset >= line_start ? offset - line_start + 1 : 1;
    return true;
}

}  // namespace quern
