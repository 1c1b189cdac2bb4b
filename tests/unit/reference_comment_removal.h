// The previous comment removal, kept as the reference model the comment
// filter is checked against. It rewrote one line in place, read by read, and
// treated the border between two reads of a long line specially; here its
// buffers are large enough to take a whole physical line at once, so it
// serves as the model of whole lines. Test code only.
#pragma once

#include <cstdint>

namespace reference {

// Room for one whole line, its line end and terminator included.
constexpr int LINE_SIZE = 4096;

// Carried from one line to the next within one pass over the file.
struct State {
    bool in_block_comment;
    // A "~~" comment began in an earlier piece of a physical line longer
    // than one read: the following pieces give only their line end.
    bool in_line_comment;
    // The quote character of a quoted text still open at the end of such a
    // piece, else 0: the next piece begins inside it.
    char open_quote;
    // Such a piece ended inside a block comment on a "*": a "/" starting the
    // next piece closes the comment.
    bool star_at_end;
};

// Rewrites one terminated line (shorter than LINE_SIZE) in place and says
// whether it is kept. `origin`, when given, receives for each kept character
// its index in the line as it was passed in.
bool remove_comments(char* line, State& state, uint16_t* origin = nullptr);

}  // namespace reference
