// What every package host checks with: a case that does not hold is
// printed and counted, and a console that appends to a string.
#pragma once

#include <cstdio>
#include <string>

namespace host_checks {

inline int failures = 0;

inline void expect(bool holds, const char* what, const std::string& detail = "") {
    if (holds) return;
    std::printf("FAILED: %s\n%s\n", what, detail.c_str());
    failures++;
}

// A console write into the std::string at `context`.
inline bool append(void* context, const char* text, size_t length) {
    static_cast<std::string*>(context)->append(text, length);
    return true;
}

}  // namespace host_checks
