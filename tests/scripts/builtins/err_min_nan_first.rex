~~ A NaN first argument stays the result.
nan = (-8) ** (1 / 3)
say 'MIN(1, nan)' MIN(1, nan)
say MIN(nan, 1, 2)
