// One side of the differential fuzzer, built once against each core: the
// build gives DIFFERENTIAL_SIDE and DIFFERENTIAL_RECORD (the functions'
// names) and, for the core without a code area, renames that core's
// namespace and C functions so both can be linked.

#include "differential.h"
#include "quern.hpp"

namespace {

// Output beyond this is not kept (a step budget bounds a run anyway).
constexpr size_t OUTPUT_LIMIT = 1 << 20;

struct Capture {
    std::string output;
    const uint8_t* input;
    size_t input_size;
    size_t input_offset;
};

bool capture_write(void* context, const char* text, size_t length) {
    Capture& capture = *static_cast<Capture*>(context);
    if (capture.output.size() < OUTPUT_LIMIT) capture.output.append(text, length);
    return true;
}
bool capture_flush(void*) { return true; }
int capture_read_char(void* context) {
    Capture& capture = *static_cast<Capture*>(context);
    return capture.input_offset < capture.input_size ? capture.input[capture.input_offset++] : -1;
}

}  // namespace

size_t differential::DIFFERENTIAL_RECORD() { return quern::record_size(); }

differential::Outcome differential::DIFFERENTIAL_SIDE(const uint8_t* script, size_t script_size, const uint8_t* input,
                                                      size_t input_size, uint64_t step_budget) {
    Capture capture = {std::string(), input, input_size, 0};
    quern::MemoryScript memory;
    quern::Config config = {};
    config.reader = quern::memory_reader(memory, reinterpret_cast<const char*>(script), (int32_t)script_size);
    config.console = {capture_write, capture_flush, capture_read_char, &capture};
    config.step_budget = step_budget;
    quern::RunReport report{};
    config.report = &report;
    quern::Outcome outcome = quern::run(config);
    std::string account = std::string(report.message) + " @" + std::to_string(report.line) + "," +
                          std::to_string(report.column) + " " + report.procedure + ":" +
                          std::to_string(report.file_line) + "," + std::to_string(report.file_column) + " depths " +
                          std::to_string(report.deepest_nesting) + "/" + std::to_string(report.deepest_expression) +
                          "/" + std::to_string(report.deepest_call) + "/" + std::to_string(report.most_variables) +
                          " calls";
    for (int32_t i = 0; i < report.call_count; i++)
        account += std::string(" ") + report.calls[i].procedure + ":" + std::to_string(report.calls[i].file_line);
    return {(int32_t)outcome, report.exit_value, capture.output, capture.input_offset, account};
}
