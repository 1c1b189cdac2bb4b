// The replay table of one text (builds with QUERN_REPLAY): what the first
// scan at each place of the text found, so that later scans there, and
// later passes over code that is not run, need not read the characters.
#pragma once

#include <cstdint>

#include "base/config.h"
#include "lex/cursor.h"

namespace quern {

// Where a name's or a string's characters stand in the text, which does not
// change while the table lives.
struct ReplayChars {
    uint16_t start;  // a name's first character, or a string's first after its quote
    uint8_t length;  // characters kept (a name's trailing dot is not)
};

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
        ReplayChars chars;
    };
    Cursor after;  // where the scan left the cursor
    uint8_t type;  // the token's kind (TokenType)
    ReplayPayload payload;
    // Where whole skims that began on this token ended: the entry of the
    // token that was then current (a ReplayRef), 0 while unknown.
    uint16_t block_end;  // the END that closes the block the token stands in
    uint16_t line_end;   // the first token after the token's line end
    // Kept for the interpreter: what it found for this token the last time
    // (for a name, the row of its variable), which it checks before use.
    uint16_t hint;
};
static_assert(sizeof(ReplayEntry) == 24, "a replay entry is 24 bytes");

// How an entry is named (in the index, in skip targets, in a token): its
// byte offset in the table plus the size of one entry, so that 0 names no
// entry and finding one is a single addition.
using ReplayRef = uint16_t;

struct ReplayTable {
    ReplayRef entry_at[SOURCE_BUFFER_SIZE];  // the entry keyed at each position of the text, or 0
    ReplayEntry entries[QUERN_REPLAY_TOKENS];
    uint16_t count;
};

static_assert((QUERN_REPLAY_TOKENS + 1) * sizeof(ReplayEntry) <= 65535, "a replay reference is 16-bit");

inline ReplayRef replay_ref(unsigned index) { return (ReplayRef)((index + 1) * sizeof(ReplayEntry)); }

inline ReplayEntry& replay_entry(ReplayTable& table, ReplayRef ref) {
    return *reinterpret_cast<ReplayEntry*>(reinterpret_cast<char*>(table.entries) + ref - sizeof(ReplayEntry));
}
inline const ReplayEntry& replay_entry(const ReplayTable& table, ReplayRef ref) {
    return *reinterpret_cast<const ReplayEntry*>(reinterpret_cast<const char*>(table.entries) + ref -
                                                 sizeof(ReplayEntry));
}

}  // namespace quern
