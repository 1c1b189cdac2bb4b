~~ The upper bound may not be below the lower.
say RANDOM(6, 1)
