~~ Bit operands run from 0 to 4294967295.
numeric digits 10
say BITAND(-1)
