// The two sides of the differential fuzzer: the same core built with a code
// area (procedures compiled) and with none (everything from the tokens),
// each behind a function of its own. This header names neither core, so
// the harness can hold both.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace differential {

// Everything a run shows: how it ended (the outcome's number and EXIT's
// value), the bytes it wrote, how much of its input PULL took, and the
// run report's account of it (message, places, call chain, high-water
// marks), written out as text.
struct Outcome {
    int32_t status;
    int32_t exit_value;
    std::string output;
    size_t input_consumed;
    std::string report;
};

// Runs `script` with `input` as standard input and the given step budget.
Outcome run_with_code(const uint8_t* script, size_t script_size, const uint8_t* input, size_t input_size,
                      uint64_t step_budget);
Outcome run_tokens_only(const uint8_t* script, size_t script_size, const uint8_t* input, size_t input_size,
                        uint64_t step_budget);

// The record's size of each side's core: a core with a code area has the
// larger one, so equal sizes mean both sides run the same core.
size_t record_with_code();
size_t record_tokens_only();

}  // namespace differential
