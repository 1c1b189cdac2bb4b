#include "lex/token_stream.h"

#include <cstring>

namespace quern {

void stream_reset(TokenStream& stream, unsigned length) {
    SourceBuffer& source = stream.source;
    source.length = (uint16_t)length;
    source.text[length] = '\0';
    source.cursor = Cursor{};
}

TokenType stream_peek_kind(TokenStream& stream, const char** error) {
    const Cursor here = stream.source.cursor;
    Token peeked;
    TokenType type = stream_scan_into(stream, peeked);
    if (type == TOK_ERROR) {
        *error = peeked.error;
        return type;
    }
    stream.source.cursor = here;
    return type;
}

TokenType stream_skip_to_block_end(TokenStream& stream) {
    int depth = 1;
    for (TokenType type = stream.token.type;; type = stream_advance(stream)) {
        if (type == TOK_END_OF_TEXT || type == TOK_ERROR) return type;
        if (type == TOK_DO || type == TOK_SELECT) {
            depth++;
        } else if (type == TOK_END && --depth == 0) {
            return type;
        }
    }
}

TokenType stream_skip_to_line_end(TokenStream& stream) {
    TokenType type = stream.token.type;
    while (!ends_line(type) && type != TOK_ERROR) type = stream_advance(stream);
    return type;
}

TokenType stream_skip_past_line_end(TokenStream& stream) {
    TokenType type = stream_skip_to_line_end(stream);
    if (type == TOK_END_OF_LINE) type = stream_advance(stream);
    return type;
}

TokenType stream_skip_to_text_end(TokenStream& stream) {
    TokenType type = stream.token.type;
    while (type != TOK_END_OF_TEXT && type != TOK_ERROR) type = stream_advance(stream);
    return type;
}

NamePlace stream_name_place(const TokenStream& stream) {
    const SourceBuffer& source = stream.source;
    unsigned end = source.cursor.position;
    if (end > 0 && source.text[end - 1] == '.') end--;  // a trailing dot is passed but not kept
    return {(uint16_t)(end - stream.token.length)};
}

const char* stream_name_at(TokenStream& stream, NamePlace place, char (&room)[MAX_NAME_LENGTH + 1]) {
    SourceBuffer& source = stream.source;
    const Cursor here = source.cursor;
    source.cursor = Cursor{place.start, 0, 0, 0};
    Token scanned;
    scan_token(source, scanned);
    memcpy(room, scanned.text, (size_t)scanned.length + 1);
    source.cursor = here;
    return room;
}

unsigned stream_token_start(TokenStream& stream) {
    SourceBuffer& source = stream.source;
    const Cursor here = source.cursor;
    unsigned start = 0;
    source.cursor = Cursor{};
    Token scanned;
    while (source.cursor.position < here.position) {
        unsigned from = source.cursor.position;
        if (stream_scan_into(stream, scanned) == TOK_ERROR || source.cursor.position <= from) break;
        start = from;
    }
    source.cursor = here;
    while (start < source.length && (source.text[start] == ' ' || source.text[start] == '\t')) start++;
    return start;
}

}  // namespace quern
