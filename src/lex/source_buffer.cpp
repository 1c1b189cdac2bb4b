#include "lex/source_buffer.h"

namespace quern {

void buffer_init(SourceBuffer& buffer) {
    buffer.text[0] = '\0';
    buffer.length = 0;
    buffer.cursor = Cursor{};
#if QUERN_REPLAY
    // Only the places that hold an entry are cleared: the cost follows the
    // tokens recorded, not the size of the table.
    ReplayTable& replay = buffer.replay;
    for (unsigned i = 0; i < replay.count; i++) replay.entry_at[replay.entries[i].start] = 0;
    replay.count = 0;
#endif
}

}  // namespace quern
