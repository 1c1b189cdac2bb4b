// Micro-benchmarks: tokens scanned per second, numbers formatted per
// second, variable lookups per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "interp/variables.h"
#include "lex/lexer.h"
#include "library/number_format.h"

using namespace quern;

namespace {

// Text shaped like a loop body: names, keywords, numbers, operators,
// built-in calls, a string and indentation.
const char loop_text[] =
    "do i = 1 to 1000000\n"
    "  s = s + i * 2 // 7\n"
    "  if total // 3 = 0 then iterate\n"
    "  select\n"
    "    when j > 10 & k < 2.5 then hits = hits + sqrt(j)\n"
    "    otherwise say 'no hit' j k\n"
    "  end\n"
    "end\n";

// Scans the whole text again and again, as a loop re-reads its body.
void scan_tokens(benchmark::State& state, const char* text) {
    static SourceBuffer buffer;
    size_t length = strlen(text);
    memcpy(buffer.text, text, length + 1);
    buffer.length = (uint16_t)length;
    Token token;
    int64_t tokens = 0;
    for (auto _ : state) {
        buffer.cursor = Cursor{};
        do {
            scan_token(buffer, token);
            tokens++;
        } while (token.type != TOK_END_OF_TEXT);
        benchmark::DoNotOptimize(token);
    }
    state.SetItemsProcessed(tokens);
}

void BM_ScanLoopBody(benchmark::State& state) { scan_tokens(state, loop_text); }
BENCHMARK(BM_ScanLoopBody);

void BM_ScanLongNames(benchmark::State& state) {
    scan_tokens(state, "running_total = running_total + increment_value * scaling_factor\n");
}
BENCHMARK(BM_ScanLongNames);

void BM_ScanNumbers(benchmark::State& state) { scan_tokens(state, "1 22 333 4444 1.5 0.25 123456.789 1E3 2.5e-7\n"); }
BENCHMARK(BM_ScanNumbers);

// Renders a mix of whole numbers, fractions and exponential values under
// the initial settings (DIGITS 9, SCIENTIFIC), or under DIGITS 15 ENGINEERING.
void format_mix(benchmark::State& state, int8_t digits, int32_t form, bool whole_only) {
    static const double whole[] = {0, 1, -7, 42, 1000, 65536, 123456789, -99999, 31, 2999999};
    static const double mixed[] = {1.0 / 3, 2.5, -0.125, 12345.678, 1e9, 1e-7, 6.02214076e23, 3.14159265358979, 100, -42};
    const double* values = whole_only ? whole : mixed;
    char text[NUMBER_TEXT_SIZE];
    for (auto _ : state) {
        for (int i = 0; i < 10; i++) {
            format_number(values[i], text, sizeof text, digits, form);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10);
}

void BM_FormatWholeNumbers(benchmark::State& state) { format_mix(state, 9, FORM_SCIENTIFIC, true); }
BENCHMARK(BM_FormatWholeNumbers);

void BM_FormatMixedNumbers(benchmark::State& state) { format_mix(state, 9, FORM_SCIENTIFIC, false); }
BENCHMARK(BM_FormatMixedNumbers);

void BM_FormatEngineering15(benchmark::State& state) { format_mix(state, 15, FORM_ENGINEERING, false); }
BENCHMARK(BM_FormatEngineering15);

// Looks up every variable of a table holding state.range(0) of them, the
// names made like a script's (short, sharing first letters).
void BM_VariableLookup(benchmark::State& state) {
    static VariableTable table;
    clear_variables(table);
    int count = (int)state.range(0);
    char names[MAX_VARIABLES][16];
    for (int i = 0; i < count; i++) {
        snprintf(names[i], sizeof names[i], "%c%d", 'A' + i % 6, i);
        Variable& row = table.entries[table.count++];
        strcpy(row.name, names[i]);
        row.value = i;
    }
    for (auto _ : state) {
        for (int i = 0; i < count; i++) benchmark::DoNotOptimize(find_variable(names[i], table));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_VariableLookup)->Arg(4)->Arg(16)->Arg(64);

}  // namespace
