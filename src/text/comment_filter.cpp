#include "text/comment_filter.h"

namespace quern {

namespace {

// Keeps one character of the line (it passed both stages).
inline void keep(CommentFilter& filter, FilteredRead& out, char c, int32_t offset) {
    if (c != ' ' && c != '\t') filter.line_has_code = true;
    if (out.offsets) out.offsets[out.length] = offset;
    out.text[out.length++] = c;
}

// The second stage: "~~" comments, over what the first stage kept.
void pass_line_comments(CommentFilter& filter, FilteredRead& out, char c, int32_t offset) {
    if (filter.in_line_comment) return;
    if (filter.line_quote) {
        if (c == filter.line_quote) filter.line_quote = 0;
        return keep(filter, out, c, offset);
    }
    if (filter.tilde_held) {
        filter.tilde_held = false;
        if (c == '~') {
            filter.in_line_comment = true;
            return;
        }
        keep(filter, out, '~', filter.tilde_offset);
    }
    if (c == '~') {
        filter.tilde_held = true;
        filter.tilde_offset = offset;
        return;
    }
    if (c == '\'' || c == '"') filter.line_quote = c;
    keep(filter, out, c, offset);
}

// The first stage: block comments.
void pass_block_comments(CommentFilter& filter, FilteredRead& out, char c, int32_t offset) {
    if (filter.in_block_comment) {
        if (filter.star_held && c == '/') {
            filter.in_block_comment = false;
            filter.star_held = false;
        } else {
            filter.star_held = c == '*';
        }
        return;
    }
    if (filter.block_quote) {
        if (c == filter.block_quote) filter.block_quote = 0;
        return pass_line_comments(filter, out, c, offset);
    }
    if (filter.slash_held) {
        filter.slash_held = false;
        if (c == '*') {
            // The opener's "*" may also begin the closer: "/*/" is a whole comment.
            filter.in_block_comment = true;
            filter.star_held = true;
            return;
        }
        pass_line_comments(filter, out, '/', filter.slash_offset);
    }
    if (c == '/') {
        filter.slash_held = true;
        filter.slash_offset = offset;
        return;
    }
    if (c == '\'' || c == '"') filter.block_quote = c;
    pass_line_comments(filter, out, c, offset);
}

// The physical line ends: held characters are what they are, quotes and a
// line comment end with it, and the line is kept or dropped whole.
void end_line(CommentFilter& filter, FilteredRead& out, bool has_line_feed, int32_t line_feed_offset) {
    if (filter.slash_held) {
        filter.slash_held = false;
        pass_line_comments(filter, out, '/', filter.slash_offset);
    }
    if (filter.tilde_held) keep(filter, out, '~', filter.tilde_offset);
    bool dropped = filter.in_block_comment && !filter.line_has_code;
    if (!dropped && has_line_feed) keep(filter, out, '\n', line_feed_offset);
    out.line_end = dropped ? LineEnd::DROPPED : LineEnd::KEPT;

    bool in_block_comment = filter.in_block_comment;
    filter = {};
    filter.in_block_comment = in_block_comment;
}

// A whole line in one read, with nothing carried into it and nothing in it
// that the filter changes: no quote, no "/*", no "~~". The common
// line of a script is kept as it is. Only the read's `length` bytes are
// looked at (at least one): its last is the line feed, so the character
// after any other is still in the read.
bool is_plain_line(const CommentFilter& filter, const char* read, int32_t length) {
    if (filter.line_started || filter.in_block_comment || read[length - 1] != '\n') return false;
    for (int32_t i = 0; i < length - 1; i++) {
        switch (read[i]) {
            case '\'':
            case '"': return false;
            case '/':
                if (read[i + 1] == '*') return false;
                break;
            case '~':
                if (read[i + 1] == '~') return false;
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace

void filter_read(CommentFilter& filter, const char* read, int32_t length, int32_t offset, FilteredRead& out) {
    out.length = 0;
    out.line_end = LineEnd::NOT_YET;
    int32_t i = 0;
    if (offset == 0 && !filter.line_started && starts_with_byte_order_mark(read, length)) i = 3;
    if (i == 0 && length > 0 && is_plain_line(filter, read, length)) {
        for (; i < length; i++) {
            if (out.offsets) out.offsets[i] = offset + i;
            out.text[i] = read[i];
        }
        out.length = length;
        out.line_end = LineEnd::KEPT;
        filter.line_has_code = false;  // the next line starts afresh
        return;
    }
    for (; i < length; i++) {
        char c = read[i];
        if (c == '\n') return end_line(filter, out, true, offset + i);  // always a read's last byte
        pass_block_comments(filter, out, c, offset + i);
    }
    filter.line_started = true;
}

void filter_finish(CommentFilter& filter, FilteredRead& out) {
    out.length = 0;
    out.line_end = LineEnd::NOT_YET;
    if (filter.line_started) end_line(filter, out, false, 0);
}

}  // namespace quern
