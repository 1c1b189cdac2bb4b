/* BITAND, BITOR and BITXOR on unsigned 32-bit whole numbers, combined from
   left to right; one argument is its own result. */
numeric digits 10
say 'BITAND(12, 10)' BITAND(12, 10) 'BITOR(12, 10)' BITOR(12, 10) 'BITXOR(12, 10)' BITXOR(12, 10)
say 'BITXOR(255, 1)' BITXOR(255, 1) 'BITXOR(5, 5)' BITXOR(5, 5)
say 'BITAND(7)' BITAND(7) 'BITOR(0)' BITOR(0) 'BITXOR(-0)' BITXOR(-0)
say 'BITXOR(1, 2, 4, 8)' BITXOR(1, 2, 4, 8) 'BITOR(1, 2, 4, 8)' BITOR(1, 2, 4, 8)
say 'BITAND(15, 14, 12, 8)' BITAND(15, 14, 12, 8)
~~ The top bit is an ordinary bit: no sign, no wrap.
say 'BITOR(2147483648, 1)' BITOR(2147483648, 1)
say 'BITXOR(4294967295, 1)' BITXOR(4294967295, 1)
say 'BITAND(4294967295, 4294967295, 4294967295, 65535)' BITAND(4294967295, 4294967295, 4294967295, 65535)
say 'BITOR(4294967295)' BITOR(4294967295) 'BITXOR(2 ** 31, 2 ** 31 + 1)' BITXOR(2 ** 31, 2 ** 31 + 1)
