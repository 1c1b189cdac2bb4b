// A place in a procedure's text.
#pragma once

#include <cstdint>

namespace quern {

// The character's offset, and its line and column counted from 0 (the
// column is the number of characters passed since the last line feed).
// Saving a cursor and putting it back is how a loop goes back to its head
// and how a token is looked at without being taken.
struct Cursor {
    uint16_t position;
    uint16_t line;
    uint16_t column;
    uint16_t unused;  // rounds the cursor to 8 bytes, which move as one
};

}  // namespace quern
