#include "text/file_place.h"

#include "base/config.h"
#include "text/comment_filter.h"

namespace quern {

bool find_file_place(ScriptSource& source, int32_t offset, int32_t* line, int32_t* column) {
    *line = 0;
    *column = 0;
    if (offset < 0) return false;
    source_seek(source, 0);
    char buffer[SOURCE_LINE_SIZE];
    int32_t lines_before = 0;
    int32_t line_start = 0;  // the offset of the current line's first column
    for (;;) {
        int32_t at = source_tell(source);
        int32_t read = source_read_line(source, buffer, SOURCE_LINE_SIZE);
        if (read < LINE_END_OF_SCRIPT) return false;
        if (read < 0) break;
        if (at == 0 && starts_with_byte_order_mark(buffer, read)) line_start = 3;
        int32_t next = source_tell(source);
        if (offset < next) break;  // the byte is in this read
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
