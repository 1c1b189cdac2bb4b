// What a character is inside a name: 0 when it ends the name, else the
// character as the name stores it (letters upper-cased; digits, "_" and
// "." as they are). One lookup both tests and converts.
#pragma once

namespace quern {

struct NameChars {
    char stored[256];
};

constexpr NameChars build_name_chars() {
    NameChars table{};
    for (int c = 'A'; c <= 'Z'; c++) {
        table.stored[c] = (char)c;
        table.stored[c + 32] = (char)c;
    }
    for (int c = '0'; c <= '9'; c++) table.stored[c] = (char)c;
    table.stored[(unsigned char)'_'] = '_';
    table.stored[(unsigned char)'.'] = '.';
    return table;
}

inline constexpr NameChars name_chars = build_name_chars();

}  // namespace quern
