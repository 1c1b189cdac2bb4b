~~ A whole dividend with a fractional divisor takes the general remainder,
~~ not the 32-bit whole-number path; the dividend's sign is kept.
say 7 // 2.5 (-7 // 2.5) 7.5 // 2 (-7.5 // 2) 9 // 0.5 1 // 0.3
say 7 % 2.5 (-7 % 2.5)
