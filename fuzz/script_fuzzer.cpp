// Runs a whole script from arbitrary bytes. The input is the script, then
// optionally the separator below and the bytes standard input serves. Output
// is dropped; the sanitizers and the run's own bounds do the checking. A
// step budget ends endless loops. Each run has its own record, so one input
// never shapes the next.
#include "memory_source.h"
#include "script_input.h"

namespace {

constexpr uint64_t STEP_BUDGET = 5000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_input::ScriptInput parts = fuzz_input::split(data, size);

    quern::MemoryScript script;
    quern_fuzz::MemoryText input = {parts.input, parts.input_size, 0};
    quern::Config config = {};
    config.reader = quern::memory_reader(script, reinterpret_cast<const char*>(parts.script), (int32_t)parts.script_size);
    config.console = quern_fuzz::silent_console(input);
    config.step_budget = STEP_BUDGET;
    quern::run(config);
    return 0;
}
