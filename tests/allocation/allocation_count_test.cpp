// The memory promise: a run allocates the same number of heap blocks
// whatever the script does. The record (and the C library's stream for the
// script file) are the run's only allocations, so a script of long loops,
// deep calls and many output lines allocates exactly as often as a one-line
// script. malloc and its relatives are replaced here by counting wrappers
// around the C library's own allocator; the console goes to a fixed sink so
// output buffering cannot add allocations of its own.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "quern.h"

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
    return 0;
}
