#include "host/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quern {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// What is wrong: the text before the word the user gave, the word, the rest.
CommandLine wrong(CommandLine& line, const char* before, const char* word, const char* after) {
    line.request = Request::WRONG;
    snprintf(line.problem, sizeof line.problem, "%s%s%s", before, word, after);
    return line;
}

// A whole number of steps: digits only, within 64 bits.
bool parse_steps(const char* word, uint64_t* steps) {
    if (!is_digit(word[0])) return false;
    uint64_t value = 0;
    for (const char* at = word; *at; at++) {
        if (!is_digit(*at)) return false;
        uint64_t digit = (uint64_t)(*at - '0');
        if (value > (UINT64_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    *steps = value;
    return true;
}

}  // namespace

bool parse_number(const char* word, double* value) {
    const char* at = word;
    if (*at == '+' || *at == '-') at++;
    int digits = 0;
    while (is_digit(*at)) at++, digits++;
    if (*at == '.') {
        at++;
        while (is_digit(*at)) at++, digits++;
    }
    if (digits == 0) return false;
    if (*at == 'E' || *at == 'e') {
        at++;
        if (*at == '+' || *at == '-') at++;
        if (!is_digit(*at)) return false;
        while (is_digit(*at)) at++;
    }
    if (*at != '\0') return false;
    // The shape is checked above; strtod (in the C locale the program
    // keeps) gives the correctly rounded value.
    errno = 0;
    double result = strtod(word, nullptr);
    if (!std::isfinite(result)) return false;
    *value = result;
    return true;
}

CommandLine parse_command_line(int argc, const char* const* argv) {
    CommandLine line = {};
    line.request = Request::USAGE;
    int at = 1;
    for (; at < argc; at++) {
        const char* word = argv[at];
        if (word[0] != '-' || strcmp(word, "-") == 0) break;  // the script
        if (strcmp(word, "--") == 0) {
            at++;
            break;
        }
        if (strcmp(word, "--quiet") == 0) line.quiet = true;
        else if (strcmp(word, "--where") == 0) line.where = true;
        else if (strcmp(word, "--help") == 0) line.request = Request::HELP;
        else if (strcmp(word, "--version") == 0) line.request = Request::VERSION;
        else if (strcmp(word, "--steps") == 0 || strncmp(word, "--steps=", 8) == 0) {
            const char* count = word[7] == '=' ? word + 8 : (at + 1 < argc ? argv[++at] : nullptr);
            if (!count) return wrong(line, "option '", "--steps", "' needs a number of steps");
            if (!parse_steps(count, &line.step_budget))
                return wrong(line, "'", count, "' is not a number of steps (a whole number, 0 for no bound)");
        } else if (word[1] == '-') {
            return wrong(line, "unknown option '", word, "'");
        } else {
            // Single letters, alone or together: -q, -w, -qw.
            for (const char* letter = word + 1; *letter; letter++) {
                switch (*letter) {
                    case 'q': line.quiet = true; break;
                    case 'w': line.where = true; break;
                    case 'h': line.request = Request::HELP; break;
                    case 'v': line.request = Request::VERSION; break;
                    default: {
                        char option[3] = {'-', *letter, '\0'};
                        return wrong(line, "unknown option '", option, "'");
                    }
                }
            }
        }
    }
    // Help and the version are answered whatever else the line holds.
    if (line.request == Request::HELP || line.request == Request::VERSION) return line;
    if (at >= argc) return line;  // no script: USAGE
    line.script = argv[at++];
    for (; at < argc; at++) {
        if (line.arg_count == limits::MAX_CALL_ARGS) {
            char most[32];
            snprintf(most, sizeof most, "%d", limits::MAX_CALL_ARGS);
            return wrong(line, "too many arguments for the script (at most ", most, ")");
        }
        if (!parse_number(argv[at], &line.args[line.arg_count]))
            return wrong(line, "'", argv[at], "' is not a number (the script's arguments are numbers)");
        line.arg_count++;
    }
    line.request = Request::RUN;
    return line;
}

}  // namespace quern
