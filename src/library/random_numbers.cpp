#include "library/random_numbers.h"

namespace quern {

namespace {

constexpr int FRONT_START = 3;        // the lag between the two taps
constexpr int DRAWS_PASSED_OVER = 310;  // ten times the state, to mix the seed in

uint32_t step(RandomGenerator& g) {
    uint32_t sum = g.words[g.front] + g.words[g.rear];
    g.words[g.front] = sum;
    if (++g.front == RANDOM_STATE_WORDS) g.front = 0;
    if (++g.rear == RANDOM_STATE_WORDS) g.rear = 0;
    return sum >> 1;
}

// The seed 1 spread over the state by x[i] = 16807 * x[i-1] modulo
// 2^31 - 1 (Schrage's method keeps the product in 32 bits).
void seed(RandomGenerator& g) {
    int32_t word = 1;
    g.words[0] = (uint32_t)word;
    for (int i = 1; i < RANDOM_STATE_WORDS; i++) {
        int32_t high = word / 127773;
        int32_t low = word % 127773;
        word = 16807 * low - 2836 * high;
        if (word < 0) word += 2147483647;
        g.words[i] = (uint32_t)word;
    }
    g.front = FRONT_START;
    g.rear = 0;
    for (int i = 0; i < DRAWS_PASSED_OVER; i++) step(g);
    g.seeded = 1;
}

}  // namespace

uint32_t next_random(RandomGenerator& generator) {
    if (!generator.seeded) seed(generator);
    return step(generator);
}

}  // namespace quern
