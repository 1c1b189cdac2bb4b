~~ Bit operands are whole numbers.
numeric digits 10
say 'BITAND(3, 1)' BITAND(3, 1)
say BITAND(3, 1.5)
