~~ A NaN argument gives a NaN result.
nan = (-8) ** (1 / 3)
say 'EXP(-1E999)' EXP(-1E999)
say EXP(nan)
