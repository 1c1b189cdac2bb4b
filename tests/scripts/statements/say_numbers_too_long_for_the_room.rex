~~ A number whose rendering would not fit in 99 characters is written as at
~~ the largest DIGITS setting whose rendering fits: the exponent and the
~~ digits before the point are never cut off.
numeric digits 94
say 1E-50/3
numeric digits 95
say 1E-50/3
numeric digits 96
say 1E-50/3
numeric digits 120
say 1E110 (0 - 1E110) 1E200 0.5
numeric form engineering
say 1E110 1E-50/3
numeric digits 127
say 2 ** 326
say 2 ** 329
