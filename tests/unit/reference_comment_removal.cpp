// The previous implementation of comment removal, kept unchanged but for
// its names and its buffer size (LINE_SIZE instead of one read's 256 bytes),
// as the reference model for the comment filter's property test.
#include "reference_comment_removal.h"

#include <cstring>

namespace reference {

namespace {

// Where a quoted text that starts at `quote` ends: just behind its closing
// quote, or null when it is not closed on this line.
const char* past_quote(const char* quote) {
    const char* close = strchr(quote + 1, *quote);
    return close ? close + 1 : nullptr;
}

// The first "*/" at or after `from`, or null.
const char* find_comment_close(const char* from) {
    for (const char* at = from; *at; at++)
        if (at[0] == '*' && at[1] == '/') return at;
    return nullptr;
}

// Whether a line needs no rewriting: it holds no quote, no "/*" and no
// "~~", so no comment starts in it, and outside a comment it is kept as it is.
// Returns the line's length then, else -1.
int32_t plain_line_length(const char* line) {
    for (const char* at = line;; at++) {
        switch (*at) {
            case '\0': return (int32_t)(at - line);
            case '\'':
            case '"': return -1;
            case '/':
                if (at[1] == '*') return -1;
                break;
            case '~':
                if (at[1] == '~') return -1;
                break;
            default: break;
        }
    }
}

}  // namespace

bool remove_comments(char* line, State& state, uint16_t* origin) {
    // The common line, read with no comment or quoted text carried into it.
    if (!state.in_line_comment && !state.in_block_comment && !state.open_quote) {
        int32_t length = plain_line_length(line);
        if (length >= 0) {
            state.star_at_end = false;
            if (origin)
                for (int32_t i = 0; i < length; i++) origin[i] = (uint16_t)i;
            return true;
        }
    }

    bool had_line_end = strchr(line, '\n') != nullptr;

    if (state.in_line_comment) {
        if (had_line_end) state.in_line_comment = false;
        strcpy(line, had_line_end ? "\n" : "");
        return true;
    }

    char result[LINE_SIZE];
    uint16_t result_origin[LINE_SIZE];
    size_t length = 0;
    auto keep = [&](const char* from, const char* to) {
        for (const char* p = from; p < to; p++) {
            result_origin[length] = (uint16_t)(p - line);
            result[length++] = *p;
        }
    };

    // A piece of a physical line longer than one read goes on in the next
    // piece; a comment still open at its end may close on the same line.
    const size_t line_length = strlen(line);
    const bool ends_on_star = !had_line_end && line_length == LINE_SIZE - 1 && line[line_length - 1] == '*';
    const bool star_carried = state.star_at_end;
    state.star_at_end = false;

    const char* at = line;
    char carried_quote = state.open_quote;
    state.open_quote = 0;
    if (state.in_block_comment) {
        const char* close = find_comment_close(line);
        if (star_carried && line[0] == '/') {
            at = line + 1;  // the piece border split the "*/"
        } else if (close) {
            at = close + 2;
        } else {
            state.star_at_end = ends_on_star;
            return false;
        }
        state.in_block_comment = false;
    } else if (carried_quote) {
        // The piece goes on with a quoted text from the piece before: no
        // comment starts inside it, and it may run on to the next piece.
        const char* close = strchr(line, carried_quote);
        at = close ? close + 1 : line + line_length;
        if (!close && !had_line_end) state.open_quote = carried_quote;
    }
    const size_t walk_from = carried_quote ? (size_t)(at - line) : 0;  // past the quoted start

    // Block comments, outside quoted text.
    const char* run = carried_quote ? line : at;  // a quoted start is kept whole
    while (*at) {
        if (*at == '\'' || *at == '"') {
            const char* after = past_quote(at);
            if (!after) break;  // an unclosed quote keeps the rest of the line
            at = after;
        } else if (at[0] == '/' && at[1] == '*') {
            keep(run, at);
            state.in_block_comment = true;
            const char* close = find_comment_close(at);  // from the '/', so "/*/" closes
            if (!close) {
                // A line that opens a comment it does not close contributes
                // nothing; a piece of a longer line keeps the code before the
                // opener, as the comment may close later on that line.
                if (had_line_end || line_length < LINE_SIZE - 1) return false;
                state.star_at_end = ends_on_star;
                run = "";  // nothing more of this piece is kept
                break;
            }
            state.in_block_comment = false;
            at = close + 2;
            run = at;
        } else {
            at++;
        }
    }
    keep(run, run + strlen(run));
    result[length] = '\0';

    // Line comments, outside quoted text. A quoted text left open at the end
    // of a piece of a longer line goes on in the next piece.
    for (size_t i = walk_from; i < length;) {
        char c = result[i];
        if (c == '\'' || c == '"') {
            const char* after = past_quote(result + i);
            if (!after) {
                if (!had_line_end) state.open_quote = c;
                break;
            }
            i = (size_t)(after - result);
        } else if (c == '~' && result[i + 1] == '~') {
            length = i;
            result[length] = '\0';
            if (!had_line_end) state.in_line_comment = true;
            break;
        } else {
            i++;
        }
    }

    if (had_line_end && (length == 0 || strchr(result, '\n') == nullptr)) {
        result_origin[length] = (uint16_t)(strchr(line, '\n') - line);
        result[length++] = '\n';
        result[length] = '\0';
    }
    memcpy(line, result, length + 1);
    if (origin) memcpy(origin, result_origin, length * sizeof *origin);
    return true;
}

}  // namespace reference
