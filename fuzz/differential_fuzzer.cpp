// Runs each input through the core built with token replay and through the
// core built without it, and reports any difference in what the runs show
// (status, every byte written, input taken by PULL) as a finding. The input
// is a script, then optionally a line "#STDIN#" and the bytes standard
// input serves, as for the script fuzzer.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "differential.h"

namespace {

constexpr char STDIN_SEPARATOR[] = "\n#STDIN#\n";
constexpr size_t SEPARATOR_LENGTH = sizeof STDIN_SEPARATOR - 1;
constexpr uint64_t STEP_BUDGET = 20000;

size_t find_separator(const uint8_t* data, size_t size) {
    for (size_t i = 0; i + SEPARATOR_LENGTH <= size; i++)
        if (memcmp(data + i, STDIN_SEPARATOR, SEPARATOR_LENGTH) == 0) return i;
    return size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size_t script_size = find_separator(data, size);
    size_t input_start = script_size < size ? script_size + SEPARATOR_LENGTH : size;
    const uint8_t* input = data + input_start;
    size_t input_size = size - input_start;

    differential::Outcome with = differential::run_with_replay(data, script_size, input, input_size, STEP_BUDGET);
    differential::Outcome without =
        differential::run_without_replay(data, script_size, input, input_size, STEP_BUDGET);
    if (with.status != without.status || with.output != without.output ||
        with.input_consumed != without.input_consumed) {
        fprintf(stderr, "replay changes the run: status %d / %d, input taken %zu / %zu\n", (int)with.status,
                (int)without.status, with.input_consumed, without.input_consumed);
        fprintf(stderr, "--- with replay\n%s\n--- without replay\n%s\n", with.output.c_str(), without.output.c_str());
        abort();
    }
    return 0;
}
