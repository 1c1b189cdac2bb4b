~~ A zero remainder has the dividend's sign and a zero quotient of % keeps
~~ the quotient's sign; a power of -1 shows the sign a zero carries.
SAY (-4 // 2) ** -1 (4 // -2) ** -1 (-7.5 // 2.5) ** -1 (-0 // 5) ** -1 (6 // 3) ** -1
SAY (-1 % 2) ** -1 (1 % -2) ** -1 (-1 % -2) ** -1 (-0 % 5) ** -1
SAY ((0 - 2 ** 52 - 2) // 3) ** -1 (-4 // 2) (-1 % 2)
