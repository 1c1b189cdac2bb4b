// Measures the most native stack one run takes: runs the script on a thread
// whose stack is painted with a known byte, then finds the deepest byte
// that changed.
//   stack_probe SCRIPT [STACK_KIB]
// prints the bytes used and the run's outcome (its number); output of the script is dropped.
#include <pthread.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "quern.hpp"

namespace {

constexpr unsigned char PAINT = 0xA5;

struct Probe {
    const char* path;
    int32_t status;
};

bool discard_write(void*, const char*, size_t) { return true; }
bool no_flush(void*) { return true; }
int no_input(void*) { return -1; }

void* run(void* context) {
    Probe& probe = *static_cast<Probe*>(context);
    quern::Config config = {};
    config.console = {discard_write, no_flush, no_input, nullptr};
    probe.status = (int32_t)quern::run_file(probe.path, config);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: stack_probe SCRIPT [STACK_KIB]\n");
        return 2;
    }
    size_t size = (argc > 2 ? strtoul(argv[2], nullptr, 10) : 8192) * 1024;
    void* stack = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (stack == MAP_FAILED) return 2;
    memset(stack, PAINT, size);

    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack, size);
    Probe probe = {argv[1], 0};
    pthread_t thread;
    if (pthread_create(&thread, &attributes, run, &probe) != 0) return 2;
    pthread_join(thread, nullptr);

    // The stack grows down: the lowest changed byte marks the deepest point.
    const unsigned char* bytes = static_cast<const unsigned char*>(stack);
    size_t untouched = 0;
    while (untouched < size && bytes[untouched] == PAINT) untouched++;
    printf("stack used: %zu bytes; status %d\n", size - untouched, probe.status);
    return 0;
}
