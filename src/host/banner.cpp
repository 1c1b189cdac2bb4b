#include "host/banner.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>


namespace quern {

namespace {

const char MONTHS[] = "JanFebMarAprMayJunJulAugSepOctNovDec";

#if defined(_WIN32)
#define QUERN_OS "Windows"
#elif defined(__linux__)
#define QUERN_OS "Linux"
#elif defined(__APPLE__)
#define QUERN_OS "macOS"
#else
#define QUERN_OS "Bare-metal"
#endif

#if UINTPTR_MAX > 0xFFFFFFFFu
#define QUERN_BITS "64-bit"
#elif UINTPTR_MAX > 0xFFFFu
#define QUERN_BITS "32-bit"
#else
#define QUERN_BITS "16-bit"
#endif

void write_text(const Console& console, const char* text) { console.write(console.context, text, strlen(text)); }

}  // namespace

void make_build_stamp(const char* build_date, char stamp[7]) {
    // The fallback goes in first, so every early return below leaves a complete, terminated stamp.
    strcpy(stamp, "000000");
    if (!build_date || strlen(build_date) < 3) return;
    char month_text[4] = {build_date[0], build_date[1], build_date[2], '\0'};
    const char* found = strstr(MONTHS, month_text);
    if (!found) return;
    // Each month takes three letters, so "Mar", found at offset 6, gives 6 / 3 + 1 = 3.
    unsigned month = (unsigned)(found - MONTHS) / 3 + 1;
    char* end;
    // strtol skips leading blanks, so a day padded to "Mar  5 2024" still reads as 5, and end then
    // points at the year.
    long day = strtol(build_date + 3, &end, 10);
    if (end == build_date + 3 || day < 1 || day > 31) return;
    const char* year_text = end;
    long year = strtol(year_text, &end, 10);
    if (end == year_text || year < 1900 || year > 9999) return;
    char text[32];
    // The range checks keep each part to two digits: "Mar  5 2024" gives "240305", and the 7 bytes
    // copied include the terminator.
    snprintf(text, sizeof text, "%02u%02u%02u", (unsigned)(year % 100), month, (unsigned)day);
    memcpy(stamp, text, 7);
}

const char* environment_name() {
    return QUERN_OS " " QUERN_BITS;
}

int current_year() {
    time_t now = time(nullptr);
    struct tm* local = localtime(&now);
    return local ? local->tm_year + 1900 : 2024;
}

void print_banner(const Console& console, int year) {
    char stamp[7];
    make_build_stamp(__DATE__, stamp);
    char text[256];
    snprintf(text, sizeof text,
             "\nQuern Version 1.0, build: %s\n"
             "Copyright (c) 2024-%d The Quern Authors.\n"
             "Free software: use, copy and embed it freely; it comes without warranty.\n\n"
             "Execution environment: %s\n\n",
             stamp, year, environment_name());
    write_text(console, text);
}

void print_usage(const Console& console) {
    write_text(console,
               "Usage:   quern.exe <filepath>\n"
               "Example: quern.exe d:\\program.rex\n\n");
}

void print_version(const Console& console) {
    char stamp[7];
    make_build_stamp(__DATE__, stamp);
    char text[128];
    snprintf(text, sizeof text, "Quern Version 1.0, build: %s\nExecution environment: %s\n", stamp,
             environment_name());
    write_text(console, text);
}

void print_help(const Console& console) {
    char text[1200];
    snprintf(text, sizeof text,
             "Usage: quern [OPTION]... SCRIPT [NUMBER]...\n"
               "Run the REXX script SCRIPT; the NUMBERs are its main program's arguments,\n"
               "which its ARG binds (at most %d). SCRIPT - reads the script from standard\n"
               "input (at most 1 MiB).\n"
               "\n"
               "Options:\n"
               "  -q, --quiet      do not print the banner\n"
               "  -w, --where      after an error's message, print where it stood:\n"
               "                   at FILE:LINE:COLUMN in PROCEDURE\n"
               "      --steps N    stop the run after N statements and loop passes\n"
               "                   (STEP BUDGET EXHAUSTED, status 1); 0 means no bound\n"
               "  -h, --help       print this help and end\n"
               "  -v, --version    print the version and end\n"
               "  --               end the options (a script whose name begins with -)\n"
               "\n"
               "Exit status: 0 after a normal end; EXIT's value (low 8 bits); 1 after an\n"
               "error or a wrong command line; 255 when the script cannot be started;\n"
               "130 or 143 when SIGINT or SIGTERM stopped the run.\n",
             limits::MAX_CALL_ARGS);
    write_text(console, text);
}

}  // namespace quern
