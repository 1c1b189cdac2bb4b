// Comment removal, one line at a time. Block comments run from "/*" to the
// next "*/" across lines; "~~" comments run to the end of the physical line.
#pragma once

#include <cstdint>

namespace quern {

// Carried from one line to the next within one pass over the file (the
// label scan, or one procedure load); each pass starts with it cleared.
struct PreprocessState {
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

// Rewrites one terminated line of at most 255 characters (one read) in place and says whether it is kept.
// `origin`, when given, receives for each kept character its index in the
// line as it was passed in (the label scan needs the colon's).
bool preprocess_line(char* line, PreprocessState& state, uint16_t* origin = nullptr);

// A NUL byte read from the file ends the text of its line, but the line
// keeps its line end, so comment removal still sees where the line ended
// (a "~~" comment before the NUL must not run on into the next line).
// Takes and returns the length of the line.
int32_t cut_line_at_nul(char* line, int32_t length);

}  // namespace quern
