~~ The argument must lie from -1 to 1.
say 'ARCSIN(-1)' ARCSIN(-1)
say ARCSIN(1.5)
