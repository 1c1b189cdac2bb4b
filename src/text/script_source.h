// The run's own view of its script: the host's reader, which only reads
// bytes at an offset, and what the core keeps of its own around it (where
// it reads next, the block it read last, where the script ends). Every pass
// over the script (the label scan, a procedure's load, the search for an
// error's place) reads it here a line at a time, held to the contract in
// quern.h.
#pragma once

#include <cstdint>

#include "base/config.h"
#include "quern.hpp"

namespace quern {

// Whether the host's stop request is set (null: never). The flag is one
// word that the host stores atomically, from another thread or a signal
// or interrupt handler; a relaxed load sees it at the next look.
inline bool stop_flag_set(const quern_stop_flag& flag) {
#if defined(__GNUC__) || defined(__clang__)
    return __atomic_load_n(&flag.requested, __ATOMIC_RELAXED) != 0;
#else
    return flag.requested != 0;
#endif
}
inline bool stop_requested(const quern_stop_flag* flag) { return flag && stop_flag_set(*flag); }

// The message of a reader that broke its contract or could not read.
inline constexpr char SCRIPT_READ_ERROR[] = "SCRIPT READ ERROR";

// What a line read gives besides a length: the end of the script, a script
// whose offsets would pass 2^31 - 1, a reader that failed or broke its
// contract.
constexpr int32_t LINE_END_OF_SCRIPT = -1;
constexpr int32_t LINE_TOO_LARGE = -2;
constexpr int32_t LINE_READ_ERROR = -3;
constexpr int32_t LINE_STOPPED = -4;  // the host's stop request came during a long pass

// Past this offset every block read looks at the host's stop request, so a
// pass over a script that seems to have no end (a reader that never says
// so) can be stopped; the passes over a script of ordinary size never look.
constexpr int32_t STOP_CHECKS_FROM = 64 * 1024;


struct ScriptSource {
    Reader reader;
    const quern_stop_flag* stop_request;  // null: none
    int32_t offset;        // of the next byte a line read gives
    int32_t end;           // where the script ends, once a read has found it; -1 before
    int32_t block_offset;  // the script offset of block[0]
    int32_t block_length;  // bytes held in the block (0: none)
    char block[SCRIPT_BLOCK_SIZE];
};

// Starts a source over the reader, at offset 0, nothing read yet.
void source_open(ScriptSource& source, const Reader& reader, const quern_stop_flag* stop_request);

// Reads one line piece into the buffer: at most size - 1 bytes, up to and
// including a line feed, terminated after them (a CR LF at its end becomes
// LF). Returns its length, from 1 to size - 1, or LINE_END_OF_SCRIPT,
// LINE_TOO_LARGE, LINE_READ_ERROR or LINE_STOPPED. A reader that gives nothing before the
// end an earlier read found, more bytes than asked, or a failure, is a
// LINE_READ_ERROR.
int32_t source_read_line(ScriptSource& source, char* buffer, int32_t size);

// The message of a failed line read: "SCRIPT READ ERROR", "SCRIPT TOO
// LARGE" or "STOPPED BY HOST".
inline const char* read_failure_message(int32_t failure) {
    if (failure == LINE_TOO_LARGE) return "SCRIPT TOO LARGE";
    if (failure == LINE_STOPPED) return "STOPPED BY HOST";
    return SCRIPT_READ_ERROR;
}

// Where the next line read starts, and a move there (0 or more).
inline int32_t source_tell(const ScriptSource& source) { return source.offset; }
inline void source_seek(ScriptSource& source, int32_t offset) { source.offset = offset; }

}  // namespace quern
