// Runs a whole script from arbitrary bytes. The input is the script, then
// optionally the separator below and the bytes standard input serves. Output
// is dropped; the sanitizers and the run's own bounds do the checking. A
// step budget ends endless loops. Each run has its own record, so one input
// never shapes the next (only the C library's random sequence is reseeded).
#include <cstdlib>
#include <cstring>

#include "memory_source.h"

namespace {

constexpr char STDIN_SEPARATOR[] = "\n#STDIN#\n";
constexpr size_t SEPARATOR_LENGTH = sizeof STDIN_SEPARATOR - 1;
constexpr uint64_t STEP_BUDGET = 5000;

size_t find_separator(const uint8_t* data, size_t size) {
    if (size < SEPARATOR_LENGTH) return size;
    for (size_t i = 0; i + SEPARATOR_LENGTH <= size; i++)
        if (memcmp(data + i, STDIN_SEPARATOR, SEPARATOR_LENGTH) == 0) return i;
    return size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t script_size = find_separator(data, size);
    size_t input_start = script_size < size ? script_size + SEPARATOR_LENGTH : size;

    quern::MemoryScript script;
    quern_fuzz::MemoryText input = {data + input_start, size - input_start, 0};
    quern::Config config = {};
    config.reader = quern::memory_reader(script, reinterpret_cast<const char*>(data), (int32_t)script_size);
    config.console = quern_fuzz::silent_console(input);
    config.step_budget = STEP_BUDGET;
    srand(1);
    quern::run(config);
    return 0;
}
