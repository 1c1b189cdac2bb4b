~~ A span of 2 ** 32 values has no 32-bit divisor.
say RANDOM(0, 4294967295)
