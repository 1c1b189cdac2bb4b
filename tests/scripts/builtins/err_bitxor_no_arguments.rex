~~ The bit functions need at least one argument.
numeric digits 10
say BITXOR()
