// Runs each input through the core built with token replay and through the
// core built without it, and reports any difference in what the runs show
// (status, every byte written, input taken by PULL) as a finding. The input
// is a script, then optionally a line "#STDIN#" and the bytes standard
// input serves, as for the script fuzzer.
#include <cstdio>
#include <cstdlib>

#include "differential.h"
#include "script_input.h"

namespace {

constexpr uint64_t STEP_BUDGET = 20000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_input::ScriptInput parts = fuzz_input::split(data, size);
    differential::Outcome with = differential::run_with_replay(parts.script, parts.script_size, parts.input,
                                                               parts.input_size, STEP_BUDGET);
    differential::Outcome without = differential::run_without_replay(parts.script, parts.script_size, parts.input,
                                                                     parts.input_size, STEP_BUDGET);
    if (with.status != without.status || with.exit_value != without.exit_value || with.output != without.output ||
        with.input_consumed != without.input_consumed) {
        fprintf(stderr, "replay changes the run: status %d / %d, input taken %zu / %zu\n", (int)with.status,
                (int)without.status, with.input_consumed, without.input_consumed);
        fprintf(stderr, "--- with replay\n%s\n--- without replay\n%s\n", with.output.c_str(), without.output.c_str());
        abort();
    }
    return 0;
}
