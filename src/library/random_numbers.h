// The pseudo-random numbers RANDOM draws. The generator lives in the run's
// record, so every run starts from the same state and no run (nor the host's
// own use of the C library's rand) moves another's sequence. The sequence is
// the GNU C library's rand() when nothing seeds it, which the console
// program has always drawn: an additive lagged generator, x[n] = x[n-31] +
// x[n-3] modulo 2^32, each draw its top 31 bits, started from the seed 1
// by a multiplicative sequence with its first 310 draws passed over.
#pragma once

#include <cstdint>

namespace quern {

constexpr int RANDOM_STATE_WORDS = 31;

struct RandomGenerator {
    uint32_t words[RANDOM_STATE_WORDS];
    uint8_t front;   // where the next sum is stored
    uint8_t rear;    // the word 31 places back
    uint8_t seeded;  // zero in a fresh record: the first draw seeds
};

// The next number, from 0 to 2^31 - 1.
uint32_t next_random(RandomGenerator& generator);

}  // namespace quern
