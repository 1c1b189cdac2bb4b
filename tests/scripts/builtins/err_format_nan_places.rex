~~ A NaN number of places is refused.
nan = (-8) ** (1 / 3)
say FORMAT(1, nan)
