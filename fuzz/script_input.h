// How a fuzzer's input is split: the script, then optionally a line
// "#STDIN#" and the bytes standard input serves. Shared by the script
// fuzzers so a corpus serves them all. Names no core, so any harness can
// include it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzz_input {

constexpr char STDIN_SEPARATOR[] = "\n#STDIN#\n";
constexpr size_t SEPARATOR_LENGTH = sizeof STDIN_SEPARATOR - 1;

struct ScriptInput {
    const uint8_t* script;
    size_t script_size;
    const uint8_t* input;
    size_t input_size;
};

inline ScriptInput split(const uint8_t* data, size_t size) {
    size_t script_size = size;
    for (size_t i = 0; i + SEPARATOR_LENGTH <= size; i++) {
        if (memcmp(data + i, STDIN_SEPARATOR, SEPARATOR_LENGTH) == 0) {
            script_size = i;
            break;
        }
    }
    size_t input_start = script_size < size ? script_size + SEPARATOR_LENGTH : size;
    return {data, script_size, data + input_start, size - input_start};
}

}  // namespace fuzz_input
