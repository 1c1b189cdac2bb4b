// The replay table of one text (builds with QUERN_REPLAY): what the first
// scan at each place of the text found, so that later scans there, and
// later passes over code that is not run, need not read the characters.
// Only the token stream reads and writes it.
#pragma once

#include <cstdint>

#include "base/config.h"
#include "lex/cursor.h"

namespace quern {

// What a recorded token carries besides its kind.
enum class ReplayPayload : uint8_t {
    NONE,        // operators, line ends, keywords: nothing is read of them
    NUMBER,      // the value
    SHORT_NAME,  // a name of at most 7 characters, upper-cased, kept whole
    LONG_NAME,   // a longer name: its place in the text
    STRING,      // a string: its place in the text
};

constexpr int REPLAY_SHORT_NAME = 8;  // a short name and its terminator

// One token as its first scan found it: 24 bytes.
struct ReplayEntry {
    union {
        double number;
        char short_name[REPLAY_SHORT_NAME];
        // Where a long name's or a string's characters begin in the text
        // (after the quote), which does not change while the table lives.
        uint16_t chars_start;
    };
    Cursor after;  // where the scan left the cursor
    uint8_t type;  // the token's kind (TokenType)
    ReplayPayload payload;
    uint8_t length;   // a name's or a string's characters
    uint8_t builtin;  // a built-in name's row
    // Where whole passes that began on this token ended: the entry of the
    // token that was then current (a ReplayIndex), 0 while unknown.
    uint16_t block_end;  // the END that closes the block the token stands in
    uint16_t line_end;   // the first token after the token's line end
};
static_assert(sizeof(ReplayEntry) == 24, "a replay entry is 24 bytes");

// How an entry is named (in the index, in pass ends, in a token): its
// index in the table plus one, so that 0 names no entry.
using ReplayIndex = uint16_t;

// What a reader of the stream compiled from the text, kept with the table
// and emptied with it: for each entry, where the form that begins at its
// token stands in `bytes` (plus one), NO_FORM when it has none, 0 while not
// tried (NO_FORM: token_stream.h). The stream keeps the bytes; their
// meaning is the compiler's.
struct ReplayForms {
    uint16_t form_at[QUERN_REPLAY_TOKENS];
    uint16_t used;  // bytes taken
    alignas(8) unsigned char bytes[QUERN_REPLAY_FORM_BYTES + 8];
};

struct ReplayTable {
    ReplayIndex entry_at[SOURCE_BUFFER_SIZE];  // the entry keyed at each position of the text, or 0
    ReplayEntry entries[QUERN_REPLAY_TOKENS];
    uint16_t count;
    ReplayForms forms;
};

static_assert(QUERN_REPLAY_TOKENS < 65535, "a replay index is 16-bit");

// The entry an index names (not 0). Written as the place one past it, less
// one, so the one taken off folds into the address's constant.
inline ReplayEntry& replay_entry(ReplayTable& table, ReplayIndex index) { return *(table.entries + index - 1); }
inline const ReplayEntry& replay_entry(const ReplayTable& table, ReplayIndex index) {
    return *(table.entries + index - 1);
}

}  // namespace quern
