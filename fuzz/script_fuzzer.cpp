// Runs a whole script from arbitrary bytes. The input is the script, then
// optionally the separator below and the bytes standard input serves. Output
// is dropped; the sanitizers and the run's own bounds do the checking. A
// step budget ends endless loops, and every process-wide setting is put
// back before each run so that one input never shapes the next.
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

    quern::MemorySource script;
    quern::SourceReader reader;
    quern::memory_reader_init(reader, script, reinterpret_cast<const char*>(data), (int32_t)script_size);
    quern_fuzz::MemoryText input = {data + input_start, size - input_start, 0};
    quern::Console console = quern_fuzz::silent_console(input);

    quern::console_set(&console);
    quern::reset_process_state();
    quern::set_step_budget(STEP_BUDGET);
    srand(1);

    const char* creation_error = nullptr;
    int32_t status = quern::run_script_from_reader(reader, &creation_error);
    // A run that could not start says why; one that started never does.
    if (creation_error && (status != -1 || strnlen(creation_error, 200) > 159)) abort();

    quern::console_set(nullptr);
    return 0;
}
