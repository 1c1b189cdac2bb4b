~~ The one-argument functions take exactly one.
say SQRT()
