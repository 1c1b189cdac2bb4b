~~ FORMAT keeps a NaN, which is refused as a result.
nan = (-8) ** (1 / 3)
say FORMAT(nan, 2)
