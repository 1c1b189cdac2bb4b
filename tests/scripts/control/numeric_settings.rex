~~ NUMERIC DIGITS keeps the low 8 bits of its truncated value; FORM switches
~~ the exponent notation. Arithmetic is never affected.
say 1/3
numeric digits 4
say 1/3
numeric digits 2.9
say 1/3 2.25
numeric digits 1 + 2
say 1/3
numeric digits 300
say 1E44
say 1234567890123
numeric digits 1E10
say 7
numeric digits 9
say 12345678901
numeric form engineering
say 12345678901
numeric form scientific
say 12345678901
numeric digits 2
x = 1/3
numeric digits 9
say x * 3
