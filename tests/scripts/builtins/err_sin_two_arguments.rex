~~ The one-argument functions take exactly one.
say SIN(1, 2)
