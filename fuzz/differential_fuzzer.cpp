// Runs each input through the core built with a code area (procedures
// compiled) and through the core built with none (everything from the
// tokens), and reports any difference in what the runs show (status, every
// byte written, input taken by PULL, the run report) as a finding. The input
// is a script, then optionally a line "#STDIN#" and the bytes standard
// input serves, as for the script fuzzer.
#include <cstdio>
#include <cstdlib>

#include "differential.h"
#include "script_input.h"

namespace {

constexpr uint64_t STEP_BUDGET = 20000;

}  // namespace

// Two cores or none: a harness whose sides reach the same core would
// compare it with itself and never find anything.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (differential::record_with_code() == differential::record_tokens_only()) {
        fprintf(stderr, "both sides of the differential fuzzer run the same core\n");
        abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_input::ScriptInput parts = fuzz_input::split(data, size);
    differential::Outcome code = differential::run_with_code(parts.script, parts.script_size, parts.input,
                                                             parts.input_size, STEP_BUDGET);
    differential::Outcome tokens = differential::run_tokens_only(parts.script, parts.script_size, parts.input,
                                                                 parts.input_size, STEP_BUDGET);
    if (code.status != tokens.status || code.exit_value != tokens.exit_value || code.output != tokens.output ||
        code.input_consumed != tokens.input_consumed || code.report != tokens.report) {
        fprintf(stderr, "compiled code changes the run: status %d / %d, input taken %zu / %zu\n", (int)code.status,
                (int)tokens.status, code.input_consumed, tokens.input_consumed);
        fprintf(stderr, "--- report\n%s\n%s\n", code.report.c_str(), tokens.report.c_str());
        fprintf(stderr, "--- with code\n%s\n--- tokens only\n%s\n", code.output.c_str(), tokens.output.c_str());
        abort();
    }
    return 0;
}
