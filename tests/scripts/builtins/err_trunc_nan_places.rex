~~ A NaN number of places passes the check and gives NaN.
nan = (-8) ** (1 / 3)
say TRUNC(2.5, nan)
