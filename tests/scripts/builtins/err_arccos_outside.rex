~~ The argument must lie from -1 to 1.
say 'ARCCOS(1)' ARCCOS(1)
say ARCCOS(-1.000001)
