~~ NaN is not a whole number.
nan = (-8) ** (1 / 3)
say RANDOM(nan, 5)
