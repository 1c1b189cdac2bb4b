#include "lex/source_buffer.h"

#include <cstring>

namespace quern {

void buffer_init(SourceBuffer& buffer) {
#if QUERN_REPLAY
    // Entries are keyed at places of the text that was there: only those
    // places are cleared, so the cost follows the text, not the table.
    memset(buffer.replay.entry_at, 0, ((size_t)buffer.length + 1) * sizeof buffer.replay.entry_at[0]);
    buffer.replay.count = 0;
#endif
    buffer.text[0] = '\0';
    buffer.length = 0;
    buffer.cursor = Cursor{};
}

}  // namespace quern
