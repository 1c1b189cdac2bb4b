~~ A NaN first argument stays the result.
nan = (-8) ** (1 / 3)
say 'MAX(1, nan)' MAX(1, nan)
say MAX(nan, 1)
