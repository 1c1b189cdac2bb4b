#include "lex/reserved_names.h"

#include <cstdint>

#include "library/builtins.h"

namespace quern {

namespace {

struct ReservedName {
    const char* text;
    TokenType type;  // a keyword's kind, or TOK_BUILTIN
};

// The keywords, then the built-in function names in the built-in table's
// order. No name is in both lists.
#define QUERN_RESERVED_BUILTIN(name, handler) {#name, TOK_BUILTIN},
constexpr ReservedName reserved_names[] = {
    {"DO", TOK_DO},
    {"END", TOK_END},
    {"WHILE", TOK_WHILE},
    {"UNTIL", TOK_UNTIL},
    {"FOREVER", TOK_FOREVER},
    {"TO", TOK_TO},
    {"BY", TOK_BY},
    {"FOR", TOK_FOR},
    {"IF", TOK_IF},
    {"ELSE", TOK_ELSE},
    {"EXIT", TOK_EXIT},
    {"THEN", TOK_THEN},
    {"LEAVE", TOK_LEAVE},
    {"ITERATE", TOK_ITERATE},
    {"NOP", TOK_NOP},
    {"NUMERIC", TOK_NUMERIC},
    {"DIGITS", TOK_DIGITS},
    {"FORM", TOK_FORM},
    {"ENGINEERING", TOK_ENGINEERING},
    {"SCIENTIFIC", TOK_SCIENTIFIC},
    {"SAY", TOK_SAY},
    {"SELECT", TOK_SELECT},
    {"WHEN", TOK_WHEN},
    {"OTHERWISE", TOK_OTHERWISE},
    {"RETURN", TOK_RETURN},
    {"ARG", TOK_ARG},
    {"PROCEDURE", TOK_PROCEDURE},
    {"EXPOSE", TOK_EXPOSE},
    {"PULL", TOK_PULL},

    QUERN_BUILTIN_FUNCTIONS(QUERN_RESERVED_BUILTIN)
};
#undef QUERN_RESERVED_BUILTIN

constexpr int RESERVED_COUNT = sizeof reserved_names / sizeof reserved_names[0];
constexpr int KEYWORD_COUNT = RESERVED_COUNT - BUILTIN_COUNT;
constexpr size_t SHORTEST_RESERVED = 2;   // DO, PI
constexpr size_t LONGEST_RESERVED = 11;   // ENGINEERING
constexpr unsigned SLOT_COUNT = 256;
constexpr uint8_t EMPTY_SLOT = 0xFF;

constexpr size_t constexpr_length(const char* text) {
    size_t length = 0;
    while (text[length]) length++;
    return length;
}

// Every name the lexer scans is looked up here, so the lookup is one probe:
// a hash of the length and three characters that no two reserved names
// share (checked when the table is built at compile time), then one compare.
constexpr unsigned name_slot(const char* text, size_t length) {
    return ((unsigned char)text[0] + 25u * (unsigned char)text[length - 1] + 61u * (unsigned char)text[length - 2] +
            7u * (unsigned)length) &
           (SLOT_COUNT - 1);
}

struct SlotTable {
    uint8_t row[SLOT_COUNT];  // index into reserved_names, or EMPTY_SLOT
    uint8_t length[RESERVED_COUNT];
    bool collision_free;
};

constexpr SlotTable build_slot_table() {
    SlotTable table{};
    table.collision_free = true;
    for (unsigned slot = 0; slot < SLOT_COUNT; slot++) table.row[slot] = EMPTY_SLOT;
    for (int i = 0; i < RESERVED_COUNT; i++) {
        size_t length = constexpr_length(reserved_names[i].text);
        table.length[i] = (uint8_t)length;
        if (length < SHORTEST_RESERVED || length > LONGEST_RESERVED) table.collision_free = false;
        unsigned slot = name_slot(reserved_names[i].text, length);
        if (table.row[slot] != EMPTY_SLOT) table.collision_free = false;
        table.row[slot] = (uint8_t)i;
    }
    return table;
}

constexpr SlotTable slot_table = build_slot_table();
static_assert(slot_table.collision_free, "two reserved names share a hash slot: change the hash constants");

}  // namespace

namespace {

// The row of the reserved name `text` (upper case, terminated, `length`
// characters), or EMPTY_SLOT.
inline uint8_t reserved_row(const char* text, size_t length) {
    if (length < SHORTEST_RESERVED || length > LONGEST_RESERVED) return EMPTY_SLOT;
    uint8_t row = slot_table.row[name_slot(text, length)];
    if (row == EMPTY_SLOT || slot_table.length[row] != length) return EMPTY_SLOT;
    // The lengths agree: the characters alone decide (at most 11).
    const char* reserved = reserved_names[row].text;
    for (size_t i = 0; i < length; i++)
        if (reserved[i] != text[i]) return EMPTY_SLOT;
    return row;
}

}  // namespace

TokenType classify_name(Token& token) {
    uint8_t row = reserved_row(token.text, token.length);
    if (row == EMPTY_SLOT) return token.type = TOK_IDENTIFIER;
    // The built-ins follow the keywords in the built-in table's order.
    token.builtin = (uint8_t)(row - KEYWORD_COUNT);
    return token.type = reserved_names[row].type;
}

bool is_reserved_name(const char* name) {
    size_t length = 0;
    while (name[length]) length++;
    return reserved_row(name, length) != EMPTY_SLOT;
}

}  // namespace quern
