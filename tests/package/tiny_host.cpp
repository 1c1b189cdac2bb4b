// A tiny host built against the installed quern package: it runs scripts
// held in memory through quern::run, with a console that writes into a
// buffer, and checks what each run wrote and returned. Exits 0 when every
// case holds, 1 otherwise (naming the cases that failed).
#include <quern.hpp>

#include <cstdio>
#include <cstring>

namespace {

struct Buffer {
    char text[256];
    size_t length;
};

bool buffer_write(void* context, const char* text, size_t length) {
    auto* buffer = static_cast<Buffer*>(context);
    size_t room = sizeof buffer->text - 1 - buffer->length;
    size_t taken = length < room ? length : room;
    std::memcpy(buffer->text + buffer->length, text, taken);
    buffer->length += taken;
    buffer->text[buffer->length] = '\0';
    return true;
}

struct Case {
    const char* script;
    quern::Outcome outcome;
    int32_t exit_value;
    const char* output;
};

// A normal end, EXIT with a value of its own (even one that looks like an
// error code), and a run that fails after writing (its report goes to the
// same console).
const Case CASES[] = {
    {"say 6 * 7\n", quern::Outcome::FINISHED, 0, "42\n"},
    {"x = 2\nsay x ** 10\nexit 3\n", quern::Outcome::EXITED, 3, "1024\n"},
    {"exit 0 - 1000\n", quern::Outcome::EXITED, -1000, ""},
    {"say 'before'\nsay 1 / 0\n", quern::Outcome::ERROR, 0, "before\nREXX ERROR:"},
};

}  // namespace

int main() {
    int failures = 0;
    for (const Case& c : CASES) {
        Buffer buffer{};
        quern::MemoryScript script{};
        quern::Config config{};
        quern::RunReport report{};
        config.report = &report;
        config.reader = quern::memory_reader(script, c.script, static_cast<int32_t>(std::strlen(c.script)));
        config.console.write = buffer_write;
        config.console.context = &buffer;
        quern::Outcome outcome = quern::run(config);
        // A failed run's report follows the output that came before it.
        bool output_ok = c.outcome == quern::Outcome::ERROR
                             ? std::strncmp(buffer.text, c.output, std::strlen(c.output)) == 0
                             : std::strcmp(buffer.text, c.output) == 0;
        if (outcome != c.outcome || report.exit_value != c.exit_value || !output_ok) {
            std::printf("FAILED: script %s  outcome %d exit %d (expected %d, %d), output \"%s\"\n", c.script,
                        static_cast<int>(outcome), static_cast<int>(report.exit_value), static_cast<int>(c.outcome),
                        static_cast<int>(c.exit_value), buffer.text);
            ++failures;
        }
    }
    if (failures == 0) std::printf("tiny host: %zu runs as expected\n", sizeof CASES / sizeof CASES[0]);
    return failures == 0 ? 0 : 1;
}
