#include "lex/token_stream.h"

#include <cstring>

// In replay builds a pass is mostly a jump to where it ended before, and
// kept out of line so the statements that take one keep short common
// paths; without replay a pass is a scan loop, left to the compiler.
#if QUERN_REPLAY
#define PASS_OUT_OF_LINE [[gnu::noinline]]
#else
#define PASS_OUT_OF_LINE
#endif

namespace quern {

namespace {

#if QUERN_REPLAY

// Keeps what a scan from `start` found, while the table has room. A scan
// that found a lexical error is never kept, so the error comes again.
void record(TokenStream& stream, Token& token, unsigned start, TokenType type) {
    token.stream_index = 0;
    ReplayTable& replay = stream.replay;
    if (type == TOK_ERROR || replay.count == QUERN_REPLAY_TOKENS) return;
    ReplayEntry& entry = replay.entries[replay.count];
    entry.after = stream.source.cursor;
    entry.type = (uint8_t)type;
    entry.block_end = 0;
    entry.line_end = 0;
    replay.forms.form_at[replay.count] = 0;
    entry.payload = ReplayPayload::NONE;
    if (type == TOK_NUMBER) {
        entry.payload = ReplayPayload::NUMBER;
        entry.number = token.number;
    } else if (type == TOK_IDENTIFIER || type == TOK_BUILTIN || type == TOK_STRING) {
        entry.length = token.length;
        entry.builtin = token.builtin;
        if (type != TOK_STRING && token.length < REPLAY_SHORT_NAME) {
            entry.payload = ReplayPayload::SHORT_NAME;
            memset(entry.short_name, 0, sizeof entry.short_name);
            memcpy(entry.short_name, token.text, token.length);
        } else {
            unsigned first = start;
            while (stream.source.text[first] == ' ' || stream.source.text[first] == '\t') first++;
            if (type == TOK_STRING) first++;  // past the opening quote
            entry.payload = type == TOK_STRING ? ReplayPayload::STRING : ReplayPayload::LONG_NAME;
            entry.chars_start = (uint16_t)first;
        }
    }
    token.stream_index = (ReplayIndex)++replay.count;
    replay.entry_at[start] = token.stream_index;
}

// Where a pass of the given kind from the current token ended before, or 0.
// A pass that ran whole, with no error, notes where it ended for the token
// it started from; the next pass from there jumps.
uint16_t& pass_end(TokenStream& stream, ReplayIndex from, bool to_block_end) {
    ReplayEntry& entry = replay_entry(stream.replay, from);
    return to_block_end ? entry.block_end : entry.line_end;
}

bool jump_if_known(TokenStream& stream, ReplayIndex from, bool to_block_end) {
    if (from == 0) return false;
    ReplayIndex end = pass_end(stream, from, to_block_end);
    if (end == 0) return false;
    replay_detail::replay_token(stream, stream.token, end);
    return true;
}

void note_pass_end(TokenStream& stream, ReplayIndex from, bool to_block_end) {
    if (from != 0) pass_end(stream, from, to_block_end) = stream.token.stream_index;
}

#else

bool jump_if_known(TokenStream&, uint16_t, bool) { return false; }
void note_pass_end(TokenStream&, uint16_t, bool) {}

#endif

}  // namespace

#if QUERN_REPLAY

void replay_detail::replay_characters(const TokenStream& stream, Token& token, const ReplayEntry& recorded) {
    const char* from = stream.source.text + recorded.chars_start;
    const unsigned length = recorded.length;
    token.length = recorded.length;
    if (recorded.payload == ReplayPayload::STRING) {
        memcpy(token.text, from, length);
    } else {  // a long name, upper-cased again
        for (unsigned i = 0; i < length; i++) token.text[i] = name_chars.stored[(unsigned char)from[i]];
        token.builtin = recorded.builtin;
    }
    token.text[length] = '\0';
}

TokenType replay_detail::scan_and_record(TokenStream& stream, Token& token) {
    const unsigned start = stream.source.cursor.position;
    TokenType type = scan_token(stream.source, token);
    record(stream, token, start, type);
    return type;
}

#endif

void stream_reset(TokenStream& stream, unsigned length, int32_t tag) {
    SourceBuffer& source = stream.source;
    source.length = (uint16_t)length;
    source.text[length] = '\0';
    source.cursor = Cursor{};
#if QUERN_REPLAY
    // Entries are keyed at the places scans start from, which lie at or
    // before the text's end: only those are cleared, so the cost follows
    // the new text, not the table or the text that was there before.
    memset(stream.replay.entry_at, 0, ((size_t)length + 1) * sizeof stream.replay.entry_at[0]);
    stream.replay.count = 0;
    stream.replay.forms.used = 0;
    stream.text_tag = tag;
#else
    (void)tag;
#endif
}

bool stream_restart_held_text(TokenStream& stream, int32_t tag) {
#if QUERN_REPLAY
    if (tag == 0 || stream.text_tag != tag) return false;
    stream.source.cursor = Cursor{};
    return true;
#else
    (void)stream;
    (void)tag;
    return false;
#endif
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

PASS_OUT_OF_LINE TokenType stream_skip_to_block_end(TokenStream& stream) {
    const uint16_t from = stream.token.stream_index;
    if (jump_if_known(stream, from, true)) return TOK_END;
    int depth = 1;
    for (TokenType type = stream.token.type;; type = stream_advance(stream)) {
        if (type == TOK_END_OF_TEXT || type == TOK_ERROR) return type;
        if (type == TOK_DO || type == TOK_SELECT) {
            depth++;
        } else if (type == TOK_END && --depth == 0) {
            note_pass_end(stream, from, true);
            return type;
        }
    }
}

PASS_OUT_OF_LINE TokenType stream_skip_to_line_end(TokenStream& stream) {
    TokenType type = stream.token.type;
    while (!ends_line(type) && type != TOK_ERROR) type = stream_advance(stream);
    return type;
}

PASS_OUT_OF_LINE TokenType stream_skip_past_line_end(TokenStream& stream) {
    const uint16_t from = stream.token.stream_index;
    if (jump_if_known(stream, from, false)) return stream.token.type;
    TokenType type = stream_skip_to_line_end(stream);
    if (type == TOK_END_OF_LINE) type = stream_advance(stream);
    if (type != TOK_ERROR) note_pass_end(stream, from, false);
    return type;
}

PASS_OUT_OF_LINE TokenType stream_skip_to_text_end(TokenStream& stream) {
    TokenType type = stream.token.type;
    while (type != TOK_END_OF_TEXT && type != TOK_ERROR) type = stream_advance(stream);
    return type;
}

NamePlace stream_name_place(const TokenStream& stream) {
    const SourceBuffer& source = stream.source;
    unsigned end = source.cursor.position;
    if (end > 0 && source.text[end - 1] == '.') end--;  // a trailing dot is passed but not kept
    return {(uint16_t)(end - stream.token.length), stream.token.stream_index};
}

const char* stream_name_at(TokenStream& stream, NamePlace place, char (&room)[MAX_NAME_LENGTH + 1]) {
#if QUERN_REPLAY
    // A short name is kept whole, terminated, in its entry.
    if (place.stream_index) {
        const ReplayEntry& entry = replay_entry(stream.replay, place.stream_index);
        if (entry.payload == ReplayPayload::SHORT_NAME) return entry.short_name;
    }
#endif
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
