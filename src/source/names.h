// Comparing names (variables, procedures, built-ins, loop names). Names are
// short and compared exactly, byte for byte; a small loop of our own also
// keeps the C library's large string comparison out of small targets.
#pragma once

namespace quern {

inline bool same_name(const char* a, const char* b) {
    while (*a == *b) {
        if (*a == '\0') return true;
        a++;
        b++;
    }
    return false;
}

}  // namespace quern
