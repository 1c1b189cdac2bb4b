~~ An infinite operand is out of range.
numeric digits 10
say BITOR(1, 1E999)
