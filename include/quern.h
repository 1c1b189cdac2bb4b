// quern: an interpreter for a small numbers-only REXX dialect.
//
// The whole embedding interface. A host fills a Config (where the script's
// lines come from, where output goes and input comes from, how far a run may
// go) and calls run(). Each run lives in one record allocated when it
// starts and released when it ends; nothing is shared between runs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quern {

// Where a script's text comes from, a line at a time. read_line stores one
// line (at most size - 1 bytes, up to and including a line feed; a CR LF at
// its end becomes LF) and returns its length, -1 at the end of the script,
// or READ_TOO_LARGE when the line would carry the offset past 2^31 - 1.
// tell gives the byte offset of the next byte read_line returns; seek goes
// to such an offset (false when it cannot).
struct Reader {
    int32_t (*read_line)(void* context, char* buffer, int32_t size);
    int32_t (*tell)(void* context);
    bool (*seek)(void* context, int32_t offset);
    void* context;
};

constexpr int32_t READ_TOO_LARGE = -2;

// Where everything a run writes goes (SAY lines, error reports), and where
// PULL reads from. read_char returns the next input byte, or -1 at the end
// of input. A null function is allowed: no output, nothing to flush, no input.
struct Console {
    void (*write)(void* context, const char* text, size_t length);
    void (*flush)(void* context);
    int (*read_char)(void* context);
    void* context;
};

struct Config {
    Reader reader;
    Console console;
    // Statements and loop passes the run may take; past them it ends with
    // "REXX ERROR: STEP BUDGET EXHAUSTED". 0 means no bound.
    uint64_t step_budget;
    // The host's own pointer, handed back to its callbacks.
    void* user;
};

// run's result after an error was reported during the run (status 1 for
// the console program).
constexpr int32_t RUN_FAILED = -1000;
// run's result when the run could not start: the script cannot be opened,
// its labels or its main program are faulty, its first token is bad, or
// the record cannot be allocated. The reason went to the console.
constexpr int32_t RUN_NOT_STARTED = -1;

// Runs the script the config's reader serves. Returns 0 after a normal end,
// the EXIT status, RUN_FAILED or RUN_NOT_STARTED; every report went to the
// console, which is flushed before run returns.
int32_t run(const Config& config);

#ifndef QUERN_NO_STDIO
// The same for the script in a file (the config's reader is not used). A
// path that is missing, not a regular file or cannot be opened is a run that
// cannot start. Not built for firmware without the standard streams.
int32_t run_file(const char* path, const Config& config);
#endif

// A script held in memory (a byte array in flash, say): point a Reader at
// `size` bytes through a MemoryScript, which must outlive every run that
// uses the reader.
struct MemoryScript {
    const char* bytes;
    int32_t size;
    int32_t offset;  // of the next byte read_line returns
};

Reader memory_reader(MemoryScript& script, const char* bytes, int32_t size);

}  // namespace quern
