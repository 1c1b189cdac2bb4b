/* Rounding to DIGITS that carries into a new leading digit writes the
   number as the next exponent up would: never more digits than DIGITS, an
   ENGINEERING mantissa below 1000. */
say 9999999999 (-9999999999) 999999999.5 99999999999.6 (0.000001 - 1E-16)
say 999999999 9999.9999999 1E9 9.999999999E-7 9.99999999E-7
numeric form engineering
say (1E12 - 1) 9999.9999999 (0.000001 - 1E-16)
numeric digits 2
say 999.9 999 99999 9.96
numeric form scientific
say 999 99 9.96
numeric digits 1
say 9.6 0.96
numeric form engineering
say (-9.6) 99.6
numeric digits 0
say 9.6
