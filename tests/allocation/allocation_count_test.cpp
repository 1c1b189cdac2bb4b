// The memory promise: a run allocates the same number of heap blocks
// whatever the script does. The record (and the C library's stream for the
// script file) are the run's only allocations, so a script of long loops,
// deep calls and many output lines allocates exactly as often as a one-line
// script. malloc and its relatives are replaced here by counting wrappers
// around the C library's own allocator; the console goes to a fixed sink so
// output buffering cannot add allocations of its own. A session, likewise,
// allocates its record when it opens and nothing in its calls.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "quern.hpp"

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void __libc_free(void* block);
}

namespace {

bool counting = false;
long allocations = 0;

// The end of the output, enough to see the last line.
char output_tail[256];
size_t output_length = 0;

bool sink_write(void*, const char* text, size_t length) {
    for (size_t i = 0; i < length; i++) {
        if (output_length == sizeof output_tail - 1) {
            memmove(output_tail, output_tail + 128, output_length - 128);
            output_length -= 128;
        }
        output_tail[output_length++] = text[i];
    }
    output_tail[output_length] = '\0';
    return true;
}
bool sink_flush(void*) { return true; }
int sink_read(void*) { return -1; }

const quern::Console sink = {sink_write, sink_flush, sink_read, nullptr};

long count_run(const char* path, const char* expected_tail) {
    output_length = 0;
    output_tail[0] = '\0';
    quern::Config config = {};
    config.console = sink;
    allocations = 0;
    counting = true;
    quern::Outcome outcome = quern::run_file(path, config);
    counting = false;
    if (outcome != quern::Outcome::FINISHED && outcome != quern::Outcome::EXITED) {
        printf("FAIL: %s did not run cleanly (outcome %d, output ending \"%s\")\n", path, (int)outcome, output_tail);
        return -1;
    }
    size_t tail_length = strlen(expected_tail);
    if (output_length < tail_length || strcmp(output_tail + output_length - tail_length, expected_tail) != 0) {
        printf("FAIL: %s ended its output with \"%s\", expected \"%s\"\n", path, output_tail, expected_tail);
        return -1;
    }
    printf("%s: %ld allocation(s)\n", path, allocations);
    return allocations;
}

// A session allocates its record when it opens and nothing more, over
// many calls of procedures that loop, nest calls, write and fail.
const char SESSION_SCRIPT[] =
    "count = 0\n"
    "say 'open'\n"
    "tick: procedure expose count\n"
    "  arg n\n"
    "  do i = 1 to n\n"
    "    count = count + square(i)\n"
    "  end\n"
    "  say 'count' count\n"
    "  return count\n"
    "square: procedure\n"
    "  arg k\n"
    "  return k * k\n"
    "fail:\n"
    "  say 1 / 0\n";

bool count_session() {
    output_length = 0;
    output_tail[0] = '\0';
    quern::MemoryScript script;
    quern::Config config = {};
    config.reader = quern::memory_reader(script, SESSION_SCRIPT, (int32_t)(sizeof SESSION_SCRIPT - 1));
    config.console = sink;
    quern::Session session;
    allocations = 0;
    counting = true;
    quern::Outcome opened = quern::open_session(session, config).outcome;
    long at_opening = allocations;
    double total = 0;
    bool calls_ran = true;
    for (int i = 0; i < 2000; i++) {
        const double n = i % 10;
        quern::CallResult result = quern::session_call(session, i % 100 == 99 ? "fail" : "tick", &n, 1);
        quern::Outcome expected = i % 100 == 99 ? quern::Outcome::ERROR : quern::Outcome::FINISHED;
        if (result.outcome != expected) calls_ran = false;
        if (result.has_value) total = result.value;
    }
    long after_calls = allocations;
    quern::close_session(session);
    counting = false;
    if (opened != quern::Outcome::FINISHED || !calls_ran || total <= 0) {
        printf("FAIL: the session did not run cleanly (opening %d, output ending \"%s\")\n", (int)opened, output_tail);
        return false;
    }
    printf("session: %ld allocation(s) at its opening, %ld after 2000 calls\n", at_opening, after_calls);
    if (at_opening < 1) {
        printf("FAIL: the session's record was not seen allocated; the counting wrappers are not in use\n");
        return false;
    }
    if (after_calls != at_opening) {
        printf("FAIL: the session's calls allocated %ld time(s)\n", after_calls - at_opening);
        return false;
    }
    return true;
}

}  // namespace

extern "C" {
void* malloc(size_t size) {
    if (counting) allocations++;
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    if (counting) allocations++;
    return __libc_calloc(count, size);
}
void* realloc(void* block, size_t size) {
    if (counting) allocations++;
    return __libc_realloc(block, size);
}
void free(void* block) { __libc_free(block); }
}

int main(int argc, char** argv) {
    if (argc != 3) {
        printf("usage: %s tiny.rex busy.rex\n", argv[0]);
        return 2;
    }
    long tiny = count_run(argv[1], "tiny 1\n");
    long busy = count_run(argv[2], "done 12786667 0.333333333333\n");
    if (tiny < 0 || busy < 0) return 1;
    if (tiny < 1) {
        printf("FAIL: no allocation was seen; the counting wrappers are not in use\n");
        return 1;
    }
    if (busy != tiny) {
        printf("FAIL: the long run allocated %ld time(s), the tiny run %ld\n", busy, tiny);
        return 1;
    }
    printf("PASS: both runs allocated %ld time(s)\n", tiny);
    if (!count_session()) return 1;
    printf("PASS: a session's calls allocate nothing\n");
    return 0;
}
