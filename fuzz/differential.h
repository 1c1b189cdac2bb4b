// The two sides of the differential fuzzer: the same core built with token
// replay and without it, each behind a function of its own. This header
// names neither core, so the harness can hold both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace differential {

// Everything a run shows: how it ended (the outcome's number and EXIT's
// value), the bytes it wrote, and how much of its input PULL took.
struct Outcome {
    int32_t status;
    int32_t exit_value;
    std::string output;
    size_t input_consumed;
};

// Runs `script` with `input` as standard input and the given step budget.
Outcome run_with_replay(const uint8_t* script, size_t script_size, const uint8_t* input, size_t input_size,
                        uint64_t step_budget);
Outcome run_without_replay(const uint8_t* script, size_t script_size, const uint8_t* input, size_t input_size,
                           uint64_t step_budget);

}  // namespace differential
