// Turns the characters at a buffer's cursor into one token at a time. There
// is no token list: each frame holds one current token, and loops go back
// by moving the cursor.
//
// The lexer never stops a run. A lexical error comes back as a TOK_ERROR
// token carrying its message, with the cursor on the offending character;
// the caller reports it (with the position and the character) at once.
#pragma once

#include <cstring>

#include "lex/name_chars.h"
#include "lex/source_buffer.h"
#include "lex/token.h"

namespace quern {

#if QUERN_REPLAY

// A place of the text scanned for the first time: the scan is kept in the
// text's replay table (while it has room).
TokenType scan_and_record(SourceBuffer& buffer, Token& token);

// Gives back the token recorded in entry `entry`, and the cursor behind it. Only names and strings have characters that readers of
// the token use: short names come whole from the entry, longer ones are
// upper-cased again from the text.
inline TokenType replay_token(SourceBuffer& buffer, Token& token, ReplayRef entry) {
    const ReplayEntry& recorded = replay_entry(buffer.replay, entry);
    const TokenType type = (TokenType)recorded.type;
    // A scan that found an error is never recorded: callers' error checks
    // fall away on this path.
    if (type == TOK_ERROR) __builtin_unreachable();
    token.type = type;
    token.entry = entry;
    buffer.cursor = recorded.after;
    // Operators, line ends and keywords, the commonest, carry nothing.
    if (recorded.payload == ReplayPayload::NONE) return type;
    switch (recorded.payload) {
        case ReplayPayload::NUMBER:
            token.number = recorded.number;
            break;
        case ReplayPayload::SHORT_NAME:
            memcpy(token.text, recorded.short_name, REPLAY_SHORT_NAME);
            break;
        case ReplayPayload::LONG_NAME: {
            const unsigned char* from = (const unsigned char*)buffer.text + recorded.chars.start;
            const unsigned length = recorded.chars.length;
            for (unsigned i = 0; i < length; i++) token.text[i] = name_chars.stored[from[i]];
            token.text[length] = '\0';
            break;
        }
        default:  // STRING
            memcpy(token.text, buffer.text + recorded.chars.start, recorded.chars.length);
            token.text[recorded.chars.length] = '\0';
            break;
    }
    return type;
}

#endif

// Scans one token at the cursor into `token`, moves the cursor past it and
// returns its kind. At the end of the text it yields TOK_END_OF_TEXT and
// the cursor stays. With replay, a place scanned before gives back what its
// first scan found.
#if QUERN_REPLAY
inline TokenType scan_token(SourceBuffer& buffer, Token& token) {
    if (ReplayRef entry = buffer.replay.entry_at[buffer.cursor.position]) [[likely]]
        return replay_token(buffer, token, entry);
    return scan_and_record(buffer, token);
}
#else
TokenType scan_token(SourceBuffer& buffer, Token& token);
#endif

// The same scan for passing over code that is not run: every token is
// scanned whole, with the same lexical errors at the same places, but of
// the names only DO, SELECT and END are told apart; every other name comes
// out as TOK_IDENTIFIER, with no lookup of the reserved names. With replay
// it is the scan above: a recorded name carries its full kind, which the
// passes over code ignore.
#if QUERN_REPLAY
inline TokenType skim_token(SourceBuffer& buffer, Token& token) { return scan_token(buffer, token); }
#else
TokenType skim_token(SourceBuffer& buffer, Token& token);
#endif

// Skip targets. A pass over code that is not run (to the END that closes a
// block, or to the first token after a line end) goes the same way every
// time it starts from the same token. Builds with replay remember where a
// whole pass ended, for the token it started from and its kind, and the
// next pass from there jumps; without replay nothing is known and every
// pass is skimmed.
enum class SkipKind : uint8_t { TO_BLOCK_END, PAST_LINE_END };

#if QUERN_REPLAY
// The token's replay entry, 0 when it has none.
inline uint16_t replay_entry_of(const Token& token) { return token.entry; }
// The interpreter's hint kept in the token's entry (which must exist).
inline uint16_t& replay_hint(SourceBuffer& buffer, uint16_t entry) { return replay_entry(buffer.replay, entry).hint; }
// Where a pass of this kind from the token with entry `from` ended: the
// entry of the token then current, 0 while unknown.
uint16_t known_skip_end(const SourceBuffer& buffer, uint16_t from, SkipKind kind);
void note_skip_end(SourceBuffer& buffer, uint16_t from, SkipKind kind, uint16_t end);
// Makes the token recorded in entry `end` current, the cursor behind it.
void jump_to_skip_end(SourceBuffer& buffer, Token& token, uint16_t end);
#else
inline uint16_t replay_entry_of(const Token&) { return 0; }
inline uint16_t known_skip_end(const SourceBuffer&, uint16_t, SkipKind) { return 0; }
inline void note_skip_end(SourceBuffer&, uint16_t, SkipKind, uint16_t) {}
inline void jump_to_skip_end(SourceBuffer&, Token&, uint16_t) {}
#endif

}  // namespace quern
