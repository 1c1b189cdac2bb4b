// The token stream of one text: the text, the cursor that reads it and the
// current token, and everything that moves them. The interpreter reads a
// frame's code only through this interface.
//
// Builds with QUERN_REPLAY also keep the text's replay table here (see
// replay.h): the first scan at each place is recorded, later scans there
// give back what it found, and a pass over code that is not run jumps to
// where the same pass ended before. Nothing of it shows through this
// interface; both builds give the same tokens, the same errors at the same
// places and the same cursor.
#pragma once

#include <cstdint>

#include "base/config.h"
#include "lex/lexer.h"
#include "lex/source_buffer.h"
#include "lex/token.h"
#if QUERN_REPLAY
#include <cstddef>
#include <cstring>

#include "lex/name_chars.h"
#include "lex/replay.h"
#endif

namespace quern {

// Whether this build keeps replay tables (the record's size depends on it).
constexpr bool STREAM_REPLAYS = QUERN_REPLAY != 0;

struct TokenStream {
    SourceBuffer source;  // the text and the cursor
    Token token;          // the current token
#if QUERN_REPLAY
    // Which text the stream holds, as its loader named it (0: none): a
    // text asked for again is kept with what replay learned of it.
    int32_t text_tag;
    ReplayTable replay;  // belongs to the text: emptied with it
#endif
};

// ---- The text ---------------------------------------------------------------

// The buffer a new text is written into, before stream_reset.
inline char* stream_text_buffer(TokenStream& stream) { return stream.source.text; }

// Takes the `length` bytes now in the text buffer as the stream's text,
// with the cursor at its start; `tag` names the text (0 for none). Whatever
// the stream knew of an earlier text is forgotten.
void stream_reset(TokenStream& stream, unsigned length, int32_t tag);

// When the stream keeps texts between uses and holds the text named `tag`
// (not 0), puts the cursor back at its start and returns true; otherwise
// returns false and the caller loads the text. Builds without replay never
// keep a text: the script is read again at every call.
bool stream_restart_held_text(TokenStream& stream, int32_t tag);

inline const Cursor& stream_cursor(const TokenStream& stream) { return stream.source.cursor; }
inline unsigned stream_length(const TokenStream& stream) { return stream.source.length; }

// The byte at the cursor, 0 at the end (a lexical error's offending character).
inline unsigned char stream_char_at_cursor(const TokenStream& stream) { return char_after_cursor(stream.source, 0); }

// ---- Moving along -----------------------------------------------------------

#if QUERN_REPLAY
namespace replay_detail {

// Copies a long name's or a string's characters, which the entry keeps
// only as a place in the text, into the token. Kept out of line: the
// common tokens need nothing of it.
void replay_characters(const TokenStream& stream, Token& token, const ReplayEntry& recorded);

// Gives back the token recorded in entry `index`, and the cursor behind it.
inline TokenType replay_token(TokenStream& stream, Token& token, ReplayIndex index) {
    const ReplayEntry& recorded = replay_entry(stream.replay, index);
    const TokenType type = (TokenType)recorded.type;
    // A scan that found an error is never recorded: callers' error checks
    // fall away on this path.
    if (type == TOK_ERROR) __builtin_unreachable();
    token.type = type;
    token.stream_index = index;
    stream.source.cursor = recorded.after;
    // Operators, line ends and keywords, the commonest, carry nothing.
    if (recorded.payload == ReplayPayload::NONE) return type;
    if (recorded.payload == ReplayPayload::NUMBER) {
        token.number = recorded.number;
    } else if (recorded.payload == ReplayPayload::SHORT_NAME) {
        memcpy(token.text, recorded.short_name, REPLAY_SHORT_NAME);
        // The length and the built-in row stand side by side in both: one copy.
        static_assert(offsetof(Token, builtin) == offsetof(Token, length) + 1);
        static_assert(offsetof(ReplayEntry, builtin) == offsetof(ReplayEntry, length) + 1);
        memcpy(&token.length, &recorded.length, 2);
    } else {
        replay_characters(stream, token, recorded);
    }
    return type;
}

// A place of the text scanned for the first time: the scan is kept in the
// table (while it has room).
TokenType scan_and_record(TokenStream& stream, Token& token);

}  // namespace replay_detail
#endif

// Scans the next token into `token` (the current token, or one looked at
// ahead) and moves the cursor past it.
inline TokenType stream_scan_into(TokenStream& stream, Token& token) {
#if QUERN_REPLAY
    if (ReplayIndex index = stream.replay.entry_at[stream.source.cursor.position]) [[likely]]
        return replay_detail::replay_token(stream, token, index);
    return replay_detail::scan_and_record(stream, token);
#else
    return scan_token(stream.source, token);
#endif
}

// Makes the next token current and returns its kind: TOK_ERROR for a
// lexical error, with the message in the token and the cursor on the
// offending character.
inline TokenType stream_advance(TokenStream& stream) { return stream_scan_into(stream, stream.token); }

// The kind of the token after the current one, which stays current with
// the cursor behind it. On a lexical error returns TOK_ERROR with the
// message in *error and the cursor left on the offending character.
TokenType stream_peek_kind(TokenStream& stream, const char** error);

// The first character at or after the cursor that is not a blank or a tab,
// 0 at the end. It tells which token comes next when its first character
// alone decides (a "(" is always a left parenthesis), without a scan.
inline unsigned char stream_next_char(const TokenStream& stream) { return next_visible_char(stream.source); }

// A place to come back to: the cursor behind the current token. Going back
// with stream_rewind and advancing scans the same tokens again.
using StreamMark = Cursor;
inline StreamMark stream_mark(const TokenStream& stream) { return stream.source.cursor; }
inline void stream_rewind(TokenStream& stream, const StreamMark& mark) { stream.source.cursor = mark; }

// ---- Passing over code that is not run --------------------------------------
// Each pass scans every token it passes, with the lexical errors a run
// would meet, and returns the kind of the token it stops on: TOK_ERROR
// stops it as stream_advance does.

// From the current token to the END that closes the block it stands in
// (only DO and SELECT open blocks), which becomes current; TOK_END_OF_TEXT
// when the text ends first.
TokenType stream_skip_to_block_end(TokenStream& stream);

// From the current token to the end of its line: the line end (or the end
// of the text) becomes current. A current token that ends the line stays.
TokenType stream_skip_to_line_end(TokenStream& stream);

// The same, then past the line end: the token after it (or the end of the
// text) becomes current.
TokenType stream_skip_past_line_end(TokenStream& stream);

// From the current token to the end of the text.
TokenType stream_skip_to_text_end(TokenStream& stream);

// ---- Per-token notes and names ------------------------------------------------

// Where a reader of the stream may keep a note of its own for each token
// (the interpreter keeps the variable row it found for a name):
// stream_token_slot gives the current token's slot, from 1, or 0 when the
// stream cannot tell this token from others, and then no note is kept.
// Without replay it is always 0 and a TokenNotes takes no room.
#if QUERN_REPLAY
inline unsigned stream_token_slot(const TokenStream& stream) { return stream.token.stream_index; }
template <typename Note>
struct TokenNotes {
    Note of[QUERN_REPLAY_TOKENS];
    Note& operator[](unsigned slot) { return *(of + slot - 1); }  // the one taken off folds into the address
};
#else
inline unsigned stream_token_slot(const TokenStream&) { return 0; }
template <typename Note>
struct TokenNotes {
    Note& operator[](unsigned) { __builtin_unreachable(); }
};
#endif

// ---- Compiled forms ------------------------------------------------------------
// A reader may compile what begins at a token (the evaluator compiles
// conditions) and keep the form with the text, where it lives and dies with
// what the stream knows of the text. Only builds with replay keep forms:
// without it stream_form_slot is always null and nothing else is called.

// A form slot's mark for "no form here".
constexpr uint16_t NO_FORM = 0xFFFF;

#if QUERN_REPLAY
// The current token's form slot: 0 while no form was tried there, NO_FORM
// when there is none, else where the form stands (plus one). Null when the
// stream cannot tell this token from others.
inline uint16_t* stream_form_slot(TokenStream& stream) {
    const unsigned index = stream.token.stream_index;
    return index ? stream.replay.forms.form_at + index - 1 : nullptr;
}
// Takes `bytes` of room (rounded up to 8) for a form; returns where it
// stands (plus one), or NO_FORM when the text's room is spent.
inline uint16_t stream_take_form_room(TokenStream& stream, unsigned bytes) {
    ReplayForms& forms = stream.replay.forms;
    bytes = (bytes + 7u) & ~7u;
    if (bytes > (unsigned)QUERN_REPLAY_FORM_BYTES - forms.used) return NO_FORM;
    const uint16_t where = (uint16_t)(forms.used + 1);
    forms.used = (uint16_t)(forms.used + bytes);
    return where;
}
inline void* stream_form(TokenStream& stream, uint16_t where) { return stream.replay.forms.bytes + where - 1; }
// Makes the token of `slot` current, the cursor behind it, as if the scans
// had led there.
inline void stream_go_to_token(TokenStream& stream, unsigned slot) {
    replay_detail::replay_token(stream, stream.token, (ReplayIndex)slot);
}
#else
inline uint16_t* stream_form_slot(TokenStream&) { return nullptr; }
inline uint16_t stream_take_form_room(TokenStream&, unsigned) { __builtin_unreachable(); }
inline void* stream_form(TokenStream&, uint16_t) { __builtin_unreachable(); }
inline void stream_go_to_token(TokenStream&, unsigned) { __builtin_unreachable(); }
#endif

// Where the current token (a name) stands, kept by a call while its
// arguments are read instead of a copy of the name: its first character in
// the text, and the token's own note (stream_index) when it has one.
struct NamePlace {
    uint16_t start;
    uint16_t stream_index;
};
NamePlace stream_name_place(const TokenStream& stream);

// The name at `place`, as the lexer gave it (upper-cased, a trailing dot
// dropped), terminated: either straight from what the stream keeps of the
// token, or scanned again into `room`.
const char* stream_name_at(TokenStream& stream, NamePlace place, char (&room)[MAX_NAME_LENGTH + 1]);

// Where the current token begins in the text: the same scans from the
// text's start end where it does, the last of them beginning on it.
unsigned stream_token_start(TokenStream& stream);

}  // namespace quern
