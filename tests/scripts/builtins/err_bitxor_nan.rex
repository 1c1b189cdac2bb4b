~~ NaN is not a whole number.
numeric digits 10
nan = (-8) ** (1 / 3)
say BITXOR(3, nan)
