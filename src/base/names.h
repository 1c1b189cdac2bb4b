// Names in the language (variables, procedures, keywords, built-ins, loop
// names) are upper-cased ASCII compared exactly, byte for byte. Small loops
// of our own keep the C library's locale-aware routines and its large
// string comparison out of small targets' images.
#pragma once

namespace quern {

// The main program's name, by which scripts may also call it.
constexpr char MAIN_PROCEDURE_NAME[] = "MAIN";

inline bool is_ascii_letter(unsigned char c) { return (unsigned)((c | 32) - 'a') < 26; }
inline bool is_ascii_digit(unsigned char c) { return (unsigned)(c - '0') < 10; }
inline char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 32) : c; }

inline bool same_name(const char* a, const char* b) {
    while (*a == *b) {
        if (*a == '\0') return true;
        a++;
        b++;
    }
    return false;
}

}  // namespace quern
