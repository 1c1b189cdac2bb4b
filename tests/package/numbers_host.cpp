// A host built against the installed package that checks what a run's
// numbers depend on, as an embedder sees it: nothing outside the run.
// - RANDOM: two runs in one process draw the same numbers; the host's own
//   use of the C library's generator changes nothing; runs in two threads
//   at once draw the same numbers as a run alone.
// - The host's locale: with a decimal-comma locale set (its test makes one
//   in a folder of its own, named in LOCPATH), SAY still writes a point.
//   Where no such locale can be had, that case says it was skipped.
// Exits 0 when every case holds, 1 otherwise (naming the cases that failed).
#include <quern.hpp>


#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "host_checks.h"

using host_checks::append;
using host_checks::expect;
using host_checks::failures;

namespace {

struct Outcome {
    quern::Outcome outcome;
    std::string output;
};

Outcome run_script(const char* text) {
    Outcome outcome{quern::Outcome::NOT_STARTED, {}};
    quern::MemoryScript script{};
    quern::Config config{};
    config.reader = quern::memory_reader(script, text, static_cast<int32_t>(std::strlen(text)));
    config.console.write = append;
    config.console.context = &outcome.output;
    outcome.outcome = quern::run(config);
    return outcome;
}

const char RANDOM_SCRIPT[] =
    "do 20\n"
    "  say random(1, 1000000) random(6) random(-5, 5)\n"
    "end\n";

const char NUMBERS_SCRIPT[] = "say 1 / 4 2 / 3 1E21 / 7 0.000125 12345.678\n";
const char NUMBERS_OUTPUT[] = "0.25 0.666666667 1.42857143E+20 0.000125 12345.678\n";

// A locale that writes numbers with a decimal comma, or null. The test
// that runs this host makes one in a folder of its own and names it in
// LOCPATH; the system's locales are never changed.
const char* decimal_comma_locale() {
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8"};
    for (const char* name : names) {
        if (!std::setlocale(LC_ALL, name)) continue;
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.2f", 0.25);
        if (std::strcmp(probe, "0,25") == 0) return name;
    }
    std::setlocale(LC_ALL, "C");
    return nullptr;
}

}  // namespace

int main() {
    const Outcome first = run_script(RANDOM_SCRIPT);
    expect(first.outcome == quern::Outcome::FINISHED && first.output.size() > 100, "a run drawing random numbers ends normally", first.output);

    std::srand(12345);
    for (int i = 0; i < 100; i++) (void)std::rand();
    const Outcome second = run_script(RANDOM_SCRIPT);
    expect(second.output == first.output, "a second run, after the host's own rand() calls, draws the same numbers",
           second.output);

    std::string in_thread[2];
    int mismatched[2] = {0, 0};
    std::thread threads[2];
    for (int t = 0; t < 2; t++) {
        threads[t] = std::thread([t, &first, &in_thread, &mismatched] {
            for (int i = 0; i < 100; i++) {
                Outcome outcome = run_script(RANDOM_SCRIPT);
                if (outcome.output != first.output) {
                    mismatched[t]++;
                    in_thread[t] = outcome.output;
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 2; t++)
        expect(mismatched[t] == 0, "runs in two threads at once draw the same numbers as a run alone", in_thread[t]);

    const char* locale = decimal_comma_locale();
    if (locale) {
        const Outcome numbers = run_script(NUMBERS_SCRIPT);
        expect(numbers.output == NUMBERS_OUTPUT, "the host's decimal-comma locale changes nothing", numbers.output);
        std::setlocale(LC_ALL, "C");
        std::printf("numbers host: locale %s set around a run, output unchanged\n", locale);
    } else {
        std::printf("numbers host: locale case SKIPPED: no decimal-comma locale could be had\n");
    }
    const Outcome plain = run_script(NUMBERS_SCRIPT);
    expect(plain.output == NUMBERS_OUTPUT, "numbers in the C locale", plain.output);

    if (failures == 0) std::printf("numbers host: every case holds\n");
    return failures == 0 ? 0 : 1;
}
