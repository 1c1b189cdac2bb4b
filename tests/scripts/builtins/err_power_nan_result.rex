~~ A negative base with a fractional exponent has no real power.
say 'POWER(-8, 3)' POWER(-8, 3)
say POWER(-8, 1 / 3)
