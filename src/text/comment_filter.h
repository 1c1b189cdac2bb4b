// Comment removal: one state machine over each physical line of the
// script, fed a read at a time. Its state carries from one read to the next,
// so a line longer than one read (255 characters) is filtered exactly as if
// it had come whole: a "/*", "*/", "~~" or quote split by a read border
// works like any other.
//
// Lines are bytes with a length: a NUL byte is a character like any other
// (the lexer refuses it outside strings). The rules, in their order:
//   - Block comments run from "/*" to the next "*/", across lines; they do
//     not nest, and "/*/" is a whole comment. A comment leaves no blank
//     behind: a/* x */b is ab. Quoted text (to the next quote of the same
//     kind on the line, or to the line's end) hides comment openers.
//   - Then, in what is left of the line, "~~" outside quoted text starts a
//     comment that runs to the end of the line. Block comments go first, so
//     `say 1 ~~ /* note` opens a block comment, and `~/* c */~` is a "~~".
//   - A line that ends inside a block comment is dropped whole (it is not a
//     line of the text at all, and not counted) when nothing but blanks and
//     tabs is left of it; otherwise its code is kept with its line end,
//     like any other line. A line that ends outside one is always kept.
//   - A UTF-8 byte-order mark at the very start of the file is passed over.
#pragma once

#include <cstdint>

#include "base/config.h"

namespace quern {

// Starts zero-filled for each pass over the file (the label scan, or one
// procedure's load).
struct CommentFilter {
    bool in_block_comment;  // carried from line to line; the rest ends with each line
    bool star_held;         // in a block comment, the last character was a "*"
    bool slash_held;        // outside one, a "/" is held back: a "*" next opens a comment
    bool tilde_held;        // a "~" is held back: a "~" next starts a line comment
    char block_quote;       // the quote character of quoted text open in the first stage, or 0
    char line_quote;        // the same in the second stage
    bool in_line_comment;   // the rest of the line is a comment
    bool line_has_code;     // something other than blanks and tabs was kept of this line
    bool line_started;      // a read of this line came before
    int32_t slash_offset;   // file offsets of the held characters
    int32_t tilde_offset;
};

// A read's characters, filtered. A held-back "/" or "~" of the read
// before may lead, so a read gives at most two more than it takes.
constexpr int FILTERED_READ_SIZE = SOURCE_LINE_SIZE + 2;

enum class LineEnd : uint8_t {
    NOT_YET,  // the physical line goes on in the next read
    KEPT,     // the read ended its line, which stays in the text
    DROPPED,  // the read ended its line, which is dropped whole: what its
              // earlier reads gave must be taken back
};

struct FilteredRead {
    char text[FILTERED_READ_SIZE];
    int length;
    LineEnd line_end;
    // When not null, receives the file offset of each kept character
    // (FILTERED_READ_SIZE of them at most): the label scan needs its colon's.
    int32_t* offsets;
};

// Whether a read begins with a UTF-8 byte-order mark (which the filter
// passes over at the very start of the file).
inline bool starts_with_byte_order_mark(const char* read, int32_t length) {
    return length >= 3 && read[0] == '\xEF' && read[1] == '\xBB' && read[2] == '\xBF';
}

// Filters one read of `length` bytes (the reader's result) that begins at
// file offset `offset`.
void filter_read(CommentFilter& filter, const char* read, int32_t length, int32_t offset, FilteredRead& out);

// Ends the input: a last line without a line end is ended here.
void filter_finish(CommentFilter& filter, FilteredRead& out);

}  // namespace quern
